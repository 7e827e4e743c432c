// Following the vehicle's rotation and acceleration, and the canopy drops.
#include "cockpit/CockpitOrientation.h"

#include <optional>

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WeatherEvents.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

namespace {
// Whether the scene's weather wets the canopy; nothing known in a scene without a weather set.
std::optional<bool> Wet() {
    TW_WeatherSet* weather = TW_WeatherSet::instance.get();
    // Unknown differs from dry: CanopyDrops leaves the emitters alone on unknown but stops them on
    // dry. A weather set without events counts as dry.
    if (!weather) return std::nullopt;
    const TW_WeatherEvents* events = weather->WeatherEvents.get();
    return events && (events->IsRaining || events->IsSnowing || events->IsStorming);
}
}  // namespace

SceneObject* CockpitOrientation::Vehicle() {
    // Looked up again on each call until something is found, then kept while the reference holds.
    // The level's aircraft comes before the free flight vehicle.
    if (!Target) {
        if (Level* level = Level::ActiveLevel.get(); level && level->ActiveAircraft)
            Target.Reset(&level->ActiveAircraft->sceneObject());
        else if (InputManager* hub = InputManager::ActiveInputManager.get(); hub && hub->FreeFlightVehicle)
            Target.Reset(&hub->FreeFlightVehicle->sceneObject());
    }
    return Target.get();
}

void CockpitOrientation::OnEnable() {
    if (SceneObject* v = Vehicle()) transform().SetRotation(v->transform().rotation());
}

void CockpitOrientation::Start() {
    Vehicle();
    // The first child's place at start is the rest position that the acceleration shift is added
    // to, so it must be set up before this runs.
    if (transform().childCount() > 0) initPos = transform().GetChild(0)->localPosition();
    emitters.clear();
    for (ParticleSystem* p : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) emitters.emplace_back(p);
}

void CockpitOrientation::FixedUpdate() {
    if (Master::GameState() != eGameState::PLAYING) return;
    // The vehicle may appear after Start, so each step asks again and waits without one.
    SceneObject* v = Vehicle();
    if (!v) return;
    const float dt = Time::deltaTime();
    Transform& vehicle = v->transform();
    if (IsCamera) {
        // The share of the turn made per step grows with the step: at 0.02 s the camera covers 0.6
        // of it and a plain instance 0.4.
        transform().SetRotation(Lerp(transform().rotation(), vehicle.rotation(), SmoothFactor3 * dt));
        if (transform().childCount() > 0) {
            const AircraftBase* a = v->GetComponent<AircraftBase>();
            // The acceleration in the vehicle's own axes shifts the seat's eye a little.
            const Vec3 accel = a ? vehicle.InverseTransformPoint(vehicle.position() + a->Accel) : Vec3s::zero;
            Transform& eye = *transform().GetChild(0);
            const Vec3 p = eye.localPosition();
            // Eased from the present position, so a sudden change of acceleration does not jerk
            // the view; the clamp keeps a long step from overshooting.
            eye.SetLocalPosition(p + (initPos + accel * kAccelShift - p) * Clamp01(SmoothFactor1 * dt));
        }
    } else {
        transform().SetRotation(Lerp(transform().rotation(), vehicle.rotation(), SmoothFactor2 * dt));
    }
    if (QualitySet::CockpitRain()) CanopyDrops();
}

void CockpitOrientation::CanopyDrops() {
    const std::optional<bool> wet = Wet();
    // Acts only on a change, so Play and Stop are not repeated in every step. As isRaining starts
    // false, dry weather at the beginning touches no emitter.
    if (!wet || *wet == isRaining) return;
    isRaining = *wet;
    for (auto& e : emitters) {
        ParticleSystem* p = e.get();
        // The list is gathered once in Start, so an emitter destroyed since then is skipped.
        if (!p) continue;
        if (isRaining) {
            // Enabled before playing, so an emitter that was switched off in the cockpit's setup
            // also starts.
            p->SetEnabled(true);
            p->Play();
        } else {
            p->Stop();
        }
    }
}
