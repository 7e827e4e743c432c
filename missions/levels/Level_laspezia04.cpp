// Mission 0204's table, fixed start on the airfield, the beach with its yacht and marines, the
// controls held back for the opening cut-scene and the marines taken aboard at step 6.
#include "missions/levels/Level_laspezia04.h"

#include <memory>

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// The mouth of the Magra, 4.5 km south of the airfield: the beach on its west bank below the
// slopes of Montemarcello, and the yacht heeled over on the sand bar just off it.
constexpr WorldPlace kWaypoint{"WP1", 44.0500f, 9.9800f, 0};
constexpr WorldPlace kBeach{"LND3", 44.0490f, 9.9790f, 0};
constexpr WorldPlace kYacht{"SHP1", 44.0484f, 9.9815f, 0};
// Where the marines stand, m from the middle of the landing spot, clear of the rotor.
const Vec3 kMarineAt[] = {{18, 0, 4}, {19, 0, -2}};
constexpr float kBarHeight = -0.6f;  // m: the keel in the sand, the hull out of the water

void Mesh(SceneObject& o, std::shared_ptr<engine::Mesh> mesh) {
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

SceneObject& Part(SceneObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, const Vec3& at,
                  const Vec3& euler = Vec3(0)) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    Mesh(o, std::move(mesh));
    return o;
}

// A marine standing in his fatigues, 1.8 m tall.
SceneObject& StandingMarine(SceneObject& parent, const char* name, const Vec3& at) {
    static const auto body = engine::Primitives::Cylinder(0.25f, 1.5f, 10, {0.3f, 0.35f, 0.22f, 1});
    static const auto head = engine::Primitives::Box(Vec3(0.24f), {0.8f, 0.63f, 0.5f, 1});
    SceneObject& marine = parent.CreateChild(name);
    marine.transform().SetLocalPosition(at);
    Part(marine, "Body", body, Vec3(0, 0.75f, 0), Vec3(90, 0, 0));  // the cylinder stands upright
    Part(marine, "Head", head, Vec3(0, 1.65f, 0));
    return marine;
}

}  // namespace

std::vector<MissionRow> Level_laspezia04::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_Message>("WP1").Message(M::Timed("msg_takeoff", 0, 1)),
        MissionRow::Of<LevelStep_Sequence>("WP1").Message(M::Timed("laspezia04_05", 0, 20)).Sequence("anim1"),
        // No marker "l_ident" under "WP1": the fixed start on the airfield holds.
        MissionRow::Of<LevelStep_TakeOff>("WP1")
            .Distance(300)
            .Briefing("msg_takeoff")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffairbase")
            .FixedStart(kFixedStart, kFixedHeading),
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Distance(2000)
            .Briefing("msg_flytotarget")
            .Message(M::Key("laspezia04_01"))
            .Audio("flytotarget"),
        MissionRow::Of<LevelStep_Sequence>("WP1").Message(M::Timed("laspezia04_02", 0, 10)).Sequence("seq1"),
        MissionRow::Of<LevelStep_LandingNear>("LND3")
            .Distance(30)
            .Briefing("msg_landingnear")
            .Message(M::Timed("laspezia04_03", 0, 10))
            .Near("LND3"),
        MissionRow::Of<LevelStep_Sequence>("SHP1")
            .Object("SHP1")
            .Message(M::Timed("msg_rescueing", 0, 10))
            .Sequence("RescueSequence"),
        MissionRow::Of<LevelStep_FlyAway>("LIQW")
            .Distance(2000)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("laspezia04_04"))
            .Audio("flyairbase"),
    };
}

void Level_laspezia04::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia04>(); });
}

void Level_laspezia04::Awake() {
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
    PlaceSceneObjects();
    MissionPattern::AddSequence(*this, "anim1", "sequences/laspezia04_anim1");
    MissionPattern::AddSequence(*this, "seq1", "sequences/laspezia04_beach");
    MissionPattern::AddSequence(*this, "RescueSequence", "sequences/taranto05_rescue");
    for (LevelStep* step : MissionTable::Build(*this, Table()))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_laspezia04::PlaceSceneObjects() {
    if (SceneObject* wp = MissionPattern::AddPlace(kWaypoint)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    // The spot the marines have marked on the sand, with the orange smoke they light for the pilot.
    spot_.Reset(LandingPad::Add(kBeach));
    if (spot_) {
        Marine1.Reset(&StandingMarine(*spot_, "Marine1", kMarineAt[0]));
        Marine2.Reset(&StandingMarine(*spot_, "Marine2", kMarineAt[1]));
    }
    yacht_.Reset(MissionPattern::AddPlace(kYacht));
    if (yacht_) {
        // A white hull heeled over on the bar, her mast pointing at the beach.
        static const auto hull = engine::Primitives::Box(Vec3(3.6f, 2.2f, 12), {0.95f, 0.95f, 0.95f, 1});
        static const auto mast = engine::Primitives::Cylinder(0.12f, 15, 6, {0.8f, 0.8f, 0.8f, 1});
        SceneObject& heeled = yacht_->CreateChild("Heeled");
        heeled.transform().SetLocalEulerAngles(Vec3(0, 40, 25));
        Part(heeled, "Hull", hull, Vec3(0, 0.6f, 0));
        Part(heeled, "Mast", mast, Vec3(0, 9, 1), Vec3(90, 0, 0));
    }
}

void Level_laspezia04::SetOnTheBeach() {
    // The ground under the beach has loaded by the end of the briefing.
    if (spot_) LandingPad::Settle(*spot_);
    if (yacht_ && MissionPattern::SetOnGround(*yacht_)) {
        // On the bar, never under the water.
        const Vec3 at = yacht_->transform().position();
        if (at.y < kBarHeight) yacht_->transform().SetPosition(Vec3(at.x, kBarHeight, at.z));
    }
    for (SceneObject* marine : {Marine1.get(), Marine2.get()})
        if (marine) MissionPattern::SetOnGround(*marine);
}

void Level_laspezia04::InitMission() {
    // The spot keeps its place on the airfield, standing on the ground as it has loaded.
    Aircraft* a = ActiveAircraft.get();
    if (step_takeoff && !step_takeoff->initialized && a)
        if (const auto ground = TW_WorldManager::GroundHeight(kFixedStart.x, kFixedStart.z))
            step_takeoff->StartPosition.y = *ground + a->StartVerticalOffset;
    if (step_takeoff) step_takeoff->Init();
    SetOnTheBeach();
    Level_Mission::InitMission();
}

void Level_laspezia04::StartMission() {
    Level_Mission::StartMission();
    // The opening message and the cut-scene play without the controls.
    SetGUIEnabled(false);
}

void Level_laspezia04::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    // No later step shows the controls again: they come back as the cut-scene ends, whatever
    // ended it.
    if (StepIndex == kAfterCutScene) SetGUIEnabled(true);
    if (StepIndex == kAboard) {
        if (Marine1) Marine1->SetActive(false);
        if (Marine2) Marine2->SetActive(false);
    }
}
