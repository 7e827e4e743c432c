// Stop the boat beside a person in the water: within Distance, under 1 m/s, throttle closed.
#pragma once

#include "core/LevelStep.h"

class LevelStep_ZodiacRescue : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 6;

    void Init() override;
    void Update() override;
};
