// Challenge: land at the airport as softly as possible; the sink rate of the last flying frame
// before the touchdown counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_SoftLanding : public Level_Challenge {
public:
    static constexpr float kNotMeasured = -9999;
    float landingVerticalSpeed = kNotMeasured;  // m/s

    void Awake() override;
    void Update() override;
    float ChallengeValue() const override;
};
