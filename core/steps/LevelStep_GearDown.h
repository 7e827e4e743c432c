// A teaching step: lower the gear; the highlight stops once the gear moves.
#pragma once

#include "core/LevelStep.h"

class LevelStep_GearDown : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
