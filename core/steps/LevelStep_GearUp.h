// A teaching step: raise the gear; the highlight stops once the gear moves.
#pragma once

#include "core/LevelStep.h"

class LevelStep_GearUp : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;
};
