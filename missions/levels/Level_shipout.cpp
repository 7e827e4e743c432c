// The harbour-out exercise.
#include "missions/levels/Level_shipout.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"

// Prepares a start at the berth "DK1" and a two-step table: cast off, then free sailing. Awake
// loads the world and harbour before it berths the vehicle, then tags the berth as the waypoint
// that the first step refers to. StartMission later docks certain models, once the base class has
// started the mission.
void Level_shipout::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    MissionPattern::LoadWorldAtAirport(*this, ExerciseKit::PlayItemAirport());
    ExerciseTemplates::AddHarbour(sceneObject());
    MissionPattern::BerthStart(*this, "DK1");
    if (engine::SceneObject* berth = ExerciseKit::Find("DK1", "harbour out")) {
        // Tags register under their name when enabled: named first, then enabled.
        auto& tag = berth->AddComponent<TargetTag>();
        tag.SetEnabled(false);
        // This is the name the undock row below uses, so the berth itself serves as that step's
        // target.
        tag.Name = "WP1";
        tag.IsWaypoint = true;
        tag.OnDistance = 50;
        tag.SetEnabled(true);
    }
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_Undock>("WP1").Briefing("msg_undock").Message(MissionMessage::Timed("msg_undock", 0, 8)),
        MissionRow::Of<LevelStep_FreeFlight>(""),
    });
}

// The base start runs first and the docking follows it. Only the three models named here are
// docked; any other keeps the pose from BerthStart.
void Level_shipout::StartMission() {
    Level_Simulator::StartMission();
    const std::string model = AircraftModel();
    if (Aircraft* a = ActiveAircraft.get(); a && (model == "TIRNA" || model == "BRAMEL" || model == "LINDORMA")) a->Dock();
}
