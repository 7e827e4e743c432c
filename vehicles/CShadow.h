// The vehicle's silhouette projected a second time at another object (a reflection of the
// shadow on a deck below, say); it draws nothing itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Material;
class Projector;
class SceneObject;
}  // namespace engine

class CShadow : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 offset{0};
    float castingDistance = 10;
    float Size = 12;
    float distance = 50;
    float disableDistance = 2000;
    uint32_t ignorelayers = 0;
    std::string FallOff;
    int targetLayer = 22;  // kept for the templates; the vehicle's camera does the drawing
    engine::Ref<engine::SceneObject> child;
    engine::Ref<engine::Projector> proj;

    CShadow();
    ~CShadow() override;
    engine::Material& projectorMaterial();
    void Start() override;
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Material> material_;
};
