// A teaching step: lower the flaps beyond 35 degrees once the message has shown.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlapsDown : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
