// The berth start and the guide ship of a harbour departure.
#include "missions/levels/HarbourDeparture.h"

#include <vector>

#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

// Starts a ship at its berth in two stages. First the ship is put afloat at the berth's map place,
// since the dock point may not have loaded yet. Later the dock point is found by name, the ship is
// moored there, and a guide ship is built on a path through the exit places. The second stage
// returns false while the dock point is missing, so the caller can tell that mooring has not
// happened.
void HarbourDeparture::WaitAtSea(Level& level, const Harbour& harbour) {
    MissionPattern::AddSea(level);
    MissionPattern::LetShipFloat();
    if (Aircraft* a = level.ActiveAircraft.get()) {
        a->SetPosition(MissionPattern::PointOf(harbour.berth));
        a->transform().SetEulerAngles(engine::Vec3(0, harbour.berthHeading, 0));
    }
}

bool HarbourDeparture::TakeBerth(Level& level, const Harbour& harbour, size_t awayStep,
                                 engine::Ref<TrajectoryControllerSimple>& guide) {
    engine::SceneObject* berth = engine::Runtime::Current().Find(harbour.berth.name);
    if (Aircraft* a = level.ActiveAircraft.get()) a->RefuelOffset = harbour.berthOffset;
    if (!berth || !MissionPattern::BerthStart(level, harbour.berth.name)) return false;
    // A step list too short for awayStep is left alone, and the berth still counts as taken.
    if (level.Steps.size() > awayStep) level.Steps[awayStep]->TargetGO.Reset(berth);
    // Built only while the reference is empty, so a repeated call adds no second ship. A null
    // result does not change the return value, and the next call tries again.
    if (!guide) guide.Reset(AddGuideShip(harbour, *berth));
    return true;
}

TrajectoryControllerSimple* HarbourDeparture::AddGuideShip(const Harbour& harbour, engine::SceneObject& berth) {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world || harbour.exit.empty()) {
        engine::Log::Warning(std::string(harbour.mission) + ": no way out for the guide ship to lead");
        return nullptr;
    }
    engine::Transform* airs = world->Airs ? &world->Airs->transform() : nullptr;
    engine::SceneObject& route = engine::Runtime::Current().CreateObject("GuideRoute");
    // The parent is set before the world position, so attaching cannot shift the route once it is
    // placed.
    if (airs) route.transform().SetParent(airs, false);
    route.transform().SetPosition(berth.transform().TransformPoint(harbour.guideStart));
    // From its waiting point out of the harbour; at the last point it stops and says so.
    std::vector<TrajectoryPath::Point> points{{engine::Vec3(0)}};
    for (size_t i = 0; i < harbour.exit.size(); ++i) {
        // The path hangs under the route, so each exit place is turned into the route's frame; its
        // height is replaced by 0 to keep the points level with the start.
        const engine::Vec3 at = route.transform().InverseTransformPoint(MissionPattern::PointOf(harbour.exit[i]));
        // With five exit places, i = 4 tests 5 < 5 and fails, so the last of the path's six
        // points, the start included, carries "FollowEnd".
        if (i + 1 < harbour.exit.size())
            points.emplace_back(engine::Vec3(at.x, 0, at.z));
        else
            points.emplace_back(engine::Vec3(at.x, 0, at.z), "FollowEnd", 0);
    }
    engine::SceneObject& path = TrajectoryPath::Build(&route, "GuidePath", engine::Vec3(0), points, false, 120);
    auto& guide = TrafficTemplates::AddShip(route, kGuideName, "models/LINDORMALOW.glb", 72, path, kGuideSpeed);
    auto& tag = guide.sceneObject().AddComponent<TargetTag>();
    // The name and main-target flag are filled in while the tag is off, so that both are set when
    // it is enabled.
    tag.SetEnabled(false);
    tag.Name = kGuideName;
    tag.IsMainTarget = true;
    tag.SetEnabled(true);
    return &guide;
}
