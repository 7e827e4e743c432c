// Free flight 0103a's table and the arsenal's pad.
#include "missions/levels/Level_taranto03a.h"

#include <memory>

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/eGearState.h"

// The name "LND" ties the three rows together, while `airport` only tells the take-off row where
// to start from. The landing row names its target as "LND" too, so Awake adds the pad before it
// hands this table to Build.
std::vector<MissionRow> Level_taranto03a::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOff>("LND")
            .Distance(1000)
            .Briefing("msg_takeoffairbase")
            .Message(M::Key("taranto03a_01"))
            .TakeOffFrom(airport, "h_ident"),
        MissionRow::Of<LevelStep_FlyTo>("LND")
            .Distance(2500)
            .Briefing("taranto03a_02")
            .Message(M::Key("taranto03a_02"))
            .Audio("flytarget"),
        MissionRow::Of<LevelStep_LandingNear>("LND").Distance(30).Briefing("msg_landingnear").Near("LND"),
    };
}

void Level_taranto03a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto03a>(); });
}

void Level_taranto03a::Awake() {
    // The start values go in ahead of Level_FreeFlight::Awake, so the base class already finds a
    // helicopter standing still, without power and with its gear down.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    const std::string airport = MissionPattern::PlayItemAirport();
    // A failed load leaves the level without sea, pad or steps. `pad` and `step_takeoff` then keep
    // their empty values, which InitMission tests for.
    if (!MissionPattern::LoadWorldAtAirport(*this, airport)) return;
    MissionPattern::AddSea(*this);
    AddPad();
    // The cast gives null for other step types, and the test keeps the first match. The take-off
    // is the first row, so it is taken in the first pass and the later steps are not looked at.
    for (LevelStep* step : MissionTable::Build(*this, Table(airport)))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_taranto03a::AddPad() {
    pad.Reset(MissionPattern::AddPlace(TarantoPlaces::kArsenalPad));
    if (!pad) return;
    // A painted disc on the ground, seen from far off.
    static const auto mark = engine::Primitives::Cylinder(10, 0.3f, 16, {0.85f, 0.85f, 0.2f, 1});
    // The mesh is a function static: it is built on the first call and shared by later ones,
    // whereas each call makes a new material.
    pad->AddComponent<engine::MeshFilter>().mesh = mark;
    pad->AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

void Level_taranto03a::InitMission() {
    if (step_takeoff) step_takeoff->Init();
    // The ground under the pad has loaded by the end of the briefing.
    if (pad) MissionPattern::SetOnGround(*pad);
    Level_FreeFlight::InitMission();
}
