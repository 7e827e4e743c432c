// The refuelling exercise.
#include "missions/levels/Level_Refuel.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

// Runs an exercise that starts with a refuelling at the waypoint WR and ends in free flight. Awake
// finds WR, loads the world, moves the waypoint and builds the step table, whose first step gets
// WR as its target. StartMission schedules the message "set" by name, and the handler bound here
// answers it by cutting the fuel.
Level_Refuel::Level_Refuel() { AnswerMessage("set", [this] { set(); }); }

void Level_Refuel::Awake() {
    // The template comes first, since WR is looked up among this object's descendants right after.
    ExerciseTemplates::Apply(*this);
    WR.Reset(sceneObject().FindInDescendants("WR"));
    Level_Simulator::Awake();
    const std::string airport = ExerciseKit::PlayItemAirport();
    MissionPattern::LoadWorldAtAirport(*this, airport);
    if (engine::SceneObject* wr = WR.get()) {
        engine::Random& r = engine::Random::Global();
        const engine::Vec3 p = wr->transform().position();
        // Both horizontal coordinates are drawn anew within 4000 of the origin while the height
        // stays, so a waypoint at 3000 remains at 3000.
        wr->transform().SetPosition(
            engine::Vec3(static_cast<float>(r.Range(-4000, 4000)), p.y, static_cast<float>(r.Range(-4000, 4000))));
    }
    using M = MissionMessage;
    // The set-up lambda keeps its own copy of the reference instead of reaching back into the
    // level.
    engine::Ref<engine::SceneObject> wr = WR;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_Refuel>("WR").Distance(2500).Briefing("msg_inflightrefuel")
            .Message(M::Key("msg_inflightrefueldesc")).Audio("flynextwaypoint")
            .SetUp([wr](LevelStep& s) { s.TargetGO = wr; }),
        MissionRow::Of<LevelStep_FlyTo>(airport).Distance(5000).Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
        MissionRow::Of<LevelStep_FreeFlight>("").Briefing("msg_freeflight").Message(M::Key("msg_freeflight")),
    });
}

void Level_Refuel::StartMission() {
    Invoke("set", 1);
    Level_Simulator::StartMission();
}

void Level_Refuel::set() { ExerciseKit::SetFuel(*this, kStartFuel); }
