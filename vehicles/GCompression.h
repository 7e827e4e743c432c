// A particle effect that plays while the pilot pulls more than 6 g: the vapour the wings' low
// pressure condenses in a hard pull.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}
class Aircraft;

class GCompression : public engine::Behaviour {
public:
    static constexpr float kOnsetLoad = 6;  // g

    engine::Ref<engine::ParticleSystem> ps;

    void Awake() override;
    void Update() override;
    // Plays or stops the effect for the load factor g.
    void Apply(float g);

private:
    // The level's vehicle, or the free flight's.
    static Aircraft* Vehicle();
};
