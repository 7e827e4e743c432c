// The touch and mouse look gestures and their easing into the input hub.
#include "cockpit/CameraTouch.h"

#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {
// Bounds each axis on its own, so a diagonal pan can reach 1 both ways at once.
Vec2 Clamp(Vec2 v, float lo, float hi) { return Vec2(engine::Clamp(v.x, lo, hi), engine::Clamp(v.y, lo, hi)); }
}  // namespace

void CameraTouch::Awake() {
    // Read once here: a later change of the platform's answer does not switch an existing
    // component between mouse and touch.
    useMouse = Master::InputKeyboard();
    // The lambda calls the virtual Reset, so a derived class that overrides it answers the message
    // with its own version.
    AnswerMessage("Reset", [this] { Reset(); });
}

void CameraTouch::Start() { FitToScreen(); }

// Cheap enough to call every frame, as it returns at once while the size is unchanged. A 1000 by
// 500 screen gives a box from 200 to 800 across and 100 to 400 up.
void CameraTouch::FitToScreen() {
    if (Screen::width == screenWidth_ && Screen::height == screenHeight_) return;
    screenWidth_ = Screen::width;
    screenHeight_ = Screen::height;
    rectBoundingBox = {0.2f * screenWidth_, 0.2f * screenHeight_, 0.6f * screenWidth_, 0.6f * screenHeight_};
}

// Only the targets and the gesture state are cleared. The hub keeps its present pan and zoom,
// which Relax then eases to zero over the next frames.
void CameraTouch::Reset() {
    TargetZoom = TargetZoomDelta = 0;
    TargetPan = TargetPanDelta = Vec2(0);
    initialDistance = 0;
    dragging = false;
    mousedown = fingerId1 = fingerId2 = -1;
}

// Each axis is divided by its own screen side, so equal fractions are not equal pixel distances on
// a wide screen. A side of zero pixels divides by 1 instead.
Vec2 CameraTouch::Fraction(Vec2 pixels) {
    const float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1;
    const float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1;
    return Clamp(Vec2(pixels.x / w, pixels.y / h), -1, 1);
}

void CameraTouch::Update() {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    // A frame whose gestures return false leaves the hub as it is; the easing goes on in the next
    // frame.
    if (Gestures()) Relax();
}

bool CameraTouch::Gestures() {
    // The two edges are cleared before reading, so each holds for one played frame.
    dragStarted_ = tapped_ = false;
    FitToScreen();
    return useMouse ? Mouse() : Touches();
}

// The offset is measured from the press point and replaces the delta, so the result does not
// depend on the frame rate. Moving right gives a negative x. Once past the dead zone the full
// offset counts: 0.06 of the width asks for a pan of 0.3, and 0.2 for a whole 1.
void CameraTouch::DragTo(Vec2 position, bool pan) {
    const Vec2 delta = firstTouchPosition - position;
    if (!dragging) {
        if (Magnitude(delta) <= kDeadZone) return;
        dragging = true;
        dragStarted_ = true;
    }
    if (pan)
        TargetPanDelta = delta * kGain;
    else
        TargetZoomDelta = delta.x * kGain;
}

// Two slots hold the fingers: fingerId1 pans, fingerId2 joins it for the pinch, and further
// fingers are ignored. Ids are compared against the slots taken before this event's switch.
bool CameraTouch::Touches() {
    for (const Touch& t : Input::touches()) {
        const Vec2 at = Fraction(t.position);
        const bool pan = t.fingerId == fingerId1, pinch = t.fingerId == fingerId2;
        switch (t.phase) {
            case TouchPhase::Began:
                // Only the start of a touch must lie in the box; a finger already held may slide
                // out of it.
                if (!rectBoundingBox.Contains(t.position) || pan || pinch) break;
                if (fingerId1 < 0) {
                    fingerId1 = t.fingerId;
                    firstTouchPosition = at;
                } else if (fingerId2 < 0) {
                    fingerId2 = t.fingerId;
                    secondTouchPosition = at;
                }
                break;
            case TouchPhase::Moved:
                if (fingerId2 < 0) {
                    if (pan) DragTo(at, true);
                } else if (pan || pinch) {
                    // During a pinch the positions only feed the distance below. Marking it as a
                    // drag keeps the pan finger's release from counting as a tap.
                    dragging = true;
                    (pan ? firstTouchPosition : secondTouchPosition) = at;
                }
                break;
            case TouchPhase::Ended:
                if (pan) {
                    if (dragging) {
                        // Committing the sum and then clearing the delta leaves the asked pan
                        // unchanged, so the view does not jump on release. A pan of 0.8 with a
                        // delta of 0.5 settles at 1.
                        TargetPan = Clamp(TargetPan + TargetPanDelta, -1, 1);
                    } else {
                        // A press that never left the dead zone is a tap and asks for both pan and
                        // zoom back at rest.
                        TargetPan = Vec2(0);
                        TargetZoom = 0;
                        tapped_ = true;
                    }
                    TargetPanDelta = Vec2(0);
                    dragging = false;
                    fingerId1 = -1;
                } else if (pinch) {
                    TargetZoom = engine::Clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f);
                    // Zero marks the starting distance as not yet taken, so the next pinch
                    // measures from its own first frame.
                    initialDistance = TargetZoomDelta = 0;
                    secondTouchPosition = Vec2(0);
                    fingerId2 = -1;
                }
                break;
            case TouchPhase::Canceled:
                // The system took the finger away: its gesture is dropped, nothing is applied.
                if (pan) {
                    TargetPanDelta = Vec2(0);
                    dragging = false;
                    fingerId1 = -1;
                } else if (pinch) {
                    initialDistance = TargetZoomDelta = 0;
                    secondTouchPosition = Vec2(0);
                    fingerId2 = -1;
                }
                break;
            case TouchPhase::Stationary: break;
        }
    }
    if (fingerId2 >= 0) {
        const float now = Distance(firstTouchPosition, secondTouchPosition);
        // Taken after all of the frame's touches, so both finger positions are current. Closing
        // from 0.4 to 0.3 then asks for 0.5 more zoom.
        if (initialDistance == 0) initialDistance = now;
        // Fingers closing give a positive zoom: a wider view.
        TargetZoomDelta = (initialDistance - now) * kGain;
    }
    return true;
}

bool CameraTouch::Mouse() {
    const Vec2 pixels = Input::mousePosition();
    if (mousedown < 0) {
        // One button owns the gesture until it is let go; the left wins if both go down in the
        // same frame.
        for (int button : {0, 1}) {
            if (!Input::GetMouseButtonDown(button)) continue;
            if (!rectBoundingBox.Contains(pixels)) return false;
            mousedown = button;
            firstTouchPosition = Fraction(pixels);
            break;
        }
        // With no button held the easing must still run, or a released pan would stop short of its
        // target.
        return true;
    }
    if (!Input::GetMouseButton(mousedown)) {
        // The button fixed at the press fills just one of the deltas, so committing both changes
        // only the pan or the zoom.
        if (dragging) {
            TargetPan = Clamp(TargetPan + TargetPanDelta, -1, 1);
            TargetZoom = engine::Clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f);
        } else {
            TargetPan = Vec2(0);
            TargetZoom = 0;
            tapped_ = true;
        }
        TargetPanDelta = Vec2(0);
        TargetZoomDelta = 0;
        mousedown = -1;
        dragging = false;
        return false;
    }
    DragTo(Fraction(pixels), mousedown == 0);
    return true;
}

void CameraTouch::Relax() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    if (!hub) return;
    const float dt = Time::deltaTime();
    const Vec2 target = Clamp(TargetPan + TargetPanDelta, -1, 1);
    // The hub's own value is the starting point, so no second copy of the pan is kept here. A 0.02
    // s frame covers a tenth of the gap; from 0.2 s on the clamp lands on the target without
    // overshooting.
    Vec2 pan = hub->PanAngle + (target - hub->PanAngle) * Clamp01(kEase * dt);
    // The easing never quite reaches rest; the chase rig starts its return only at exactly none.
    if (target == Vec2(0) && Magnitude(pan) < kRest) pan = Vec2(0);
    hub->setPanAngle(pan);
    hub->setZoom(Lerp(hub->Zoom, engine::Clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f), kEase * dt));
}
