// A flight goal: be under AltLimit when ten seconds have passed.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyUnder : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 10;  // s until the height is judged

    void Update() override;
};
