// Challenge: after the take-off, fly as many touch-and-go circuits as possible before the time
// is up; each completed circuit counts one.
#pragma once

#include "core/Level_Challenge.h"

class Level_TouchAndGo : public Level_Challenge {
public:
    static constexpr float kTimeLimit = 300;  // s

    void Awake() override;
    void StartMission() override;
    // A completed touch-and-go scores and starts the next circuit; other steps advance.
    void NextStep() override;
    float ChallengeValue() const override { return Score; }
};
