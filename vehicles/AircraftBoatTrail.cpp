// Wake emitters driven from the active vehicle's speed while in the sea.
#include "vehicles/AircraftBoatTrail.h"

#include <algorithm>

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

namespace {
// The vehicle whose speed drives the wake: the level's, else the one the trail is part of.
const Aircraft* Driver(const engine::SceneObject& self) {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return a;
    return self.GetComponentInParent<Aircraft>();
}
}  // namespace

bool AircraftBoatTrail::IsSea(const engine::Collider& c) { return c.name() == LandingSurface::Ocean; }

engine::ParticleSystem* AircraftBoatTrail::Emitter(const engine::Ref<engine::SceneObject>& node) {
    return node ? node->GetComponent<engine::ParticleSystem>() : nullptr;
}

float AircraftBoatTrail::Thickness(float speed, float stallSpeed) {
    // The negated test also catches a NaN stall speed, along with zero and negative ones, before
    // the division below.
    if (!(stallSpeed > 0)) return 1.1f;  // a template without a stall speed: full wake
    // At a stall speed of 75, a speed of 30 gives 1 - 45/75 + 0.1 = 0.5; the max holds the result
    // at 1.1 above the stall speed.
    return 1 - std::max(0.0f, (stallSpeed - speed) / stallSpeed) + 0.1f;
}

void AircraftBoatTrail::Start() {
    for (auto* node : {&BoatTrail, &BoatTrail1, &BoatTrail2, &BoatTrail3})
        if (engine::ParticleSystem* ps = Emitter(*node)) {
            ps->Clear();
            ps->Stop();
        }
}

void AircraftBoatTrail::LiftMainWake() {
    if (!BoatTrail) return;
    const engine::Vec3 p = BoatTrail->transform().position();
    // Only the height is overwritten, in world space, so each stay step repeats it as the node
    // moves.
    BoatTrail->transform().SetPosition(engine::Vec3(p.x, kWakeHeight, p.z));
}

void AircraftBoatTrail::Burst(engine::ParticleSystem* ps, const MinMaxCurve& count) {
    if (!ps) return;
    // Spreads the drawn count over one emitter cycle: 20 over a duration of 5 sets a rate of 4. A
    // duration of zero or less counts as 1.
    const float cycle = ps->duration > 0 ? ps->duration : 1;
    ps->emissionRate = std::max(0.0f, count.Draw()) / cycle;
}

void AircraftBoatTrail::OnTriggerEnter(engine::Collider& other) {
    if (!IsSea(other)) return;
    if (auto* ps = Emitter(BoatTrail)) ps->Play();
    LiftMainWake();
    // These start at any speed; the next stay step stops them again unless the vehicle is above
    // kFastWakeSpeed.
    for (auto* node : {&BoatTrail1, &BoatTrail2, &BoatTrail3})
        if (auto* ps = Emitter(*node)) ps->Play();
}

void AircraftBoatTrail::OnTriggerStay(engine::Collider& other) {
    if (!IsSea(other)) return;
    const Aircraft* a = Driver(sceneObject());
    const float v = a ? a->Velocita : 0.0f;
    // Without a vehicle, the zero stall speed yields 1.1: a full main wake, while v = 0 keeps the
    // fast ones off.
    const float e = Thickness(v, a ? a->StallSpeed : 0.0f);
    mainBurst = ConvertToMinMaxCurve(18 * e, 18 * e + 5);
    Burst(Emitter(BoatTrail), mainBurst);
    const bool fast = v > kFastWakeSpeed;
    // With e = 0.5 the range is 10 to 20; when slow, the field is reset so it keeps no stale
    // burst.
    fastBurst = fast ? ConvertToMinMaxCurve(20 * e, 30 * e + 5) : MinMaxCurve{};
    for (auto* node : {&BoatTrail1, &BoatTrail2, &BoatTrail3}) {
        engine::ParticleSystem* ps = Emitter(*node);
        if (!ps) continue;
        if (fast) {
            if (!ps->isPlaying()) ps->Play();
            Burst(ps, fastBurst);
        } else if (ps->isPlaying()) {
            ps->Stop();
        }
    }
    LiftMainWake();
}

void AircraftBoatTrail::OnTriggerExit(engine::Collider& other) {
    if (!IsSea(other)) return;
    // Unlike Start, this does not clear the particles already emitted.
    for (auto* node : {&BoatTrail, &BoatTrail1, &BoatTrail2, &BoatTrail3})
        if (auto* ps = Emitter(*node)) ps->Stop();
}
