// The canopy inside the cockpit: opened at once, closed by turning at a fixed rate with its sound.
#pragma once

#include "engine/Behaviour.h"

class CockpitMove : public engine::Behaviour {
public:
    static constexpr float kOpenAngle = 30;  // degrees
    static constexpr float kTurnRate = 15;   // degrees per second

    float targetAngle = 0;
    bool soundPlaying = false;  // the canopy motor sound runs while it turns

    // Local Euler x = 30 at once, silently.
    void SetOpen();
    // Turns back to 0 at 15 degrees a second with its sound.
    void Close();
    float Angle() const;

    void Update() override;
};
