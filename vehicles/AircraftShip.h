// What the floating vehicles share: buoyancy boxes over the analytic sea, the steerable propeller,
// hull drag by immersion, rudder torque and keel alignment, speed-driven sprays, collision damage
// with sparks and the alarm, the mooring rope and its control, the cockpit viewpoints and the hold
// outside play. The carrier, the destroyer, the sail training ship and the boat build their water
// step from these pieces and override what differs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/Aircraft.h"

class FloatableBox;
class Rope;

// A value drawn between two constants (equal bounds give a constant).
struct MinMaxCurve {
    float min = 0, max = 0;
    float Draw() const;
};

// What one spray emitter was given in the last step: its particles' start speed and the count
// of its one burst a cycle.
struct SprayBurst {
    MinMaxCurve startSpeed, count;
    float speedMultiplier = 1;  // drawn in [1, 1.5] for the carrier's randomised start speeds
};

class AircraftShip : public Aircraft {
public:
    // ---- Fields, in declaration order ----
    engine::Vec3 size{20, 20, 152};  // hull box; its height sets the immersion factor
    float volume = 21000000;         // kept with the template
    float propellerTurningAngle = 10;  // degrees at full rudder
    engine::Vec3 EngineSpumePosition{0};  // hull-local point of the engine wake
    engine::Vec3 FrontSpumePosition{0};   // hull-local point of the bow spray
    GoRef Propeller, HullCenter, engineSpume;
    std::vector<engine::Ref<FloatableBox>> FloatableBoxes;
    GoRef waterSpume;
    engine::Ref<engine::ParticleSystem> frontSpume1, frontSpume2;
    engine::Ref<Rope> DockRope;
    engine::Ref<engine::ParticleSystem> flare;
    float damages = 0;  // seconds of scraping, never reset during a level
    float rbVelocityMagnitude = 0;
    engine::Ref<engine::ParticleSystem> waterSpume1, engineSpume1, goSplashParticle;

    // The last values given to the sprays (the emitters keep only a drawn sample of them).
    SprayBurst hullSpray, bowSpray, engineWake;

    static constexpr float kHardHitSpeed = 6;     // m/s along the bow that wrecks the ship at once
    static constexpr float kScrapeLimit = 10;     // s of scraping in all
    static constexpr float kSprayMinSpeed = 1;    // m/s under which the hull and bow sprays stop
    static constexpr float kRudderTorqueGain = 1.0f / 200;
    static constexpr const char* kDamagedKey = "Ship_damaged";

    // ---- Virtual operations ----
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    void Awake() override;
    void End() override;
    void SetPotenza(float Value) override;
    void SetView(int view) override;
    void Update() override;
    void FixedUpdate() override;
    void SetAutoPilot(bool) override {}  // ships have no autopilot
    void Dock() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

    // The water step of a fixed step in play.
    virtual void UpdateMare();

    // ---- Other operations ----
    void stopAudioFlare();
    static MinMaxCurve ConvertToMinMaxCurve(float i_Min, float i_Max) { return {i_Min, i_Max}; }
    static MinMaxCurve GetStartSpeed(float i_CurrentSpeed, float i_MaxSpeed);
    static MinMaxCurve GetRandomizedStartSpeed(float i_CurrentSpeed, float i_MaxSpeed, float& multiplier);
    // The immersion factor: 0 with the hull reference half the hull's height over the still sea,
    // 1 half its height under it.
    float Immersion() const;
    // A contact that counts: neither a rope segment nor a marker.
    static bool RealContact(const engine::Collision& c);
    // The mooring control's wish in the present step (shown or hidden).
    bool DockControlWanted() const;

protected:
    // The class's name in its log lines ("Aircraft_Bramel").
    virtual const char* LogName() const = 0;
    // The hull-local point of the cockpit camera for a view.
    virtual engine::Vec3 ViewPoint(int view) const = 0;
    // The parts of the ship step around the water step.
    virtual void AfterInput() {}

    // Pieces of the water step.
    // The body's speeds; false without a body.
    bool MeasureSpeeds();
    // The sea is present; logs its absence once.
    bool OceanPresent();
    // Every box samples the sea; each wet one lifts the hull at its point. Returns the boxes' Force sum.
    float ApplyBuoyancy();
    // The propeller turns toward the rudder's angle by this fraction of the way.
    void SteerPropeller(float fraction);
    // The propeller's yaw toward the rudder's angle (AsseH as it stands).
    void TurnPropeller(float fraction);
    void PushAtPropeller(float order, float power);
    // The per-axis hull drag vector for the body velocity, in world axes.
    engine::Vec3 HullDragVector() const;
    void ApplyRudderTorque(float gain);
    // Bends the velocity toward the bow line; the vertical part too when keepVertical is false.
    void AlignHeading(float rate, bool keepVertical);
    // Places the hull and bow sprays, sets their bursts and plays or stops them by speed.
    // randomised: the carrier's drawn start speeds; else still start speeds and counts.
    void HullAndBowSprays(bool randomised, float burstSpeed, bool playBySpeed);
    void PlaceSprays();
    // The still sprays of the sail ship and the boat: no start speed, counts from m and m′.
    void StillSprays(float m, float share);
    void FeedSprays();
    void PlaceEngineWake();
    // Places, feeds and starts the engine wake.
    void RunEngineWake(const SprayBurst& burst);
    // A replayed frame's sprays, propeller pose and engine wake; still: the sail ship's and
    // the boat's sprays, else the carrier's randomised ones.
    void ReplayEffects(bool still, const SprayBurst& wake);
    // The share m′ of the bow spray: m, or 0 with the velocity more than 90° off the bow.
    float BowShare(float m, const engine::Vec3& velocity) const;
    void Feed(engine::ParticleSystem* ps, const SprayBurst& b);
    void EndLevel();
    float Astern(float order, float divisor) const { return order < 0 ? order / divisor : order; }

private:
    void ReadInput();
    void HoldStill();
    void UpdateDockControl();
    bool exitLogged_ = false;
    bool rudderKeyHeld_ = false;
};
