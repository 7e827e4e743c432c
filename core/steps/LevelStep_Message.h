// A reading step: done once its message has shown and the bar has closed.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Message : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;

protected:
    // The message has been shown and is gone.
    bool Read() const;
};
