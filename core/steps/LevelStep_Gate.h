// A flight goal: pass the gate that is this step's target; the gate's trigger calls Pass.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Gate : public LevelStep {
public:
    using LevelStep::LevelStep;
    float timeLeft = 0;  // radar grace, s

    void Init() override;
    // Only the radar limit on the scene height: passing is reported from outside.
    void Update() override;
    void Pass();
};
