// A flight goal: come within Distance of the target object, under the radar limit when one is set.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyTo : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 0;  // radar grace, s

    void Init() override;
    void Update() override;
};
