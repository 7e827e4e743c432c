// The projected shadow of any scene object near the vehicle: its own silhouette camera and
// projector, off beyond a distance from the vehicle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
// Holds the settings and state of one projected shadow. Start reads the sizes, layers, shader and
// falloff once, so later changes to them have no effect on the built camera and projector. The
// offset, the distances and the refresh interval are read again in every LateUpdate.
class Camera;
class Material;
class Projector;
class RenderTexture;
class SceneObject;
}  // namespace engine

class BShadow : public engine::Behaviour {
public:
    enum class ShadowState { Disable = 0, Low = 1, High = 2 };
    static constexpr const char* kProjectorShader = "Shadows/ObjectProjector";

    engine::Ref<engine::SceneObject> target;
    engine::Vec3 offset{0};
    float castingDistance = 10;
    float lightness = 0.3f;
    int textureSize = 256;
    // Sets the half-height of both camera and projector, so the projected picture keeps the scale
    // it was drawn at.
    float Size = 12;
    float distance = 50;
    float disableDistance = 2000;
    uint32_t ignorelayers = 0;
    std::string FallOff;
    std::string ShaderRef = "Hidden/Silhouette";
    int targetLayer = 22;
    int refreshEveryFrame = 10;
    engine::Ref<engine::Camera> childCamera;
    std::unique_ptr<engine::RenderTexture> shadowmapHD;
    engine::Ref<engine::SceneObject> child;
    engine::Ref<engine::Projector> proj;
    engine::Vec3 lastAngle{0};
    long lastFrame = -1;
    ShadowState currentState = ShadowState::Disable;
    // Starts true, so the first update in range draws even when the angles match lastAngle.
    bool needRender = true;

    BShadow();
    ~BShadow() override;
    engine::Material& projectorMaterial();
    void Start() override;
    void LateUpdate() override;
    int renders() const { return renders_; }

private:
    std::shared_ptr<engine::Material> material_;
    int renders_ = 0;
};
