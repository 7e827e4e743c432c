// The vehicle put on catapult 0 each time the step starts; done once its message has been shown
// and the message bar is empty again.
#pragma once

#include "core/LevelStep.h"

class LevelStep_TakeOffCarrierSetup : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Init() override;
    void Update() override;
};
