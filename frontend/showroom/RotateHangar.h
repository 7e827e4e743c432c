// The showroom's drag input: a mouse drag (left to orbit, right to zoom) or one finger orbits,
// two fingers pinch to zoom; the eased delta goes to the own object as "CustomRotation".
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class RotateHangar : public engine::Behaviour {
public:
    static constexpr float kDragStart = 0.05f;  // of the screen before a drag counts
    static constexpr float kGain = 150;         // degrees (or FOV degrees) per screen
    static constexpr float kDecay = 4;          // per second

    struct Rect {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        bool Contains(engine::Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    };

    Rect rectBoundingBox;  // window pixels where drags may start
    bool dragging = false;
    int mousedown = -1;  // -1 none, 0 left, 1 right
    int fingerId1 = -1, fingerId2 = -1;
    engine::Vec2 firstTouchPosition{0}, secondTouchPosition{0};
    float initialDistance = 0;
    engine::Vec3 TargetDelta{0};  // x yaw, y pitch, z zoom

    void Reset();
    void Start() override;
    void Update() override;

    // A window position as a fraction of the screen, each axis clamped to -1..1.
    static engine::Vec2 Normalised(engine::Vec2 pixels);

private:
    void MouseInput();
    void TouchInput();
    void HandOver();
    // Presses that land on a menu widget belong to the menu, not to the orbit.
    static bool OverMenu(int finger);
};
