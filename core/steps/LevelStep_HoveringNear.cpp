// Hovering beside a moving target.
#include "core/steps/LevelStep_HoveringNear.h"

#include "cockpit/GUIMessage.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"

namespace {
// Starts the target's smoke at Init, then completes and stops it once the vehicle is in the INVOLO
// state, near the target and matching its velocity.
engine::ParticleSystem* SmokeOf(engine::SceneObject* target) {
    return target ? target->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}
}  // namespace

void LevelStep_HoveringNear::Init() {
    LevelStep::Init();
    if (engine::ParticleSystem* smoke = SmokeOf(HoveringNearTarget.get())) smoke->Play();
}

void LevelStep_HoveringNear::Update() {
    Aircraft* a = Vehicle();
    engine::SceneObject* target = HoveringNearTarget.get();
    const float dt = engine::Time::deltaTime();
    // A zero frame time would divide by zero below.
    if (!a || !target || dt <= 0) return;
    const engine::Vec3 now = target->transform().position();
    // Velocity is derived from the position change since the last measured frame.
    const engine::Vec3 targetVelocity = (now - lastTargetPosition) / dt;
    lastTargetPosition = now;
    // Compares vectors, not speeds: equal speeds of 10 in opposite directions differ by 20 and
    // fail.
    if (engine::Distance(targetVelocity, a->Velocity) < 5 && a->Stato == eAereoState::INVOLO &&
        DistanceFromVehicle(now) < Distance) {
        if (engine::ParticleSystem* smoke = SmokeOf(target)) smoke->Stop();
        Complete(true, true);
    }
}
