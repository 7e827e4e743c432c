// Rescue people from the water: the step completes 1 s after ToRescue of them are aboard.
#pragma once

#include "core/LevelStep.h"

class LevelStep_RescueSeals : public LevelStep {
public:
    using LevelStep::LevelStep;
    explicit LevelStep_RescueSeals(int value) : ToRescue(value) {}
    int ToRescue = 3;
    int Rescued = 0;  // counted up by the people as they are rescued
    float timeLeft = 1;

    void Init() override;
    void Update() override;
};
