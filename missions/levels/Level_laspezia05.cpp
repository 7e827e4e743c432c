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

// Over the sea off Lerici, 3.5 km north-north-east of the carrier's station, low enough to see
// the deck from the start.
constexpr WorldPlace kStart{"Start", 44.020f, 9.912f, 150};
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
