// The helicopter pad landing exercise: a relative start 2 to 3 km out from a random pad of the
// scenario, then fly to it and set down within 40 m of it.
#pragma once

#include <string>

#include "core/Level_Simulator.h"

class Level_AirportLandingh : public Level_Simulator {
public:
    float distanceMin = -2000, distanceMax = -3000;
    std::string airportsheli;

    void Awake() override;
    void InitMission() override;
};
