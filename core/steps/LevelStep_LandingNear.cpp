// Landing beside a marked object.
#include "core/steps/LevelStep_LandingNear.h"

#include "core/steps/LevelStep_Landing.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"

namespace {
// Starts the target's smoke in Init, then runs timeleft down while the vehicle is both landed and
// within Distance. Leaving the circle or taking off only pauses the count. Once it is below zero,
// a later update stops the smoke and completes the step.
engine::ParticleSystem* SmokeOf(engine::SceneObject* target) {
    return target ? target->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}
}  // namespace

void LevelStep_LandingNear::Init() {
    LevelStep::Init();
    if (engine::ParticleSystem* smoke = SmokeOf(LandingNearTarget.get())) smoke->Play();
}

void LevelStep_LandingNear::Update() {
    Aircraft* a = Vehicle();
    engine::SceneObject* target = LandingNearTarget.get();
    if (!a || !target || !LevelStep_Landing::Landed(*a)) return;
    // Tested before the distance, so when the time has run out the vehicle needs only to be landed
    // still, even if it has rolled out of the circle.
    if (timeleft < 0) {
        if (engine::ParticleSystem* smoke = SmokeOf(target)) smoke->Stop();
        Complete(true, true);
        return;
    }
    if (DistanceFromVehicle(target->transform().position()) < Distance) timeleft -= engine::Time::deltaTime();
}
