// Mooring: complete once the ship has been moored two seconds in all.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Dock : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 2;  // s still to be spent moored; not reset in between

    void Update() override;
};
