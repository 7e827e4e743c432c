// Mission 0302: the AB 212 lifts off from a spot at Fontanarossa and drops an anti-submarine
// store on each of three marks the sonar buoys show in the gulf of Catania.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOff;
struct MissionRow;

class Level_catania02 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania02";
    // The spot south of the runway, in the scene around Fontanarossa, and the heading it faces;
    // a start marker "l_ident" under "WP1" would take its place.
    static inline const engine::Vec3 kFixedStart{-233.7f, 14.8f, -518.0f};
    static constexpr float kFixedHeading = 90;

    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission
    engine::Ref<engine::SceneObject> spot;      // the pad the helicopter stands on at the start

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void AddStartPad();
    // A buoy on the sea at each drop, its smoke waiting for the drop step to light it.
    static void AddMarkBuoys();
};
