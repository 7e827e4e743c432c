// Free flight 0204a's table, destroyer start and the apron's spot.
#include "missions/levels/Level_laspezia04a.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

std::vector<MissionRow> Level_laspezia04a::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("LND")
            .Distance(200)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_takeoffcarrier")),
        MissionRow::Of<LevelStep_FlyTo>("LND")
            .Distance(300)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("laspezia04a_01"))
            .Audio("flytoairbase"),
        MissionRow::Of<LevelStep_LandingNear>("LND")
            .Distance(40)
            .Briefing("msg_landonairbase")
            .Message(M::Key("laspezia04a_02"))
            .Audio("landairbase")
            .Near("LND"),
    };
}

void Level_laspezia04a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia04a>(); });
}

void Level_laspezia04a::Awake() {
    // The take-off step puts the helicopter on the destroyer's deck, rotor idling.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, LaSpeziaPlaces::kDestroyerStation, LaSpeziaPlaces::kDestroyerCourse);
    LND.Reset(LandingPad::Add(LaSpeziaPlaces::kApronSpot));
    const auto made = MissionTable::Build(*this, Table());
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_laspezia04a::InitMission() {
    // The ground under the apron has loaded by the end of the briefing.
    if (LND) LandingPad::Settle(*LND);
    // The destroyer is put on its way first, then the helicopter onto its deck.
    Level_FreeFlight::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
