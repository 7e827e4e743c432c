// A flight goal: stay within Distance of a moving target; the level completes it when the
// followed object ends its run.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Follow : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 5;  // radar grace, s

    void Update() override;
    void Complete();
};
