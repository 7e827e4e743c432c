// Rescue people from the water with the winch's rope: it counts them; the rope rescue itself
// decides when the step is done.
#pragma once

#include "core/LevelStep.h"

class LevelStep_RopeRescueSeals : public LevelStep {
public:
    using LevelStep::LevelStep;
    explicit LevelStep_RopeRescueSeals(int value) : ToRescue(value) {}
    int ToRescue = 3;
    int Rescued = 0;
    float timeLeft = 1;

    void Init() override;
};
