// The hider's slides.
#include "cockpit/controls/SingleControlManager_Hider.h"

#include <cmath>

#include "cockpit/SingleControlManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

// Slides its own widget between a shown place and a hidden one. Awake takes the widget's position
// as the shown place and works out the hidden one; SetHide or ShowLater then sets targetPosition,
// and Update glides there.
void SingleControlManager_Hider::Awake() {
    auto* w = sceneObject().GetComponent<engine::Widget>();
    showCoordinate = w ? w->position : engine::Vec2(0);
    engine::Vec2 size(0);
    float r = 1;
    // A target 100 wide at a ratio of 1.5 moves 150 sideways; without a target the two places
    // coincide.
    if (SingleControlManager* t = target.get()) {
        size = t->getTargetSize();
        r = t->getScaleRatio();
    }
    switch (hideDirection) {
        case HideDirection::Up: hideCoordinate = showCoordinate + engine::Vec2(0, size.y * r); break;
        case HideDirection::Down: hideCoordinate = showCoordinate - engine::Vec2(0, size.y * r); break;
        case HideDirection::Right: hideCoordinate = showCoordinate + engine::Vec2(size.x * r, 0); break;
        case HideDirection::Left: hideCoordinate = showCoordinate - engine::Vec2(size.x * r, 0); break;
    }
    currentPosition = targetPosition = startOut ? 1.0f : 0.0f;
    Place();
}

void SingleControlManager_Hider::OnEnable() {
    if (showAtStart) StartCoroutine(ShowLater());
}

engine::Routine SingleControlManager_Hider::ShowLater() {
    co_await engine::WaitForSeconds(showAtStartAfter);
    SetHide(false);
    // Cleared once used, so later enables do not bring the control in again.
    showAtStart = false;
}

void SingleControlManager_Hider::Update() {
    if (currentPosition == targetPosition) return;
    const float v = targetPosition > currentPosition ? hideVelocity : showVelocity;
    currentPosition = engine::Lerp(currentPosition, targetPosition, engine::Time::unscaledDeltaTime() * v);  // slides on while paused
    // The glide only nears its target, so the last hundredth is jumped; this also makes the end
    // message go out once per slide.
    if (std::fabs(currentPosition - targetPosition) < 0.01f) {
        currentPosition = targetPosition;
        sceneObject().SendMessage(targetPosition == 1 ? "Hided" : "Showed");
    }
    Place();
}

void SingleControlManager_Hider::Place() {
    if (auto* w = sceneObject().GetComponent<engine::Widget>())
        w->position = showCoordinate + (hideCoordinate - showCoordinate) * engine::Clamp01(currentPosition);
}
