// The jet's force steps of Aircraft: control inputs, bank and pitch, levelling, speed factors,
// thrust, drag, lift, the turn into the airflow, torques, stall warning, wind drift and autopilot.
#include <cmath>

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "world/TW_WeatherSet.h"

using engine::Vec3;

namespace {

constexpr float kSlowRetardForce = 1700;  // N·m/s: the push against slow flight, over the speed

float SignedCurve(const ControlCurve& curve, float v) {
    return engine::Sign(v) * curve.Evaluate(engine::Clamp01(std::fabs(v)));
}

}  // namespace

// ---- Inputs ----

void Aircraft::SetInputs() {
    if (Master::GameState() == eGameState::INTRO) return;
    // Disabled controls keep the last roll, pitch and yaw inputs. The throttle and air brake below
    // are still taken over.
    if (!ControlsDisabled) {
        InputManager* hub = InputManager::ActiveInputManager.get();
        const float V = Velocita;
        if (AutoPilot) {
            const Vec3 p = transform().position();
            const float h = m_HeadingAutoPilot * engine::kDeg2Rad;
            // The aim point lies 10000 units ahead on the held heading, at the held altitude.
            // Heading 90 puts it along +x. The distance keeps corrections gentle: 100 units too
            // low asks for only about 0.6 degrees of climb.
            const Vec3 target(p.x + 10000 * std::sin(h), m_AltitudeAutoPilot, p.z + 10000 * std::cos(h));
            const Vec3 local = transform().InverseTransformPoint(target);
            const float yawAngle = std::atan2(local.x, local.z);
            const float maxClimb = m_MaxClimbAngle * engine::kDeg2Rad;
            const float maxRoll = m_MaxRollAngle * engine::kDeg2Rad;
            // The minus sign matches PitchAngle, which is negative with the nose up, so a target
            // above the nose gives a negative angle. The clamps limit how steeply the autopilot
            // climbs, dives or banks.
            const float pitchAngle = engine::Clamp(-std::atan2(local.y, local.z), -maxClimb, maxClimb);
            const float bank = engine::Clamp(yawAngle, -maxRoll, maxRoll);
            // Corrections grow with speed: at V 200 and m_SpeedEffect 0.01 they are tripled. The
            // clamps at the end of SetInputs still hold them within -1 and 1.
            const float k = 1 + V * m_SpeedEffect;
            RollInput = -(RollAngle - bank) * m_RollSensitivity * k;
            PitchInput = (pitchAngle - PitchAngle) * m_PitchSensitivity * k;
            YawInput = yawAngle * k;
        } else {
            if (Master::InputKeyboard()) {
                AsseH = engine::Input::GetAxis("Horizontal");
                AsseV = engine::Input::GetAxis("Vertical");
            } else {
                IphoneAccFiltered = hub ? hub->PitchYaw : Vec3(0);
                const float s = Master::Sensitivity();
                // Degrees of sideways tilt for full roll: 90 at sensitivity 0, 50 at 1. At 0.5 it
                // is 70, so z = 35 gives AsseH -0.5 and a pitch share of 0.5; x = 30 then gives
                // AsseV 30 * 0.5 / 60 = 0.25.
                const float d = 90 - 40 * s;
                const float x = IphoneAccFiltered.x, z = IphoneAccFiltered.z;
                // A sideways tilt weakens the pitch command; past the full tilt it gives none at
                // all rather than a reversed one.
                const float pitchShare = std::max(0.0f, 1 - std::fabs(z / d));
                AsseV = x * pitchShare / (90 - 60 * s);
                AsseH = -z / d;
            }
            const float rudder = hub ? hub->Rudder : 0.0f;
            RollInput = SignedCurve(ControlResponseCurve, AsseH);
            PitchInput = SignedCurve(ControlResponseCurve, AsseV);
            YawInput = SignedCurve(ControlResponseCurve, rudder);
        }
        SetTail();
    }
    ThrottleInput = Potenza;
    AirBrakes = AirBrake;
    RollInput = engine::Clamp(RollInput, -1.0f, 1.0f);
    PitchInput = engine::Clamp(PitchInput, -1.0f, 1.0f);
    YawInput = engine::Clamp(YawInput, -1.0f, 1.0f);
    ThrottleInput = engine::Clamp(ThrottleInput, -1.0f, 1.0f);
}

// Measures attitude by taking the level forward and side directions into the vehicle's own axes.
// Nose up 10 degrees, level forward lies below the nose and PitchAngle is about -0.17 radians;
// with the right wing down RollAngle is positive.
void Aircraft::CalculateRollAndPitchAngles() {
    // Cleared before the early return, so a vertical attitude reports no banked turn although the
    // old angles are kept.
    m_BankedTurnAmount = 0;
    Vec3 flat = transform().forward();
    flat.y = 0;
    flat = engine::Normalize(flat);
    if (flat == engine::Vec3s::zero) return;  // straight up or down: the angles stay
    const Vec3 localFlat = transform().InverseTransformDirection(flat);
    PitchAngle = std::atan2(localFlat.y, localFlat.z);
    const Vec3 side = engine::Cross(engine::Vec3s::up, flat);
    const Vec3 localSide = transform().InverseTransformDirection(side);
    RollAngle = std::atan2(localSide.y, localSide.x);
    m_BankedTurnAmount = std::sin(RollAngle);
}

// Acts per axis, only while that input is inside the 0.05 dead zone, so a deliberate command wins.
// It needs the angles from CalculateRollAndPitchAngles and inputs already set by SetInputs.
void Aircraft::AutoLevel() {
    if (std::fabs(RollInput) < 0.05f) RollInput = -RollAngle * m_AutoRollLevel;
    if (std::fabs(PitchInput) < 0.05f) PitchInput = -PitchAngle * m_AutoPitchLevel;
}

void Aircraft::CalculateSpeedFactors() {
    const double V = Velocita, Vs = StallSpeed;
    if (V < Vs) {
        ForwardSpeedFromStallFactor = 0;
    } else {
        const double t = (V - 0.9 * Vs) / (0.9 * Vs);
        // Cubic rise from the stall speed to full at 1.8 times it. At 1.35 times, t is 0.5 and the
        // factor 0.125. Right at the stall speed the cube is about 0.0014, so the floor of 0.002
        // applies.
        ForwardSpeedFromStallFactor = static_cast<float>(std::clamp(t * t * t, 0.002, 1.0));
    }
    const double r = V / (1.5 * Vs);
    // Works out as r squared, capped at 1: at 0.75 times the stall speed r is 0.5 and the factor
    // 0.25, and from 1.5 times the stall speed it is 1.
    ForwardSpeedFromZeroFactor = static_cast<float>(10 * std::clamp(0.1 * r * r, 0.0, 0.1));
    const float speed = m_Rigidbody ? engine::Magnitude(m_Rigidbody->velocity()) : 0.0f;
    // Uses the body's full speed, not Velocita, and rises in a straight line to 1 at the stall
    // speed.
    SpeedFromZeroFactor = engine::Clamp(speed / StallSpeed, 0.0f, 1.0f);
}

// Thrust is best at AltTang, where both branches give 1. With AltTang 3000 the factor is 0.9 at
// 1500 and 0.5 at 6000.
float Aircraft::ThrustAltitudeFactor() const {
    if (Altitude < AltTang) return 0.8f + 0.2f * Altitude / AltTang;
    return 1 - (Altitude - AltTang) / 6000;
}

void Aircraft::ControlThrottle() { EnginePower = ThrottleInput * MaxPower * ThrustAltitudeFactor(); }

// ---- Linear forces ----

void Aircraft::CalculateDrag() { ApplyDrag(0); }

// Starts the step's force sum by clearing m_Forces, so it has to run before CalculateLinearForces,
// which adds thrust and lift and applies the total. extraNoseDrag counts only along the nose axis.
void Aircraft::ApplyDrag(float extraNoseDrag) {
    m_Forces = Vec3(0);
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    const float V = Velocita, Vs = StallSpeed;
    // The engine's own damping is full at standstill, half at 0.65 times the stall speed and gone
    // from 1.3 times; above that only the computed drag slows the vehicle.
    body->SetDrag(m_OriginalDrag * engine::Clamp01((1.3f * Vs - V) / (1.3f * Vs)));
    // The current turn rate is added, so a fast spin damps itself harder than a slow turn.
    body->SetAngularDrag(std::max(m_OriginalAngularDrag, m_DragIncreaseFactor * V) + engine::Magnitude(body->angularVelocity()));

    const Vec3 v = body->velocity();
    const float speed = engine::Magnitude(v);
    const Vec3 dir = transform().InverseTransformDirection(engine::Normalize(v));
    const float c = CoefficienteAerodinamica;
    // Gear, air brakes and deck or ground contact add to the nose-axis drag. Only the basic drag.z
    // share is scaled by CoefficienteAerodinamica.
    const float e = (LandingGearState == eGearState::DOWN ? m_GearDrag : 0.0f) + AirBrakes * m_AirBrakesEffect +
                    (Stato != eAereoState::INVOLO ? m_GroundDragFactor : 0.0f) + drag.z * c + extraNoseDrag;
    const Vec3 local(-dir.x * drag.x * c, -dir.y * drag.y * c, -dir.z * e);
    // dir is a unit vector, so the speed enters only here, squared: twice the speed gives four
    // times the drag.
    m_Forces += transform().TransformDirection(local) * (speed * speed);
    // Slow flight is held back; the push fades out from 1.8 times the stall speed.
    if (speed > 10) m_Forces -= engine::Normalize(v) * (kSlowRetardForce / speed) * (1 - ForwardSpeedFromStallFactor);
}

void Aircraft::CalculateLinearForces() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    m_Forces += transform().forward() * EnginePower;
    // Perpendicular to both the flight path and the wings, so banking tilts the lift sideways.
    const Vec3 liftDir = engine::Normalize(engine::Cross(body->velocity(), transform().right()));
    const float V = Velocita, ref = 1.4f * StallSpeed;
    // Lift acceleration grows with the cube of the speed up to kGravity at 1.4 times the stall
    // speed; at half that reference it is one eighth. The mass factor below makes it independent
    // of weight.
    const float a = V < ref ? kGravity * (V / ref) * (V / ref) * (V / ref) : kGravity;
    m_Forces += liftDir * a * body->mass();
    body->AddForce(m_Forces, engine::ForceMode::Force);
}

void Aircraft::CaluclateAerodynamicEffect() { TurnIntoAirflow(SpeedFromZeroFactor); }

// Bends the velocity toward the nose, turns a banked vehicle, then swings the nose toward the
// velocity. It reads the m_Forces summed earlier in the step, and gives up at zero speed, where
// there is no direction to look along.
void Aircraft::TurnIntoAirflow(float slerpFactor) {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    Vec3 v = body->velocity();
    const float speed = engine::Magnitude(v);
    if (speed <= 0) return;
    const float dt = engine::Time::deltaTime();
    // Above the stall speed the flight path follows the nose.
    const float k = engine::Clamp01(ForwardSpeedFromStallFactor);
    // With k at 1 the velocity becomes the nose direction at the same speed plus the gain from
    // m_Forces; with k at 0 it is unchanged.
    v += k * (transform().forward() * speed + m_Forces / body->mass() * dt - v);
    body->SetVelocity(v);

    const float V = Velocita;
    if (V > 0.5f * StallSpeed) {
        // A banked aircraft turns by itself; at zero bank the radius is infinite and the turn 0.
        const float bank = transform().eulerAngles().z * engine::kDeg2Rad;
        // Turn radius from speed and bank. At V 100, 30 degrees of bank and kGravity 9.81, R is
        // about 1177 and the turn about 4.9 degrees a second. The later minus sign is needed
        // because a positive euler z lifts the right wing, which means a left turn.
        const float R = V * V / std::sin(2 * bank) / kGravity;
        const float turn = (V / R) * dt * -engine::kRad2Deg;
        if (std::isfinite(turn))
            transform().SetRotation(engine::AngleAxis(turn, engine::Vec3s::up) * transform().rotation());
    }
    const engine::Quat into = engine::LookRotation(body->velocity(), transform().up());
    transform().SetRotation(engine::Slerp(transform().rotation(), into, slerpFactor * m_AerodynamicEffect * dt));
}

void Aircraft::CalculateTorque() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    Vec3 turbulence(0);
    if (Stato == eAereoState::INVOLO) {
        // The scene weather's turbulence shakes the vehicle in flight.
        const float turbolenceX = TW_WeatherSet::TurbulenceX(), turbolenceY = TW_WeatherSet::TurbulenceY();
        // The Y value shakes the pitch axis and the X value the roll axis.
        turbulence = turbolenceY * m_PitchEffect * transform().right() + turbolenceX * m_RollEffect * transform().forward();
    }
    const float V = Velocita;
    // Yaw grows with V alone, while pitch and roll also take ForwardSpeedFromZeroFactor and so
    // fade faster when slow: at 0.75 times the stall speed they keep a quarter of it. At V 0 only
    // turbulence is left.
    const Vec3 torque = 400.0f * turbulence + YawInput * m_YawEffect * transform().up() * V +
                        (PitchInput * m_PitchEffect * transform().right() - RollInput * m_RollEffect * transform().forward()) *
                            V * ForwardSpeedFromZeroFactor;
    body->AddTorque(torque, engine::ForceMode::Force);
}

// ---- Stall warning and wind ----

void Aircraft::CheckStall() {
    const float V = Velocita, Vs = StallSpeed;
    engine::AudioSource* alarm = aircraftAudio ? aircraftAudio->AlarmSoundSource.get() : nullptr;
    // Set and clear speeds differ, so the warning does not flicker around the limit. With a stall
    // speed of 60 it comes on under 60 and goes off above 63.
    if (!Stallo) {
        if (V < Vs && Altitude > 20 && engine::Time::timeSinceLevelLoad() > 4) {
            Stallo = true;
            if (alarm && !alarm->isPlaying()) alarm->Play();
        } else if (V < 20) {
            Stallo = true;  // on or near the ground: the flag without the alarm
        }
    } else if (V > 1.05f * Vs) {
        Stallo = false;
        if (alarm) alarm->Stop();
    }
}

void Aircraft::CalculateWindDerive() {
    const float dt = engine::Time::deltaTime();
    const float h = engine::Clamp01(Altitude / 50);
    // A tenth of the wind acts at altitude 0 and all of it from 50 up; at 25 the share is 0.55.
    windTo = wind * (0.1f + 0.9f * h);
    // Closes about dt of the gap each step, so gusts build up over roughly a second. The clamp
    // stops a step longer than a second from overshooting.
    windCurrent += (windTo - windCurrent) * engine::Clamp01(dt);
    // Shifts the position directly; the body's velocity does not contain this drift.
    transform().Translate(windCurrent * dt, engine::Space::World);
}

// ---- Autopilot ----

void Aircraft::SetAutoPilot(bool Enabled) {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (Enabled) {
        // A request outside free flight, in a stall or with Vertical not zero is ignored without
        // notice, so callers have to read AutoPilot to know whether it took.
        if (Stato != eAereoState::INVOLO || Stallo || Vertical != 0) return;
        if (body) {
            // Saved only when it takes over: a second switch-on would save its own "off".
            if (!AutoPilot) useGravity = body->useGravity();
            body->SetUseGravity(false);
        }
        AutoPilot = true;
        // The heading and altitude of this moment become what SetInputs steers to. Switching on
        // again takes them anew.
        m_HeadingAutoPilot = transform().eulerAngles().y;
        m_AltitudeAutoPilot = transform().position().y;
    } else {
        // Restored only if the autopilot was on; otherwise useGravity may hold nothing saved for
        // this switch-off.
        if (AutoPilot && body) body->SetUseGravity(useGravity);
        AutoPilot = false;
    }
}

void Aircraft::UpdateAutoPilot() {
    const float dt = engine::Time::deltaTime();
    Vec3 e = transform().eulerAngles();
    // LerpAngle goes the short way round, so a pitch of 350 degrees eases up to 360 instead of
    // back through 180. Pitch and roll each lose about dt of their remaining angle a step, before
    // UpdateVolo runs the flight.
    e.x = engine::LerpAngle(e.x, 0, dt);
    e.z = engine::LerpAngle(e.z, 0, dt);
    transform().SetEulerAngles(e);
    UpdateVolo();
    const float V = Velocita;
    // Too slow to hold: hand the vehicle back, and close the map that switched it on.
    if (V > 20 && V < StallSpeed && Altitude > 20) {
        SetAutoPilot(false);
        CloseInLevelMap();
    }
}

// Does nothing without a menu or when the active page is not the in-game one.
void Aircraft::CloseInLevelMap() {
    MenuMaster* pages = MenuMaster::instance.get();
    auto* page = pages ? dynamic_cast<MenuViewInGame*>(pages->ActiveMenuView.get()) : nullptr;
    if (!page) return;
    // The map's switch is a toggle: with the map already shut (the autopilot was a cinematic's)
    // it would open the map over a stalling aircraft instead.
    Level* level = Level::ActiveLevel.get();
    if (level && level->MapMode) page->Map();
}
