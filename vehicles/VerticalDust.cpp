// Placing and fading the downwash dust.
#include "vehicles/VerticalDust.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"

using engine::Vec3;

void VerticalDust::Awake() {
    // An aircraft assigned beforehand is kept; otherwise the parent's is taken. With neither, Step
    // does nothing.
    dust_.Reset(sceneObject().GetComponent<engine::ParticleSystem>());
    if (!aircraft)
        if (engine::SceneObject* parent = sceneObject().parent()) aircraft.Reset(parent->GetComponent<Aircraft>());
}

// Once paused, later calls return early, so Step can call this on every inactive pass.
void VerticalDust::Stop() {
    engine::ParticleSystem* ps = dust_.get();
    if (!ps || !ps->isPlaying()) return;
    ps->Pause();
    ps->Clear();  // gone at once, not drifting away
}

void VerticalDust::Update() { Step(kMinPower, true); }

void VerticalDust::Step(float minPower, bool nozzlesDown) {
    const Aircraft* a = aircraft.get();
    engine::ParticleSystem* ps = dust_.get();
    if (!a || !ps) return;
    const bool active = a->Altitude < kMaxHeight && a->Potenza > minPower && !a->Crashed() &&
                        (!nozzlesDown || a->Vertical == 90);
    engine::RaycastHit hit;
    // The ray is cast only when active, and hit may be read only past this branch.
    if (!active || !engine::Physics::Raycast(a->transform().position(), -a->transform().up(), hit, kRayLength, layermask)) {
        Stop();
        return;
    }
    if (!ps->isEmitting()) ps->Play();
    OnSurface(hit);
    transform().SetPosition(hit.point + Vec3(0, 0.3f, 0));
    // Cancels the tilt inherited from the parent.
    transform().SetRotation(engine::kIdentity);
    // Read after SetPosition, since the local height follows from the world point just set. A
    // height of 18 gives size 3.6 and alpha 0.5.
    const float h = std::fabs(transform().localPosition().y);
    ps->startSize = engine::Clamp(h / 5, 1.0f, 5.0f);
    ps->startColor = engine::Color{1, 1, 1, 1 - engine::Clamp01((h - 3) / 30)};
}
