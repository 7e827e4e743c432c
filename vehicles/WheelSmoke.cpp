// Arming in flight and puffing at the touchdown; replays keep the wheel's collider out.
#include "vehicles/WheelSmoke.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

// Waits for the vehicle to be in flight, then plays the particle system for half a second when it
// is next found on the ground. Update first runs down a puff that is already playing, so the puff
// ends even when the game-state or vehicle check returns early.
void WheelSmoke::Awake() {
    wheelCollider = sceneObject().GetComponent<engine::WheelCollider>();
    smokeParticleSys = sceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void WheelSmoke::Update() {
    engine::ParticleSystem* ps = smokeParticleSys.get();
    if (ps && ps->isPlaying()) {
        if (timeLeft <= 0)
            ps->Stop();
        else
            timeLeft -= engine::Time::deltaTime();
    }
    const bool replay = Master::Replay();
    if (Master::GameState() != eGameState::PLAYING && !replay) return;
    Aircraft* vehicle = LandingSurface::ContactVehicle(sceneObject(), vehicle_);
    if (!vehicle) return;
    // One flight gives one puff: a vehicle that starts on the ground, or stays there, fires
    // nothing until INVOLO arms it again.
    if (!armed) {
        armed = vehicle->Stato == eAereoState::INVOLO;
    } else if (vehicle->Stato == eAereoState::ATERRA) {
        timeLeft = kPuffTime;
        if (ps) ps->Play();
        armed = false;
    }
    if (replay && wheelCollider) wheelCollider->SetEnabled(false);
}
