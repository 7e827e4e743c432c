// The catapult launch lesson: once launched the message turns to the climb, then done when flying
// faster than 10 m/s more than Distance from the carrier.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Launch : public LevelStep {
public:
    using LevelStep::LevelStep;
    bool step1passed = false;
    void Update() override;
};
