// A landing goal: parked on the carrier's deck.
#pragma once

#include "core/LevelStep.h"

class LevelStep_LandingCarrier : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
