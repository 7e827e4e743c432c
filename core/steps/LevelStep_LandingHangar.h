// A landing goal: landed at the hangar named TargetName; counts "LANDAIRBASE".
#pragma once

#include "core/LevelStep.h"

class LevelStep_LandingHangar : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
