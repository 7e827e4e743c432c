// Special scene: an approach to the carrier from 5 km astern, then a free flight after the
// landing.
#pragma once

#include "core/Level_Replay.h"

class Level_CarrierFinal : public Level_Replay {
public:
    void Awake() override;
    // The carrier sets off on its path and the vehicle flies in astern of it.
    void StartMission() override;
};
