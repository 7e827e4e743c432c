// A deck take-off goal: the vehicle waits on catapult 0 and must be flying, faster than 10 m/s,
// more than Distance from the carrier.
#pragma once

#include "core/LevelStep.h"

class LevelStep_TakeOffCarrier : public LevelStep {
public:
    using LevelStep::LevelStep;
    bool ToClose = false, initcheck = false, initialized = false;

    // Once: the vehicle on the ground, on catapult 0.
    void Init() override;
    // The canopy and the nozzle command, then completion; no message tracking.
    void Update() override;

    // The carrier take-offs start a vectored-thrust jet with its nozzles half down.
    static void NozzlesForDeckStart();
    // Flying, faster than 10 m/s and farther than the distance from the level's carrier.
    static bool ClearOfCarrier(float distance);
    // The vehicle on the ground with the take-off drags, then on catapult 0.
    static void OnCatapult();
};
