// A flight goal: get farther than Distance from where the step began.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyAway : public LevelStep {
public:
    using LevelStep::LevelStep;
    engine::Vec3 initialPosition{0};

    void Init() override;
    // Tested only while the step has a target object.
    void Update() override;
};
