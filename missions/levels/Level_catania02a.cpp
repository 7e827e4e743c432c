// Free flight 0302a's table, carrier start and the apron's spot.
#include "missions/levels/Level_catania02a.h"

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

namespace {
// The spot takes the apron's place under the name the steps look for.
constexpr WorldPlace kSpot{"LND2", CataniaPlaces::kAirfieldApron.latitude, CataniaPlaces::kAirfieldApron.longitude, 0};
}  // namespace

std::vector<MissionRow> Level_catania02a::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("LND2")
            .Distance(200)
            .Briefing("msg_takeofftirna")
            .Message(M::Key("msg_clearedtakeoff")),
        MissionRow::Of<LevelStep_FlyTo>("LND2")
            .Distance(300)
            .Briefing("msg_flytowaypoint")
            .Message(M::Key("msg_flytowaypoint"))
            .Audio("flytoairbase"),
        MissionRow::Of<LevelStep_LandingNear>("LND2")
            .Distance(40)
            .Briefing("msg_landonairbase")
            .Message(M::Key("msg_landingnear"))
            .Audio("landairbase")
            .Near("LND2"),
    };
}

void Level_catania02a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania02a>(); });
}

void Level_catania02a::Awake() {
    // The take-off step puts the helicopter on the carrier's taxi spot, rotor idling.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    pad.Reset(LandingPad::Add(kSpot));
    const auto made = MissionTable::Build(*this, Table());
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_catania02a::InitMission() {
    // The carrier is put on its path first, then the helicopter on its deck; the apron's ground
    // has loaded by the end of the briefing.
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
    if (pad) LandingPad::Settle(*pad);
}
