// Rescuing people from the water.
#include "core/steps/LevelStep_RescueSeals.h"

#include "engine/Time.h"

// Resets the count and the delay in Init, then waits until Rescued reaches ToRescue before running
// timeLeft down and completing the step.
void LevelStep_RescueSeals::Init() {
    LevelStep::Init();
    Rescued = 0;
    timeLeft = 1;
}

void LevelStep_RescueSeals::Update() {
    LevelStep::Update();
    if (Rescued < ToRescue) return;
    if (timeLeft < 0)
        Complete(false, false);
    else
        timeLeft -= engine::Time::deltaTime();
}
