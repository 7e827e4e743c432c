// A water landing goal: complete once the vehicle is afloat and nearly still on the sea.
#pragma once

#include "core/LevelStep.h"

class LevelStep_LandingWater : public LevelStep {
public:
    using LevelStep::LevelStep;

    void Update() override;
};
