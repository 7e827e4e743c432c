// Drop the bucket's water on the fire: a drop within Distance (measured on the ground plane)
// completes the step 2 s later; a drop farther away says so and the step waits for another.
#pragma once

#include "core/LevelStep.h"

class LevelStep_ReleaseWater : public LevelStep {
public:
    using LevelStep::LevelStep;
    static constexpr float kMissMessageSeconds = 8;
    bool released = false;
    float timeLeft = 2;  // s from a good drop to the end of the step

    // The bucket was emptied where the vehicle is now.
    void WaterReleased();
    void Update() override;
};
