// The shared water model of the floating vehicles, their damage, mooring, sprays and views.
#include "vehicles/AircraftShip.h"

#include <algorithm>
#include <cmath>

#include "cockpit/ControlPanelManager.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/Rope.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/FloatableBox.h"
#include "vehicles/LandingSurface.h"

using engine::Vec3;

namespace {
InputManager* Hub() { return InputManager::ActiveInputManager.get(); }
// Amidships when there is no input manager.
float Rudder() { return Hub() ? Hub()->Rudder : 0.0f; }

// A point's x and z at a fixed height.
Vec3 AtHeight(const Vec3& p, float y) { return Vec3(p.x, y, p.z); }
}  // namespace

// Equal bounds return at once without drawing, so fixed values do not advance the shared random
// sequence.
float MinMaxCurve::Draw() const { return min == max ? min : engine::Random::Global().Range(min, max); }

// A fixed value, capped only from above: 20 with a limit of 15 gives 15, and a negative speed
// stays negative.
MinMaxCurve AircraftShip::GetStartSpeed(float i_CurrentSpeed, float i_MaxSpeed) {
    const float v = std::min(i_MaxSpeed, i_CurrentSpeed);
    return {v, v};
}

// The cap applies before the multiplier, which Feed puts on the drawn speed. A speed of 9 draws
// from 0 to 9 and can leave as 13.5; at a cap of 15 the spray can reach 22.5.
MinMaxCurve AircraftShip::GetRandomizedStartSpeed(float i_CurrentSpeed, float i_MaxSpeed, float& multiplier) {
    multiplier = engine::Random::Global().Range(1.0f, 1.5f);
    return {0, std::min(i_MaxSpeed, i_CurrentSpeed)};
}

// ---- Life cycle ----

void AircraftShip::Awake() {
    Aircraft::Awake();
    // Ties the name used by Invoke and CancelInvoke in the collision handlers to the method, so
    // the delayed alarm stop reaches it.
    AnswerMessage("stopAudioFlare", [this] { stopAudioFlare(); });
    m_Rigidbody.Reset(sceneObject().GetComponent<engine::Rigidbody>());
    if (!m_Rigidbody) engine::Log::Error(std::string(LogName()) + ": Manca componente Rigidbody!");
    goSplashParticle.Reset(goSplash ? goSplash->GetComponent<engine::ParticleSystem>() : nullptr);
    if (!goSplashParticle)
        engine::Log::Error(std::string(LogName()) + ": Manca componente ParticleSystem su goSplash!");
    // Both wakes are optional: a missing one leaves a null reference without an error, and the
    // spray methods skip it.
    waterSpume1.Reset(waterSpume ? waterSpume->GetComponent<engine::ParticleSystem>() : nullptr);
    engineSpume1.Reset(engineSpume ? engineSpume->GetComponent<engine::ParticleSystem>() : nullptr);
}

void AircraftShip::End() {
    Aircraft::End();
    for (auto* ps : {waterSpume1.get(), frontSpume1.get(), frontSpume2.get()})
        if (ps) ps->Stop();
}

// A crashed ship or an empty tank forces 0 whatever is ordered. ReadInput passes the lever through
// here on each step it runs, so the engine cuts out as soon as either happens.
void AircraftShip::SetPotenza(float Value) { Potenza = Crashed() || FuelLeft <= 0 ? 0 : Value; }

void AircraftShip::SetView(int view) {
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->CockpitCamera) return;
    level->CockpitCamera->transform().SetPosition(transform().TransformPoint(ViewPoint(view)));
}

// Toggles the mooring. The ship counts as docked only if the rope accepts, so without a rope
// Docked stays false.
void AircraftShip::Dock() {
    if (Docked) {
        if (DockRope) DockRope->UnRope();
        Docked = false;
    } else {
        Docked = DockRope && DockRope->Dock();
    }
}

// ---- The ship step ----

void AircraftShip::FixedUpdate() {
    if (Master::Replay()) return;  // playback moves the ship from its frames
    const float dt = engine::Time::deltaTime();
    const bool playing = Master::GameState() == eGameState::PLAYING;
    if (playing && !ControlsDisabled) ReadInput();
    // Runs in each game state except replay, even on steps where no input was read.
    AfterInput();
    if (playing) {
        if (Stato == eAereoState::INVOLO)
            UpdateMare();
        else if (Crashed())
            Altitude = 0;
    } else if (Stato == eAereoState::APPONTATO) {
        // rides where it is
    } else if (Crashed()) {
        SplashAndWreck(Velocity);
        Altitude = 0;
    } else {
        HoldStill();
    }
    const Vec3 old = Velocity, p = transform().position();
    // Taken from the change in position, so it also covers moves made straight on the transform:
    // 0.2 units in a 0.02 s step gives 10. lastPosition is therefore updated only after this.
    Velocity = (p - lastPosition) / dt;
    Accel = engine::SmoothDamp(Accel, (Velocity - old) / dt, accelChangeVel, 10 * dt, dt, 400);
    lastPosition = p;
}

void AircraftShip::ReadInput() {
    if (Master::InputKeyboard()) {
        AsseH = engine::Input::GetAxis("Horizontal");
        AsseV = engine::Input::GetAxis("Vertical");
        SetTail();
        if (InputManager* hub = Hub()) {
            const bool left = engine::Input::GetKey(InputKeys::KeyRudderLeft());
            const bool right = engine::Input::GetKey(InputKeys::KeyRudderRight());
            // Left wins when both keys are held.
            if (left)
                hub->Rudder = -1;
            else if (right)
                hub->Rudder = 1;
            else if (rudderKeyHeld_)
                hub->Rudder = 0;  // a key let go brings the rudder amidships
            // Remembers that a key moved the rudder, so only the release centres it. Without this
            // flag each step with no key pressed would wipe out a rudder set by another control.
            rudderKeyHeld_ = left || right;
        }
    }
    // The engine order comes from the input manager for keyboard and tilt control alike; without a
    // manager it is 0.
    SetPotenza(Hub() ? Hub()->Potenza : 0.0f);
}

void AircraftShip::HoldStill() {
    engine::Rigidbody* body = m_Rigidbody.get();
    // A kinematic body is not moved by forces, so there is nothing to cancel.
    if (!body || body->isKinematic()) return;
    // Waits where the level placed it: no speed, and gravity cancelled.
    body->SetVelocity(Vec3(0));
    body->AddForce(Vec3(0, kGravity, 0), engine::ForceMode::Acceleration);
}

void AircraftShip::UpdateMare() {
    // Has to come first: the sprays, the drag and the wake below all use the speed it stores.
    if (!MeasureSpeeds()) return;
    HullAndBowSprays(true, rbVelocityMagnitude, true);
    // The sprays above still run without an ocean, but no water force does.
    if (!OceanPresent()) return;
    const float c = Immersion();
    ApplyBuoyancy();
    SteerPropeller(engine::Time::deltaTime());
    PushAtPropeller(Astern(Potenza, 2), MaxPower);
    // HullDragVector grows with the speed and is multiplied by it again here, so drag is
    // quadratic. The immersion share lets a hull clear of the water feel none.
    if (auto* body = m_Rigidbody.get()) body->AddForce(HullDragVector() * (c * rbVelocityMagnitude));
    const float p = Astern(Potenza, 2);
    // Engine thrust drives the wake backwards against the ship's own motion: at speed 8 and p 0.5
    // it starts at 4 - 5 = -1. The count uses the size of p, so both directions of thrust churn
    // alike.
    RunEngineWake({GetStartSpeed(0.5f * rbVelocityMagnitude - 10 * p, 15), ConvertToMinMaxCurve(0, 3 * std::fabs(p)), 1});
    ApplyRudderTorque(kRudderTorqueGain);
    AlignHeading(engine::Time::deltaTime(), true);
}

// ---- Pieces of the water step ----

bool AircraftShip::MeasureSpeeds() {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return false;
    const Vec3 v = body->velocity();
    // Speed along the bow without its sign, leaving out sideways drift. Moving 3 ahead and 4
    // sideways gives Velocita 3 and rbVelocityMagnitude 5.
    Velocita = std::fabs(engine::Dot(v, transform().forward()));
    rbVelocityMagnitude = engine::Magnitude(v);
    return true;
}

bool AircraftShip::OceanPresent() {
    Level* level = Level::ActiveLevel.get();
    bool present = level && level->Ocean;
    // The scene is searched by name only when the level does not report an ocean. A miss is logged
    // once per ship, since UpdateMare asks on every step.
    if (!present) present = engine::Runtime::Current().Find(std::string(LandingSurface::Ocean)) != nullptr;
    if (!present && !exitLogged_) {
        engine::Log::Warning("EXIT");
        exitLogged_ = true;
    }
    return present;
}

// Share of the hull below the water, taken as height 0. With size.y 10, a centre at 0 gives 0.5,
// at -2 gives 0.7, and at 5 or higher gives 0. A hull without height counts as dry.
float AircraftShip::Immersion() const {
    const float h = HullCenter ? HullCenter->transform().position().y : transform().position().y;
    return size.y > 0 ? engine::Clamp01((0.5f * size.y - h) / size.y) : 0.0f;
}

// Pushes at each box's own point rather than at the centre, so a side that sinks deeper can be
// lifted more and rights the ship. Returns the sum of the box forces before gravity is applied.
float AircraftShip::ApplyBuoyancy() {
    engine::Rigidbody* body = m_Rigidbody.get();
    const Vec3 g = engine::Physics::gravity();
    float sum = 0;
    for (auto& ref : FloatableBoxes) {
        FloatableBox* box = ref.get();
        if (!box) continue;
        // Refreshes Force, so it must come before the test below.
        box->Calculate();
        if (box->Force <= 0) continue;
        sum += box->Force;
        // Force acts like a mass of water: 1000 under a gravity of 9.81 pushes up with 9810.
        if (body) body->AddForceAtPosition(-g * box->Force, box->transform().TransformPoint(box->ForceApplicationPosition));
    }
    return sum;
}

void AircraftShip::SteerPropeller(float fraction) {
    // Replaces the AsseH that ReadInput took from the horizontal axis. The sign is flipped here
    // and again in ApplyRudderTorque, so right rudder ends as a positive turn when going ahead.
    AsseH = -Rudder();
    TurnPropeller(fraction);
}

void AircraftShip::TurnPropeller(float fraction) {
    if (!Propeller) return;
    // The screw swings the stern away from the turn: right rudder pushes the stern to port.
    const float yaw = Propeller->transform().localEulerAngles().y;
    // Moves by the given fraction of the angle still to go, so the propeller eases round. Local
    // pitch and roll are set to 0.
    Propeller->transform().SetLocalEulerAngles(Vec3(0, engine::LerpAngle(yaw, AsseH * propellerTurningAngle, fraction), 0));
}

void AircraftShip::PushAtPropeller(float order, float power) {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body || !Propeller) return;
    // Acting at the propeller and not at the centre of mass, an angled push also turns the ship. A
    // negative order reverses it.
    body->AddForceAtPosition(Propeller->transform().forward() * (power * order), Propeller->transform().position());
}

// Each hull axis has its own resistance, so sideways drift can be braked harder than motion ahead.
// The result still lacks the speed factor that the caller supplies.
Vec3 AircraftShip::HullDragVector() const {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return Vec3(0);
    const Vec3 lv = transform().InverseTransformDirection(body->velocity());
    return transform().TransformDirection(Vec3(-lv.x * drag.x, -lv.y * drag.y, -lv.z * drag.z));
}

void AircraftShip::ApplyRudderTorque(float gain) {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    // Turns toward the rudder going ahead, the other way going astern, faster with the speed.
    const float ahead = engine::Dot(body->velocity(), transform().forward());
    // With AsseH -1 and 5 units of speed ahead the turn is 5 * gain; at 5 astern it is -5 * gain,
    // and at rest there is none. Acceleration mode leaves the mass out.
    body->AddTorque(transform().up() * (-AsseH * ahead * gain), engine::ForceMode::Acceleration);
}

// Bends the motion toward the keel so the ship does not keep sliding sideways. keepVertical blends
// the whole vector; otherwise only x and z bend while the vertical speed fades toward 0.
void AircraftShip::AlignHeading(float rate, bool keepVertical) {
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    Vec3 v = body->velocity();
    const Vec3 f = transform().forward();
    const float along = engine::Dot(v, f);
    if (along == 0 && !keepVertical) {
        v.y -= v.y * engine::Clamp01(rate);
        body->SetVelocity(v);
        return;
    }
    if (along == 0) return;  // at rest, or straight across the bow: nothing to bend toward
    // The target keeps the present speed, and points astern when the ship moves astern. With
    // velocity (3, 0, 4), forward along z and a rate of 0.1, the target is (0, 0, 5) and the
    // result (2.7, 0, 4.1).
    const Vec3 h = f * (along > 0 ? 1.0f : -1.0f) * engine::Magnitude(v);
    const float r = engine::Clamp01(rate);
    if (keepVertical) {
        v += (h - v) * r;
    } else {
        v.x += (h.x - v.x) * r;
        v.z += (h.z - v.z) * r;
        v.y -= v.y * r;
    }
    body->SetVelocity(v);
}

// The bow throws no spray when the ship moves more than 90 degrees away from its heading; at
// exactly 90 it still does.
float AircraftShip::BowShare(float m, const Vec3& velocity) const {
    return engine::Angle(velocity, transform().forward()) > 90 ? 0.0f : m;
}

// burstSpeed sets how much spray there is, limited to 15, while rbVelocityMagnitude sets how fast
// it flies and whether it plays.
void AircraftShip::HullAndBowSprays(bool randomised, float burstSpeed, bool playBySpeed) {
    const float s = rbVelocityMagnitude;
    const float m = engine::Clamp(burstSpeed, 0.0f, 15.0f);
    const float share = BowShare(m, m_Rigidbody ? m_Rigidbody->velocity() : Velocity);
    PlaceSprays();
    if (randomised) {
        hullSpray.startSpeed = GetRandomizedStartSpeed(0.9f * s, 15, hullSpray.speedMultiplier);
        hullSpray.count = ConvertToMinMaxCurve(0, m);
        bowSpray.startSpeed = GetRandomizedStartSpeed(0.9f * s, 5, bowSpray.speedMultiplier);
        bowSpray.count = ConvertToMinMaxCurve(1, share);
    } else {
        StillSprays(m, share);
    }
    FeedSprays();
    if (!playBySpeed) return;
    for (auto* ps : {waterSpume1.get(), frontSpume1.get(), frontSpume2.get()}) {
        if (!ps) continue;
        // The playing state is tested first, so a running system is not restarted on each step.
        if (s > kSprayMinSpeed && !ps->isPlaying())
            ps->Play();
        else if (s <= kSprayMinSpeed && ps->isPlaying())
            ps->Stop();
    }
}

void AircraftShip::PlaceSprays() {
    if (waterSpume) {
        // Height and tilt are fixed and only the heading follows, so the spray stays level on the
        // water while the hull heaves and rolls.
        waterSpume->transform().SetPosition(AtHeight(waterSpume->transform().position(), 1));
        waterSpume->transform().SetEulerAngles(Vec3(0, transform().eulerAngles().y, 0));
    }
    const Vec3 bow = AtHeight(transform().TransformPoint(FrontSpumePosition), 0.2f);
    for (auto* ps : {frontSpume1.get(), frontSpume2.get()})
        if (ps) ps->transform().SetPosition(bow);
}

// Spray without any launch speed. The hull count is exactly m; the bow count varies by a tenth, so
// a share of 10 draws between 10 and 11.
void AircraftShip::StillSprays(float m, float share) {
    hullSpray = {GetStartSpeed(0, 0), ConvertToMinMaxCurve(m, m), 1};
    bowSpray = {GetStartSpeed(0, 0), ConvertToMinMaxCurve(share, 1.1f * share), 1};
}

// Both bow systems share one setting, but Feed draws anew for each, so the two sides can differ.
void AircraftShip::FeedSprays() {
    Feed(waterSpume1.get(), hullSpray);
    Feed(frontSpume1.get(), bowSpray);
    Feed(frontSpume2.get(), bowSpray);
}

void AircraftShip::RunEngineWake(const SprayBurst& burst) {
    PlaceEngineWake();
    // The burst is kept in the member before it is fed, so engineWake holds the last one used.
    engineWake = burst;
    Feed(engineSpume1.get(), engineWake);
    if (engineSpume1) engineSpume1->Play();
}

void AircraftShip::PlaceEngineWake() {
    if (engineSpume) engineSpume->transform().SetPosition(AtHeight(transform().TransformPoint(EngineSpumePosition), 0.1f));
}

void AircraftShip::Feed(engine::ParticleSystem* ps, const SprayBurst& b) {
    if (!ps) return;
    // One burst a cycle: the drawn count spread over the cycle.
    ps->startSpeed = b.startSpeed.Draw() * b.speedMultiplier;
    // A count of 10 over a 5 s cycle gives a rate of 2 a second. A system without a duration is
    // treated as lasting 1 s, which avoids dividing by zero.
    const float cycle = ps->duration > 0 ? ps->duration : 1;
    ps->emissionRate = std::max(0.0f, b.count.Draw()) / cycle;
}

// ---- Damage ----

bool AircraftShip::RealContact(const engine::Collision& c) {
    // A collision without a collider counts as no contact.
    const engine::Collider* other = c.collider.get();
    return other && !LandingSurface::NeverContact(*other);
}

void AircraftShip::EndLevel() {
    if (Level* level = Level::ActiveLevel.get()) level->GameOver(engine::Localization::Get(kDamagedKey));
}

void AircraftShip::OnCollisionEnter(const engine::Collision& c) {
    if (!RealContact(c)) return;  // the rope's own segments and markers are never hit
    // A hard hit ends the level at once, before sparks or alarm.
    if (Velocita > kHardHitSpeed) return EndLevel();
    if (flare && !c.contacts.empty()) {
        flare->transform().SetPosition(c.contacts.front().point);
        flare->Play();
    }
    engine::AudioSource* alarm = aircraftAudio ? aircraftAudio->Alarm2SoundSource.get() : nullptr;
    if (!alarm) return;
    // An alarm that still sounds may have its stop pending from OnCollisionExit. Cancelling it
    // keeps the alarm going through the new contact.
    if (alarm->isPlaying())
        CancelInvoke("stopAudioFlare");
    else
        alarm->Play();
}

void AircraftShip::OnCollisionStay(const engine::Collision& c) {
    if (!RealContact(c)) return;
    // Adds up contact time over the whole run; none of the collision handlers lowers it. At 0.02 s
    // a step, 50 calls add 1 second, and several short scrapes count together.
    damages += engine::Time::fixedDeltaTime();
    if (damages > kScrapeLimit) EndLevel();
    if (flare && !c.contacts.empty()) flare->transform().SetPosition(c.contacts.front().point);
}

void AircraftShip::OnCollisionExit(const engine::Collision& c) {
    // With contact points still reported, the ship is treated as touching and the effects go on.
    if (RealContact(c) && !c.contacts.empty()) return;
    if (flare) flare->Stop();
    // The second of delay bridges short breaks in a scrape, in which OnCollisionEnter can still
    // call the stop off.
    Invoke("stopAudioFlare", 1);
}

void AircraftShip::stopAudioFlare() {
    if (aircraftAudio && aircraftAudio->Alarm2SoundSource) aircraftAudio->Alarm2SoundSource->Stop();
}

// ---- Mooring control ----

bool AircraftShip::DockControlWanted() const {
    Level* level = Level::ActiveLevel.get();
    LevelStep* step = level ? level->CurrentStep : nullptr;
    if (dynamic_cast<LevelStep_Undock*>(step)) return Docked;
    if (dynamic_cast<LevelStep_Dock*>(step)) return !Docked && DockRope && DockRope->Dockable;
    return false;
}

void AircraftShip::Update() {
    Aircraft::Update();
    UpdateDockControl();
}

void AircraftShip::UpdateDockControl() {
    // While paused or outside play, the control is left as it was instead of being hidden.
    if (Master::GameState() != eGameState::PLAYING || Master::Paused() || !Level::ActiveLevel) return;
    ControlPanelManager* panel = ControlPanelManager::instance.get();
    if (!panel || !panel->Dock) return;
    const bool want = DockControlWanted();
    // Set only on a change, so the panel object is not switched again in each frame.
    if (panel->Dock->activeSelf() != want) panel->Dock->SetActive(want);
}

// ---- Replay ----

void AircraftShip::SetReplayFrame(const ObjectFrame& Frame) {
    // The base goes first because the wake below is computed from Potenza and rbVelocityMagnitude.
    Aircraft::SetReplayFrame(Frame);
    const float p = Astern(Potenza, 2);
    ReplayEffects(false, {ConvertToMinMaxCurve(0, 0.5f * rbVelocityMagnitude - 10 * p), ConvertToMinMaxCurve(0, 3 * std::fabs(p)), 1});
}

void AircraftShip::ReplayEffects(bool still, const SprayBurst& wake) {
    // No force acts in a replay: the sprays, the propeller and the wake follow the recorded state.
    const float m = engine::Clamp(Velocita, 0.0f, 15.0f);
    // Uses the vehicle's own Velocity, where the live step asks the body.
    const float share = BowShare(m, Velocity);
    PlaceSprays();
    if (still) {
        StillSprays(m, share);
    } else {
        hullSpray.startSpeed = GetRandomizedStartSpeed(0.9f * rbVelocityMagnitude, 15, hullSpray.speedMultiplier);
        hullSpray.count = ConvertToMinMaxCurve(0, m);
        bowSpray.startSpeed = GetRandomizedStartSpeed(0.9f * rbVelocityMagnitude, 5, bowSpray.speedMultiplier);
        bowSpray.count = ConvertToMinMaxCurve(0, share);
    }
    FeedSprays();
    // Calls TurnPropeller directly, because SteerPropeller would overwrite AsseH with the live
    // rudder.
    TurnPropeller(engine::Time::deltaTime());
    RunEngineWake(wake);
}

void AircraftShip::InitReplay(const ObjectFrame& Frame) {
    Aircraft::InitReplay(Frame);
    if (flare) flare->Stop();
    // Started here because ReplayEffects only feeds these three; the starting and stopping by
    // speed belongs to the live step.
    for (auto* ps : {waterSpume1.get(), frontSpume1.get(), frontSpume2.get()})
        if (ps) ps->Play();
}
