// Free flight 0105a: the AB 212 comes in from a random point 2 to 3 km out and lands on the
// destroyer's deck in the gulf.
#pragma once

#include <string>
#include <vector>

#include "core/Level_FreeFlight.h"

struct MissionRow;

class Level_taranto05a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/taranto05a";

    // The random start's distance band from the carrier: negative, behind the drawn bearing.
    float distanceMin = -2000;
    float distanceMax = -3000;

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();
    // The airport the world loads at: the world's default airport when it is one of the
    // scenario's, else the play item's own (the default may have been moved anywhere).
    static std::string WorldAirport();

    std::string AircraftModel() const override;
    void Awake() override;
    void InitMission() override;
};
