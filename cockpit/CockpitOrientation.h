// The cockpit rig and its camera mount: they follow the vehicle's rotation with a slight lag, the
// mount also moves the camera with the vehicle's acceleration, and the canopy drops run while it
// rains or snows.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

class CockpitOrientation : public engine::Behaviour {
public:
    static constexpr float kAccelShift = 1.0f / 1500;  // m of camera shift per m/s²

    bool IsCamera = false;       // this instance carries the camera, its first child
    float SmoothFactor1 = 10;    // rate of the camera's acceleration offset
    float SmoothFactor2 = 20;    // rotation rate of a plain instance
    float SmoothFactor3 = 30;    // rotation rate of the camera instance
    engine::Ref<engine::SceneObject> Target;
    engine::Vec3 initPos{0};
    bool isRaining = false;
    std::vector<engine::Ref<engine::ParticleSystem>> emitters;

    // Aligns with the vehicle at once (the level calls it on entering the cockpit view too).
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::SceneObject* Vehicle();
    void CanopyDrops();
};
