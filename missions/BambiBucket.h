// The helicopter's fire-fighting bucket: a body swinging on a hinge under the helicopter that
// fills when dipped in the sea and empties in a stream of water over 2.5 s. Inactive until the
// helicopter enables it.
#pragma once

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Rigidbody;
class SceneObject;
}  // namespace engine

class BambiBucket : public ReplayObject {
public:
    static constexpr int kWaterParticles = 100;
    static constexpr float kParticlesPerSecond = 40;
    static constexpr float kSprayJitter = 3;  // m/s, sideways, drawn once a step
    static constexpr float kLine = 16;  // m of line from the hook to the bucket
    static constexpr float kEmptyMass = 60;    // kg
    static constexpr float kWaterMass = 1100;  // kg: about 1,100 litres, what a light helicopter's hook lifts

    bool Full = false;
    engine::Vec3 Hook{0};  // the hook point in the carrying body's own frame
    engine::Ref<engine::ParticleSystem> Water;  // the released water's spray
    engine::Ref<engine::LineRenderer> Cable;    // drawn from the hook to the bucket
    float particlesLeft = 0;           // of the stream still to leave
    float particlesToEmit = 0;         // the fraction of a particle carried to the next step
    engine::Vec3 initialVelocity{0};   // the helicopter's, at the release, m/s


    // Empties the bucket: the stream starts (again, from the full count) at the vehicle's
    // velocity. Recorded for the replay.
    void Release();
    // Each step of a running stream: 40 particles a second, the fractions carried over.
    void FixedUpdate() override;
    // The bucket went into the named object: the sea fills the helicopter's bucket while playing,
    // brings its release button back and tells a refill step.
    void Entered(engine::SceneObject& other);
    void OnTriggerEnter(engine::Collider& other) override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void LateUpdate() override;
    // Puts the bucket at rest kLine under the hook of the carrying body, moving with it, as it
    // hangs when a mission brings it out.
    void HangUnder();
    // The weight on the line: the bucket, and its water while it is full.
    float Mass() const { return Full ? kEmptyMass + kWaterMass : kEmptyMass; }

    // Makes the bucket (inactive) hanging kLine under the hook point of the vehicle's body, on a
    // hinge across the vehicle so it swings fore and aft.
    static BambiBucket& Attach(engine::Rigidbody& vehicle, const engine::Vec3& hook);

private:
    void Emit(int count, const engine::Vec3& velocity);
    void SetFull(bool full);
    engine::Rigidbody* Carrier() const;
};
