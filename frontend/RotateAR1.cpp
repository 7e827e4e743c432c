// Turning, panning and zooming the model view by mouse and touch.
#include "frontend/RotateAR1.h"

#include <algorithm>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {
// Turns mouse or touch input into a camera that circles this object. While a press lasts, the
// input writes TargetPanDelta and TargetZoomDelta; the release adds them to TargetPan and
// TargetZoom. PlaceCamera eases towards the sum of both, held to -1..1, so the view does not jump
// when a delta becomes part of the base. With AutoRotate on, Update turns the object and reads no
// input.
Vec2 Clamped(Vec2 v) { return glm::clamp(v, Vec2(-1), Vec2(1)); }
float Clamped(float v) { return engine::Clamp(v, -1.0f, 1.0f); }
}  // namespace

// The size is at least 1, so a window without an area does not divide by zero. On a screen 1920
// wide, x 480 gives 0.25.
Vec2 RotateAR1::Fraction(Vec2 p) {
    const float w = static_cast<float>(std::max(1, engine::Screen::width));
    const float h = static_cast<float>(std::max(1, engine::Screen::height));
    return Clamped(Vec2(p.x / w, p.y / h));
}

void RotateAR1::Start() {
    const float h = static_cast<float>(engine::Screen::height);
    // Presses count from 40% to 90% of the height: 432 to 972 on a screen 1080 high. It is worked
    // out once, so a later change of size does not move it.
    rectBoundingBox = {0, 0.4f * h, static_cast<float>(engine::Screen::width), 0.5f * h};
}

void RotateAR1::Reset() {
    currentX = currentY = currentZoom = 0;
    TargetZoom = TargetZoomDelta = 0;
    // PlaceCamera makes this -72 degrees sideways (180 * -0.4) and 12 degrees of tilt (40 * 0.3),
    // eased in from zero.
    TargetPan = Vec2(-0.4f, 0.3f);
    TargetPanDelta = Vec2(0);
    dragging = false;
    initialDistance = 0;
    mousedown = -1;
    fingerId1 = fingerId2 = -1;
}

// Reads dragging to tell a drag from a click, so callers clear that flag and the deltas only
// afterwards. The stored sum is limited too: 0.3 + 0.9 is kept as 1, so dragging back takes effect
// at once.
void RotateAR1::CommitPan() {
    if (dragging) {
        TargetPan = Clamped(TargetPan + TargetPanDelta);
        TargetZoom = Clamped(TargetZoom + TargetZoomDelta);
    } else {
        TargetPan = Vec2(0);
        TargetZoom = 0;
    }
}

// False makes Update leave the camera alone for this frame: on a press outside the box and on a
// release.
bool RotateAR1::MouseInput() {
    const Vec2 mouse = Input::mousePosition();
    if (mousedown == -1) {
        for (int button : {0, 1}) {
            if (!Input::GetMouseButtonDown(button)) continue;
            if (!rectBoundingBox.Contains(mouse)) return false;
            mousedown = button;
            firstTouchPosition = Fraction(mouse);
            break;
        }
        return true;
    }
    // The release of either button ends the press, not just the one that began it.
    if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
        CommitPan();
        TargetPanDelta = Vec2(0);
        TargetZoomDelta = 0;
        mousedown = -1;
        dragging = false;
        return false;
    }
    const Vec2 delta = firstTouchPosition - Fraction(mouse);
    // Stays set until the release, so a drag that returns to its start is not taken for a click.
    if (glm::length(delta) > kDragThreshold) dragging = true;
    if (dragging) {
        // A move of 0.1 of the screen width gives 0.5, which is 90 degrees of turn.
        if (mousedown == 0) TargetPanDelta = delta * 5.0f;
        else TargetZoomDelta = delta.x * 5;
    }
    return true;
}

// The first finger pans; a second one starts a pinch, and further fingers are ignored while both
// places are taken.
void RotateAR1::TouchInput() {
    for (const engine::Touch& t : Input::touches()) {
        const Vec2 at = Fraction(t.position);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                if (!rectBoundingBox.Contains(t.position)) break;
                if (fingerId1 == -1) {
                    fingerId1 = t.fingerId;
                    firstTouchPosition = at;
                } else if (fingerId2 == -1) {
                    fingerId2 = t.fingerId;
                    secondTouchPosition = at;
                }
                break;
            case engine::TouchPhase::Moved:
                if (fingerId2 == -1) {
                    if (t.fingerId != fingerId1) break;
                    const Vec2 delta = firstTouchPosition - at;
                    if (glm::length(delta) > kDragThreshold || dragging) {
                        dragging = true;
                        TargetPanDelta = delta * 5.0f;
                    }
                } else if (t.fingerId == fingerId1 || t.fingerId == fingerId2) {
                    // In a pinch the stored positions follow the fingers, for the distance below;
                    // the pan delta is left as it was.
                    dragging = true;
                    (t.fingerId == fingerId1 ? firstTouchPosition : secondTouchPosition) = at;
                }
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (t.fingerId == fingerId1) {
                    CommitPan();
                    TargetPanDelta = Vec2(0);
                    dragging = false;
                    fingerId1 = -1;
                } else if (t.fingerId == fingerId2) {
                    // Only the zoom is committed, as the first finger may still be down. The zero
                    // distance makes the next pinch measure its own start.
                    TargetZoom = Clamped(TargetZoom + TargetZoomDelta);
                    initialDistance = 0;
                    TargetZoomDelta = 0;
                    secondTouchPosition = Vec2(0);
                    fingerId2 = -1;
                }
                break;
            default: break;
        }
    }
    if (fingerId2 != -1) {
        const float distance = glm::length(firstTouchPosition - secondTouchPosition);
        // Zero means not measured yet. Fingers going from 0.2 apart to 0.1 give a delta of 0.5, a
        // wider view.
        if (initialDistance == 0) initialDistance = distance;
        // Pinching in zooms out.
        TargetZoomDelta = (initialDistance - distance) * 5;
    }
}

void RotateAR1::PlaceCamera(float dt) {
    const Vec2 pan = Clamped(TargetPan + TargetPanDelta);
    currentX = engine::Lerp(currentX, 180 * pan.x, dt * 3);
    currentY = engine::Lerp(currentY, 40 * pan.y, dt * 3);
    currentZoom = engine::Lerp(currentZoom, Clamped(TargetZoom + TargetZoomDelta), dt * 5);
    engine::SceneObject* cam = AircraftCamera.get();
    if (!cam) return;
    const Vec3 centre = transform().position();
    engine::Transform& t = cam->transform();
    // The pose is set afresh each frame, so rounding errors do not add up.
    t.SetPositionAndRotation(Vec3(centre.x, centre.y, -kDistance), engine::kIdentity);
    // The tilt has to come before the turn: a camera already turned 90 degrees to the side would
    // lie on the tilt axis and only roll.
    t.RotateAround(centre, engine::Vec3s::right, currentY);
    t.RotateAround(centre, engine::Vec3s::up, -currentX);
    // 60 degrees at rest, 90 at zoom 1 and 30 at zoom -1.
    if (auto* c = cam->GetComponent<engine::Camera>()) c->fieldOfView = 60 + 30 * currentZoom;
}

void RotateAR1::Update() {
    const float dt = engine::Time::deltaTime();
    if (AutoRotate) {
        transform().Rotate(engine::Vec3s::up, kAutoTurnRate * dt);
        return;
    }
    if (Master::InputKeyboard()) {
        if (!MouseInput()) return;
    } else {
        TouchInput();
    }
    PlaceCamera(dt);
}
