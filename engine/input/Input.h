// One facade for keys, mouse, touches, the accelerometer and the named actions of controllers.
// Sources feed it: a script in tests, SDL2 events in a window. Edges (down/up this frame)
// are kept until the frame ends.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Keys by the name of what is printed on them: "a" … "z", "0" … "9", "left", "right", "up",
// "down", "space", "return", "escape", "left shift", "page up", "page down", "f1" …
using KeyName = std::string;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // The mouse, while its left button is held, is the touch of this finger id.
    static constexpr int kMouseFinger = -1;

    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    float pressure = 1;  // 0..1; a device without pressure sensing reads 1
};

class Input {
public:
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool anyKey();
    // By numeric key code (engine/input/KeyCode.h): keys, mouse buttons and controller buttons.
    static bool GetKey(int code);
    static bool GetKeyDown(int code);

    // Named controller actions ("Throttle Up", "Gear Down", ...) and axes ("Horizontal", "Vertical").
    // An action is held while its controller button or any key bound to it is held.
    static bool GetButton(std::string_view action);
    static bool GetButtonDown(std::string_view action);
    static bool GetButtonUp(std::string_view action);
    static float GetAxis(std::string_view axis);

    static Vec3 acceleration();
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel steps this frame, positive away from the player.
    static float mouseScrollDelta();
    // The text typed this frame (UTF-8), for text fields.
    static const std::string& inputString();
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }

    // Feeding, by a source (script or SDL).
    static void SetKey(std::string_view key, bool down);
    static void SetButton(std::string_view action, bool down);
    static void SetAxis(std::string_view axis, float value);
    static void SetAcceleration(const Vec3& a);
    static void SetMousePosition(const Vec2& p);
    static void SetMouseButton(int button, bool down);
    static void SetTouches(std::vector<Touch> t);
    static void AddMouseScroll(float steps);
    static void AddInputString(std::string_view text);
    // A raw controller button by number (the key codes JoystickButton0..).
    static void SetJoystickButton(int button, bool down);
    // The keys (facade names) that also work an action; replaces the action's earlier keys.
    static void BindActionKeys(std::string_view action, std::vector<std::string> keys);
    // Keys held also drive the axes "Horizontal" (left/right arrows) and "Vertical" (up/down).
    static void SetKeysDriveAxes(bool on);
    // The mouse with its left button held shows in touches() as finger Touch::kMouseFinger.
    static void SetMouseAsTouch(bool on);
    // A tilt stand-in for machines without an accelerometer: the "Horizontal" and "Vertical"
    // axes tip a device held at the neutral pitch (degrees), up to 30 degrees forward and back and
    // 45 degrees sideways.
    static void TiltFromAxes(float neutralPitch = -55);

    // Ends the frame's edges; the window loop calls it after each frame.
    static void EndFrame();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
