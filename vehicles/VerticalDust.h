// The dust a vectored-thrust jet blows up from the ground while it hovers low with its nozzles
// straight down: placed where the downwash meets the surface, bigger and fainter the higher the jet.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class Aircraft;
namespace engine {
class ParticleSystem;
struct RaycastHit;
}  // namespace engine

class VerticalDust : public engine::Behaviour {
public:
    int layermask = 40960;  // layers 13 and 15: the surfaces the downwash reaches
    engine::Ref<Aircraft> aircraft;

    static constexpr float kMaxHeight = 30;  // m of the vehicle's height
    static constexpr float kRayLength = 50;
    static constexpr float kMinPower = 0.5f;  // throttle above which the jet raises dust

    void Awake() override;
    void Update() override;

protected:
    // One placement of the dust: shown while the vehicle is low, above `minPower` of throttle and
    // not wrecked (and, where asked, with its nozzles straight down), where the downwash ray hits.
    void Step(float minPower, bool nozzlesDown);
    // The surface the dust rises from this time.
    virtual void OnSurface(const engine::RaycastHit&) {}
    engine::ParticleSystem* particles() const { return dust_.get(); }

private:
    engine::Ref<engine::ParticleSystem> dust_;
    void Stop();
};
