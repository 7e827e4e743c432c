// The showroom's drag and pinch input.
#include "frontend/showroom/RotateHangar.h"

#include <algorithm>

#include "core/Master.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

// Turns mouse drags or touches into TargetDelta, which HandOver shrinks and sends on until it has
// died away. Update picks the mouse or the touch reader, and both measure movement from the last
// stored position, so a drag yields a step per reading and not a running total. Start sets the
// area where a press may begin, and Reset drops the gesture and the remaining glide together.
void RotateHangar::Reset() {
    TargetDelta = Vec3(0);
    dragging = false;
    initialDistance = 0;
    mousedown = -1;
    fingerId1 = -1;
    fingerId2 = -1;
}

// The lowest tenth of the screen is left to the buttons there.
void RotateHangar::Start() {
    // Read from the screen size once, here: at 1080 pixels high, a press below y = 108 starts
    // nothing.
    rectBoundingBox = {0, 0.1f * Screen::height, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

Vec2 RotateHangar::Normalised(Vec2 pixels) {
    // A screen size of zero divides by 1 instead. On 1920 x 1080 the pixel (960, 270) becomes
    // (0.5, 0.25).
    const float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1.0f;
    const float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1.0f;
    return {Clamp(pixels.x / w, -1.0f, 1.0f), Clamp(pixels.y / h, -1.0f, 1.0f)};
}

bool RotateHangar::OverMenu(int finger) {
    const auto& fingers = Runtime::Current().System<UiSystem>().fingers();
    auto it = fingers.find(finger);
    return it != fingers.end() && it->second.pressed.get() != nullptr;
}

void RotateHangar::Update() {
    if (Master::InputKeyboard())
        MouseInput();
    else
        TouchInput();
}

void RotateHangar::MouseInput() {
    const Vec2 mouse = Input::mousePosition();
    if (mousedown < 0) {
        const int pressed = Input::GetMouseButtonDown(0) ? 0 : Input::GetMouseButtonDown(1) ? 1 : -1;
        if (pressed >= 0) {
            if (!rectBoundingBox.Contains(mouse) || OverMenu(Touch::kMouseFinger)) return;
            mousedown = pressed;
            firstTouchPosition = Normalised(mouse);
        }
    } else if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
        // The release of either button ends the drag, whichever began it. TargetDelta is kept, so
        // the next frames glide to rest through HandOver.
        mousedown = -1;
        dragging = false;
        return;
    } else {
        const Vec2 now = Normalised(mouse);
        const Vec2 d = firstTouchPosition - now;
        // Until the threshold is passed firstTouchPosition stays at the press, so slow movement
        // adds up. From x = 0.50 to 0.56, d.x is -0.06 and the yaw -9. Once dragging, a still
        // mouse gives a zero delta and halts the motion.
        if (dragging || Magnitude(d) >= kDragStart) {
            dragging = true;
            const Vec2 s = d * kGain;
            TargetDelta = mousedown == 0 ? Vec3(s.x, s.y, 0) : Vec3(0, 0, s.x);
            firstTouchPosition = now;
        }
    }
    HandOver();
}

void RotateHangar::TouchInput() {
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == Touch::kMouseFinger) continue;  // a desktop mouse is read in the mouse mode
        const Vec2 p = Normalised(t.position);
        switch (t.phase) {
            case TouchPhase::Began:
                if (!rectBoundingBox.Contains(t.position)) break;
                // The first free slot takes the finger; a third finger finds none and is ignored.
                if (fingerId1 < 0) {
                    fingerId1 = t.fingerId;
                    firstTouchPosition = p;
                } else if (fingerId2 < 0) {
                    fingerId2 = t.fingerId;
                    secondTouchPosition = p;
                }
                break;
            case TouchPhase::Moved:
                if (fingerId2 < 0 && t.fingerId == fingerId1) {
                    const Vec2 d = firstTouchPosition - p;
                    if (dragging || Magnitude(d) >= kDragStart) {
                        dragging = true;
                        TargetDelta = Vec3(kGain * d.x, kGain * d.y, 0);
                        firstTouchPosition = p;
                    }
                } else if (fingerId2 >= 0) {
                    // A pinch counts as a drag, so when the second finger lifts, the first orbits
                    // on from its current position without passing the threshold again.
                    dragging = true;
                    if (t.fingerId == fingerId1) firstTouchPosition = p;
                    if (t.fingerId == fingerId2) secondTouchPosition = p;
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (t.fingerId == fingerId1) {
                    dragging = false;
                    fingerId1 = -1;
                } else if (t.fingerId == fingerId2) {
                    initialDistance = 0;
                    secondTouchPosition = Vec2(0);
                    fingerId2 = -1;
                }
                break;
            case TouchPhase::Stationary: break;
        }
    }
    if (fingerId2 >= 0) {
        const float distance = Distance(firstTouchPosition, secondTouchPosition);
        // Zero means no earlier distance, so a pinch begins with a zoom of 0 and no jump.
        // Spreading from 0.30 to 0.34 then gives 150 * -0.04 = -6.
        if (initialDistance == 0) initialDistance = distance;
        TargetDelta = Vec3(0, 0, kGain * (initialDistance - distance));
        initialDistance = distance;
    }
    HandOver();
}

// The delta eases to zero and goes to the showroom (no receiver needed).
void RotateHangar::HandOver() {
    if (Magnitude(TargetDelta) <= 0.000001f) return;
    // At 60 frames a second the factor is about 0.067; the cap makes a frame longer than 0.25 s
    // land on zero and not beyond it.
    TargetDelta = Lerp(TargetDelta, Vec3(0), std::min(1.0f, kDecay * Time::deltaTime()));
    sceneObject().SendMessage("CustomRotation", TargetDelta);
}
