// The airspeed needle: a scale that opens wide at low speed and closes up toward 1,400 kt;
// sampled twice a second and smoothed every frame.
#pragma once

#include "engine/Behaviour.h"

class AnalogicSpeed : public engine::Behaviour {
public:
    float currentSpeed = 0;  // kt, smoothed
    float speed = 0;         // kt, sampled
    bool RotationInverted = false;
    float rotationInversion = 1;

    // Degrees on the dial for a speed in knots.
    static float NeedleAngle(float knots);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Sample();
};
