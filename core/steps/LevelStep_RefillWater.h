// Fill the fire-fighting bucket in the sea: the step completes 2 s after the bucket reports full.
#pragma once

#include "core/LevelStep.h"

class LevelStep_RefillWater : public LevelStep {
public:
    using LevelStep::LevelStep;
    bool refilled = false;
    float timeLeft = 2;  // s from the fill to the end of the step

    // The bucket filled in the sea.
    void WaterRefilled() { refilled = true; }
    void Update() override;
};
