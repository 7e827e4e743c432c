// Mission 0206's table, start, fire and the bucket brought out for the intro and for play.
#include "missions/levels/Level_laspezia06.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "core/steps/LevelStep_Sequence.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/BambiBucket.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/eGearState.h"

namespace {

// Low over the gulf off Lerici, with the smoke ahead on the hill.
constexpr WorldPlace kStart{"Start", 44.0780f, 9.8950f, 150};
constexpr float kStartSpeed = 25, kStartThrottle = 0.55f;
// The fire on the wooded slope above Montemarcello, and the base at Luni to go back to.
constexpr WorldPlace kFire{"WP1", 44.0670f, 9.9400f, 0};
constexpr WorldPlace kBase{"REF", LaSpeziaPlaces::kAirfieldApron.latitude, LaSpeziaPlaces::kAirfieldApron.longitude, 0};

engine::ParticleSystem& Plume(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalEulerAngles(engine::Vec3(-90, 0, 0));  // the emission cone points up
    return o.AddComponent<engine::ParticleSystem>();
}

}  // namespace

std::vector<MissionRow> Level_laspezia06::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("WP1").Distance(500).Briefing("msg_flytowaypoint").Message(M::Key("laspezia06_01")),
        MissionRow::Of<LevelStep_ReleaseWater>("WP1")
            .Distance(400)
            .Briefing("msg_releasewater")
            .Message(M::Key("laspezia06_02")),
        MissionRow::Of<LevelStep_Sequence>("WP1").Sequence("FireSequence"),
        MissionRow::Of<LevelStep_RefillWater>("WP1").Briefing("msg_refillwater").Message(M::Key("laspezia06_03")),
        MissionRow::Of<LevelStep_FlyTo>("WP1").Distance(500).Message(M::Key("laspezia06_01")),
        MissionRow::Of<LevelStep_ReleaseWater>("WP1")
            .Distance(300)
            .Briefing("msg_releasewater")
            .Message(M::Key("laspezia06_04")),
        MissionRow::Of<LevelStep_Message>("REF").Message(M::Key("laspezia06_05")),
    };
}

void Level_laspezia06::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia06>(); });
}

void Level_laspezia06::Awake() {
    RandomStart = false;
    StartY = kStart.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = kStartThrottle;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_inflight", "wait for:6");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    // In flight over the gulf, heading for the fire.
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(kFire));
    AddFire();
    MissionPattern::AddPlace(kBase);
    MissionPattern::AddSequence(*this, "FireSequence", "sequences/laspezia06_fire");
    MissionTable::Build(*this, Table());
}

void Level_laspezia06::AddFire() {
    fire_.Reset(MissionPattern::AddPlace(kFire));
    if (!fire_) return;
    fire_->GetComponent<TargetTag>()->IsMainTarget = true;
    // Flames low in the trees and a column of smoke the wind leans over, seen from the gulf.
    engine::ParticleSystem& flames = Plume(*fire_, "Flames");
    flames.blend = engine::ParticleBlend::Additive;
    flames.emissionRate = 60;
    flames.startLifetime = 1.5f;
    flames.startSpeed = 5;
    flames.startSize = 10;
    flames.shapeBox = engine::Vec3(60, 60, 4);
    flames.startColor = engine::Color(1, 0.55f, 0.15f, 0.9f);
    flames.endColor = engine::Color(1, 0.2f, 0.05f, 0);
    flames.endSizeFactor = 0.4f;
    engine::ParticleSystem& smoke = Plume(*fire_, "Smoke");
    smoke.emissionRate = 20;
    smoke.startLifetime = 16;
    smoke.startSpeed = 8;
    smoke.startSize = 35;
    smoke.shapeBox = engine::Vec3(50, 50, 4);
    smoke.spreadAngle = 12;
    smoke.initialVelocity = engine::Vec3(3, 0, 1);
    smoke.startColor = engine::Color(0.18f, 0.17f, 0.16f, 0.9f);
    smoke.endColor = engine::Color(0.5f, 0.5f, 0.5f, 0);
    smoke.endSizeFactor = 4;
}

void Level_laspezia06::PlaceAtStart() {
    MissionPattern::PlaceInFlight(*this);
    // A bucket already out comes along, hanging still under the hook again.
    if (Aircraft_AB212* heli = Helicopter(); heli && heli->BambiBucket && heli->BambiBucket->activeSelf())
        if (BambiBucket* bucket = heli->Bucket()) bucket->HangUnder();
}

Aircraft_AB212* Level_laspezia06::Helicopter() const { return dynamic_cast<Aircraft_AB212*>(ActiveAircraft.get()); }

void Level_laspezia06::InitMission() {
    // The ground under the fire has loaded by the end of the briefing.
    if (fire_) MissionPattern::SetOnGround(*fire_);
    // The world has put the helicopter in its middle while it loaded: the intro flies from the
    // start.
    PlaceAtStart();
    // Still in the intro: the bucket hangs under the helicopter, its button waits for play.
    if (Aircraft_AB212* heli = Helicopter()) heli->EnableBambiBucket();
    Level_Mission::InitMission();
}

void Level_laspezia06::StartMission() {
    // The intro flew the helicopter on: it starts again from its place.
    PlaceAtStart();
    Level_Mission::StartMission();
    // Now in play: the same call brings the action button and the bucket's camera distance.
    if (Aircraft_AB212* heli = Helicopter()) heli->EnableBambiBucket();
}

void Level_laspezia06::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex != kFireOut || !fire_) return;
    if (engine::SceneObject* flames = fire_->FindInDescendants("Flames"))
        if (auto* ps = flames->GetComponent<engine::ParticleSystem>()) ps->Stop();
}
