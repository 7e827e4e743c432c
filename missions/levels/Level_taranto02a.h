// Free flight 0102a: back to Grottaglie in the rain. The HAR starts in flight 2 to 3 km out
// from a random side of the airport, flies to it and lands on its runway.
#pragma once

#include <string>
#include <vector>

#include "core/Level_FreeFlight.h"

struct MissionRow;

class Level_taranto02a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/taranto02a";
    static constexpr float kStartHeight = 350;  // m: the bottom of the start's 500 m band

    float distanceMin = -2000, distanceMax = -3000;  // behind the drawn bearing, m
    std::string airportid;                           // the play item's airport, the steps' target

    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
