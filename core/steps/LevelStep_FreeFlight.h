// Flying on with no objective: the step never completes by itself; leaving from the pause page
// wins a free flight or a simulator exercise and ends any other mission.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FreeFlight : public LevelStep {
public:
    using LevelStep::LevelStep;
    void Update() override;

    // The pause page's exit: clears the pause at normal speed, then wins or ends the level.
    static void ExitFromPause();
};
