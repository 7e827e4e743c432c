// The homecoming's table, start and berth marker.
#include "missions/levels/BerthArrival.h"

#include "core/Level.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

std::vector<MissionRow> BerthArrival::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>(kBerth).Distance(100).Briefing("msg_shipto").Message(M::Key("taranto08_01")),
        MissionRow::Of<LevelStep_Dock>("").Briefing("msg_dock").Message(M::Timed("taranto08_02", 0, 8)),
    };
}

bool BerthArrival::SetUp(Level& level, const SeaScenery::Place& start) {
    if (!MissionPattern::LoadWorldAtAirport(level, MissionPattern::PlayItemAirport())) return false;
    MissionPattern::AddSea(level);
    MissionPattern::LetShipFloat();
    if (TW_WorldManager* world = TW_WorldManager::instance()) {
        const engine::Vec3 at = world->WorldPositionFromCoords(static_cast<float>(start.latitude),
                                                               static_cast<float>(start.longitude));
        level.StartX = at.x;
        level.StartY = level.ActiveAircraft ? level.ActiveAircraft->RefuelOffset.y : 0;
        level.StartZ = at.z;
        level.StartRotationY = start.heading;
    }
    return true;
}

void BerthArrival::MarkTheBerth(Level& level, const std::string& who) {
    // The naval piers come with the harbour's detailed ground; without them the level brings a
    // pier of its own.
    engine::SceneObject* berth = engine::Runtime::Current().Find(kBerth);
    if (!berth) {
        ExerciseTemplates::AddHarbour(level.sceneObject());
        berth = engine::Runtime::Current().Find(kBerth);
    }
    if (!berth) {
        engine::Log::Warning(who + ": the harbour has no berth \"" + kBerth + "\"");
        return;
    }
    if (!berth->GetComponent<TargetTag>()) SeaScenery::Tag(*berth, kBerth).IsWaypoint = true;
}
