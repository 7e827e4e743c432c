// Mission 0202: the F35 taxis out on the carrier off La Spezia, takes off, meets its tanker over
// the Ligurian sea, refuels behind it and flies on, clear of the carrier.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_laspezia02 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia02";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    static std::vector<MissionRow> Table();
    // "Levels/laspezia02": the level with its start values and scripts, the carrier at her
    // station and the tanker's meeting point "REF" in the air, where the refuelling step brings
    // in its own tanker.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
