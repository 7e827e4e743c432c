// Mission 0302's table, fixed start and the three marks at sea.
#include "missions/levels/Level_catania02.h"

#include <memory>
#include <optional>

#include "core/steps/LevelStep_AntiSom.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;

namespace {

constexpr float kSpotSize = 24, kSpotDepth = 20;  // m: the pad's side and how far below its top it reaches

// The buoy's orange smoke, rising well above the sea so it is seen from kilometres off.
void AddSmoke(SceneObject& buoy) {
    SceneObject& at = buoy.CreateChild("Smoke");
    at.transform().SetLocalPosition(engine::Vec3(0, 1.5f, 0));
    at.transform().SetLocalEulerAngles(engine::Vec3(-90, 0, 0));  // the cone points up
    auto& ps = at.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = true;
    ps.emissionRate = 25;
    ps.startLifetime = 10;
    ps.startSpeed = 4;
    ps.startSize = 3;
    ps.endSizeFactor = 6;
    ps.spreadAngle = 15;
    ps.startColor = engine::Color{1, 0.5f, 0.1f, 0.8f};
    ps.endColor = engine::Color{0.9f, 0.6f, 0.3f, 0};
    ps.Stop();  // it woke in the live scene: it waits for its drop step
}

}  // namespace

std::vector<MissionRow> Level_catania02::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOff>("WP1")
            .Distance(300)
            .Briefing("msg_takeoffairbase")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffairbase")
            .FixedStart(kFixedStart, kFixedHeading),
        MissionRow::Of<LevelStep_FlyTo>("WP1").Distance(1000).Message(M::Key("catania02_01")),
        MissionRow::Of<LevelStep_AntiSom>("WP1").Distance(100).Briefing("msg_releaseantisom_1").Message(M::Key("catania02_02")),
        MissionRow::Of<LevelStep_FlyTo>("WP2").Distance(1000).Message(M::Key("catania02_03")),
        MissionRow::Of<LevelStep_AntiSom>("WP2").Distance(100).Briefing("msg_releaseantisom_2").Message(M::Key("catania02_02")),
        MissionRow::Of<LevelStep_FlyTo>("WP3").Distance(1000).Message(M::Key("catania02_04")),
        MissionRow::Of<LevelStep_AntiSom>("WP3").Distance(100).Briefing("msg_releaseantisom_3").Message(M::Key("catania02_02")),
    };
}

void Level_catania02::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](SceneObject& root) { root.AddComponent<Level_catania02>(); });
}

void Level_catania02::Awake() {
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
    AddStartPad();
    AddMarkBuoys();
    for (LevelStep* step : MissionTable::Build(*this, Table()))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_catania02::AddStartPad() {
    // A concrete pad with its top at the start's height; it sits among the world's objects, so a
    // shift of the origin moves it with the airfield.
    TW_WorldManager* world = TW_WorldManager::instance();
    SceneObject& pad = engine::Runtime::Current().CreateObject("HeliSpot");
    if (world && world->Airs) pad.transform().SetParent(&world->Airs->transform(), false);
    pad.transform().SetPosition(kFixedStart);
    const engine::Vec3 size(kSpotSize, kSpotDepth, kSpotSize);
    SceneObject& block = pad.CreateChild("Pad");
    block.transform().SetLocalPosition(engine::Vec3(0, -size.y / 2, 0));
    block.AddComponent<engine::BoxCollider>().SetSize(size);
    block.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(size, {0.62f, 0.6f, 0.56f, 1});
    block.AddComponent<engine::MeshRenderer>();
    spot.Reset(&pad);
}

void Level_catania02::AddMarkBuoys() {
    static const auto hull = engine::Primitives::Cylinder(1.2f, 2.5f, 12, {0.95f, 0.45f, 0.1f, 1});
    for (const WorldPlace& place : CataniaPlaces::kAntiSubDrops) {
        SceneObject* buoy = MissionPattern::AddPlace(place);
        if (!buoy) return;
        SceneObject& body = buoy->CreateChild("Buoy");
        body.transform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));  // standing upright
        body.AddComponent<engine::MeshFilter>().mesh = hull;
        body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        AddSmoke(*buoy);
    }
}

void Level_catania02::InitMission() {
    // The start on the pad's top, wherever the floating origin has moved it; where the
    // airfield's ground lies above the fixed height the pad stands on the ground instead, so
    // the helicopter never starts buried.
    if (step_takeoff && !step_takeoff->initialized && spot) {
        const engine::Vec3 at = spot->transform().position();
        if (const auto ground = TW_WorldManager::GroundHeight(at.x, at.z); ground && *ground > at.y)
            spot->transform().SetPosition(engine::Vec3(at.x, *ground, at.z));
        step_takeoff->StartPosition = spot->transform().position();
    }
    if (step_takeoff) step_takeoff->Init();
    Level_Mission::InitMission();
}
