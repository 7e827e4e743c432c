// A camera: projection settings that keep their state headless, and the screen projections.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

// What a camera's picture starts from: the sky (where a sky is drawn, else the colour), a plain
// colour, only a cleared depth (drawn over the cameras before it), or nothing at all.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A post pass over the camera's picture, by shader name ("ImageEffects/Blur" ...), with its values.
struct ImageEffect {
    std::string shader;
    bool enabled = true;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
};

class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;
    ViewportRect rect;
    RenderTexture* targetTexture = nullptr;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Draws every object with this shader in place of its own (a silhouette for a shadow
    // projector, a depth-only pass); empty for the objects' own shaders.
    std::string replacementShader;
    // Drawn in order over the picture.
    std::vector<ImageEffect> imageEffects;
    // The sun's lens flare over this camera's picture (where the sky has one).
    bool lensFlare = true;
    // Draws only when asked (Render), not every frame.
    bool renderOnDemand = false;
    int renderRequests = 0;

    // The enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void Render() { ++renderRequests; }

    // Width over height: the picture's own unless fixed with SetAspect.
    float aspect() const;
    void SetAspect(float widthOverHeight) { aspectOverride_ = widthOverHeight > 0 ? widthOverHeight : 0; }
    void ResetAspect() { aspectOverride_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;

    // Screen points are pixels from the bottom left, z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float aspectOverride_ = 0;  // 0: from the picture's size
};

}  // namespace engine
