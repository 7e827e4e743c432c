// Free flight 0305a: the AB 212 lifts off from its spot at Fontanarossa and flies out to the
// destroyer steaming in the gulf of Catania, to land on her deck.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Math.h"

class LevelStep_TakeOff;
struct MissionRow;

class Level_catania05a : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania05a";
    // The helicopter's spot beside the airfield, in the scene around Fontanarossa, and the way it
    // faces; a start marker "l_ident" on the destroyer would take its place.
    static inline const engine::Vec3 kFixedStart{-233.7f, 14.8f, -518};
    static constexpr float kFixedHeading = 90;

    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
