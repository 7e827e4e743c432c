// The refuelling exercise.
#include "missions/levels/Level_Refuel.h"

#include "cockpit/GUIFuel.h"
#include "core/StateManager.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "vehicles/Aircraft.h"

using namespace ExerciseKit;

Level_Refuel::Level_Refuel() { AnswerMessage("set", [this] { set(); }); }

void Level_Refuel::Awake() {
    ExerciseTemplates::Apply(*this);
    WR.Reset(sceneObject().FindInDescendants("WR"));
    Level_Simulator::Awake();
    const std::string airport = PlayItemAirport();
    LoadWorldAround(airport);
    if (engine::SceneObject* wr = WR.get()) {
        engine::Random& r = engine::Random::Global();
        const engine::Vec3 p = wr->transform().position();
        wr->transform().SetPosition(
            engine::Vec3(static_cast<float>(r.Range(-4000, 4000)), p.y, static_cast<float>(r.Range(-4000, 4000))));
    }
    auto& refuel = Add<LevelStep_Refuel>(*this, "WR", 2500, "msg_inflightrefuel", Message("msg_inflightrefueldesc"),
                                         "flynextwaypoint");
    refuel.TargetGO = WR;
    Add<LevelStep_FlyTo>(*this, airport, 5000, "", Message("msg_flytoairbase"), "flyairbase");
    Add<LevelStep_LandingAirbase>(*this, airport, 0, "msg_landonairbase", Message("msg_clearedland"), "landairbase");
    Add<LevelStep_FreeFlight>(*this, "", 0, "msg_freeflight", Message("msg_freeflight"), "");
}

void Level_Refuel::StartMission() {
    Invoke("set", 1);
    Level_Simulator::StartMission();
}

void Level_Refuel::set() {
    Aircraft* a = ActiveAircraft.get();
    if (!a) return;
    a->FuelLeft = kStartFuel;
    if (StateManager* s = StateManager::ActiveStateManager.get()) s->FuelLeft = a->InitialFuel > 0 ? a->FuelLeft / a->InitialFuel : 0;
    if (engine::SceneObject* gui = Gui.get())
        for (GUIFuel* gauge : gui->GetComponentsInChildren<GUIFuel>(true)) gauge->UpdateImmediate();
}
