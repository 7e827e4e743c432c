// A flight goal: hover beside a moving target, matching its velocity within 5 m/s.
#pragma once

#include "core/LevelStep.h"

class LevelStep_HoveringNear : public LevelStep {
public:
    using LevelStep::LevelStep;
    engine::Ref<engine::SceneObject> HoveringNearTarget;
    engine::Vec3 lastTargetPosition{0};

    // Starts the target's marker smoke.
    void Init() override;
    // The first update measures the target's velocity from the origin and cannot complete.
    void Update() override;
};
