// A runway goal: touch the ground, keep at least 50 m/s, and climb back above Distance metres.
#pragma once

#include "core/LevelStep.h"

class LevelStep_TouchAndGo : public LevelStep {
public:
    using LevelStep::LevelStep;
    bool touched = false;

    void Update() override;
};
