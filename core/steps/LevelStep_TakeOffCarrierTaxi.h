// A deck take-off goal from the taxi spot: the vehicle starts on the deck, moving with the carrier,
// and must be flying, faster than 10 m/s, more than Distance from the carrier.
#pragma once

#include "core/LevelStep.h"

class LevelStep_TakeOffCarrierTaxi : public LevelStep {
public:
    using LevelStep::LevelStep;
    bool ToClose = false, initcheck = false, initialized = false;

    // Once: the vehicle at the carrier's taxi spot.
    void Init() override;
    // The canopy and the nozzle command, then completion; no message tracking.
    void Update() override;
};
