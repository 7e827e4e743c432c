// Mission 0102: the jet tutorial with a wingman. From the end of Grottaglie's runway the HAR
// opens the throttle, takes off, raises the gear, flies to the coast and films a ship twice.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class LevelStep_TakeOff;
class pianrit;
struct MissionRow;

class Level_taranto02 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto02";

    engine::Ref<engine::SceneObject> Wingman2;  // the wingman's aircraft, placed by the formation
    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission
    engine::Ref<::pianrit> pianrit;             // the formation frame the wingman flies in
    engine::Ref<engine::SceneObject> FlyBy;     // the jet that sweeps past in the intro

    // The mission's steps; the take-off starts at the airport's marker "h_ident".
    static std::vector<MissionRow> Table(const std::string& airport);
    // The level template: the level with its start values and scripts, the waypoint "WP1" and the
    // ship "SHP" placed over the world once it is loaded.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void SetUpFormation();
    void PlaceSceneObjects();
    void AddFlyBy();
    void LineUpOnRunway();
};
