// The scripted aircraft's flight model, one stage at a time.
#include "missions/ScriptPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

// Flies the aircraft by summing its own forces and blending them into the body's velocity. A step
// works out the angles and speed factors, then builds m_Forces: CalculateDrag starts it afresh,
// CalculateLinearForces adds thrust, lift and weight, and CaluclateAerodynamicEffect uses the sum,
// so these stages cannot change places. MeasureSpeed runs last, so the other stages see the
// Velocita of the step before. Play resets the motion and enables the component; Stop and
// OnDisable make the body kinematic.
void ScriptPilot::Awake() {
    m_Rigidbody.Reset(sceneObject().GetComponent<Rigidbody>());
    PlaceCentreOfMass();
    // Chosen so that nose-on drag equals full thrust at MaxSpeed: 196000 / 600² is about 0.544,
    // and 0.544 × 600² gives back 196000 N when drag.z is 1.
    CoefficienteAerodinamica = MaxPower / (MaxSpeed * MaxSpeed);
    startPosition = transform().localPosition();
    startEulerAngles = transform().localEulerAngles();
}

void ScriptPilot::PlaceCentreOfMass() {
    Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    if (SceneObject* centre = sceneObject().FindInDescendants("centerofmass")) body->SetCenterOfMass(centre->transform().localPosition());
}

void ScriptPilot::Play() {
    transform().SetLocalPosition(startPosition);
    transform().SetLocalEulerAngles(startEulerAngles);
    if (ParticleSystem* smoke = m_Smoke.get()) {
        smoke->Clear();
        smoke->Play();
    }
    Rigidbody* body = m_Rigidbody.get();
    if (body) {
        body->SetKinematic(false);
        body->Sleep();
        body->WakeUp();
    }
    // Zero makes MeasureSpeed skip one step. Otherwise the jump back to the start pose would be
    // read as a huge speed; Velocita keeps StartSpeed meanwhile.
    lastPosition = Vec3(0);
    RollInput = PitchInput = YawInput = 0;
    ThrottleInput = StartPotenza;
    PlaceCentreOfMass();
    if (body) body->SetVelocity(transform().forward() * StartSpeed);
    Velocita = StartSpeed;
    SetEnabled(true);
}

void ScriptPilot::Stop() {
    SetEnabled(false);
    OnDisable();  // already disabled: freeze anyway
}

void ScriptPilot::OnDisable() {
    if (ParticleSystem* smoke = m_Smoke.get())
        for (ParticleSystem* p : smoke->sceneObject().GetComponentsInChildren<ParticleSystem>(true)) p->Pause();
    if (Rigidbody* body = m_Rigidbody.get()) body->SetKinematic(true);
}

void ScriptPilot::FixedUpdate() {
    if (!m_Rigidbody) return;
    CalculateRollAndPitchAngles();
    CalculateSpeedFactors();
    ControlThrottle();
    CalculateDrag();
    CalculateLinearForces();
    CaluclateAerodynamicEffect();
    CalculateTorque();
    MeasureSpeed();
}

// FixedUpdate does not call this, so inputs set from elsewhere hold between steps. Roll and pitch
// are overwritten from the axes; yaw and throttle are just clamped.
void ScriptPilot::SetInputs() {
    RollInput = Input::GetAxis("Horizontal");
    PitchInput = Input::GetAxis("Vertical");
    RollInput = Clamp(RollInput, -1, 1);
    PitchInput = Clamp(PitchInput, -1, 1);
    YawInput = Clamp(YawInput, -1, 1);
    ThrottleInput = Clamp(ThrottleInput, -1, 1);
}

void ScriptPilot::CalculateRollAndPitchAngles() {
    // The level heading is seen from the aircraft's own axes, so the signs are reversed for pitch:
    // nose up 30° gives about -0.52 rad.
    Vec3 flat = transform().forward();
    flat.y = 0;
    flat = Normalize(flat);
    const Vec3 local = transform().InverseTransformDirection(flat);
    PitchAngle = std::atan2(local.y, local.z);
    const Vec3 side = transform().InverseTransformDirection(Cross(Vec3s::up, flat));
    RollAngle = std::atan2(side.y, side.x);
}

void ScriptPilot::CalculateSpeedFactors() {
    const float V = Velocita, S = StallSpeed;
    // Zero below stall, then a cube that reaches 1 at 1.8 × stall. With a stall of 80, 108 m/s
    // gives 0.5³ = 0.125 and 144 m/s gives 1.
    ForwardSpeedFromStallFactor = V < S ? 0 : Clamp(std::pow((V - 0.9f * S) / (0.9f * S), 3.0f), 0.002f, 1.0f);
    const float r = V / (1.5f * S);
    // Grows with the square of speed up to 1 at 1.5 × stall: 60 m/s gives 0.25, 120 m/s gives 1.
    ForwardSpeedFromZeroFactor = 10 * Clamp(0.1f * r * r, 0.0f, 0.1f);
    SpeedFromZeroFactor = Clamp01(Magnitude(m_Rigidbody->velocity()) / S);
}

float ScriptPilot::PowerFactor(float h) const {
    return h < AltTang ? 0.8f + 0.2f * h / AltTang : 1 - (h - AltTang) / 6000;
}

void ScriptPilot::ControlThrottle() { EnginePower = ThrottleInput * MaxPower * PowerFactor(transform().position().y); }

float ScriptPilot::LinearDrag(float V) const {
    const float S = StallSpeed;
    return m_OriginalDrag * Clamp01((1.3f * S - V) / (1.3f * S));
}

void ScriptPilot::CalculateDrag() {
    Rigidbody& body = *m_Rigidbody;
    m_Forces = Vec3(0);
    body.SetDrag(LinearDrag(Velocita));
    body.SetAngularDrag(std::max(m_OriginalAngularDrag, m_DragIncreaseFactor * Velocita) + Magnitude(body.angularVelocity()));
    const Vec3 v = body.velocity();
    const float speed = Magnitude(v);
    const Vec3 u = transform().InverseTransformDirection(Normalize(v));
    const float C = CoefficienteAerodinamica;
    // Gear, brakes and ground contact are not scaled by C, so they weigh heavily: a lowered gear
    // adds 3 to a clean 0.544.
    const float extra = (LandingGearState == eGearState::DOWN ? m_GearDrag : 0) + AirBrakes * m_AirBrakesEffect +
                        (Stato != eAereoState::INVOLO ? m_GroundDragFactor : 0) + drag.z * C;
    const Vec3 local(-u.x * drag.x * C, -u.y * drag.y * C, -u.z * extra);
    m_Forces = transform().TransformDirection(local) * (speed * speed);
    if (speed > 10) m_Forces -= Normalize(v) * (kAirFriction / speed);
}

void ScriptPilot::CalculateLinearForces() {
    Rigidbody& body = *m_Rigidbody;
    m_Forces += transform().forward() * EnginePower;
    const Vec3 liftDirection = Normalize(Cross(body.velocity(), transform().right()));
    const float S = StallSpeed;
    // Full lift just cancels weight, from 1.4 × stall up. At half that speed, 56 m/s for a stall
    // of 80, an eighth of it is left and the aircraft sinks.
    const float lift = Velocita < 1.4f * S ? kGravity * std::pow(Velocita / (1.4f * S), 3.0f) : kGravity;
    m_Forces += liftDirection * lift * body.mass();
    // Above 1.8 × stall the forces go into the velocity below instead.
    if (ForwardSpeedFromStallFactor < 1) body.AddForce(m_Forces);
    // Weight joins after AddForce, so it is not part of the force handed to the body, but it does
    // count in the velocity that CaluclateAerodynamicEffect works out.
    m_Forces += -Vec3s::up * kGravity * body.mass();
}

void ScriptPilot::CaluclateAerodynamicEffect() {
    Rigidbody& body = *m_Rigidbody;
    Vec3 v = body.velocity();
    if (Magnitude(v) <= 0) return;
    const float dt = Time::fixedDeltaTime();
    const float t = Clamp01(ForwardSpeedFromStallFactor);
    // At t = 1 the velocity swings fully onto the nose and takes this step's acceleration; at t =
    // 0, below stall, it stays as the physics left it.
    v += (transform().forward() * Magnitude(v) + m_Forces / body.mass() * dt - v) * t;
    body.SetVelocity(v);
    const float V = Velocita;
    if (V > 0.5f * StallSpeed) {
        const float bank = transform().eulerAngles().z * kDeg2Rad;
        const float s = std::sin(2 * bank);
        if (s != 0) {
            // Turn rate is V / radius = g × sin(2 × bank) / V: at 200 m/s and 30° of bank the
            // radius is about 4700 m and the turn 2.4° a second. Wings level gives s = 0, which
            // the test above keeps out of the division.
            const float radius = V * V / s / kGravity;
            transform().SetRotation(AngleAxis(-dt * V / radius * kRad2Deg, Vec3s::up) * transform().rotation());
        }
    }
    const Quat along = LookRotation(Normalize(body.velocity()), transform().up());
    transform().SetRotation(Slerp(transform().rotation(), along, SpeedFromZeroFactor * m_AerodynamicEffect * dt));
}

void ScriptPilot::CalculateTorque() {
    Rigidbody& body = *m_Rigidbody;
    Vec3 T(0);
    if (Turbolence && TW_WeatherSet::instance && Stato == eAereoState::INVOLO) {
        const float w = TW_WeatherSet::TurbulenceY();
        T = w * m_PitchEffect * transform().right() + w * m_RollEffect * transform().forward();
    }
    const float V = Velocita;
    const Vec3 torque = 100.0f * T + YawInput * m_YawEffect * transform().up() * V +
                        (PitchInput * m_PitchEffect * transform().right() - RollInput * m_RollEffect * transform().forward()) *
                            V * ForwardSpeedFromZeroFactor;
    body.AddTorque(torque);
}

void ScriptPilot::MeasureSpeed() {
    const Vec3 p = transform().position();
    // Taken from the distance covered, and just its part along the nose, so a sideways slide adds
    // nothing. The sign is dropped.
    if (lastPosition != Vec3(0)) Velocita = std::abs(Dot((p - lastPosition) / Time::fixedDeltaTime(), transform().forward()));
    lastPosition = p;
}
