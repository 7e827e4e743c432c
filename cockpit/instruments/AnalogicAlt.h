// The altimeter needle: one turn per 10,000 ft, or per 1,000 ft for the hundreds needle;
// sampled twice a second and smoothed every frame.
#pragma once

#include "engine/Behaviour.h"

class AnalogicAlt : public engine::Behaviour {
public:
    bool mode100 = false;
    float currentAltitude = 0;  // ft, smoothed
    float altitude = 0;         // ft, sampled
    bool RotationInverted = false;
    float rotationInversion = 1;

    static float NeedleAngle(float feet, bool mode100);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Sample();
};
