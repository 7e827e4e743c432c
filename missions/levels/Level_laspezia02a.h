// Free flight 0202a: the F35 over the gulf of La Spezia after the refuelling mission. It starts
// in flight 2 to 3 km out from a random side of the Luni airfield and flies where it likes; the
// pause page's exit ends the flight.
#pragma once

#include <string>
#include <vector>

#include "core/Level_FreeFlight.h"

struct MissionRow;

class Level_laspezia02a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/laspezia02a";
    static constexpr float kStartHeight = 600;  // m: the bottom of the start's 500 m band

    float distanceMin = -2000, distanceMax = -3000;  // behind the drawn bearing, m
    std::string airportid;                           // the play item's airport, the start's reference

    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
