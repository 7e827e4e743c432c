// The helicopters' force steps, hover autopilot, rotor spin and landing rules.
#include "vehicles/Rotorcraft.h"

#include <cmath>
#include <string>

#include "core/Level.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/LandingSurface.h"

using engine::Vec3;
namespace LS = LandingSurface;

namespace {

bool Is(const std::string& name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// The fallback covers both a missing collider and a collider object without a parent.
std::string ParentName(const engine::Collider* c, const std::string& fallback) {
    const engine::SceneObject* parent = c ? c->sceneObject().parent() : nullptr;
    return parent ? parent->name() : fallback;
}

// The vertical limit uses the absolute value, so a fast climb into a surface counts like a fast
// sink. Speeds exactly at a limit still pass.
bool TooHard(const Aircraft& a, float limit) {
    return a.Velocita > limit || std::fabs(a.Velocity.y) > a.MaxVerticalLandingSpeed;
}

// States whose update runs the force steps, and with them the step's own gravity.
bool StepSuppliesGravity(eAereoState s) {
    switch (s) {
        case eAereoState::INVOLO:
        case eAereoState::ATERRA:
        case eAereoState::ATTERRATOBASE:
        case eAereoState::ATTERRATOHANGAR:
        case eAereoState::INPONTE:
        case eAereoState::APPONTATO:
        case eAereoState::ATTERRAGGIO:
        case eAereoState::APPONTAGGIO:
        case eAereoState::DECOLLO: return true;
        // A new state lands here and gets the engine's gravity. If its update also runs the force
        // steps, it must be listed above, or the weight counts twice.
        default: return false;
    }
}

}  // namespace

// ---- Fixed step and replay ----

void Rotorcraft::SpinRotors(float dt) {
    if (Crashed()) return;
    // At the default 1200 degrees per second, a 0.02 s step turns each rotor by 24°.
    const float turn = rortorSpeed * dt;
    if (Rotor_Main_Speed) Rotor_Main_Speed->transform().Rotate(Vec3(0, turn, 0), engine::Space::Self);
    if (Rotor_Tail_Speed) Rotor_Tail_Speed->transform().Rotate(Vec3(turn, 0, 0), engine::Space::Self);
}

void Rotorcraft::FixedUpdate() {
    // In replay no physics runs here; SetReplayFrame turns the rotors instead, so they are not
    // spun twice.
    if (Master::Replay()) return;
    SpinRotors(engine::Time::deltaTime());
    if (engine::Rigidbody* body = m_Rigidbody.get()) {
        // The force steps carry the helicopter's whole weight. Where none runs, a wreck or a machine
        // afloat falls under the engine's gravity; the hover autopilot holds its height by design.
        const bool held = Stato == eAereoState::INVOLO && AutoPilot;
        body->SetUseGravity(!held && !StepSuppliesGravity(Stato));
    }
    // Reaching the sea in flight: the sea's own rule, before the generic water rules can ditch it.
    if (Master::GameState() == eGameState::PLAYING && Stato == eAereoState::INVOLO &&
        transform().position().y <= LS::SeaSurface)
        TouchSea(std::string(LS::OverOcean), nullptr);
    Aircraft::FixedUpdate();
}

void Rotorcraft::SetReplayFrame(const ObjectFrame& Frame) {
    Aircraft::SetReplayFrame(Frame);
    SpinRotors(engine::Time::deltaTime());
}

// Without an active state manager the simpler, non-simulation forces apply.
bool Rotorcraft::InSimulationMode() const {
    StateManager* s = StateManager::ActiveStateManager.get();
    return s && s->ControlMode == 2;
}

// ---- Force steps ----

void Rotorcraft::SetInputs() {
    // The base call must come first, as the brake value is overwritten after it.
    Aircraft::SetInputs();
    AirBrakes = 1;  // the rotor disc always brakes forward flight
}

// Must run before CalculateDrag, which uses both results. The coefficient makes drag at MaxSpeed
// equal 8% of MaxPower before the per-axis factors: for a MaxPower of 100000 and a MaxSpeed of 80
// it is 8000 / 6400 = 1.25, and 1.25 · 80² = 8000. A MaxSpeed of zero gives zero factors instead
// of a division by zero.
void Rotorcraft::CalculateSpeedFactors() {
    CoefficienteAerodinamica = MaxSpeed > 0 ? 0.08f * MaxPower / (MaxSpeed * MaxSpeed) : 0.0f;
    const engine::Rigidbody* body = m_Rigidbody.get();
    const Vec3 local = body ? transform().InverseTransformDirection(body->velocity()) : Vec3(0);
    hvel = std::sqrt(local.x * local.x + local.z * local.z);
    // The squared ratio keeps the speed effects weak at low speed: half of MaxSpeed gives 0.25.
    ForwardSpeedFromZeroFactor = MaxSpeed > 0 ? engine::Clamp01((hvel / MaxSpeed) * (hvel / MaxSpeed)) : 0.0f;
}

float Rotorcraft::DampingFactor(float F) { return std::max(0.0f, 1 - 2 * F); }

// Weight divided by the full lift available at this height. A weight of half that lift gives 0.5;
// an overloaded machine is capped at 1, which then no longer means it can hover.
float Rotorcraft::HoverCollective(float carried) const {
    const float power = MaxPower * ThrustAltitudeFactor();
    return power > 0 ? engine::Clamp01((EmptyWeight + FuelLeft + carried) * kGravity / power) : 0.0f;
}

// Level flight with an upright body is 90°, so it already gets a little: (90 − 86) / 15 ≈ 0.27 at
// zero throttle, and half of that at half throttle.
float Rotorcraft::DescentDragShare(float throttle, float sinkAngle) {
    if (sinkAngle <= 86) return 0;
    return (1 - throttle) * engine::Clamp01((sinkAngle - 86) / 15);
}

void Rotorcraft::CalculateDrag() {
    // The sum starts afresh here. CalculateLinearForces applies this drag and adds the weight, and
    // CaluclateAerodynamicEffect then reads the total, so the three depend on running in that
    // order.
    m_Forces = Vec3(0);
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    const float F = ForwardSpeedFromZeroFactor;
    float damping = m_OriginalDrag * DampingFactor(F);
    // The faster the body spins, the harder the spin is damped, which bounds the rates the
    // constant control torques can build up.
    body->SetAngularDrag(m_OriginalAngularDrag + 5 * engine::Magnitude(body->angularVelocity()));

    const Vec3 v = body->velocity();
    const float speed = engine::Magnitude(v);
    // At rest there is no direction to divide out, and only the hover damping remains.
    if (speed > 0) {
        const Vec3 u = transform().InverseTransformDirection(v / speed);
        const float c = CoefficienteAerodinamica;
        const float g = LandingGearState == eGearState::DOWN ? m_GearDrag : 0.0f;
        // Drag is worked out in body axes, each opposing its own part of the motion. Gear and air
        // brake act along the nose axis only.
        const Vec3 local(-u.x * c * drag.x, -u.y * c * drag.y, -u.z * (g + AirBrakes * m_AirBrakesEffect + c * drag.z));
        m_Forces += transform().TransformDirection(local) * (speed * speed);
        const float theta = engine::Angle(v, transform().up());
        // With aaa at 40000, a speed of 40 adds at most 1600 / 40000 = 0.04 to the damping.
        damping += speed * speed / aaa * DescentDragShare(ThrottleInput, theta);
    }
    body->SetDrag(damping);
}

void Rotorcraft::CalculateLinearForces() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    body->AddForce(m_Forces, engine::ForceMode::Force);
    const bool sim = InSimulationMode();
    const Vec3 origin = transform().position();
    const Vec3 up = transform().up();
    const Vec3 weight(0, -kGravity, 0);
    // In simulation the weight hangs below the rotor head: a banked helicopter rights itself.
    if (sim)
        body->AddForceAtPosition(weight, origin - kSimGravityArm * up, engine::ForceMode::Acceleration);
    else
        body->AddForce(weight, engine::ForceMode::Acceleration);
    // The weight was applied as an acceleration, so it is multiplied by the mass to join the drag
    // as a force. Lift is applied to the body but stays out of this sum.
    m_Forces += weight * body->mass();
    const Vec3 lift = up * EnginePower;
    if (sim)
        body->AddForceAtPosition(lift, origin, engine::ForceMode::Force);
    else
        body->AddForce(lift, engine::ForceMode::Force);
}

void Rotorcraft::CaluclateAerodynamicEffect() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    Vec3 v = body->velocity();
    const float speed = engine::Magnitude(v);
    if (speed <= 0) return;
    const float dt = engine::Time::deltaTime();
    const float F = ForwardSpeedFromZeroFactor;
    // The blend per step grows with F: 0.025 at half of MaxSpeed and 0.1 at full. At a hover it is
    // zero, so the machine can drift sideways or backwards.
    const float k = engine::Clamp01(std::min(F / 10, 0.1f));
    const Vec3 nose = forw ? forw->transform().forward() : transform().forward();
    // The target keeps the present speed but points it along the nose, plus one step of the summed
    // drag and weight.
    const Vec3 target = nose * speed + m_Forces / body->mass() * dt;
    v += (target - v) * k;
    body->SetVelocity(v);

    // The bank turns the heading about the world's vertical, in degrees per step. With an amount
    // of 0.5, a step of 0.02 and F = 0.25 that is 0.5 · 20 · 0.02 · 0.75 = 0.15°. The effect fades
    // with speed but keeps at least a tenth.
    const float turn = m_BankedTurnAmount * 20 * dt * std::max(0.1f, 1 - F);
    transform().SetRotation(engine::AngleAxis(turn, engine::Vec3s::up) * transform().rotation());
    if (F > 0) {
        // The nose in turn swings toward the bent flight path, more strongly the faster the
        // machine flies.
        const engine::Quat into = engine::LookRotation(v, transform().up());
        transform().SetRotation(engine::Slerp(transform().rotation(), into, m_AerodynamicEffect * dt * F));
    }
}

void Rotorcraft::CalculateTorque() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    Vec3 W(0);
    if (Stato == eAereoState::INVOLO) {
        // The scene weather's turbulence, once the weather drives it.
        const float turbolenceX = 0, turbolenceY = 0;
        W = turbolenceY * m_PitchEffect * transform().right() + turbolenceX * m_RollEffect * transform().forward();
    }
    // Pedal and bank share one clamped range: a yaw input of 0.8 with a 30° bank gives 0.8 + 0.25,
    // held at 1. The banked-turn term is added outside the clamp.
    const float Y = engine::Clamp(YawInput + 0.5f * std::sin(RollAngle), -1.0f, 1.0f) * m_YawEffect +
                    0.1f * m_BankedTurnAmount * m_BankedTurnEffect;
    const Vec3 T = 80.0f * (PitchInput * m_PitchEffect * transform().right() + Y * transform().up() -
                            RollInput * m_RollEffect * transform().forward()) +
                   50.0f * W;
    body->AddTorque(T, engine::ForceMode::Force);
}

// ---- Hover autopilot ----

void Rotorcraft::SetAutoPilot(bool Enabled) {
    // Switching off works in any state, switching on only in flight.
    if (!Enabled) {
        AutoPilot = false;
        return;
    }
    if (Stato != eAereoState::INVOLO) return;
    AutoPilot = true;
    m_HeadingAutoPilot = transform().eulerAngles().y;
    m_AltitudeAutoPilot = transform().position().y;
    const engine::Rigidbody* body = m_Rigidbody.get();
    const Vec3 v = body ? body->velocity() : Vec3(0);
    // The vertical part is dropped, so the held velocity neither climbs nor sinks.
    velAuto = Vec3(v.x, 0, v.z);
}

void Rotorcraft::UpdateAutoPilot() {
    if (engine::Rigidbody* body = m_Rigidbody.get()) {
        // Velocity is overwritten on each call, so drift and spin cannot build up between calls.
        body->SetVelocity(velAuto);
        body->SetAngularVelocity(Vec3(0));
    }
    Vec3 e = transform().eulerAngles();
    // Removes a fraction dt of the remaining bank: 10° becomes 9.8° after a 0.02 s step. Pitch and
    // heading stay as they are.
    e.z = engine::LerpAngle(e.z, 0, engine::Time::deltaTime());
    transform().SetEulerAngles(e);
}

// ---- Landing rules ----

void Rotorcraft::TouchSea(const std::string&, engine::Collider*) { CollisioneTerra(); }

void Rotorcraft::LandAnywhere(const std::string& name, engine::Collider* c) {
    // A rooftop, a field, a ship's unnamed deck: a landing place when slow enough.
    if (TooHard(*this, MaxLandingSpeed)) return Velocita > 30 ? Collisione(name) : CollisioneTerra();
    AtterratoIn = ParentName(c, "");
    Stato = eAereoState::ATTERRAGGIO;
}

void Rotorcraft::UpdateAppontaggio() {
    // Retractable gear that is not fully down turns the deck landing into a crash, before any
    // state changes.
    if (HasRetractableGear && LandingGearState != eGearState::DOWN) {
        Collisione("");
        return;
    }
    PlaySkid(false);
    Stallo = false;
    wheelTouchesTimeLeft = 0.3f;
    Stato = eAereoState::INPONTE;
    // Atterraggio has already attached the machine to the deck's parent, so from here its velocity
    // is kept relative to the carrier.
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetVelocity(body->velocity() - CarrierVelocity());
    if (Level* level = Level::ActiveLevel.get()) {
        level->LandingSpeed = Velocita;
        level->LandingVerticalSpeed = std::fabs(Velocity.y);
    }
    lastOnCarrierLocalPos = transform().localPosition();
}

// In flight, the surface's name selects the speed limit and the landing state. After touchdown,
// the same reports move the machine between rolling, parked and crashed. Pad passes on stays as
// well as entries, so these branches run repeatedly during one contact.
void Rotorcraft::Atterraggio(engine::Collider* collider) {
    if (collider && LS::NeverContact(*collider)) return;
    // The zone over the water only decides a touchdown; afloat or on a deck it is no obstacle.
    if (collider && collider->name() == LS::OverOcean && Stato != eAereoState::INVOLO) return;
    // The surface recorded as being underneath wins over the one that was touched.
    engine::Collider* c = AircraftOver ? AircraftOver.get() : collider;
    const std::string name = c ? c->name() : std::string();

    if (Stato == eAereoState::INVOLO) {
        if (Is(name, {LS::Ponte, LS::OverPonte})) {
            if (TooHard(*this, MaxCarrierLandingSpeed)) return Collisione(name);
            // Attached to the deck's parent so that the machine moves along with the ship.
            if (engine::SceneObject* deck = c->sceneObject().parent()) transform().SetParent(&deck->transform(), true);
            Stato = eAereoState::APPONTAGGIO;
        } else if (Is(name, {LS::OverRunway, LS::Street})) {
            if (TooHard(*this, MaxLandingSpeed)) return Collisione(name);
            AtterratoIn = ParentName(c, "");
            Stato = eAereoState::ATTERRAGGIO;
        } else if (Is(name, {LS::StreetTaxi, LS::OverStreet, LS::OverStradaExt, LS::OverStradaHangar})) {
            // Taxiways and roads allow only taxi speed, and their own name stands in when they
            // have no parent.
            if (TooHard(*this, MaxTaxiSpeed)) return CollisioneTerra();
            AtterratoIn = ParentName(c, name);
            Stato = eAereoState::ATTERRAGGIO;
        } else if (Is(name, {LS::Ocean, LS::OverOcean})) {
            TouchSea(name, c);
        } else {
            LandAnywhere(name, c);
        }
        return;
    }

    const bool onGround = Stato == eAereoState::APPONTAGGIO || Stato == eAereoState::ATERRA ||
                          Stato == eAereoState::INPONTE || Stato == eAereoState::ATTERRATOBASE ||
                          Stato == eAereoState::ATTERRATOHANGAR || Stato == eAereoState::APPONTATO;
    // Still in the landing state, or in another state not listed: touches are only counted, and
    // the listed zones do not count.
    if (!onGround) {
        if (!Is(name, {LS::OverRunway, LS::OverStreet, LS::OverStradaExt, LS::OverStradaHangar, LS::OverPonte}))
            ++wheelTouches;
        return;
    }
    ++wheelTouches;
    // Speed and taxi limit come from the level's active aircraft, and from this one only when
    // there is none.
    const Aircraft* active = Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.get() : nullptr;
    const float speed = active ? active->Velocita : Velocita;
    const float taxi = active ? active->MaxTaxiSpeed : MaxTaxiSpeed;
    if (Is(name, {LS::Ponte, LS::OverPonte, LS::Street})) return;
    if (name == LS::OverRunway) {
        // Below 2 counts as stopped, which reloads and parks the machine. Rolling faster has no
        // taxi limit on the runway.
        if (speed < 2) {
            Reload();
            Stato = eAereoState::ATTERRATOBASE;
        } else {
            Stato = eAereoState::ATERRA;
        }
        return;
    }
    if (name == LS::OverStreet) {
        // Stopping here parks the machine without a reload, unlike the runway and hangar branches.
        if (speed < 2)
            Stato = eAereoState::ATTERRATOBASE;
        else if (speed > taxi)
            CollisioneTerra();
        else
            Stato = eAereoState::ATERRA;
        return;
    }
    if (Is(name, {LS::StradaHangar, LS::OverStradaHangar})) {
        if (speed < 2) {
            Reload();
            Stato = eAereoState::ATTERRATOHANGAR;
        } else if (speed > taxi) {
            CollisioneTerra();
        } else {
            Stato = eAereoState::ATERRA;
        }
        return;
    }
    // The deck states are left alone, so touching an unnamed part of the ship does not turn a deck
    // landing into a ground one.
    if (speed > taxi)
        CollisioneTerra();
    else if (Stato != eAereoState::APPONTAGGIO && Stato != eAereoState::INPONTE && Stato != eAereoState::APPONTATO)
        Stato = eAereoState::ATERRA;
}
