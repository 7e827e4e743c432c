// Mission 0303's table, start off the harbour mouth, and the ship on her route across the gulf.
#include "missions/levels/Level_catania03.h"

#include <iterator>

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

std::vector<MissionRow> Level_catania03::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>(kShipName).Distance(200).Briefing("msg_interceptship").Message(M::Key("catania03_01")),
        MissionRow::Of<LevelStep_FlyTo>(kShipName).Distance(100).Message(M::Key("catania03_02")),
    };
}

void Level_catania03::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania03>(); });
}

void Level_catania03::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_ship", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_ship", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::LetShipFloat();
    const engine::Vec3 at = MissionPattern::PointOf(CataniaPlaces::kOffTheMouth);
    StartX = at.x;
    StartY = ActiveAircraft ? ActiveAircraft->RefuelOffset.y : 0;
    StartZ = at.z;
    StartRotationY = CataniaPlaces::kOffTheMouthHeading;
    PlaceShip();
    MissionTable::Build(*this, Table());
}

void Level_catania03::PlaceShip() {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return;
    engine::SceneObject& route = engine::Runtime::Current().CreateObject("InterceptRoute");
    if (world->Airs) route.transform().SetParent(&world->Airs->transform(), false);
    route.transform().SetPosition(MissionPattern::PointOf(CataniaPlaces::kInterceptRoute[0]));
    // Her route south across the gulf, a turn at each point; at the last she keeps her heading.
    std::vector<TrajectoryPath::Point> points;
    for (const WorldPlace& p : CataniaPlaces::kInterceptRoute) {
        const engine::Vec3 local = route.transform().InverseTransformPoint(MissionPattern::PointOf(p));
        points.emplace_back(engine::Vec3(local.x, 0, local.z));
    }
    engine::SceneObject& path = TrajectoryPath::Build(&route, "InterceptPath", engine::Vec3(0), points, false, 150);
    shp.Reset(&TrafficTemplates::AddShip(route, kShipName, "models/LINDORMALOW.glb", kShipLength, path, kShipSpeed));
    auto& tag = shp->sceneObject().AddComponent<TargetTag>();
    tag.SetEnabled(false);
    tag.Name = kShipName;
    tag.IsMainTarget = true;
    tag.SetEnabled(true);
}

void Level_catania03::InitMission() {
    // Off the harbour mouth for the intro: the world has loaded around its middle, where the
    // destroyer waited, so what was placed by its coordinates is where it belongs.
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

void Level_catania03::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    // Ordered to hold her course: she no longer steers for her route's next point.
    if (StepIndex == static_cast<int>(kHoldCourseStep) && shp) shp->SetEnabled(false);
}
