// Special scene: a final approach to the default airport from 10 to 16 km out, in flight from
// the first moment (no intro), then a free flight after the landing.
#pragma once

#include "core/Level_Replay.h"

class Level_AirportFinal : public Level_Replay {
public:
    void Awake() override;
    // Places the vehicle off the first landing aid, then the intro and at once the flight.
    void InitMission() override;
};
