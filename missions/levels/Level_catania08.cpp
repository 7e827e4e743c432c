// Mission 0308's table and start in flight.
#include "missions/levels/Level_catania08.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

std::vector<MissionRow> Level_catania08::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("catania08_01"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_catania08::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania08>(); });
}

void Level_catania08::Awake() {
    RandomStart = false;
    StartY = CataniaPlaces::kCarrierApproach.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = 0.7f;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_flight", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    // Heading for the carrier's station, where the carrier starts its run out to sea. The jet
    // waits at the world's middle until the world has loaded: the loading centres the world on it.
    MissionPattern::SetStartInFlight(*this, CataniaPlaces::kCarrierApproach,
                                     MissionPattern::PointOf(CataniaPlaces::kCarrierStation));
    MissionTable::Build(*this, Table());
}

void Level_catania08::InitMission() {
    MissionPattern::PlaceInFlight(*this);
    Level_Mission::InitMission();
}
