// Free flight 0104a: from the carrier's deck in the gulf back to Grottaglie. The HAR starts on
// the carrier's taxi spot, takes off, flies to the airport and lands on its runway.
#pragma once

#include <string>
#include <vector>

#include "core/Level_FreeFlight.h"

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_taranto04a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/taranto04a";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    std::string AircraftModel() const override;
    void Awake() override;
    void InitMission() override;
};
