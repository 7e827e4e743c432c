// Mission 0301: the HAR leaves the carrier's deck in the Ionian sea off Catania and films two
// points of the coast, the sea stacks off Aci Trezza to the north and the roads of Augusta to
// the south.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_catania01 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania01";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    // The mission's steps; the two flights out name their waypoint after the briefing's text.
    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
