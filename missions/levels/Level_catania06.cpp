// Mission 0306's table, the destroyer at sea and the apron's spot.
#include "missions/levels/Level_catania06.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

std::vector<MissionRow> Level_catania06::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("LND")
            .Distance(200)
            .Briefing("msg_takeofftirna")
            .Message(M::Key("msg_clearedtakeoff")),
        MissionRow::Of<LevelStep_FlyTo>("LND")
            .Distance(300)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("catania06_01"))
            .Audio("flytoairbase"),
        MissionRow::Of<LevelStep_LandingNear>("LND")
            .Distance(40)
            .Briefing("msg_landonairbase")
            .Message(M::Key("catania06_02"))
            .Audio("landairbase")
            .Near("LND"),
    };
}

void Level_catania06::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania06>(); });
}

void Level_catania06::Awake() {
    // The take-off step puts the helicopter on the destroyer's deck, rotor idling.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kDestroyerStation, CataniaPlaces::kDestroyerCourse);
    pad.Reset(LandingPad::Add(CataniaPlaces::kApronSpot));
    const auto made = MissionTable::Build(*this, Table());
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_catania06::InitMission() {
    // The destroyer first goes on its way, then the helicopter onto its deck; the apron's
    // ground has loaded by the end of the briefing.
    if (pad) LandingPad::Settle(*pad);
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
