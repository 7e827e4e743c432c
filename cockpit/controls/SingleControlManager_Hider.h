// Slides a control out of the screen and back; sends "Hided" and "Showed" when a slide ends.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SingleControlManager;

enum class HideDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class SingleControlManager_Hider : public engine::Behaviour {
public:
    engine::Ref<SingleControlManager> target;
    HideDirection hideDirection = HideDirection::Up;
    bool startOut = true;
    bool showAtStart = false;
    float showAtStartAfter = 1;
    float showVelocity = 10, hideVelocity = 2;
    engine::Vec2 hideCoordinate{0}, showCoordinate{0};
    float currentPosition = 1, targetPosition = 1;  // 0 in, 1 out

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool isHide() const { return targetPosition == 1; }
    void SetHide(bool hide) { targetPosition = hide ? 1.0f : 0.0f; }
    bool isMoving() const { return currentPosition != targetPosition; }

private:
    engine::Routine ShowLater();
    void Place();
};
