// Mission 0305's table, scene, and the helicopter held over the moving deck during the rescue.
#include "missions/levels/Level_catania05.h"

#include "core/Master.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_HoveringNear.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Aircraft_EH101.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

namespace {

// The ship with the hurt sailor, 6 km south-east of the carrier's station, steaming north-west
// for the port of Catania; her course runs 8 km straight on.
constexpr WorldPlace kShipStart{"SHPRoute", 37.385f, 15.225f, 0};
constexpr float kShipCourse = 315;
constexpr float kShipRun = 8000;
// The landing circle of her helicopter deck aft.
const engine::Vec3 kDeckSpot(0, SeaScenery::kShipDeckHeight, -63.5f);

}  // namespace

std::vector<MissionRow> Level_catania05::Table(const engine::Ref<engine::SceneObject>& spot) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("SHP")
            .Distance(200)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffcarrier"),
        MissionRow::Of<LevelStep_FlyTo>("SHP")
            .Object("SHP")
            .Distance(1500)
            .Briefing("msg_flytotarget")
            .Message(M::Key("catania05_01"))
            .Audio("flytotarget"),
        MissionRow::Of<LevelStep_Sequence>("SHP").Object("SHP").Message(M::Timed("catania05_02", 0, 10)).Sequence("seq1"),
        MissionRow::Of<LevelStep_HoveringNear>("SHP")
            .Distance(20)
            .Briefing("msg_release")
            .Message(M::Timed("catania05_03", 0, 10))
            .SetUp([spot](LevelStep& s) { static_cast<LevelStep_HoveringNear&>(s).HoveringNearTarget = spot; }),
        MissionRow::Of<LevelStep_Sequence>("SHP")
            .Object("SHP")
            .Message(M::Timed("msg_releasing", 0, 10))
            .Sequence("RescueSequence"),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("catania05_04"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_catania05::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania05>(); });
}

void Level_catania05::Awake() {
    // The take-off step puts the helicopter on the carrier's taxi spot, rotor idling.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    PlaceShip();
    MissionPattern::AddSequence(*this, "seq1", "sequences/catania05_ship");
    MissionPattern::AddSequence(*this, "RescueSequence", "sequences/catania05_rescue");
    const auto made = MissionTable::Build(*this, Table(lnd1));
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_catania05::PlaceShip() {
    // The route among the world's moving objects, so a shift of the origin carries it with the sea.
    TW_WorldManager* world = TW_WorldManager::instance();
    engine::SceneObject* airs = world ? world->Airs.get() : nullptr;
    engine::SceneObject& route =
        airs ? airs->CreateChild(kShipStart.name) : engine::Runtime::Current().CreateObject(kShipStart.name);
    route.transform().SetPosition(MissionPattern::PointOf(kShipStart));
    route.transform().SetEulerAngles(engine::Vec3(0, kShipCourse, 0));
    engine::SceneObject& path = TrajectoryPath::Build(
        &route, "ShipPath", engine::Vec3(0),
        {{engine::Vec3(0)}, {engine::Vec3(0, 0, kShipRun / 2)}, {engine::Vec3(0, 0, kShipRun)}}, false, 300);
    engine::SceneObject& ship =
        TrafficTemplates::AddShip(route, "SHP", "models/TIRNA.glb", kShipLength, path, kShipSpeed).sceneObject();
    SeaScenery::Tag(ship, "SHP").IsMainTarget = true;
    // The deck spot, with the smoke the hover step lights on it.
    engine::SceneObject& spot = ship.CreateChild("lnd1");
    spot.transform().SetLocalPosition(kDeckSpot);
    auto& smoke = spot.CreateChild("Smoke").AddComponent<engine::ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.emissionRate = 20;
    smoke.startLifetime = 5;
    smoke.startSpeed = 3;
    smoke.startSize = 2;
    smoke.endSizeFactor = 4;
    smoke.startColor = engine::Color{1, 0.45f, 0.1f, 0.8f};
    smoke.transform().SetLocalEulerAngles(engine::Vec3(-90, 0, 0));  // it rises
    lnd1.Reset(&spot);
}

void Level_catania05::InitMission() {
    // The carrier first goes on its way, then the helicopter onto its deck.
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
}

void Level_catania05::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (CurrentStepIndex == kRescueStep) {
        StartHolding();
        return;
    }
    if (holding_) Release();
    if (CurrentStepIndex == kRescueStep + 1)
        if (engine::SceneObject* rope = Rope()) rope->SetActive(false);
}

engine::SceneObject* Level_catania05::Rope() const {
    auto* eh = dynamic_cast<Aircraft_EH101*>(ActiveAircraft.get());
    return eh ? eh->Rope.get() : nullptr;
}

engine::Vec3 Level_catania05::DeckVelocity() const {
    if (!lnd1) return engine::Vec3(0);
    engine::Rigidbody* ship = lnd1->GetComponentInParent<engine::Rigidbody>();
    return ship ? ship->GetPointVelocity(lnd1->transform().position()) : engine::Vec3(0);
}

void Level_catania05::StartHolding() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !lnd1) return;
    offset = MissionPattern::PinOffset(*this, lnd1->transform());
    holdRotation_ = a->transform().rotation();
    if (engine::SceneObject* rope = Rope()) rope->SetActive(true);
    // Moved by the level, not by its own flight: a kinematic body carried with the deck, whose
    // speed is the deck's, never one made up by the jumps of a placement.
    if (engine::Rigidbody* body = a->Body()) body->SetKinematic(true);
    holding_ = true;
}

void Level_catania05::FixedUpdate() {
    Level_Mission::FixedUpdate();
    if (holding_ && CurrentStepIndex == kRescueStep && !Master::Replay()) Hold();
}

void Level_catania05::Hold() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !lnd1) return;
    // Where the held point will be once this step has moved the ship on.
    const engine::Vec3 there = lnd1->transform().TransformPoint(offset) + DeckVelocity() * engine::Time::deltaTime();
    engine::Rigidbody* body = a->Body();
    if (!body) {
        a->SetPosition(there);
        return;
    }
    body->MovePosition(there);
    body->MoveRotation(holdRotation_);
}

void Level_catania05::Release() {
    holding_ = false;
    if (engine::SceneObject* rope = Rope()) rope->SetActive(false);
    Aircraft* a = ActiveAircraft.get();
    engine::Rigidbody* body = a ? a->Body() : nullptr;
    if (!body) return;
    // It flies on from the deck's motion: hovering over the ship, it leaves at her speed.
    body->SetKinematic(false);
    body->SetVelocity(DeckVelocity());
    body->SetAngularVelocity(engine::Vec3(0));
}
