// A pause in the mission: done after its message's duration in fixed steps (paused time excluded).
#pragma once

#include "core/LevelStep.h"

class LevelStep_Wait : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 0;

    void Init() override;
    void Update() override;
};
