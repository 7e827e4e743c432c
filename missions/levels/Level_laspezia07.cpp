// Mission 0207's table, start in flight, carrier and the controls held back for the cut-scene.
#include "missions/levels/Level_laspezia07.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Sequence.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace {

// Over the sea off the mouth of the Magra, 8 km north-east of the carrier's station.
constexpr WorldPlace kStart{"Start", 44.045f, 9.955f, 600};
constexpr float kStartSpeed = 140;  // m/s
// On the way, where the cut-scene is played: halfway to the carrier.
constexpr WorldPlace kWaypoint{"WP1", 44.020f, 9.930f, 600};

}  // namespace

std::vector<MissionRow> Level_laspezia07::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_Message>("WP1").Message(M::Timed("laspezia07_01", 0, 1)),
        MissionRow::Of<LevelStep_Sequence>("WP1").Message(M::Timed("laspezia07_02", 0, 20)).Sequence("anim1"),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_laspezia07::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia07>(); });
}

void Level_laspezia07::Awake() {
    RandomStart = false;
    StartY = kStart.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = 0.7f;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_flight", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, LaSpeziaPlaces::kCarrierStation, LaSpeziaPlaces::kCarrierCourse);
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(LaSpeziaPlaces::kCarrierStation));
    if (engine::SceneObject* wp = MissionPattern::AddPlace(kWaypoint)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionPattern::AddSequence(*this, "anim1", "sequences/laspezia07_anim1");
    MissionTable::Build(*this, Table());
}

void Level_laspezia07::InitMission() {
    // The world has put the jet in its middle while it loaded: the intro flies from the start.
    MissionPattern::PlaceInFlight(*this);
    Level_Mission::InitMission();
}

void Level_laspezia07::StartMission() {
    // The intro flew the jet on: it starts again from its place.
    MissionPattern::PlaceInFlight(*this);
    Level_Mission::StartMission();
    // The opening message and the cut-scene play without the controls.
    SetGUIEnabled(false);
}

void Level_laspezia07::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    // No later step shows the controls again: they come back as the cut-scene ends, whatever
    // ended it.
    if (StepIndex == kAfterCutScene) SetGUIEnabled(true);
}
