// Mission 0205's table, start and carrier.
#include "missions/levels/Level_laspezia05.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace {

// Back from a patrol over the Ligurian sea: 3 km ahead of the carrier's station along its course
// and 1.5 km to starboard of it, low enough to see the deck, so that the carrier steams on
// towards the helicopter as it comes in.
constexpr WorldPlace kStart{"Start", 43.9692f, 9.8696f, 150};
constexpr float kStartThrottle = 0.6f;

}  // namespace

std::vector<MissionRow> Level_laspezia05::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("laspezia05_01"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_laspezia05::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia05>(); });
}

void Level_laspezia05::Awake() {
    RandomStart = false;
    StartY = kStart.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = kStartThrottle;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_inflight", "wait for:6");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, LaSpeziaPlaces::kCarrierStation, LaSpeziaPlaces::kCarrierCourse);
    // Heading for the carrier's station, in flight at cruise.
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(LaSpeziaPlaces::kCarrierStation));
    MissionTable::Build(*this, Table());
}


void Level_laspezia05::InitMission() {
    MissionPattern::PlaceInFlight(*this);
    Level_Mission::InitMission();
}
