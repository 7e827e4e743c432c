// A camera: projection settings that keep their state headless, and the screen projections.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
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
    // Draws only when asked (Render), not every frame.
    bool renderOnDemand = false;
    int renderRequests = 0;

    // The enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void Render() { ++renderRequests; }

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;

    // Screen points are pixels from the bottom left, z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
