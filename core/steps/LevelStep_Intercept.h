// A flight goal: join the target at interception speed (250 m/s, within 20).
#pragma once

#include "core/LevelStep.h"

class LevelStep_Intercept : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
