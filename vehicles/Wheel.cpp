// The wheel's suspension follow, spin, rough ground, contact reports and replay frames.
#include "vehicles/Wheel.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "core/ObjectFrame.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

using engine::Vec3;

// Callers divide by this, so a missing mesh or a zero scale gives 1.
float Wheel::MeshScaleY() const {
    const float s = WheelMesh ? WheelMesh->transform().lossyScale().y : 1.0f;
    return s != 0 ? s : 1.0f;
}

void Wheel::Awake() {
    wheelCollider = sceneObject().GetComponent<engine::WheelCollider>();
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    initialRadius = wc->radius();
    const engine::Transform& t = transform();
    // The lowest point of the extended wheel, found in world space and then turned into a local
    // height. With the centre at 0, suspension 0.2, radius 0.3 and unit scale, currentPositionY
    // starts at -0.5.
    const Vec3 bottom = t.TransformPoint(wc->center()) - t.up() * (wc->suspensionDistance() + wc->radius());
    currentPositionY = t.InverseTransformPoint(bottom).y;
    // Solves the height formula in Update for the offset, so the first frame leaves the mesh at
    // the height it was placed.
    if (WheelMesh)
        wheelMeshOffsetY =
            WheelMesh->transform().localPosition().y - t.localPosition().y - currentPositionY / MeshScaleY();
}

void Wheel::Update() {
    const eGameState gs = Master::GameState();
    // In other states nothing here moves the meshes, so a pose from SetReplayFrame stays.
    if (gs != eGameState::PLAYING && gs != eGameState::INTRO) return;
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    Aircraft* vehicle = LandingSurface::ContactVehicle(sceneObject(), vehicle_);
    const float dt = engine::Time::deltaTime();

    if (WheelMesh) {
        Vec3 p = WheelMesh->transform().localPosition();
        // Uses the contact height stored by the previous update, as the ground is read further
        // down.
        p.y = transform().localPosition().y + currentPositionY / MeshScaleY() + wheelMeshOffsetY;
        WheelMesh->transform().SetLocalPosition(p);
    }

    engine::WheelHit hit;
    if (wc->isGrounded() && wc->GetGroundHit(hit)) {
        // Reported on every grounded frame, not just at touchdown.
        if (Atterraggio && vehicle) vehicle->Atterraggio(hit.collider.get());
        currentPositionY = transform().InverseTransformPoint(hit.point).y;
        if (WheelRMesh && vehicle) {
            const engine::Rigidbody* body = vehicle->Body();
            const float speed = body ? engine::Dot(body->velocity(), vehicle->transform().forward()) : 0.0f;
            // Forward speed over the circumference gives turns per second: 10 with a WheelRadius
            // of 0.5 is about 3.2 turns, or -1146 degrees. Rolling backwards or at 1 or below does
            // not spin the wheel.
            if (speed > 1 && WheelRadius > 0)
                WheelRMesh->transform().Rotate(
                    Vec3(dt * (speed / (2 * engine::kPi * WheelRadius)) * -360.0f, 0, 0), engine::Space::Self);
        }
    } else if (vehicle && vehicle->LandingGearState == eGearState::DOWN) {
        // The strut extends.
        currentPositionY = engine::Lerp(currentPositionY, -(wc->radius() + wc->suspensionDistance()), 5 * dt);
    }
    if (vehicle && vehicle->Stato == eAereoState::ATERRA) TerrainRough();
}

void Wheel::TerrainRough() {
    engine::WheelCollider* wc = wheelCollider.get();
    Aircraft* vehicle = LandingSurface::ContactVehicle(sceneObject(), vehicle_);
    // StallSpeed is a divisor below, so zero or less ends here.
    if (!wc || !vehicle || vehicle->StallSpeed <= 0) return;
    // Rises from 0 at rest to 1 at half the stall speed; StallSpeed 60 and Velocita 15 give 0.5.
    const float a = 1 - std::max(0.0f, (vehicle->StallSpeed - 2 * vehicle->Velocita) / vehicle->StallSpeed);
    // The random factor shrinks from 1.2 at rest to 0.2 at full a, so bumps get smaller with
    // speed.
    const float r = engine::Random::Global().Value() * ((1 - a) + 0.2f);
    const float b = 0.15f * r;
    const bool onRunway = vehicle->AircraftOver && vehicle->AircraftOver->name() == LandingSurface::OverRunway;
    // Built from initialRadius, not the current radius, so bumps never add up. Off the runway, b
    // of 0.1 and a of 0.5 add 0.15 instead of 0.1.
    const float target = onRunway ? initialRadius + b : initialRadius + b + a * b;
    // With a at 0 the blend is 0, so a standing wheel keeps its radius.
    wc->SetRadius(engine::Lerp(wc->radius(), target, 5 * a * engine::Time::deltaTime()));
}

std::unique_ptr<ObjectFrame> Wheel::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrame>();
    if (WheelMesh) f->Position = WheelMesh->transform().localPosition();
    if (WheelRMesh) f->EulerAngles = WheelRMesh->transform().eulerAngles();
    // Events are handed over, then the list is emptied, so each goes into one frame only.
    f->Events = std::move(PendingReplayEvents);
    PendingReplayEvents.clear();
    return f;
}

void Wheel::SetReplayFrame(const ObjectFrame& Frame) {
    // The position is local but the angles are world ones, matching RecordReplayFrame; change both
    // together.
    if (WheelMesh) WheelMesh->transform().SetLocalPosition(Frame.Position);
    if (WheelRMesh) WheelRMesh->transform().SetEulerAngles(Frame.EulerAngles);
}

void Wheel::InitReplay(const ObjectFrame& Frame) { SetReplayFrame(Frame); }
