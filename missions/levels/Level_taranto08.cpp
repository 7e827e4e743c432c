// Mission 0108's table, harbour and start.
#include "missions/levels/Level_taranto08.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

namespace {

// Inside the Mar Grande, 2 km south-south-west of the naval station, heading up the west side of
// its first pier, where the berth "DK1" lies.
constexpr SeaScenery::Place kStart{40.4300, 17.1880, 25};

}  // namespace

std::vector<MissionRow> Level_taranto08::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("DK1").Distance(100).Briefing("msg_shipto").Message(M::Key("taranto08_01")),
        MissionRow::Of<LevelStep_Dock>("").Briefing("msg_dock").Message(M::Timed("taranto08_02", 0, 8)),
    };
}

void Level_taranto08::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto08>(); });
}

void Level_taranto08::Awake() {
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
    if (TW_WorldManager* world = TW_WorldManager::instance()) {
        const engine::Vec3 at = world->WorldPositionFromCoords(static_cast<float>(kStart.latitude),
                                                               static_cast<float>(kStart.longitude));
        StartX = at.x;
        StartY = ActiveAircraft ? ActiveAircraft->RefuelOffset.y : 0;
        StartZ = at.z;
        StartRotationY = kStart.heading;
    }
    MissionTable::Build(*this, Table());
}

void Level_taranto08::MarkTheBerth() {
    // The naval station's piers come with the harbour's detailed ground; without them the
    // level brings a pier of its own.
    engine::SceneObject* berth = engine::Runtime::Current().Find("DK1");
    if (!berth) {
        ExerciseTemplates::AddHarbour(sceneObject());
        berth = engine::Runtime::Current().Find("DK1");
    }
    if (!berth) {
        engine::Log::Warning("mission 0108: the harbour has no berth \"DK1\"");
        return;
    }
    if (!berth->GetComponent<TargetTag>()) SeaScenery::Tag(*berth, "DK1").IsWaypoint = true;
}

void Level_taranto08::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

void Level_taranto08::StartMission() {
    MarkTheBerth();
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::StartMission();
}
