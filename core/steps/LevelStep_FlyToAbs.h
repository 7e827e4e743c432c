// A flight goal for scripted levels: reach the target, the radar limit on the scene height.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyToAbs : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 0;  // radar grace, s

    void Init() override;
    // Neither the message tracking nor the highlight of the base.
    void Update() override;
};
