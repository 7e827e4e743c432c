// The corner touch look's box and easing.
#include "cockpit/CameraRemoteTouch.h"

#include "cockpit/InputManager.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"

using namespace engine;

// Takes its touch box once at the start and eases the gesture targets into its own pan and zoom,
// which go to the input hub when there is one.
CameraTouch::Rect CameraRemoteTouch::Box(int w, int h) { return {0.5f * w, 0.5f * h, 0.4f * w, 0.5f * h}; }

void CameraRemoteTouch::Start() { rectBoundingBox = Box(Screen::width, Screen::height); }

void CameraRemoteTouch::Reset() {
    CameraTouch::Reset();
    PanAngle = Vec2(0);
    Zoom = 0;
}

void CameraRemoteTouch::Relax() {
    const float dt = Time::deltaTime();
    // The sum is clamped, not its parts: 0.8 with a delta of 0.5 is held at 1.
    const Vec2 target = glm::clamp(TargetPan + TargetPanDelta, Vec2(-1), Vec2(1));
    PanAngle += (target - PanAngle) * Clamp01(kEase * dt);
    Zoom = Lerp(Zoom, engine::Clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f), kEase * dt);
    if (InputManager* hub = InputManager::ActiveInputManager.get()) {
        hub->setPanAngle(PanAngle);
        hub->setZoom(Zoom);
    }
}
