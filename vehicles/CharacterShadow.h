// The vehicle's high-detail shadow: an orthographic camera draws the vehicle's silhouette into a
// small texture on demand, and a projector lays it on the ground along the sun.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Light;
class Material;
class Projector;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace engine

class CharacterShadow : public engine::Behaviour {
public:
    enum class ShadowState { Disable = 0, Low = 1, High = 2 };

    static constexpr const char* kTemplate = "Aircrafts/Shared/BlobShadowHD";
    static constexpr const char* kProjectorShader = "Shadows/VehicleProjector";
    static constexpr const char* kSilhouetteShader = "Hidden/Silhouette";
    static constexpr float kHighBelow = 50, kLowAbove = 55, kOffAt = 300;  // m above the surface
    static constexpr float kDarkness = 0.6f;  // darkening of a full-strength shadow

    engine::Ref<engine::SceneObject> target;
    engine::Vec3 offset{0};
    float castingDistance = 10;
    float lightness = 0.3f;
    int textureSize = 256;
    float Size = 12;
    float distance = 50;
    uint32_t ignorelayers = 0, ignorelayersShip = 0;
    std::string FallOff;
    std::string ShaderRef = kSilhouetteShader;
    engine::Ref<engine::Camera> childCamera;
    std::unique_ptr<engine::RenderTexture> shadowmapHD, shadowmapSD;
    engine::Ref<engine::SceneObject> child;
    engine::Ref<engine::Projector> proj;
    static inline int targetLayer = 8;
    engine::Vec3 lastAngle{0};
    long lastFrame = -1;
    ShadowState currentState = ShadowState::Disable;
    bool needRender = true;

    CharacterShadow();
    ~CharacterShadow() override;

    // Created from the projector shader on first use and kept.
    engine::Material& projectorMaterial();

    void Start() override;
    void LateUpdate() override;

    // The silhouette texture the camera draws into now (null while off).
    engine::RenderTexture* currentTexture() const;
    // How many renders of the silhouette have been asked for.
    int renders() const { return renders_; }

    // ---- Shared by the three projected shadows ----
    // The sky's sun light, or the scene's first directional light; null without.
    static engine::Light* SunLight();
    // The sun's pitch (0..360) from the sky's sun light, or the first directional light; 90 without.
    static float SunAngle();
    // Fade for a sun angle: 0.4 with the sun under 10°, rising to 1 at 20° from `lowSunFade`.
    static float SunFade(float angle, float lowSunFade);
    // Points the shadow object along the sun (straight down when it is low) and stands it back.
    static float Aim(engine::Transform& shadow, const engine::SceneObject& target, const engine::Vec3& offset,
                     float distance, float lowSunFade);
    // Texture side for the quality tier: halved on level 1, a quarter on level 0.
    static int TierSize(int size, int globalLevel);
    // Frames between forced refreshes on a quality tier (every frame on level 0).
    static int RefreshInterval(int frames, int globalLevel) { return globalLevel > 0 ? frames / globalLevel : 0; }

private:
    float AltitudeOf() const;
    void Switch(ShadowState state, engine::RenderTexture* texture);
    std::shared_ptr<engine::Material> material_;
    int renders_ = 0;
};
