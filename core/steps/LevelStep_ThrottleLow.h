// A teaching step: bring the throttle under 0.3 once the message has shown.
#pragma once

#include "core/LevelStep.h"

class LevelStep_ThrottleLow : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
