// Playing the high-load vapour.
#include "vehicles/GCompression.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"

// The effect is silenced at creation, then each frame the vehicle's load factor starts or stops it
// and its velocity carries the particles along.
void GCompression::Awake() {
    ps.Reset(sceneObject().GetComponent<engine::ParticleSystem>());
    if (ps) ps->Stop();
}

Aircraft* GCompression::Vehicle() {
    // A level without an active aircraft also falls through to the free-flight vehicle.
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return a;
    InputManager* hub = InputManager::ActiveInputManager.get();
    return hub ? hub->FreeFlightVehicle.get() : nullptr;
}

void GCompression::Update() {
    const Aircraft* a = Vehicle();
    if (!a) return;
    Apply(a->g);
    // The vapour rides over the wings; it is left behind only as it thins out.
    if (engine::ParticleSystem* p = ps.get()) p->initialVelocity = a->Velocity * 0.95f;
}

void GCompression::Apply(float g) {
    engine::ParticleSystem* p = ps.get();
    if (!p) return;
    if (g > kOnsetLoad) {
        // Apply runs every frame, so Play is called only when nothing is being emitted. A load of
        // exactly 6 counts as below the onset.
        if (!p->isEmitting()) p->Play();
    } else if (p->isPlaying()) {
        p->Stop();
    }
}
