// The boat's water step: wet share, keel force, propeller immersion and banking.
#include "vehicles/Aircraft_ZODIAC.h"

#include <cmath>

#include "cockpit/InputManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/FloatableBox.h"
#include "vehicles/ObjectFrameAircraft.h"

using engine::Vec3;

namespace {
// Runs the boat's physics step, its crew and model poses, and its replay. UpdateMare works in a
// fixed order: buoyancy gives the wet share, the wet share scales drag and keel force, and the
// propeller's height decides whether it may push and steer. Start must have summed the box volumes
// first, since with a sum of zero the wet share stays 0 and neither drag nor keel acts. Bank is
// shared by live steps and replay, which stores the model's roll in the frame.
float Rudder() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    return hub ? hub->Rudder : 0.0f;
}
}  // namespace

void Aircraft_ZODIAC::Start() {
    AircraftShip::Start();
    totalFloatingVolume = 0;
    for (auto& box : FloatableBoxes)
        if (box) totalFloatingVolume += box->totalVolume();
}

void Aircraft_ZODIAC::AfterInput() {
    // The crew lean with the rudder in every step, whatever the game.
    turn = Rudder();
    // Full rudder tilts the crew by 12 degrees and half rudder by 6, against the rudder's sign.
    if (crew) crew->transform().SetLocalEulerAngles(Vec3(0, 0, -turn * kCrewLean));
}

void Aircraft_ZODIAC::UpdateMare() {
    const float dt = engine::Time::deltaTime();
    if (!MeasureSpeeds()) return;
    HullAndBowSprays(false, rbVelocityMagnitude, true);
    if (!OceanPresent()) return;
    const float wet = ApplyBuoyancy();
    // A buoyancy result of 300 against a total of 1200 gives 0.25. The clamp holds larger results
    // at 1, and the test avoids a division by zero for a boat without boxes.
    wetShare = totalFloatingVolume > 0 ? engine::Clamp01(wet / totalFloatingVolume) : 0.0f;

    SteerPropeller(10 * dt);
    for (auto& copy : {propeller_dx, propeller_sx})
        if (copy && Propeller) copy->transform().SetLocalRotation(Propeller->transform().localRotation());

    const float p = Astern(Potenza, 5);
    // Without a propeller the height counts as 0, which passes neither depth test below, so the
    // boat then gets no push and no rudder torque.
    const float propellerHeight = Propeller ? Propeller->transform().position().y : 0.0f;
    if (propellerHeight < 0) PushAtPropeller(p, MaxPower);

    // Drag grows with the wet share; the same drag pulled at the propeller is the keel.
    if (auto* body = m_Rigidbody.get()) {
        const Vec3 d = HullDragVector();
        body->AddForce(d * (wetShare * rbVelocityMagnitude));
        // Applied away from the body's origin, the force also turns the hull. Unlike the drag
        // above, it takes no extra factor of speed here.
        if (Propeller) body->AddForceAtPosition(d * (kKeelGain * wetShare), Propeller->transform().position());
    }

    RunEngineWake({GetStartSpeed(0, 0), ConvertToMinMaxCurve(5 * std::fabs(p), 6 * std::fabs(p)), 1});

    // With AsseH at 0.5 and a speed of 10 m/s the model rolls 5 degrees.
    Bank(AsseH * kBankPerSpeed * Velocita);

    // Between 0 and -0.5 m the propeller still pushes but no longer turns the hull.
    if (propellerHeight < kSteerDepth) {
        ApplyRudderTorque(1.0f / 10);
        AlignHeading(dt / 10, false);
    }
}

// Sets the roll outright instead of adding to it, so repeated calls do not build up. Only the
// model turns; the rigid body keeps its own attitude.
void Aircraft_ZODIAC::Bank(float roll) {
    if (!goModel) return;
    const Vec3 e = goModel->transform().eulerAngles();
    goModel->transform().SetEulerAngles(Vec3(e.x, e.y, roll));
}

void Aircraft_ZODIAC::OnCollisionEnter(const engine::Collision& c) {
    if (RealContact(c) && Velocita > kHardHitSpeed) EndLevel();
}

void Aircraft_ZODIAC::EnableMarine1() {
    if (Marine1) Marine1->SetActive(true);
}

void Aircraft_ZODIAC::EnableMarine2() {
    if (Marine2) Marine2->SetActive(true);
}

std::unique_ptr<ObjectFrame> Aircraft_ZODIAC::RecordReplayFrame() {
    auto frame = Aircraft::RecordReplayFrame();
    // EnginesAngle carries the model's roll here, and SetReplayFrame hands it back to Bank.
    if (auto* f = dynamic_cast<ObjectFrameAircraft*>(frame.get()); f && goModel)
        f->EnginesAngle = goModel->transform().eulerAngles().z;
    return frame;
}

void Aircraft_ZODIAC::InitReplay(const ObjectFrame& Frame) {
    Aircraft::InitReplay(Frame);
    for (auto* ps : {waterSpume1.get(), frontSpume1.get(), frontSpume2.get()})
        if (ps) ps->Play();
}

void Aircraft_ZODIAC::SetReplayFrame(const ObjectFrame& Frame) {
    Aircraft::SetReplayFrame(Frame);
    // Comes after the base call has posed the boat, because Bank keeps the model's current pitch
    // and yaw and replaces only the roll.
    if (const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame)) Bank(f->EnginesAngle);
    const float p = Astern(Potenza, 5);
    const Vec3 v = m_Rigidbody ? m_Rigidbody->velocity() : Velocity;
    const Vec3 f = Propeller ? Propeller->transform().forward() : transform().forward();
    const float top = engine::Magnitude(engine::Vec2(0.5f * v.x - 10 * p * f.x, 0.5f * v.y - 10 * p * f.y));
    ReplayEffects(true, {ConvertToMinMaxCurve(0, top), ConvertToMinMaxCurve(5 * std::fabs(p), 6 * std::fabs(p)), 1});
}
