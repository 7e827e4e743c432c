// The dust a vectored-thrust jet blows up from the ground while it hovers low with its nozzles
// straight down: placed where the downwash meets the surface, bigger and fainter the higher the jet.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class Aircraft;
namespace engine {
class ParticleSystem;
}

class VerticalDust : public engine::Behaviour {
public:
    int layermask = 40960;  // layers 13 and 15: the surfaces the downwash reaches
    engine::Ref<Aircraft> aircraft;

    static constexpr float kMaxHeight = 30;  // m of the vehicle's height
    static constexpr float kRayLength = 50;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> dust_;
    void Stop();
};
