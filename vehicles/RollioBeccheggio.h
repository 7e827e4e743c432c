// Rocks its object on the sea: a roll swing and a pitch swing out to one side and back, then to
// the other, each with its own random duration and amplitude; the heading is left alone.
#pragma once

#include "engine/Behaviour.h"

class RollioBeccheggio : public engine::Behaviour {
public:
    float RollTime = 10, RollAngle = 10, RollTimeVariation = 0, RollAngleVariation = 0;
    float BeccTime = 7, BeccAngle = 3, BeccTimeVariation = 2, BeccAngleVariation = 1;
    float currentRollTime = 10, currentRollAngle = 10, elapsedRollTime = 0, zAngle = 0, zAngleMult = 1;
    float currentBeccTime = 7, currentBeccAngle = 3, elapsedBeccTime = 0, xAngle = 0, xAngleMult = 1;

    void Start() override;
    void FixedUpdate() override;

    // The angle of a swing of duration T and amplitude A after `elapsed` seconds (T > elapsed).
    static float SwingAngle(float elapsed, float T, float A);
};
