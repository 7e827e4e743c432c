// The vectored-thrust jet's nozzle drive and the force steps that change with the nozzle angle.
#include "vehicles/Aircraft_HAR.h"

#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/ObjectFrameAircraft.h"
#include "world/TW_WeatherSet.h"

using engine::Vec3;

namespace {

float SinDeg(float degrees) { return std::sin(degrees * engine::kDeg2Rad); }

void SetPitch(AircraftBase::GoRef& go, float degrees) {
    if (go) go->transform().SetLocalEulerAngles(Vec3(degrees, 0, 0));
}

}  // namespace

// ---- Nozzles ----

bool Aircraft_HAR::DriveNozzles(float dt) {
    if (ControlsDisabled || Vertical == verticalEngineAngle) return false;
    engine::AudioSource* flap = aircraftAudio ? aircraftAudio->FlapSoundSource.get() : nullptr;
    if (flap && !flap->isPlaying()) flap->Play();
    const float step = kNozzleRate * dt;
    float& a = verticalEngineAngle;
    // Whichever way it turns, it stops on the command rather than overshooting and hunting.
    if (a < Vertical) {
        a += step;
        if (a >= Vertical) a = Vertical;
    } else {
        a -= step;
        if (a <= Vertical) a = Vertical;
    }
    if (a == Vertical && flap) flap->Stop();
    PoseNozzles(a);
    return true;
}

void Aircraft_HAR::PoseNozzles(float angle) {
    SetPitch(VerticalEngine1, angle);
    SetPitch(VerticalEngine2, angle);
}

void Aircraft_HAR::SetInputs() {
    DriveNozzles(engine::Time::deltaTime());
    Aircraft::SetInputs();
}

// ---- Force steps ----

void Aircraft_HAR::ControlThrottle() {
    Aircraft::ControlThrottle();
    EnginePower *= 1 + kNozzleThrustGain * SinDeg(verticalEngineAngle);
}

void Aircraft_HAR::CalculateDrag() {
    // Nozzles well down hold the jet back like an air brake; up to 45° they cost nothing.
    ApplyDrag(Vertical > 45 ? m_AirBrakesEffect * Vertical / 90 : 0.0f);
    if (engine::Rigidbody* body = m_Rigidbody.get())
        body->SetAngularDrag(body->angularDrag() + SinDeg(verticalEngineAngle));
}

void Aircraft_HAR::CalculateLinearForces() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    // The thrust pushes against the exhaust, wherever the nozzles point it.
    const Vec3 exhaust = VerticalEngine2 ? VerticalEngine2->transform().forward() : -transform().forward();
    m_Forces -= EnginePower * exhaust;
    const Vec3 liftDir = engine::Normalize(engine::Cross(body->velocity(), transform().right()));
    const float V = Velocita, ref = 1.4f * StallSpeed;
    const float lift = V < ref ? kGravity * (V / ref) * (V / ref) * (V / ref) : kGravity;
    m_Forces += liftDir * lift * body->mass();
    // At full flying speed the forces act through the velocity blend of the aerodynamic step.
    if (ForwardSpeedFromStallFactor < 1) body->AddForce(m_Forces, engine::ForceMode::Force);
}

void Aircraft_HAR::CaluclateAerodynamicEffect() { TurnIntoAirflow(ForwardSpeedFromZeroFactor); }

float Aircraft_HAR::ReactionShare(float input, float angle) {
    const float s = input > 0 ? 1.0f : -1.0f;
    return 1 - engine::Clamp01(s * angle * engine::kRad2Deg / kReactionFadeAngle);
}

void Aircraft_HAR::CalculateTorque() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    const Vec3 right = transform().right(), up = transform().up(), forward = transform().forward();
    const float V = Velocita, a = verticalEngineAngle;
    // The weather's turbulence fades as the nozzles turn down.
    const float turbolenceX = TW_WeatherSet::TurbulenceX(), turbolenceY = TW_WeatherSet::TurbulenceY();
    Vec3 turbulence(0);
    if (Stato == eAereoState::INVOLO)
        turbulence = turbolenceY * m_PitchEffect * right + turbolenceX * m_RollEffect * forward;
    const Vec3 aero = YawInput * m_YawEffect * V * up +
                      (PitchInput * m_PitchEffect * right - RollInput * m_RollEffect * forward) * V * ForwardSpeedFromZeroFactor +
                      50 * std::cos(a * engine::kDeg2Rad) * turbulence;
    // The reaction controls need no airspeed and stop pushing past 20° of pitch or bank.
    const float fp = ReactionShare(PitchInput, PitchAngle), fr = ReactionShare(RollInput, RollAngle);
    const Vec3 reaction = kReactionGain * SinDeg(a) *
                          (PitchInput * m_PitchEffect * fp * right + YawInput * m_YawEffect * up -
                           RollInput * m_RollEffect * fr * forward);
    body->AddTorque(aero + reaction, engine::ForceMode::Force);
}

void Aircraft_HAR::CheckStall() {
    if (Vertical == 0) {
        Aircraft::CheckStall();
        return;
    }
    // Held up by the nozzles, the jet cannot stall.
    if (Stallo) {
        Stallo = false;
        StopAlarm();
    }
}

// ---- Flaps ----

std::pair<float, float> Aircraft_HAR::FlapBand(float flaps) {
    if (flaps < 5) return {70, 1};
    if (flaps < 12.5f) return {68, 1.05f};
    if (flaps < 20) return {66, 1.1f};
    if (flaps < 32.5f) return {64, 1.2f};
    return {62, 1.3f};
}

void Aircraft_HAR::SetFlaps(float Value) {
    AircraftBase::SetFlaps(Value);
    ApplyFlapBand();
}

void Aircraft_HAR::ApplyFlapBand() {
    const auto [stall, factor] = FlapBand(Flaps);
    StallSpeed = stall;
    CoefficienteAerodinamica = factor * MaxPower / (MaxSpeed * MaxSpeed);
}

// ---- Deck ----

void Aircraft_HAR::UpdateAppontaggio() {
    if (LandingGearState != eGearState::DOWN) {
        Collisione("");
        return;
    }
    PlaySkid(false);
    // The touchdown shakes the view as any deck landing does, once the level has settled.
    Level* level = Level::ActiveLevel.get();
    if (level && engine::Time::timeSinceLevelLoad() > 4) level->Shake();
    Stallo = false;
    StopAlarm();
    wheelTouchesTimeLeft = 0.3f;
    Stato = eAereoState::INPONTE;
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetVelocity(body->velocity() - CarrierVelocity());
    if (level) {
        level->LandingSpeed = Velocita;
        level->LandingVerticalSpeed = std::fabs(engine::Dot(Velocity, -transform().up()));
    }
    // The spot it keeps on the rocking deck once at rest: where it touched, not the ship's origin.
    lastOnCarrierLocalPos = transform().localPosition();
}

void Aircraft_HAR::SetLancioPronto(int) {
    // A vectored-thrust jet is never catapulted: it starts from the taxi spot.
    SetLancioProntoTaxi();
}

// ---- Replay ----

std::unique_ptr<ObjectFrame> Aircraft_HAR::RecordReplayFrame() {
    auto frame = Aircraft::RecordReplayFrame();
    if (auto* f = dynamic_cast<ObjectFrameAircraft*>(frame.get())) f->EnginesAngle = verticalEngineAngle;
    return frame;
}

void Aircraft_HAR::InitReplay(const ObjectFrame& Frame) {
    Aircraft::InitReplay(Frame);
    // The angle itself follows the pose, so the nozzles drive on from there after a seek.
    if (const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame)) {
        verticalEngineAngle = f->EnginesAngle;
        PoseNozzles(verticalEngineAngle);
    }
}

void Aircraft_HAR::SetReplayFrame(const ObjectFrame& Frame) {
    Aircraft::SetReplayFrame(Frame);
    if (const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame)) PoseNozzles(f->EnginesAngle);
}
