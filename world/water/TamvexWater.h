// The detailed sea: two wave normal maps that scroll with a constant wave speed and with the
// vehicle's motion, and a planar reflection computed for the main and cockpit cameras (a mirrored
// view about the water plane, its near plane made the water itself so nothing below is mirrored).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "world/water/WaterInputs.h"
#include "world/water/WaterMode.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace engine

class TamvexWater : public engine::Behaviour {
public:
    TamvexWater();
    ~TamvexWater() override;

    WaterMode m_WaterMode = WaterMode::Reflective;  // set again at the first frame from the quality
    uint32_t m_ReflectLayers = 0xFFFFFFFFu;
    int m_TextureSize = 256;
    std::string Watermap;
    engine::Vec2 WatermapTile{1, 1};
    bool m_DisablePixelLights = true;
    float m_ClipPlaneOffset = 0.07f;
    engine::MaterialPtr mat;
    engine::Vec4 waveSpeed{0};
    float waveScale = 0;
    engine::Vec3 lastPosition{0};
    engine::Vec4 offset4{0};  // wrapped into [0, 1) as it accumulates, as the shaders see it
    std::map<const engine::Camera*, engine::Ref<engine::SceneObject>> m_ReflectionCameras;
    std::unique_ptr<engine::RenderTexture> m_ReflectionTexture;
    WaterMode m_HardwareWaterSupport = WaterMode::Reflective;
    int m_OldReflectionTextureSize = 0;
    static inline bool s_InsideWater = false;
    float farClipPlane = 30000;

    static constexpr float kReflectionOffset = 0.07f;  // m the mirror plane lies above the water
    static constexpr float kReflectionNear = 200;       // m: keeps the vehicle and deck out of it

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    // Run for each camera about to draw the water.
    void OnWillRenderObject(const engine::Camera* cam);

    WaterMode GetWaterMode() const { return std::min(m_HardwareWaterSupport, m_WaterMode); }
    // The scrolling driven by a recorded velocity and time step (replays).
    void ReplayUpdate(const engine::Vec3& velocita, float localDeltaTime);

    // The reflection about the plane (n, d) (n·x + d = 0).
    static engine::Mat4 CalculateReflectionMatrix(const engine::Vec4& plane);
    // The plane through pos + offset·normal with that normal, in the view space of `worldToCamera`,
    // the normal turned by sideSign.
    static engine::Vec4 CameraSpacePlane(const engine::Mat4& worldToCamera, const engine::Vec3& pos,
                                         const engine::Vec3& normal, float sideSign, float offset = kReflectionOffset);
    // The projection with its near plane replaced by the view-space plane (oblique near clipping).
    static engine::Mat4 CalculateObliqueMatrix(const engine::Mat4& projection, const engine::Vec4& clipPlane);
    static float sgn(float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; }

    // The reflection camera last set up (tests and tools look at it); null before any.
    engine::Camera* lastReflectionCamera() const { return lastReflection_.get(); }
    int reflectionsRendered() const { return reflections_; }

private:
    void Scroll(const engine::Vec3& v, double k);
    void SetWaterMap(const engine::Vec3& vehicle);
    WaterMode FindHardwareWaterSupport() const;
    engine::Camera* CreateWaterObjects(const engine::Camera& cam);
    void UpdateCameraModes(const engine::Camera& src, engine::Camera& dst) const;
    void RenderReflection(const engine::Camera& cam);
    void DestroyReflection();

    engine::Ref<engine::Camera> lastReflection_;
    int reflections_ = 0;
    int id_ = 0;
    water::WaveScroll scroll_;
    int shiftToken_ = 0;  // the floating origin moves lastPosition with the vehicle
};
