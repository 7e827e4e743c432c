// Casting off: complete once the ship has been free of its mooring two seconds in all.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Undock : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 2;  // s still to be spent cast off; not reset in between

    void Update() override;
};
