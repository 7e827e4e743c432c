// A soldier to rescue: its run to the landed vehicle, its contact and its count.
#include "missions/SealRescue.h"

#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_RescueSeals.h"
#include "core/steps/LevelStep_RopeRescueSeals.h"
#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "vehicles/Aircraft.h"

using engine::Vec3;

namespace {
// Runs a waiting soldier towards a landed vehicle and counts it once on contact. Update picks the
// target, moves the soldier and chooses its clip; triggers and collisions both lead through
// Touched to Rescued, which raises the count of the current rescue step. Contact counts just for
// colliders with one of four names whose direct parent carries an Aircraft, so touching other
// objects does not rescue it.
bool IsVehiclePart(const engine::Collider& c) {
    const std::string& n = c.sceneObject().name();
    if (n != "FuseCollider" && n != "FuseTrigger" && n != "WingCollider" && n != "WingTrigger") return false;
    engine::SceneObject* parent = c.sceneObject().parent();
    return parent && parent->GetComponent<Aircraft>();
}
}  // namespace

void SealRescue::Awake() {
    // Heading home, it looks for the vehicle again a little later rather than keeping home for good.
    AnswerMessage("ResetTargetTransform", [this] { targetTransform.Reset(); });
}

void SealRescue::Start() {
    ReplayObject::Start();
    if (!SoldierAnimation) SoldierAnimation.Reset(sceneObject().GetComponentInChildren<engine::Animation>());
    // Played directly, because currentAnimation already holds "stand" and Play would return
    // without starting the clip.
    if (SoldierAnimation) SoldierAnimation->Play("stand");
    currentAnimation = "stand";
}

void SealRescue::Update() {
    // In a replay the soldier must not walk by itself, or it would work against the recorded pose.
    if (Master::Replay() || !Visible || Died || IsRescued) return;
    if (Master::GameState() != eGameState::PLAYING) return;
    Level* level = Level::ActiveLevel.get();
    // The rope kind is lifted by the winch; this one runs only in the landed kind of rescue.
    if (!level || !dynamic_cast<LevelStep_RescueSeals*>(level->CurrentStep)) return;
    Aircraft* vehicle = level->ActiveAircraft.get();
    if (!vehicle) return;
    if (!targetTransform) targetTransform.Reset(&vehicle->sceneObject());

    std::string clip = "stand";
    const Vec3 here = transform().position();
    if (vehicle->Stato == eAereoState::ATERRA && Center &&
        engine::Distance(vehicle->transform().position(), here) < kNoticeRange) {
        // Past its range the soldier heads home for kTurnBack seconds: 2 s at 5 m/s brings it
        // about 10 m back before it may turn to the vehicle again. The second test keeps the timer
        // from being started anew on each frame of the way home.
        if (engine::Distance(here, Center->transform().position()) > Range && targetTransform.get() != Center.get()) {
            targetTransform = Center;
            Invoke("ResetTargetTransform", kTurnBack);
        }
        Vec3 to = targetTransform->transform().position() - here;
        to.y = 0;
        // The height difference was dropped so the soldier stays upright. Standing right on the
        // target leaves no direction to face, so it keeps its old one.
        if (engine::SqrMagnitude(to) > 1e-6f) transform().SetRotation(engine::LookRotation(engine::Normalize(to)));
        transform().SetPosition(here + transform().forward() * (kRunSpeed * engine::Time::deltaTime()));
        clip = "run";
    }
    Play(clip);
}

void SealRescue::Play(const std::string& clip) {
    // Update calls this each frame; without this test the clip would keep restarting.
    if (clip == currentAnimation) return;
    currentAnimation = clip;
    if (SoldierAnimation) SoldierAnimation->Play(clip);
}

void SealRescue::OnCollisionEnter(const engine::Collision& c) {
    if (c.collider) Touched(*c.collider);
}

void SealRescue::Touched(engine::Collider& other) {
    if (Died || !IsVehiclePart(other)) return;
    Rescued();
}

void SealRescue::Rescued() {
    // Brought aboard twice is still one soldier.
    if (IsRescued) return;
    IsRescued = true;
    for (auto* c : sceneObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
    // Update returns early once IsRescued is set, so the run clip has to be ended here.
    Play("stand");
    Level* level = Level::ActiveLevel.get();
    // With no level or no rescue step running, the soldier still stays marked as rescued but is
    // not counted.
    if (!level) return;
    if (auto* s = dynamic_cast<LevelStep_RescueSeals*>(level->CurrentStep)) ++s->Rescued;
    else if (auto* r = dynamic_cast<LevelStep_RopeRescueSeals*>(level->CurrentStep)) ++r->Rescued;
}

void SealRescue::GameOverDied() {
    if (Master::GameState() != eGameState::PLAYING) return;
    if (Level* level = Level::ActiveLevel.get()) level->GameOver("msg_diedfailed");
}
