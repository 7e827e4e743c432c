// The airport landing exercise: a relative start 2 to 3 km out from a random airport of the
// scenario, then fly to it and land there.
#pragma once

#include <string>

#include "core/Level_Simulator.h"

class Level_AirportLanding : public Level_Simulator {
public:
    float distanceMin = -2000, distanceMax = -3000;
    std::string airportid;

    void Awake() override;
    void InitMission() override;
};
