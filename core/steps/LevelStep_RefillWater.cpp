// Filling the water bucket.
#include "core/steps/LevelStep_RefillWater.h"

#include "engine/Time.h"

// Waits for the refilled flag, then runs timeLeft down by the frame time and completes the step on
// an update that finds it below zero.
void LevelStep_RefillWater::Update() {
    LevelStep::Update();
    if (!refilled) return;
    if (timeLeft < 0)
        Complete(false, true);
    else
        timeLeft -= engine::Time::deltaTime();
}
