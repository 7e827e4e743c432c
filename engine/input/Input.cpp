// The input facade's state.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {
// Holds the process's input state in one shared struct, which the setters fill and the getters
// read. A key or button that changes is recorded both as held or released and as an edge, and the
// left mouse button can also appear as a touch. Controller buttons are stored as specially named
// keys, so they share the key sets and can be bound to actions. EndFrame has to run after the
// frame's readers, because it drops the edges, typed text, scroll and finished touches.
struct State {
    // The transparent comparator lets a string_view be looked up without building a string first.
    std::set<std::string, std::less<>> keys, keysDown, keysUp;
    std::set<std::string, std::less<>> buttons, buttonsDown, buttonsUp;
    std::map<std::string, float, std::less<>> axes;
    Vec3 acceleration{0, -1, 0};
    Vec2 mouse{0};
    bool mouseButtons[3]{}, mouseDown[3]{}, mouseUp[3]{};
    std::vector<Touch> touches;
    float scroll = 0;
    std::string typed;
    bool keysDriveAxes = true;
    bool mouseAsTouch = true;
    std::map<std::string, std::vector<std::string>, std::less<>> actionKeys;
};
// Built on the first call, so input can be fed or read even while other statics are still being
// set up.
State& S() {
    static State s;
    return s;
}

// Raises an edge only when the state changes, so a repeated press of a held key adds no second
// down. A press and release within one frame leaves the name in both edge sets though it is no
// longer held.
void SetIn(std::set<std::string, std::less<>>& held, std::set<std::string, std::less<>>& down,
           std::set<std::string, std::less<>>& up, std::string_view name, bool on) {
    bool was = held.count(name) != 0;
    if (on == was) return;
    if (on) {
        held.emplace(name);
        down.emplace(name);
    } else {
        // Erases by iterator because set::erase has no string_view lookup here; the find succeeds
        // since the name was held.
        held.erase(held.find(name));
        up.emplace(name);
    }
}

// Opposite arrows cancel: left and right held together give 1 - 1 = 0.
float KeyAxis(std::string_view axis) {
    auto k = [](const char* n) { return S().keys.count(n) ? 1.0f : 0.0f; };
    if (axis == "Horizontal") return k("right") - k("left");
    if (axis == "Vertical") return k("up") - k("down");
    return 0;
}

// True when any key bound to the action is in the set.
bool ActionKeyIn(const std::set<std::string, std::less<>>& set, std::string_view action) {
    auto it = S().actionKeys.find(action);
    if (it == S().actionKeys.end()) return false;
    for (const auto& k : it->second)
        if (set.count(k)) return true;
    return false;
}

// The pointer goes stale once the touch list is changed or replaced, so it is fetched anew for
// each use.
Touch* MouseTouch() {
    for (auto& t : S().touches)
        if (t.fingerId == Touch::kMouseFinger) return &t;
    return nullptr;
}

// Button 3, key code 333, is kept as the key "joystick button 3".
std::string JoystickKey(int button) { return "joystick button " + std::to_string(button); }

int MouseOf(int code) { return code - KeyCode::Mouse0; }
}  // namespace

bool Input::GetKey(std::string_view k) { return S().keys.count(k) != 0; }
bool Input::GetKeyDown(std::string_view k) { return S().keysDown.count(k) != 0; }
bool Input::GetKeyUp(std::string_view k) { return S().keysUp.count(k) != 0; }
bool Input::anyKey() { return !S().keys.empty(); }

bool Input::GetKey(int code) {
    // Mouse and controller codes have an empty key name, so they are sorted out before the name
    // lookup.
    if (KeyCode::IsMouse(code)) return GetMouseButton(MouseOf(code));
    if (KeyCode::IsJoystick(code)) return GetKey(JoystickKey(code - KeyCode::JoystickButton0));
    std::string_view name = KeyCode::KeyName(code);
    return !name.empty() && GetKey(name);
}
bool Input::GetKeyDown(int code) {
    if (KeyCode::IsMouse(code)) return GetMouseButtonDown(MouseOf(code));
    if (KeyCode::IsJoystick(code)) return GetKeyDown(JoystickKey(code - KeyCode::JoystickButton0));
    std::string_view name = KeyCode::KeyName(code);
    return !name.empty() && GetKeyDown(name);
}

bool Input::GetButton(std::string_view a) { return S().buttons.count(a) != 0 || ActionKeyIn(S().keys, a); }
bool Input::GetButtonDown(std::string_view a) { return S().buttonsDown.count(a) != 0 || ActionKeyIn(S().keysDown, a); }
bool Input::GetButtonUp(std::string_view a) { return S().buttonsUp.count(a) != 0 || ActionKeyIn(S().keysUp, a); }

float Input::GetAxis(std::string_view axis) {
    auto it = S().axes.find(axis);
    float v = it == S().axes.end() ? 0 : it->second;
    // A fed value other than 0 wins over the arrow keys; they fill in only when the axis is at
    // rest or was never set.
    if (S().keysDriveAxes && v == 0) v = KeyAxis(axis);
    return v;
}

Vec3 Input::acceleration() { return S().acceleration; }
Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseButtons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
const std::vector<Touch>& Input::touches() { return S().touches; }
float Input::mouseScrollDelta() { return S().scroll; }
const std::string& Input::inputString() { return S().typed; }

void Input::SetKey(std::string_view k, bool down) { SetIn(S().keys, S().keysDown, S().keysUp, k, down); }
void Input::SetButton(std::string_view a, bool down) { SetIn(S().buttons, S().buttonsDown, S().buttonsUp, a, down); }
// NaN would pass std::clamp and reach the controls; it reads as the centre.
void Input::SetAxis(std::string_view axis, float v) {
    S().axes[std::string(axis)] = std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}
void Input::SetAcceleration(const Vec3& a) { S().acceleration = a; }
void Input::SetMousePosition(const Vec2& p) {
    // Adds up over a frame: moves from x 10 to 14 to 20 give a delta of 4 + 6 = 10. A touch that
    // began this frame keeps that phase, so its start is still seen. The old position is needed
    // here, so it is overwritten last.
    if (Touch* t = MouseTouch(); t && t->phase != TouchPhase::Ended && p != S().mouse) {
        t->deltaPosition += p - S().mouse;
        t->position = p;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    S().mouse = p;
}
void Input::SetMouseButton(int b, bool down) {
    if (b < 0 || b >= 3 || S().mouseButtons[b] == down) return;
    S().mouseButtons[b] = down;
    (down ? S().mouseDown : S().mouseUp)[b] = true;
    if (b != 0 || !S().mouseAsTouch) return;
    Touch* t = MouseTouch();
    if (down && !t) {
        Touch touch;
        touch.fingerId = Touch::kMouseFinger;
        touch.position = S().mouse;
        S().touches.push_back(touch);
    } else if (!down && t) {
        // The ended touch stays listed until EndFrame, so readers get to see the release.
        t->phase = TouchPhase::Ended;
    }
}
void Input::SetJoystickButton(int button, bool down) {
    if (button >= 0 && button < 20) SetKey(JoystickKey(button), down);
}
void Input::BindActionKeys(std::string_view action, std::vector<std::string> keys) {
    std::erase_if(keys, [](const std::string& k) { return k.empty(); });
    S().actionKeys[std::string(action)] = std::move(keys);
}
void Input::SetMouseAsTouch(bool on) {
    S().mouseAsTouch = on;
    // The touch goes at once, without passing through the Ended phase.
    if (!on) std::erase_if(S().touches, [](const Touch& t) { return t.fingerId == Touch::kMouseFinger; });
}
void Input::TiltFromAxes(float neutralPitch) {
    const float h = GetAxis("Horizontal"), v = GetAxis("Vertical");
    const float pitch = (neutralPitch + 30 * v) * kDeg2Rad;
    const float side = 0.5f * h;  // a sideways tilt of 45 degrees reads as a.x = 0.5
    // Scales the other two parts so the vector keeps length 1: at h = 1, side is 0.5 and rest is
    // about 0.866. With h within -1 to 1 the root is never taken of a negative number.
    const float rest = std::sqrt(1 - side * side);
    S().acceleration = Vec3(side, std::sin(pitch) * rest, -std::cos(pitch) * rest);
}
// The mouse touch stays: the device's touches come beside it.
void Input::SetTouches(std::vector<Touch> t) {
    // Copied into the new list before the old one, which m points into, is replaced.
    if (Touch* m = MouseTouch()) t.push_back(*m);
    S().touches = std::move(t);
}
void Input::AddMouseScroll(float steps) {
    // One NaN or infinity would spoil the sum for the rest of the frame.
    if (std::isfinite(steps)) S().scroll += steps;
}
void Input::AddInputString(std::string_view text) { S().typed += text; }
void Input::SetKeysDriveAxes(bool on) { S().keysDriveAxes = on; }

void Input::EndFrame() {
    State& s = S();
    s.keysDown.clear();
    s.keysUp.clear();
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
    s.scroll = 0;
    s.typed.clear();
    // Runs before phases are reset below; held keys, axes and the mouse position carry over to the
    // next frame.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
