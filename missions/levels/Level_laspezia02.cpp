// Mission 0202's table, carrier start and tanker meeting point.
#include "missions/levels/Level_laspezia02.h"

#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Refuel.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/E767.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace {

// Eleven kilometres down the carrier's course, over open sea: where the tanker waits.
constexpr WorldPlace kTankerMeeting{"REF", 43.9000f, 9.8500f, 2000};

}  // namespace

std::vector<MissionRow> Level_laspezia02::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("REF")
            .Distance(500)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_clearedtakeoff")),
        MissionRow::Of<LevelStep_FlyTo>("REF")
            .Distance(2500)
            .Briefing("laspezia02_02")
            .Message(M::Key("laspezia02_01"))
            .Audio("flynextwaypoint"),
        MissionRow::Of<LevelStep_Refuel>("REF")
            .Distance(2500)
            .Briefing("msg_inflightrefuel")
            .Message(M::Key("msg_inflightrefueldesc"))
            .Audio("approachrefuel"),
        MissionRow::Of<LevelStep_FlyAway>("CAR")
            .Object("CAR")
            .Distance(1000),
    };
}

void Level_laspezia02::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia02>(); });
}

void Level_laspezia02::Awake() {
    // The take-off step puts the jet on the carrier's taxi spot; until then it waits, still.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, LaSpeziaPlaces::kCarrierStation, LaSpeziaPlaces::kCarrierCourse);
    // The tanker's mover waits on the meeting point until the refuelling step brings the tanker.
    if (engine::SceneObject* ref = MissionPattern::AddPlace(kTankerMeeting)) ref->AddComponent<E767>().SetEnabled(false);
    const auto made = MissionTable::Build(*this, Table());
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_laspezia02::InitMission() {
    // The carrier is put on her path first, then the jet on her deck.
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
