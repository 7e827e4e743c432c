// Tyre smoke: a puff from the wheel's particle system at each touchdown.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class WheelCollider;
}  // namespace engine
class Aircraft;

class WheelSmoke : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::ParticleSystem> smokeParticleSys;
    float timeLeft = 0;  // s of smoke still to come
    bool armed = false;  // armed in flight, fired by the touchdown

    static constexpr float kPuffTime = 0.5f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<Aircraft> vehicle_;  // the vehicle this wheel belongs to, once found
};
