// A flight goal: climb above AltLimit, given in feet.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyUpTo : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
