// Free flight 0304a: the F-35 leaves the carrier's deck out in the Ionian sea and flies back to
// Fontanarossa, to land on its runway.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_catania04a : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania04a";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
