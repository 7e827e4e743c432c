// A camera's projections, computed on the CPU so they work without a renderer.
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Keeps the list of enabled cameras and converts points between world, viewport and screen.
// Cameras enter the list in OnEnable and leave it in OnDisable; main and allCameras read it. World
// points go out through the view and projection matrices, while the way back is a ray built from
// the camera's axes and field of view, with no matrix inverted. The two ways share aspect, so a
// change to one projection needs the same change in the other.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

// Searches in the order the cameras were enabled, so of two enabled cameras with the tag the one
// enabled first is returned.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->sceneObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

// Returns a copy, so a caller may enable or disable cameras while walking the result.
std::vector<Camera*> Camera::allCameras() { return Enabled(); }

// A camera into a target sizes its picture by the target, otherwise by the screen.
int Camera::pixelWidth() const {
    int full = targetTexture ? targetTexture->width : Screen::width;
    // The cast drops the fraction (0.25 of 1001 gives 250), and the minimum of 1 keeps aspect from
    // dividing by a zero height.
    return std::max(1, static_cast<int>(rect.width * full));
}
int Camera::pixelHeight() const {
    int full = targetTexture ? targetTexture->height : Screen::height;
    return std::max(1, static_cast<int>(rect.height * full));
}
float Camera::aspect() const {
    return aspectOverride_ > 0 ? aspectOverride_ : static_cast<float>(pixelWidth()) / pixelHeight();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = sceneObject().transform();
    Vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    float w = clip.w != 0 ? clip.w : 1e-6f;
    Vec3 ndc = Vec3(clip) / w;
    // Maps -1..1 to 0..1. z is the view depth rather than the clip depth, so ViewportToWorldPoint
    // can take the result back.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {rect.x * Screen::width + v.x * pixelWidth(), rect.y * Screen::height + v.y * pixelHeight(), v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
    Ray r = ViewportPointToRay(vp);
    Vec3 fwd = sceneObject().transform().forward();
    // vp.z is a depth along forward, but the ray has unit length and may slant: with along 0.5, a
    // depth of 10 lies 20 along the ray.
    float along = glm::dot(r.direction, fwd);
    return r.origin + r.direction * (along != 0 ? vp.z / along : vp.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    return ViewportToWorldPoint({(s.x - rect.x * Screen::width) / pixelWidth(),
                                 (s.y - rect.y * Screen::height) / pixelHeight(), s.z});
}

Ray Camera::ViewportPointToRay(const Vec3& vp) const {
    const Transform& t = sceneObject().transform();
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        Vec3 o = t.position() + t.right() * ((vp.x * 2 - 1) * w) + t.up() * ((vp.y * 2 - 1) * h);
        return {o, t.forward()};
    }
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // The point's place on the plane at depth 1. With a 90 degree view and aspect 2, viewport (1,
    // 0.5) gives (2, 0, 1).
    Vec3 local((vp.x * 2 - 1) * tanHalf * aspect(), (vp.y * 2 - 1) * tanHalf, 1);
    return {t.position(), Normalize(t.TransformDirection(local))};
}

Ray Camera::ScreenPointToRay(const Vec3& s) const {
    return ViewportPointToRay({(s.x - rect.x * Screen::width) / pixelWidth(),
                               (s.y - rect.y * Screen::height) / pixelHeight(), 0});
}

}  // namespace engine
