// Special scene: a deck take-off from the carrier, then a free flight.
#pragma once

#include "core/Level_Replay.h"

class Level_CarrierTakeoff : public Level_Replay {
public:
    void Awake() override;
};
