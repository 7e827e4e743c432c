// Mission 0103's table, fixed start and carrier at sea.
#include "missions/levels/Level_taranto03.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_ThrottleMax.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;

namespace {
constexpr float kSpotSize = 24, kSpotDepth = 15;  // m: the pad's side and how far below the sea it stands
}  // namespace

std::vector<MissionRow> Level_taranto03::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_Message>("CAR").Message(M::Key("taranto03_01")),
        MissionRow::Of<LevelStep_ThrottleMax>("CAR").Message(M::Highlight("taranto03_02", 1, 2000, "Throttle", "up")),
        // The step's own set-up takes the ship "CAR" for its target and looks for its marker there.
        MissionRow::Of<LevelStep_TakeOff>("CAR")
            .Object("Carrier")
            .Distance(200)
            .Briefing("msg_takeoff")
            .Message(M::Key("taranto03_03"))
            .FixedStart(kFixedStart, kFixedHeading),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier"))
            .Audio("flycarrier"),
        MissionRow::Of<LevelStep_Message>("CAR").Message(M::Highlight("taranto03_04", 0, 10, "Throttle", "down")),
        MissionRows::LandOnCarrier(),
    };
}

void Level_taranto03::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto03>(); });
}

void Level_taranto03::Awake() {
    RandomStart = false;
    StartX = kFixedStart.x;
    StartY = kFixedStart.y;
    StartZ = kFixedStart.z;
    StartRotationY = kFixedHeading;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, TarantoPlaces::kCarrierStation, TarantoPlaces::kCarrierCourse);
    AddShoreSpot();
    for (LevelStep* step : MissionTable::Build(*this, Table()))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_taranto03::AddShoreSpot() {
    // A concrete pad standing in the shallows of the shore, its top at the start's height; it
    // sits among the world's objects, so a shift of the origin moves it with the shore.
    TW_WorldManager* world = TW_WorldManager::instance();
    engine::SceneObject& pad = engine::Runtime::Current().CreateObject("HeliSpot");
    if (world && world->Airs) pad.transform().SetParent(&world->Airs->transform(), false);
    pad.transform().SetPosition(kFixedStart);
    const engine::Vec3 size(kSpotSize, kFixedStart.y + kSpotDepth, kSpotSize);
    SceneObject& block = pad.CreateChild("Pad");
    block.transform().SetLocalPosition(engine::Vec3(0, -size.y / 2, 0));
    block.AddComponent<engine::BoxCollider>().SetSize(size);
    block.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(size, {0.62f, 0.6f, 0.56f, 1});
    block.AddComponent<engine::MeshRenderer>();
    spot.Reset(&pad);
}

void Level_taranto03::InitMission() {
    // The start on the pad's top, wherever the floating origin has moved it.
    if (step_takeoff && !step_takeoff->initialized && spot) step_takeoff->StartPosition = spot->transform().position();
    if (step_takeoff) step_takeoff->Init();
    Level_Mission::InitMission();
}
