// The fixed physics step of the player vehicle, the updates of its states, its derived motion and
// its replay frames.
#include "vehicles/Aircraft.h"

#include <cmath>

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/ObjectFrameAircraft.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_WeatherSet.h"

using engine::Vec3;

namespace {

constexpr int kHeightRayMask = (1 << 4) | (1 << 15);  // water and terrain
constexpr float kHeightRayStart = 2;                   // m below the vehicle
constexpr float kHeightRayLength = 10000;

// May be null, so callers test it: the live step then takes a closed throttle, and recording falls
// back to the vehicle's own Potenza.
InputManager* Hub() { return InputManager::ActiveInputManager.get(); }

}  // namespace

// ---- Life cycle ----

void Aircraft::Start() {
    m_Rigidbody.Reset(sceneObject().GetComponent<engine::Rigidbody>());
    if (auto* body = m_Rigidbody.get()) {
        // The body's drag values are kept before AircraftBase::Start runs and before a ditching
        // replaces them in UpdateAmmaraggio.
        m_OriginalDrag = body->drag();
        m_OriginalAngularDrag = body->angularDrag();
        if (CenterOfMass) body->SetCenterOfMass(CenterOfMass->transform().localPosition());
    }
    AircraftBase::Start();
    if (Stato == eAereoState::INVOLO && m_Rigidbody) {
        m_Rigidbody->SetVelocity(transform().forward() * Velocita);
        // The derived speed comes from the last step's movement; seen from one step back the
        // first step reads the start speed instead of a standstill.
        lastPosition -= m_Rigidbody->velocity() * engine::Time::fixedDeltaTime();
    }
}

void Aircraft::SetPosition(const Vec3& Position) {
    // lastPosition moves along, so the jump doesn't count as flight. Otherwise a 1000 m move would
    // read as 50,000 m/s over a 0.02 s step in UpdateDerivedMotion.
    transform().SetPosition(Position);
    lastPosition = Position;
}

// ---- Fixed physics step ----

void Aircraft::FixedUpdate() {
    if (Master::Replay()) return;  // playback moves the vehicle from its frames
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    // A normal step goes through controls and fuel, the gear timer, the update for the current
    // state, and derived motion last. The state updates therefore start from the Velocity and
    // Velocita worked out in the step before.
    const float dt = engine::Time::deltaTime();
    const eGameState state = Master::GameState();

    if (state == eGameState::INTRO) {
        // The intro shows the vehicle flying straight on (or standing) without using fuel.
        lastPosition = transform().position();
        // States with their own movement run their usual update. Otherwise a speed above 30 is set
        // along the nose in each step, and a slower vehicle just gets gravity.
        if (Stato == eAereoState::APPONTAGGIO)
            UpdateAppontaggio();
        else if (Stato == eAereoState::INPONTE || Stato == eAereoState::APPONTATO)
            UpdatePonte();
        else if (Velocita > 30)
            body->SetVelocity(transform().forward() * Velocita);
        else
            body->AddForce(engine::Physics::gravity(), engine::ForceMode::Acceleration);
        if (HasRetractableGear && LandingGearState == eGearState::DOWN)
            for (auto* wc : {wheelFront.get(), wheelLeft.get(), wheelRight.get()})
                if (wc) wc->SetBrakeTorque(m_WheelsBrakesEffect);
        // This return skips UpdateDerivedMotion, which is why lastPosition is kept current above:
        // the first step after the intro would otherwise see the whole intro flight as one jump.
        return;
    }

    SetAirbrake();
    SetPotenza(Hub() ? Hub()->Potenza : 0.0f);
    // The step that uses up the fuel may leave it negative, such as 0.01 - 0.03 = -0.02. The next
    // step takes the second branch, sets zero and stops the engine sound; after that neither
    // branch runs, so the sound is stopped once.
    if (FuelLeft > 0) {
        FuelLeft -= Potenza * dt * FuelBurnFactor;
    } else if (FuelLeft < 0) {
        FuelLeft = 0;
        if (aircraftAudio && aircraftAudio->EngineSoundSource && aircraftAudio->EngineSoundSource->isPlaying())
            aircraftAudio->EngineSoundSource->Stop();
    }
    // The mass follows the fuel, so the vehicle gets lighter as it burns.
    body->SetMass(FuelLeft + EmptyWeight);

    if (LandingGearState == eGearState::TODOWN || LandingGearState == eGearState::TOUP) {
        timeGearLeft -= dt;
        if (timeGearLeft < 0) {
            if (LandingGearState == eGearState::TOUP) {
                HideLandingGears();
                LandingGearState = eGearState::UP;
            } else {
                LandingGearState = eGearState::DOWN;
            }
        }
    }

    if (state == eGameState::PLAYING) {
        // CastHeightRay restarts this timer, so the long ray is cast once per interval and not in
        // each step. It comes before DispatchPlaying because the deck and ground states overwrite
        // Altitude with their own value.
        if (altitudeTimeLeft > 0)
            altitudeTimeLeft -= dt;
        else
            CastHeightRay();
        AfterburnerFlicker();
        MeetSea();
        DispatchPlaying();
    } else {
        AfterLevelEnded();
    }
    UpdateDerivedMotion(dt);
}

void Aircraft::CastHeightRay() {
    altitudeTimeLeft = AltitudeUpdateInterval;
    Level* level = Level::ActiveLevel.get();
    Aircraft* active = level && level->ActiveAircraft ? level->ActiveAircraft.get() : this;
    const Vec3 p = active->transform().position();
    // The height above sea level stands when the ray hits nothing.
    Altitude = transform().position().y;
    engine::RaycastHit hit;
    // Heights count from the surface, never from the sea bed: at 500 m over ground at 120 m this
    // gives 380 m, and over a bed at -40 m it gives 500 m.
    if (engine::Physics::Raycast(p - Vec3(0, kHeightRayStart, 0), engine::Vec3s::down, hit, kHeightRayLength,
                                 kHeightRayMask))
        Altitude = p.y - std::max(0.0f, hit.point.y);
}

void Aircraft::AfterburnerFlicker() {
    // Flames flicker only with Vertical at zero and the throttle above 0.9. Each call picks a new
    // width within 0.05 and a new turn, so it has to run in each step or replay frame to look
    // alive.
    if (Vertical != 0 || Potenza <= 0.9f) return;
    auto& rnd = engine::Random::Global();
    for (auto& burner : {goBurnSx, goBurnDx}) {
        if (!burner) continue;
        const float a = rnd.Range(BurnsLenght, BurnsLenght + 0.05f);
        const float b = rnd.Range(BurnsLenght, BurnsLenght + 0.05f);
        burner->transform().SetLocalScale(Vec3(a, 1.5f, b));
        burner->transform().Rotate(engine::Vec3s::up, static_cast<float>(rnd.Range(0, 360)), engine::Space::Self);
    }
}

void Aircraft::DispatchPlaying() {
    // One state update runs per step, and a state set inside it is acted on in the next:
    // UpdateAtterraggio sets ATERRA, and UpdateTerra follows one step later.
    switch (Stato) {
        case eAereoState::INVOLO:
            if (AutoPilot)
                UpdateAutoPilot();
            else
                UpdateVolo();
            break;
        case eAereoState::APPONTAGGIO: UpdateAppontaggio(); break;
        case eAereoState::ATTERRAGGIO: UpdateAtterraggio(); break;
        case eAereoState::AMMARAGGIO: UpdateAmmaraggio(); break;
        case eAereoState::DECOLLO: UpdateDecollo(); break;
        case eAereoState::ATERRA:
        case eAereoState::ATTERRATOBASE:
        case eAereoState::ATTERRATOHANGAR:
            Altitude = 2;
            UpdateTerra();
            break;
        case eAereoState::INPONTE:
        case eAereoState::APPONTATO:
            // The height ray sees only water and terrain, so on the deck it would report the
            // deck's height above the sea. The fixed value replaces it.
            Altitude = 2;
            UpdatePonte();
            break;
        // Nothing here leads out of this state; the vehicle waits until the state is changed from
        // elsewhere.
        case eAereoState::LANCIOPRONTO: Altitude = 2; break;
        case eAereoState::LANCIO:
            Altitude = 2;
            UpdateLancio();
            break;
        case eAereoState::ESPLOSO:
        case eAereoState::COLLISIONETERRA:
            UpdateEsploso();
            Altitude = 0;
            break;
        case eAereoState::REFUELING: UpdateRefueling(); break;
        case eAereoState::INMARE:
            // Afloat and nearly still: landed on the water.
            if (engine::Magnitude(Velocity) < kAfloatStillSpeed) Stato = eAereoState::AMMARATO;
            break;
        case eAereoState::AMMARATO: break;
    }
}

void Aircraft::AfterLevelEnded() {
    engine::Rigidbody* body = m_Rigidbody.get();
    switch (Stato) {
        case eAereoState::APPONTATO: break;  // rides the deck
        case eAereoState::ESPLOSO:
        case eAereoState::COLLISIONETERRA:
            UpdateEsploso();
            Altitude = 0;
            SplashAndWreck(Velocity);
            break;
        default:
            // The vehicle hangs still until the scene changes.
            if (!body->isKinematic()) body->SetVelocity(engine::Vec3s::zero);
            // An upward push equal to gravity, so the body doesn't start to fall again between
            // steps.
            body->AddForce(Vec3(0, kGravity, 0), engine::ForceMode::Acceleration);
            // UpdateDerivedMotion still runs after this, and with lastPosition at the current
            // place it finds a speed of zero.
            lastPosition = transform().position();
            break;
    }
}

void Aircraft::SplashAndWreck(const Vec3& velocity) {
    const Vec3 p = transform().position();
    // The splash sits on the surface above the wreck. It starts when the wreck is at or below sea
    // level and faster than 2, and stops once the wreck slows down or rises out of the water.
    if (goSplash)
        if (auto* ps = goSplash->GetComponent<engine::ParticleSystem>()) {
            goSplash->transform().SetPosition(Vec3(p.x, 0, p.z));
            if (ps->isPlaying()) {
                if (engine::Magnitude(velocity) < 2 || p.y > 0) ps->Stop();
            } else if (engine::Magnitude(velocity) > 2 && p.y <= 0) {
                ps->Play();
            }
        }
    // Only a live crash may tie the wreck to the ship; in a replay the frames place the vehicle.
    if (!goCarrier || !goCarrierShip || Master::Replay()) return;
    auto* ship = goCarrierShip->GetComponent<engine::Rigidbody>();
    if (!ship || !m_Rigidbody) return;
    // A wreck lying on or near the deck and moving almost with the ship is fixed to it: at a ship
    // speed of 15 and a wreck speed of 10 the same way, the difference of 5 is enough. This runs
    // in each step, so the test for an existing joint prevents a second one.
    if (p.y > 0 && p.y < 30 && engine::Distance(p, goCarrier->transform().position()) < 60 &&
        engine::Magnitude(ship->velocity() - m_Rigidbody->velocity()) < 7 &&
        !sceneObject().GetComponent<engine::FixedJoint>()) {
        auto& joint = sceneObject().AddComponent<engine::FixedJoint>();
        joint.SetConnectedBody(ship);
    }
}

void Aircraft::UpdateDerivedMotion(float dt) {
    // Speed comes from the distance moved, not from the body, so it also holds when the transform
    // is moved directly, as in UpdateRefueling. `dt` must not be zero.
    const Vec3 old = Velocity;
    const Vec3 p = transform().position();
    Velocity = (p - lastPosition) / dt;
    // Only movement along the nose counts, so a sideways slide adds nothing. While refuelling the
    // value is left alone, because UpdateRefueling moves the vehicle by it and deriving it again
    // would feed the result back into itself.
    if (Stato != eAereoState::REFUELING) Velocita = std::fabs(engine::Dot(Velocity, transform().forward()));
    Accel = engine::SmoothDamp(Accel, (Velocity - old) / dt, accelChangeVel, 10 * dt, dt, 400);
    UpdateAcceleration(old, dt);
    // Must come after Velocity is worked out, or the distance moved would be zero.
    lastPosition = p;
}

void Aircraft::UpdateAcceleration(const Vec3& oldVelocity, float dt) {
    // Smooths the jumpy step-to-step change: at 0.02 s each step closes 4% of the gap, so a jump
    // from 0 to 10 first reads 0.4. The clamp keeps a long step from overshooting.
    acceleration += ((Velocity - oldVelocity) / dt - acceleration) * engine::Clamp01(2 * dt);
    // What the pilot feels is the acceleration less gravity's: level flight and standing still
    // read 1 g, a dive that only follows gravity 0 g.
    g = LoadFactor(transform().InverseTransformDirection(acceleration + Vec3(0, kGravity, 0)).y);
}

float Aircraft::LoadFactor(float verticalAcceleration) {
    // Zero also comes out for a value that isn't a number, since both comparisons below are then
    // false.
    const float value = verticalAcceleration / kGravity;
    // A jump of the vehicle (a teleport, a replay seek) would read as a huge load: report none.
    return value >= -kMaxLoadFactor && value <= kMaxLoadFactor ? value : 0.0f;
}

// ---- Updates of the states ----

void Aircraft::UpdateVolo() {
    // The hook is only ever lowered here. Once the approach no longer matches, it stays as it is.
    if (CarrierLandingAhead() && !HookEnabled()) SetHookEnabled(true);
    // PlaySkid starts this countdown, and it runs only in manual flight. A short bounce on landing
    // therefore doesn't sound the tyres again.
    if (timeToActivateSkid > 0) {
        timeToActivateSkid -= engine::Time::deltaTime();
        if (timeToActivateSkid <= 0) skidArmed = true;
    }
    RunForceSteps(true);
}

bool Aircraft::CarrierLandingAhead() const {
    // On the approach to the carrier's own landing aid, near it and pointing roughly along the
    // guidance, the hook comes down by itself.
    if (!goCarrier || LandingGearState != eGearState::DOWN) return false;
    // Each missing piece (no navigation, no landing aid, a different ident) means no, so the hook
    // stays under the player's control.
    const TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    if (!nav || !nav->CurrentILS() || nav->CurrentIdent() != "CAR") return false;
    if (engine::Distance(transform().position(), goCarrier->transform().position()) >= kAutoHookDistance) return false;
    // DeltaAngle goes the short way round: headings 359 and 2 differ by 3 degrees, not 357.
    return std::fabs(engine::DeltaAngle(nav->NavigationState.Heading, transform().eulerAngles().y)) < kAutoHookAngle;
}

void Aircraft::RunForceSteps(bool inFlight) {
    // Ground and flight share these steps in a fixed order, inputs first and torque last. Stall
    // and wind drift apply only in the air; UpdateTerra passes false and clears Stallo itself.
    SetInputs();
    CalculateRollAndPitchAngles();
    AutoLevel();
    CalculateSpeedFactors();
    ControlThrottle();
    CalculateDrag();
    CalculateLinearForces();
    CaluclateAerodynamicEffect();
    CalculateTorque();
    if (!inFlight) return;
    CheckStall();
    CalculateWindDerive();
}

void Aircraft::UpdateEsploso() {
    // A wreck on the deck rides the ship as its child (the engine carries it); nothing to do here.
}

void Aircraft::UpdateRefueling() {
    const float t = TW_WeatherSet::TurbulenceY();  // the tanker's wake shakes with the weather
    transform().Translate(Vec3(0.125f * t, 0.125f * t, Velocita * engine::Time::deltaTime()), engine::Space::Self);
}

void Aircraft::StopAlarm() {
    if (aircraftAudio && aircraftAudio->AlarmSoundSource) aircraftAudio->AlarmSoundSource->Stop();
}

void Aircraft::UpdateAtterraggio() {
    // A gear that is still on its way down counts as not down, so touching down too early is a
    // crash as well.
    if (HasRetractableGear && LandingGearState != eGearState::DOWN) {
        Collisione("");  // a belly landing
        return;
    }
    PlaySkid(false);
    Stallo = false;
    StopAlarm();
    // Gives the wheels 0.3 s to register contact before CalculateWheels may decide that the
    // vehicle has left the ground.
    wheelTouchesTimeLeft = 0.3f;
    Stato = eAereoState::ATERRA;
    if (Level* level = Level::ActiveLevel.get()) {
        // Velocita and Velocity still hold the motion from the step before, which is the speed at
        // touchdown.
        level->LandingSpeed = Velocita;
        level->LandingVerticalSpeed = std::fabs(Velocity.y);
    }
}

void Aircraft::UpdateAmmaraggio() {
    // The reverse of a landing: the gear must be fully up, and one still retracting breaks the
    // vehicle too.
    if (HasRetractableGear && LandingGearState != eGearState::UP) {
        Collisione("");  // a ditching with the gear out breaks up
        return;
    }
    Stallo = false;
    StopAlarm();
    wheelTouchesTimeLeft = 0.3f;
    if (auto* body = m_Rigidbody.get()) {
        // The body carries on at the measured speed, and the drag set below slows it in the water
        // until DispatchPlaying finds it nearly still and sets AMMARATO.
        body->SetVelocity(Velocity);
        body->SetDrag(0.1f);
        body->SetAngularDrag(2);
    }
    Stato = eAereoState::INMARE;
}

void Aircraft::UpdateTerra() {
    // CalculateWheels comes last because it may end the ground state: when the wheels have lost
    // contact it calls UpdateDecollo, which sets INVOLO.
    RunForceSteps(false);
    Stallo = false;
    CalculateWheels();
}

void Aircraft::UpdateDecollo() {
    engine::Rigidbody* body = m_Rigidbody.get();
    // A parent means the vehicle was riding the deck. It is released with its world place kept; a
    // body speed of 70 plus a carrier speed of 15 the same way then leaves at 85.
    if (transform().parent()) {
        // Leaving the deck: the carrier's own speed stays with the vehicle.
        transform().SetParent(nullptr, true);
        if (body) body->SetVelocity(body->velocity() + CarrierVelocity());
    }
    // UpdateDerivedMotion takes Velocity as the old value for its acceleration, so the carrier's
    // share has to be in it already.
    if (body) Velocity = body->velocity();
    Velocita = std::fabs(engine::Dot(Velocity, transform().forward()));
    Stato = eAereoState::INVOLO;
}

void Aircraft::CalculateWheels() {
    // Contact is judged in windows of 0.3 s. A window with no wheel touches, while not hooked on
    // and still playing, means take-off; a shorter hop doesn't count. Each new window starts its
    // count at zero.
    if (wheelTouchesTimeLeft < 0) {
        if (wheelTouches == 0 && !Agganciato && Master::GameState() == eGameState::PLAYING) {
            UpdateDecollo();
            return;
        }
        wheelTouchesTimeLeft = 0.3f;
        wheelTouches = 0;
    } else {
        wheelTouchesTimeLeft -= engine::Time::deltaTime();
    }
    // Parked on the deck with the throttle closed the brakes are set: the rocking deck's slope
    // would roll the jet away.
    const bool parked = Stato == eAereoState::APPONTATO && Potenza < 0.05f;
    // A parked vehicle gets the full brake torque; otherwise the torque follows AirBrakes.
    const float brake = (parked ? 1.0f : AirBrakes) * m_WheelsBrakesEffect;
    float steer = 0;
    if (auto* front = wheelFront.get()) {
        // Steering narrows quickly with speed: the range is 22 at a standstill, 20 × 0.125 + 2 =
        // 4.5 at half the stall speed, and 2 from the stall speed up. StallSpeed must not be zero.
        const float slow = std::max(0.0f, (StallSpeed - Velocita) / StallSpeed);
        const float f = 20 * slow * slow * slow + 2;
        // AsseH scales the range directly. The other input reaches full lock at 40 and has the
        // opposite sign, so 20 gives minus half the range.
        if (Master::InputKeyboard())
            steer = AsseH * f;
        else
            steer = -engine::Clamp((Hub() ? Hub()->YawNoSens : 0.0f) / 40, -1.0f, 1.0f) * f;
        front->SetSteerAngle(steer);
        front->SetMotorTorque(Potenza);
        front->SetBrakeTorque(brake);
    }
    if (goWheelMeshFront) {
        // Only the steering angle is replaced, at half the real one; the wheel's other angles are
        // kept.
        Vec3 e = goWheelMeshFront->transform().localEulerAngles();
        e.y = steer / 2;
        goWheelMeshFront->transform().SetLocalEulerAngles(e);
    }
    for (auto* wc : {wheelLeft.get(), wheelRight.get()})
        if (wc) {
            wc->SetMotorTorque(Potenza);
            wc->SetBrakeTorque(brake);
        }
    // The other struts brake too: on a bicycle gear the main wheel carries most of the weight.
    for (auto& go : goWheelAux)
        if (auto* wc = go ? go->GetComponent<engine::WheelCollider>() : nullptr) wc->SetBrakeTorque(brake);
}

// ---- Refuelling on a stop and the skid ----

void Aircraft::Reload() {
    // Above 90% nothing happens: with 1000 at the start, 950 stays and 850 is filled up. The
    // engine sound is started again because FixedUpdate stops it when the tank runs dry.
    if (FuelLeft > 0.9f * InitialFuel) return;
    FuelLeft = InitialFuel;
    RefreshFuelGauges();
    if (aircraftAudio && aircraftAudio->EngineSoundSource && !aircraftAudio->EngineSoundSource->isPlaying())
        aircraftAudio->EngineSoundSource->Play();
}

void Aircraft::PlaySkid(bool force) {
    // A normal call needs a speed above 10 and an armed skid. `force` skips both tests for the
    // replay, where the frame has already decided.
    if (!force && !(Velocita > 10 && skidArmed)) return;
    // Stored by name so SetReplayFrame can find it in the frame's events. During a replay it isn't
    // stored again.
    if (!Master::Replay()) AddPendingReplayEvents("skid");
    skidArmed = false;
    timeToActivateSkid = 3;
    if (aircraftAudio && aircraftAudio->SkidSoundSource) aircraftAudio->SkidSoundSource->Play();
}

// ---- Replay ----

std::unique_ptr<ObjectFrame> Aircraft::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrameAircraft>();
    // The events go into this frame alone. A moved-from string may still hold text, so the clear
    // makes sure none of them repeats in the next frame.
    f->Events = std::move(PendingReplayEvents);
    PendingReplayEvents.clear();
    f->StatoAereo = Stato;
    f->Smoke = Smoke();
    f->Altitude = Altitude;
    // The lever's position is stored rather than the resulting thrust, because playback passes it
    // to SetPotenza just as the live step does.
    f->Potenza = Hub() ? Hub()->Potenza : Potenza;
    f->Airbrake = AirBrake;
    f->AsseH = AsseH;
    f->AsseV = AsseV;
    f->Position = transform().position();
    f->EulerAngles = transform().eulerAngles();
    f->Vertical = Vertical;
    f->HookVisible = HookEnabled();
    f->RefuelVisible = RefuelEnabled();
    f->GearState = LandingGearState;
    f->Agganciato = Agganciato;
    f->WingsAngle = WingsAngle;
    f->Flaps = Flaps;
    f->Docked = Docked;
    return f;
}

void Aircraft::SetReplayFrame(const ObjectFrame& Frame) {
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    if (!f) {
        ReplayObject::SetReplayFrame(Frame);
        return;
    }
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    localDeltaTime = now - lastTime;
    lastTime = now;
    // After a hitch or two frames in one tick the real time between them can be ~0; a floor keeps
    // the derived speed finite.
    const float interval = std::max(localDeltaTime, kMinReplayInterval);
    const Vec3 old = Velocity;
    // Has to come before SetPosition below, while the transform still holds the previous frame's
    // place.
    Velocity = (f->Position - transform().position()) / interval;
    UpdateAcceleration(old, engine::Time::fixedDeltaTime());
    // In playback this is the whole speed, not only the part along the nose as in live flight.
    Velocita = engine::Magnitude(Velocity);

    transform().SetPosition(f->Position);
    transform().SetEulerAngles(f->EulerAngles);
    Agganciato = f->Agganciato;
    Altitude = f->Altitude;
    if (f->Events.find("skid") != std::string::npos) PlaySkid(true);

    // The crash effects start only when the state changes, so they run once and not in each frame
    // of the wreck.
    if (Stato != f->StatoAereo) {
        Stato = f->StatoAereo;
        if (Stato == eAereoState::COLLISIONETERRA)
            CollisioneTerra();
        else if (Stato == eAereoState::ESPLOSO)
            Collisione("");
    }
    // A wreck skips controls, gear and wings. While Master::Replay() is true, SplashAndWreck
    // handles just the splash.
    if (Crashed()) {
        SplashAndWreck(m_Rigidbody ? m_Rigidbody->velocity() : Velocity);
        return;
    }
    SetFlaps(f->Flaps);
    SetPotenza(f->Potenza);
    AirBrake = f->Airbrake;
    AsseH = f->AsseH;
    AsseV = f->AsseV;
    transform().SetPosition(f->Position);
    transform().SetEulerAngles(f->EulerAngles);
    if (HookEnabled() != f->HookVisible) SetHookEnabled(f->HookVisible);
    if (RefuelEnabled() != f->RefuelVisible) SetRefuelEnabled(f->RefuelVisible);
    Vertical = f->Vertical;
    SetSmoke(f->Smoke);
    SetTail();
    if (goSmokeLaunch)
        if (auto* ps = goSmokeLaunch->GetComponent<engine::ParticleSystem>()) {
            if (Stato == eAereoState::LANCIO) {
                if (!ps->isPlaying()) ps->Play();
            } else if (ps->isPlaying()) {
                ps->Stop();
            }
        }
    SetAirbrake();
    // Dock takes no target value, so it is called only when the frame disagrees with the current
    // state.
    if (Docked != f->Docked) Dock();
    AfterburnerFlicker();
    // A gear in motion counts as the position it is heading for, so the movement starts in the
    // same frame as it did in flight.
    const bool frameDown = f->GearState == eGearState::TODOWN || f->GearState == eGearState::DOWN;
    const bool gearDown = LandingGearState == eGearState::TODOWN || LandingGearState == eGearState::DOWN;
    if (frameDown && !gearDown) SetLandingGearDown();
    if (!frameDown) {
        const bool gearUp = LandingGearState == eGearState::UP || LandingGearState == eGearState::TOUP;
        if (!gearUp) SetLandingGearUp();
        // FixedUpdate returns early during a replay, so its gear timer never finishes a
        // retraction. Hiding the gear here, and taking the state from the frame below, replaces
        // it.
        if (f->GearState == eGearState::UP && LandingGearState != eGearState::UP) HideLandingGears();
    }
    LandingGearState = f->GearState;
    SetWings(f->WingsAngle);
}

void Aircraft::InitReplay(const ObjectFrame& Frame) {
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    if (!f) {
        ReplayObject::InitReplay(Frame);
        return;
    }
    // A crash may have left a joint to the ship from SplashAndWreck, which would tie the vehicle
    // to it during playback.
    RemoveJoints();
    RestoreOcean();  // the replay shows the sea where it was before the crash
    Stato = f->StatoAereo;
    Altitude = f->Altitude;
    Agganciato = f->Agganciato;
    transform().SetPosition(f->Position);
    transform().SetEulerAngles(f->EulerAngles);
    SetFlaps(f->Flaps);
    SetPotenza(f->Potenza);
    if (Docked != f->Docked) Dock();
    if (SmokeSystem) {
        SmokeSystem->Clear();
        SetSmoke(f->Smoke);
    }
    // From here the marks of a crash are undone: wheel colliders back on, the whole model shown
    // and the wrecked one hidden.
    for (auto& go : {goWheelFront, goWheelRight, goWheelLeft})
        if (go)
            for (auto* c : go->GetComponents<engine::Collider>()) c->SetEnabled(true);
    if (goModel) goModel->SetActive(true);
    if (goModelDestroyed) goModelDestroyed->SetActive(false);
    SetHookEnabled(false);
    Vertical = f->Vertical;
    ShowEngines(true);
    transform().SetParent(nullptr, true);
    // Kinematic, so forces and gravity don't pull the vehicle away from the recorded path. It was
    // released from its parent first, so a moving deck can't carry it either.
    if (auto* body = m_Rigidbody.get()) body->SetKinematic(true);
    SetHookEnabled(f->HookVisible);
    if (HasRetractableGear) {
        engine::Animation* anim = goModel ? goModel->GetComponent<engine::Animation>() : nullptr;
        engine::AnimationState* gear = anim ? anim->GetState("gear") : nullptr;
        // The gear jumps straight to an end position without playing its animation, and a moving
        // gear counts as the one it is heading for. The start of the clip is the lowered pose and
        // its end the raised one.
        if (f->GearState == eGearState::TODOWN || f->GearState == eGearState::DOWN) {
            if (gear) anim->Stop("gear");
            ShowLandingGears();
            if (gear) anim->SampleAt("gear", 0);
            LandingGearState = eGearState::DOWN;
        } else {
            if (gear) {
                anim->Stop("gear");
                anim->SampleAt("gear", gear->length());
            }
            HideLandingGears();
            LandingGearState = eGearState::UP;
        }
    }
    SetWings(f->WingsAngle);
    if (Level* level = Level::ActiveLevel.get())
        if (level->Shadow) level->Shadow->SetActive(true);
    auto stopAll = [](engine::SceneObject* root) {
        if (!root) return;
        // `true` takes in inactive children too, and Clear removes particles already in the air,
        // so smoke and fire from the crash don't show at the start of the replay.
        for (auto* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->Stop();
            ps->Clear();
        }
    };
    stopAll(goExplosion.get());
    stopAll(&sceneObject());
    stopAll(goSplash.get());
    if (aircraftAudio) aircraftAudio->StopAll();
}
