// The homecoming's table, start and berth marker.
#include "missions/levels/BerthArrival.h"

#include "core/Level.h"
#include "core/LevelStep.h"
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
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

// Supplies the pieces of a ship's homecoming as static functions that hold no state: what they
// decide goes into the Level or the rows handed back. The name kBerth ties them together, as the
// fly-to row targets it and MarkTheBerth() finds or brings the object of that name. SetUp() stores
// the start pose in the level, and WorldLoaded() later has the ship placed by it.
std::vector<MissionRow> BerthArrival::Table(const std::string& keys) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>(kBerth).Distance(100).Briefing("msg_shipto").Message(M::Key(keys + "_01")),
        MissionRow::Of<LevelStep_Dock>("").Briefing("msg_dock").Message(M::Timed(keys + "_02", 0, 8)),
    };
}

void BerthArrival::Prepare(Level& level) {
    level.RandomStart = false;
    level.StartSpeed = 0;
    level.StartPotenza = 0;
    level.StartCarrello = eGearState::UP;
    level.introSequenceScript = MissionPattern::Script("sequences/intro_ship", "wait for:8");
    level.finalSequenceScript = MissionPattern::Script("sequences/final_ship", "wait for:8");
}

// The world has to load first, since its manager turns the start's latitude and longitude into a
// world position.
bool BerthArrival::SetUp(Level& level, const SeaScenery::Place& start) {
    if (!MissionPattern::LoadWorldAtAirport(level, MissionPattern::PlayItemAirport())) return false;
    MissionPattern::AddSea(level);
    MissionPattern::LetShipFloat();
    if (TW_WorldManager* world = TW_WorldManager::instance()) {
        const engine::Vec3 at = world->WorldPositionFromCoords(static_cast<float>(start.latitude),
                                                               static_cast<float>(start.longitude));
        level.StartX = at.x;
        // The start height is taken from the ship's own RefuelOffset, so ActiveAircraft must be
        // set by now; without it the height is 0.
        level.StartY = level.ActiveAircraft ? level.ActiveAircraft->RefuelOffset.y : 0;
        level.StartZ = at.z;
        level.StartRotationY = start.heading;
    }
    return true;
}

engine::SceneObject* BerthArrival::MarkTheBerth(Level& level, const std::string& who) {
    // The naval piers come with the harbour's detailed ground; without them the level brings a
    // pier of its own.
    engine::SceneObject* berth = engine::Runtime::Current().Find(kBerth);
    if (!berth) {
        ExerciseTemplates::AddHarbour(level.sceneObject());
        berth = engine::Runtime::Current().Find(kBerth);
    }
    // This second miss means that the added harbour has no such object either, so the search ends
    // with a warning.
    if (!berth) {
        engine::Log::Warning(who + ": the harbour has no berth \"" + kBerth + "\"");
        return nullptr;
    }
    // A tag already on the berth is kept with its settings, so marking the berth again adds no
    // second one.
    if (!berth->GetComponent<TargetTag>()) SeaScenery::Tag(*berth, kBerth).IsWaypoint = true;
    return berth;
}

void BerthArrival::WorldLoaded(Level& level, const std::string& who, bool berthObject) {
    engine::SceneObject* berth = MarkTheBerth(level, who);
    // Relies on the fly-to being the first row of Table(); with the rows in another order the
    // berth would go to the wrong step. A target the step already has is kept.
    if (berthObject && berth && !level.Steps.empty() && !level.Steps.front()->TargetGO)
        level.Steps.front()->TargetGO.Reset(berth);
    MissionPattern::PlaceAtStartPose(level);
}
