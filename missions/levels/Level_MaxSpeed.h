// Challenge: fly as fast as possible until the time is up; the top speed reached counts, in
// knots. With an airport the flight begins with a take-off from it, else in the air.
#pragma once

#include "core/Level_Challenge.h"

class Level_MaxSpeed : public Level_Challenge {
public:
    static constexpr float kTimeLimit = 120;  // s

    void Awake() override;
    void Update() override;
    float ChallengeValue() const override { return Score; }
};
