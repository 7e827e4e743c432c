// A challenge level: the play item's vehicle and weather, an airport object of the challenge
// scene, and a vehicle that may not loop.
#pragma once

#include "core/Level_Replay.h"

class Level_Challenge : public Level_Replay {
public:
    std::string Airport = "ARP1";  // the airport object of the challenge scene

    std::string AircraftModel() const override;
    void LoadWeatherSet() override;
    void Awake() override;
};
