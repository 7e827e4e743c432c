// A landing goal: landed at the airport or hangar named TargetName; counts "LANDAIRBASE".
#pragma once

#include "core/LevelStep.h"

class LevelStep_LandingAirbase : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;

    // Adds one to the stored count of landings at a base.
    static void CountLanding();
};
