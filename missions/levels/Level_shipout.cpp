// The harbour-out exercise.
#include "missions/levels/Level_shipout.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "vehicles/Aircraft.h"

using namespace ExerciseKit;

void Level_shipout::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    LoadWorldAround(PlayItemAirport());
    ExerciseTemplates::AddHarbour(sceneObject());
    if (engine::SceneObject* berth = Find("DK1", "harbour out")) {
        if (Aircraft* a = ActiveAircraft.get()) {
            a->SetPosition(berth->transform().TransformPoint(a->RefuelOffset));
            a->transform().SetEulerAngles(berth->transform().eulerAngles());
        }
        // Tags register under their name when enabled: named first, then enabled.
        auto& tag = berth->AddComponent<TargetTag>();
        tag.SetEnabled(false);
        tag.Name = "WP1";
        tag.IsWaypoint = true;
        tag.OnDistance = 50;
        tag.SetEnabled(true);
    }
    Add<LevelStep_Undock>(*this, "WP1", 0, "msg_undock", ShortMessage("msg_undock"), "");
    Add<LevelStep_FreeFlight>(*this, "", 0, "", nullptr, "");
}

void Level_shipout::StartMission() {
    Level_Simulator::StartMission();
    const std::string model = AircraftModel();
    if (Aircraft* a = ActiveAircraft.get(); a && (model == "TIRNA" || model == "BRAMEL" || model == "LINDORMA")) a->Dock();
}
