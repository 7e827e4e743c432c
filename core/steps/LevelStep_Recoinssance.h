// Reconnaissance filming: the target camera films while the vehicle is within Distance of the
// target; 10 s filmed in all, in one go or in pieces, complete the step.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Recoinssance : public LevelStep {
public:
    using LevelStep::LevelStep;
    float RecoinssanceTimeLeft = 10;  // s still to film; the recording gauge reads it
    float timeLeft = 10;              // radar grace, s

    void Init() override;
    void Update() override;
};
