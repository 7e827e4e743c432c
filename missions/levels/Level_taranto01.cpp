// Mission 0101's table, berth start, guide ship and hidden controls.
#include "missions/levels/Level_taranto01.h"

#include "cockpit/SingleControlManager.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/HarbourDeparture.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/Aircraft.h"

namespace {

// Beyond the channel, where the guide ship leaves the destroyer to steer on alone.
constexpr WorldPlace kWaypoint{"WP1", 40.3930f, 17.1420f, 0};

// The naval station's berth. The destroyer lies in the water to the right of its dock point on
// the pier's edge, at sea level, its mooring rope's node (two fifths of the hull forward) beside
// the point; the guide ship waits ahead of it, clear of the pier's end (m in the berth's frame).
const HarbourDeparture::Harbour kHarbour{
    "mission 0101", TarantoPlaces::kNavalBerth, TarantoPlaces::kNavalBerthHeading,
    engine::Vec3(8, -2.5f, -56), engine::Vec3(60, -2.5f, 420), TarantoPlaces::kHarbourExit,
};

}  // namespace

std::vector<MissionRow> Level_taranto01::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_Undock>("").Briefing("msg_undock").Message(M::Key("taranto01_01")),
        MissionRow::Of<LevelStep_Sequence>(kGuideName).Message(M::Timed("taranto01_03", 0, 20)).Sequence("anim1"),
        // Away from "DK1", the dock point of the naval station's pier; the pier comes with the
        // harbour's ground as it loads, so the step takes it once the intro starts.
        MissionRow::Of<LevelStep_FlyAway>(kGuideName).Distance(100).Message(M::Key("taranto01_04")),
        MissionRow::Of<LevelStep_Sequence>(kGuideName).Message(M::Timed("taranto01_05", 0, 8)).Sequence("anim2"),
        MissionRow::Of<LevelStep_FlyTo>(kGuideName).Distance(400).Briefing("msg_followship"),
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Object("WP1")
            .Distance(400)
            .Briefing("msg_shipto")
            .Message(M::Timed("taranto01_06", 0, 8)),
    };
}

void Level_taranto01::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto01>(); });
}

void Level_taranto01::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    FollowEndKey = "taranto01_07";
    introSequenceScript = MissionPattern::Script("sequences/intro_ship", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_ship", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    HarbourDeparture::WaitAtSea(*this, kHarbour);
    if (engine::SceneObject* wp = MissionPattern::AddPlace(kWaypoint)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionPattern::AddSequence(*this, "anim1", "sequences/taranto01_anim1");
    MissionPattern::AddSequence(*this, "anim2", "sequences/taranto01_anim2");
    MissionTable::Build(*this, Table());
    Master::SetCameraView(0);
}

void Level_taranto01::InitMission() {
    Level_Mission::InitMission();
    // The naval station's pier has loaded with its ground by the end of the briefing.
    HarbourDeparture::TakeBerth(*this, kHarbour, kAwayStep, GuideTrjCtrl);
}

void Level_taranto01::StartMission() {
    Level_Mission::StartMission();
    MissionPattern::Moor(*this);
    HideControls();
}

void Level_taranto01::HideControls() {
    controlsToManage.clear();
    MenuMaster* pages = MenuMaster::instance.get();
    auto* inGame = pages ? dynamic_cast<MenuViewInGame*>(pages->GetView("InGame")) : nullptr;
    if (inGame) {
        mapButton_.Reset(inGame->BtnMap ? &inGame->BtnMap->sceneObject() : nullptr);
        timeAcc_ = inGame->timeAcc;
        if (mapButton_) mapButton_->SetActive(false);
        if (timeAcc_) timeAcc_->SetActive(false);
    }
    // The controls showing now, the view button among them, and no others: those hidden for
    // other reasons (a ship has no gear) stay hidden when these come back.
    std::vector<engine::SceneObject*> shown;
    for (const auto& [name, control] : SingleControls)
        if (control && control->sceneObject().activeSelf()) shown.push_back(&control->sceneObject());
    if (inGame && inGame->BtnView && inGame->BtnView->sceneObject().activeSelf())
        shown.push_back(&inGame->BtnView->sceneObject());
    for (engine::SceneObject* o : shown) {
        controlsToManage.emplace_back(o);
        o->SetActive(false);
    }
    if (Aircraft* a = ActiveAircraft.get()) a->ControlsDisabled = true;
}

void Level_taranto01::RestoreControls() {
    if (mapButton_) mapButton_->SetActive(true);
    if (timeAcc_) timeAcc_->SetActive(true);
    for (const auto& control : controlsToManage)
        if (control) control->SetActive(true);
    if (Aircraft* a = ActiveAircraft.get()) a->ControlsDisabled = false;
}

void Level_taranto01::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex == 2) RestoreControls();
    if (StepIndex == 5 && GuideTrjCtrl) GuideTrjCtrl->TargetSpeed = HarbourDeparture::kGuideFastSpeed;
}
