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
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

namespace {

// Beyond the channel, where the guide ship leaves the destroyer to steer on alone.
constexpr WorldPlace kWaypoint{"WP1", 40.3930f, 17.1420f, 0};
// Where the guide ship waits: ahead of the berth, clear of the pier's end, m in the berth's frame.
const engine::Vec3 kGuideStart{60, -2.5f, 420};
// The destroyer's berth in the frame of its dock point on the pier's edge: in the water to its
// right, at sea level, its mooring rope's node (two fifths of the hull forward) beside the point.
const engine::Vec3 kBerthOffset{8, -2.5f, -56};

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
    MissionPattern::AddSea(*this);
    MissionPattern::LetShipFloat();
    // By the berth while the harbour's ground loads around it; moored exactly with the intro.
    if (Aircraft* a = ActiveAircraft.get()) {
        a->SetPosition(MissionPattern::PointOf(TarantoPlaces::kNavalBerth));
        a->transform().SetEulerAngles(engine::Vec3(0, TarantoPlaces::kNavalBerthHeading, 0));
    }
    if (engine::SceneObject* wp = MissionPattern::AddPlace(kWaypoint)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionPattern::AddSequence(*this, "anim1", "sequences/taranto01_anim1");
    MissionPattern::AddSequence(*this, "anim2", "sequences/taranto01_anim2");
    MissionTable::Build(*this, Table());
    Master::SetCameraView(0);
}

void Level_taranto01::InitMission() {
    Level_Mission::InitMission();
    // The naval station's pier has loaded with its ground by the end of the briefing.
    engine::SceneObject* berth = engine::Runtime::Current().Find(kBerth);
    if (Aircraft* a = ActiveAircraft.get()) a->RefuelOffset = kBerthOffset;
    if (!MissionPattern::BerthStart(*this, kBerth)) return;
    if (Steps.size() > kAwayStep) Steps[kAwayStep]->TargetGO.Reset(berth);
    if (!GuideTrjCtrl) PlaceGuideShip();
}

void Level_taranto01::PlaceGuideShip() {
    TW_WorldManager* world = TW_WorldManager::instance();
    engine::SceneObject* berth = engine::Runtime::Current().Find(kBerth);
    if (!world || !berth) {
        engine::Log::Warning("mission 0101: no berth for the guide ship to lead from");
        return;
    }
    engine::Transform* airs = world->Airs ? &world->Airs->transform() : nullptr;
    engine::SceneObject& route = engine::Runtime::Current().CreateObject("GuideRoute");
    if (airs) route.transform().SetParent(airs, false);
    route.transform().SetPosition(berth->transform().TransformPoint(kGuideStart));
    // From its waiting point out of the Mar Grande; at the last point it stops and says so.
    std::vector<TrajectoryPath::Point> points{{engine::Vec3(0)}};
    const size_t n = std::size(TarantoPlaces::kHarbourExit);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec3 at = route.transform().InverseTransformPoint(MissionPattern::PointOf(TarantoPlaces::kHarbourExit[i]));
        if (i + 1 < n)
            points.emplace_back(engine::Vec3(at.x, 0, at.z));
        else
            points.emplace_back(engine::Vec3(at.x, 0, at.z), "FollowEnd", 0);
    }
    engine::SceneObject& path = TrajectoryPath::Build(&route, "GuidePath", engine::Vec3(0), points, false, 120);
    GuideTrjCtrl.Reset(&TrafficTemplates::AddShip(route, kGuideName, "models/LINDORMALOW.glb", 72, path, kGuideSpeed));
    auto& tag = GuideTrjCtrl->sceneObject().AddComponent<TargetTag>();
    tag.SetEnabled(false);
    tag.Name = kGuideName;
    tag.IsMainTarget = true;
    tag.SetEnabled(true);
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
    if (StepIndex == 5 && GuideTrjCtrl) GuideTrjCtrl->TargetSpeed = kGuideFastSpeed;
}
