// The harbour-in exercise.
#include "missions/levels/Level_shipin.h"

#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "vehicles/Aircraft.h"

using namespace ExerciseKit;

void Level_shipin::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = Scenario();
    LoadWorldAround(scenario ? scenario->GetRandomAirport() : PlayItemAirport());
    ExerciseTemplates::AddHarbour(sceneObject());
    Aircraft* a = ActiveAircraft.get();
    if (engine::SceneObject* area = Find("dockarea", "harbour in"); area && a) {
        engine::Random& r = engine::Random::Global();
        const engine::Vec3 p = area->transform().position();
        const float x = static_cast<float>(r.Range(-1000, 1000)), z = static_cast<float>(r.Range(-1000, 1000));
        a->SetPosition(engine::Vec3(p.x + x, a->RefuelOffset.y, p.z + z));
        a->transform().SetEulerAngles(engine::Vec3(0, static_cast<float>(r.Range(0, 360)), 0));
    }
    const std::string dock = scenario ? scenario->GetRandomDock() : "DK1";
    Add<LevelStep_FlyTo>(*this, dock, 100, "msg_shipto", Message("msg_shipto"), "");
    if (AircraftModel() != "ZODIAC") Add<LevelStep_Dock>(*this, "", 0, "msg_dock", ShortMessage("msg_dock"), "");
}
