// The sail training ship's telegraph, sails, wind and yards.
#include "vehicles/Aircraft_LINDORMA.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/AircraftAudio.h"

using engine::Vec3;

namespace {
// The gear states serve the sails here: UP is set, DOWN furled. A setting still in progress counts
// as set, so repeating an order does not start the change again.
bool SailsSetOrSetting(eGearState s) { return s == eGearState::UP || s == eGearState::TOUP; }
}  // namespace

// Maps the lever value to one of seven bands by its floored hundredth. Zero is not stop: 0 gives q
// = 0 and thrust 0.2, while -0.5 gives q = -50 and the stop order. Only q of 67 or more asks for
// sail.
Aircraft_LINDORMA::Order Aircraft_LINDORMA::OrderOf(float value) {
    const int q = static_cast<int>(std::floor(100 * value));
    // The slowest astern order gives less thrust than the one above it, as the telegraph has it.
    if (q < -99) return {-0.35f, 0.8f, false};
    if (q < -66) return {-0.7f, 0.8f, false};
    if (q < -33) return {0, 0, false};
    if (q < 1) return {0.2f, 0.8f, false};
    if (q < 34) return {0.35f, 0.8f, false};
    if (q < 67) return {0.5f, 0.8f, false};
    return {1, 0, true};
}

// A wrecked or dry ship gets zero thrust and returns early, leaving the sails and the volume
// target as they were.
void Aircraft_LINDORMA::SetPotenza(float Value) {
    if (Crashed() || FuelLeft <= 0) {
        Potenza = 0;
        return;
    }
    const Order o = OrderOf(Value);
    Potenza = o.potenza;
    engineVolumeTarget = o.volume;
    if (o.sail && !SailsSetOrSetting(LandingGearState))
        SetLandingGearUp();
    else if (!o.sail && SailsSetOrSetting(LandingGearState))
        SetLandingGearDown();
}

void Aircraft_LINDORMA::SetLandingGearDown() {
    AircraftBase::SetLandingGearDown();  // the furling clip, its sound and timer
    if (lowModel) ShowLowSails(false);
}

void Aircraft_LINDORMA::SetLandingGearUp() {
    AircraftBase::SetLandingGearUp();
    if (lowModel) ShowLowSails(true);
}

// Needs at least nine entries in Yards when the low-detail rig is in use.
void Aircraft_LINDORMA::ShowLowSails(bool visible) {
    // In the low-detail rig the second group of nodes are the sails themselves.
    for (int i = 5; i < 9; ++i)
        if (engine::SceneObject* sail = Yards[i].get()) sail->SetActive(visible);
}

// Finishes a sail change once its timer has dropped below zero; outside the two moving states the
// timer is left alone.
void Aircraft_LINDORMA::AfterInput() {
    if (LandingGearState != eGearState::TODOWN && LandingGearState != eGearState::TOUP) return;
    timeGearLeft -= engine::Time::deltaTime();
    if (timeGearLeft >= 0) return;
    if (LandingGearState == eGearState::TODOWN)
        GearDown();
    else
        GearUp();
}

// Unsigned, 0 to 180° from world forward, with the bow flattened so that pitching on the waves
// does not count.
float Aircraft_LINDORMA::HeadingAngle() const {
    const Vec3 f = transform().forward();
    return engine::Angle(Vec3(f.x, 0, f.z), engine::Vec3s::forward);
}

void Aircraft_LINDORMA::WindIndicator(float angle) {
    // Hands over only from an emitter that is playing, so repeated calls in the same sector change
    // nothing.
    auto swap = [](engine::ParticleSystem* off, engine::ParticleSystem* on) {
        if (!off || !off->isPlaying()) return;
        off->Stop();
        if (on) on->Play();
    };
    if (angle < kWindKOAngle)
        swap(WindKO.get(), WindOK.get());
    else
        swap(WindOK.get(), WindKO.get());
}

void Aircraft_LINDORMA::TurnYards(float target, float fraction) {
    const int count = lowModel ? 3 : static_cast<int>(Yards.size());
    // The low-detail rig keeps its three yards first.
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* yard = Yards[i].get();
        if (!yard) continue;
        const float yaw = yard->transform().localEulerAngles().y;
        // LerpAngle takes the short way round: from 350° toward 10° it turns 20°, not back through
        // 340°.
        yard->transform().SetLocalEulerAngles(Vec3(0, engine::LerpAngle(yaw, target, fraction), 0));
    }
}

void Aircraft_LINDORMA::UpdateMare() {
    const float dt = engine::Time::deltaTime();
    if (aircraftAudio && aircraftAudio->EngineSoundSource) {
        engine::AudioSource& engine = *aircraftAudio->EngineSoundSource;
        engine.volume = engine::Lerp(engine.volume, engineVolumeTarget, dt);
    }
    if (!MeasureSpeeds()) return;
    const float a = HeadingAngle();
    WindIndicator(a);
    float target = 0;
    if (LandingGearState == eGearState::UP) {
        // The swing grows to its full value abeam and stays there: half of kYardAngle at 30°, all
        // of it from 90° on. As the angle has no sign, the side comes from the yaw below.
        const float swing = kYardAngle * std::sin(std::min(a, 90.0f) * engine::kDeg2Rad);
        target = transform().eulerAngles().y < 180 ? -swing : swing;
    }
    TurnYards(target, dt);
    HullAndBowSprays(false, rbVelocityMagnitude, true);
    if (!OceanPresent()) return;
    const float c = Immersion();
    ApplyBuoyancy();
    SteerPropeller(dt);
    // Astern orders are halved, -0.7 becoming -0.35. The strongest engine order is 0.5, so only
    // the sail order passes the test below, even while the sails are still being set.
    const float p = Astern(Potenza, 2);
    if (p > 0.5f)
        PushAtPropeller(1, WindResponseCurve.Evaluate(a / 180) * WindPower);  // under sail
    else
        PushAtPropeller(p, MaxPower);
    if (auto* body = m_Rigidbody.get()) body->AddForce(HullDragVector() * (c * rbVelocityMagnitude));
    if (Potenza <= 0.5f) {
        const float count = 3 * std::fabs(p);
        // With p = 0.5 at 8 m/s the speed argument is 4 - 5 = -1 and the count 1.5.
        RunEngineWake({GetStartSpeed(0.5f * rbVelocityMagnitude - 10 * p, 0), ConvertToMinMaxCurve(count, count), 1});
    }
    ApplyRudderTorque(kRudderTorqueGain);
    // Keeping the vertical part leaves the rise and fall on the waves to the buoyancy.
    AlignHeading(dt, true);
}

void Aircraft_LINDORMA::SetReplayFrame(const ObjectFrame& Frame) {
    Aircraft::SetReplayFrame(Frame);
    // The yards, the wind indicator and the engine volume stay as they are in a replay.
    const float p = Astern(Potenza, 2);
    const float count = 3 * std::fabs(p);
    ReplayEffects(true, {ConvertToMinMaxCurve(0, 0.5f * rbVelocityMagnitude - 10 * p), ConvertToMinMaxCurve(count, count), 1});
}
