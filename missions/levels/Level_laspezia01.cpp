// Mission 0201's table, berth start and guide ship.
#include "missions/levels/Level_laspezia01.h"

#include "core/Master.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/HarbourDeparture.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

namespace {

// South-east of Tino, in open sea: where the carrier steers on alone.
constexpr WorldPlace kWaypoint{"WP1", 44.0200f, 9.9000f, 0};

// The arsenal's berth. The carrier lies in the water to the right of the dock point on the
// pier's edge, at sea level, her mooring rope's node (two fifths of the hull forward) beside the
// point, her hull's side two metres off the pier's face; the guide ship waits ahead and to the
// right, clear of her bow and of the pier's end (m in the berth's frame).
const HarbourDeparture::Harbour kHarbour{
    "mission 0201", LaSpeziaPlaces::kNavalBerth, LaSpeziaPlaces::kNavalBerthHeading,
    engine::Vec3(14, -2.5f, -92), engine::Vec3(60, -2.5f, 400), LaSpeziaPlaces::kHarbourExit,
};

}  // namespace

std::vector<MissionRow> Level_laspezia01::Table() {
    using M = MissionMessage;
    const char* guide = HarbourDeparture::kGuideName;
    return {
        MissionRow::Of<LevelStep_Undock>("").Briefing("msg_undock").Message(M::Timed("laspezia01_01", 0, 8)),
        MissionRow::Of<LevelStep_Sequence>(guide).Message(M::Timed("laspezia01_05", 0, 20)).Sequence("anim1"),
        // Away from "DK1"; the pier comes with the harbour's ground as it loads, so the step
        // takes it once the intro starts.
        MissionRow::Of<LevelStep_FlyAway>(guide).Distance(100),
        MissionRow::Of<LevelStep_Sequence>(guide).Message(M::Timed("laspezia01_02", 0, 10)).Sequence("anim2"),
        // The guide ship itself, found by its name when the step starts (it sails with the intro).
        MissionRow::Of<LevelStep_FlyTo>(guide).Distance(700).Briefing("msg_followship"),
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Object("WP1")
            .Distance(400)
            .Briefing("msg_shipto")
            .Message(M::Key("laspezia01_03")),
    };
}

void Level_laspezia01::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia01>(); });
}

void Level_laspezia01::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    FollowEndKey = "laspezia01_04";
    introSequenceScript = MissionPattern::Script("sequences/intro_carrier", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_ship", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    HarbourDeparture::WaitAtSea(*this, kHarbour);
    if (engine::SceneObject* wp = MissionPattern::AddPlace(kWaypoint)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionPattern::AddSequence(*this, "anim1", "sequences/laspezia01_anim1");
    MissionPattern::AddSequence(*this, "anim2", "sequences/laspezia01_anim2");
    MissionTable::Build(*this, Table());
    Master::SetCameraView(0);
}

void Level_laspezia01::InitMission() {
    Level_Mission::InitMission();
    // The arsenal's pier has loaded with its ground by the end of the briefing.
    HarbourDeparture::TakeBerth(*this, kHarbour, kAwayStep, GuideTrjCtrl);
}

void Level_laspezia01::StartMission() {
    Level_Mission::StartMission();
    MissionPattern::Moor(*this);
}

void Level_laspezia01::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex == 5 && GuideTrjCtrl) GuideTrjCtrl->TargetSpeed = HarbourDeparture::kGuideFastSpeed;
}
