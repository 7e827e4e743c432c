// Special scene: a free flight from 2500 m out on the line of the airport "ARP1"'s take-off
// marker, facing it.
#pragma once

#include "core/Level_Replay.h"

class Level_AirportLanding1 : public Level_Replay {
public:
    static constexpr float kOut = 2500;  // m

    void Awake() override;
};
