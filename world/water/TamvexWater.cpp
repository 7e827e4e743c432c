// The detailed sea's scrolling wave maps and its planar reflection.
#include "world/water/TamvexWater.h"

#include <cmath>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WaterSurface.h"
#include "world/TW_WorldManager.h"
#include "world/water/WaterInputs.h"

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {
// FixedUpdate turns the vehicle's movement into wave offsets on the water material, and
// ReplayUpdate does the same from recorded motion. Separately, OnWillRenderObject works out a
// mirrored view for the main or cockpit camera and leaves it on the water surface. Start takes the
// surface's material and wave settings, and until then neither path writes to a material unless
// one was assigned. The reflection texture and cameras are made on demand and dropped on disable.
int g_instances = 0;  // numbers the reflection objects of each water
}

TamvexWater::TamvexWater() : id_(++g_instances) {
    AnswerMessage("OnWillRenderObject", [this](const engine::MessageArg& a) {
        // A payload of another type casts to null, and the handler ignores a null camera.
        const engine::Camera* const* cam = std::any_cast<const engine::Camera*>(&a);
        OnWillRenderObject(cam ? *cam : nullptr);
    });
}

// The scene owns the reflection cameras' objects and frees them with itself.
TamvexWater::~TamvexWater() {
    // The subscribed callback captures this object, so it must go first; the token is still 0 if
    // Start never ran.
    if (shiftToken_) TW_WorldManager::VehicleShifted.Unsubscribe(shiftToken_);
}

void TamvexWater::Start() {
    engine::WaterSurface* surface = water::SurfaceOf(sceneObject());
    if (surface && surface->material) {
        mat = surface->material;
        waveSpeed = mat->GetVector("WaveSpeed");
        waveScale = mat->GetFloat("_WaveScale");
        mat->SetTexture("_WaterMap", Watermap);
        mat->SetTextureScale("_WaterMap", WatermapTile);
    }
    m_WaterMode = QualitySet::OceanLevelHD() != QualitySet::QualityLevel::LOW ? WaterMode::Reflective : WaterMode::Simple;
    lastPosition = water::VehiclePosition();
    // Without this an origin shift would count as flight: 1000 m within a 0.02 s step would read
    // as 50000 m/s.
    shiftToken_ = TW_WorldManager::VehicleShifted.Subscribe([this](const Vec3& d) { lastPosition += d; });
    water::RegisterAsOcean(sceneObject());
}

void TamvexWater::FixedUpdate() {
    const Vec3 vehicle = water::VehiclePosition();
    // In a replay the scrolling comes from ReplayUpdate, so only the water map is placed here.
    if (!Master::Replay()) {
        const float dt = engine::Time::fixedDeltaTime();
        const Vec3 v = dt > 0 ? (vehicle - lastPosition) / dt : Vec3(0);
        lastPosition = vehicle;
        Scroll(v, dt / 20.0);
    }
    SetWaterMap(vehicle);
}

void TamvexWater::ReplayUpdate(const Vec3& velocita, float localDeltaTime) {
    // A localDeltaTime of 1 gives a factor of 0.001, the same as a 0.02 s step in FixedUpdate.
    Scroll(velocita, localDeltaTime / 1000.0);
    SetWaterMap(water::VehiclePosition());
}

void TamvexWater::Scroll(const Vec3& v, double k) {
    // Kept wrapped as it grows: the same maps show, and a long flight keeps its float precision.
    offset4 = scroll_.Add(offset4, waveSpeed, v, k);
    if (!mat) return;
    water::PublishWaveOffsets(*mat, offset4, waveScale);
}

void TamvexWater::SetWaterMap(const Vec3& vehicle) {
    if (mat) mat->SetTextureOffset("_WaterMap", water::WaterMapOffset(vehicle, WatermapTile));
}

WaterMode TamvexWater::FindHardwareWaterSupport() const {
    const engine::WaterSurface* surface = water::SurfaceOf(sceneObject());
    if (!surface || !surface->material) return WaterMode::Simple;
    return surface->material->GetTag("WATERMODE") == "Reflective" ? WaterMode::Reflective : WaterMode::Simple;
}

void TamvexWater::OnWillRenderObject(const engine::Camera* cam) {
    engine::WaterSurface* surface = water::SurfaceOf(sceneObject());
    // The s_InsideWater flag is shared by all instances, so a call arriving while any water is
    // being handled returns at once.
    if (!isActiveAndEnabled() || !surface || !surface->isActiveAndEnabled() || m_WaterMode == WaterMode::Simple || !cam ||
        s_InsideWater)
        return;
    s_InsideWater = true;
    m_HardwareWaterSupport = FindHardwareWaterSupport();
    const std::string& name = cam->sceneObject().name();
    if (cam->enabled() && (name == "MainCamera" || name == "CockpitCamera")) {
        RenderReflection(*cam);
    } else if (surface->mirror.camera == cam) {
        // Only the camera that made the mirror may clear it, so other cameras drawing the water
        // leave it in place.
        surface->mirror = {};
    }
    if (GetWaterMode() == WaterMode::Reflective) {
        // The keywords are global shader state, so each branch clears the other's as well as
        // setting its own.
        engine::Shader::DisableKeyword("WATER_SIMPLE");
        engine::Shader::EnableKeyword("WATER_REFLECTIVE");
    } else {
        engine::Shader::EnableKeyword("WATER_SIMPLE");
        engine::Shader::DisableKeyword("WATER_REFLECTIVE");
    }
    s_InsideWater = false;
}

void TamvexWater::RenderReflection(const engine::Camera& cam) {
    engine::Camera* reflection = CreateWaterObjects(cam);
    if (!reflection) return;
    const Vec3 p = transform().position();
    const Vec3 n = transform().up();
    // This count is global too, so it is saved here and put back at the end on both the failed and
    // the successful path.
    const int pixelLights = engine::QualitySettings::pixelLightCount;
    if (m_DisablePixelLights) engine::QualitySettings::pixelLightCount = 0;
    UpdateCameraModes(cam, *reflection);

    // For level water at height 0 the plane is y = 0.07, so a camera at y = 100 is reflected to y
    // = -99.86.
    const Vec4 plane(n, -engine::Dot(n, p) - kReflectionOffset);
    const Mat4 m = CalculateReflectionMatrix(plane);
    const Vec3 camPos = cam.transform().position();
    const Vec3 reflected = Vec3(m * Vec4(camPos, 1));
    const Mat4 view = cam.worldToCameraMatrix() * m;
    // The default offset equals the mirror plane's, so clipping happens exactly at the mirror.
    const Vec4 clip = CameraSpacePlane(view, p, n, 1.0f);
    const Mat4 projection = CalculateObliqueMatrix(cam.projectionMatrix(), clip);
    // Bit 4 is the layer AddToScene gives the sea, left out so the water is not drawn into its own
    // reflection.
    reflection->cullingMask = m_ReflectLayers & ~(1u << 4);
    reflection->targetTexture = m_ReflectionTexture.get();
    // A degenerate camera can put infinity or NaN in these matrices; the surface then keeps its
    // previous mirror.
    if (!std::isfinite(projection[2][2]) || !std::isfinite(view[3][0])) {
        const Vec3 e = cam.transform().eulerAngles();
        engine::Log::Warning("water reflection failed for a camera at " + std::to_string(e.x) + ", " +
                             std::to_string(e.y) + ", " + std::to_string(e.z));
    } else {
        // The mirrored camera: at the reflected position, pitch turned over, same heading and roll.
        const Vec3 e = cam.transform().eulerAngles();
        reflection->transform().SetPosition(reflected);
        reflection->transform().SetEulerAngles({-e.x, e.y, e.z});
        if (engine::WaterSurface* surface = water::SurfaceOf(sceneObject())) {
            surface->mirror = {&cam, view, projection, reflected};
            surface->reflectionTextureSize = m_TextureSize;
        }
        // The transform returns to the real camera's position but keeps the mirrored angles; the
        // reflected position is carried by the surface's mirror.
        reflection->transform().SetPosition(camPos);
        ++reflections_;
        if (mat) mat->SetTexture("_ReflectionTex", m_ReflectionTexture->name);
    }
    engine::QualitySettings::pixelLightCount = pixelLights;
}

engine::Camera* TamvexWater::CreateWaterObjects(const engine::Camera& cam) {
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        m_ReflectionTexture = std::make_unique<engine::RenderTexture>(std::max(16, m_TextureSize), std::max(16, m_TextureSize), 16);
        m_ReflectionTexture->name = "__WaterReflection" + std::to_string(id_);
        // The requested size is remembered, not the clamped one, so a request of 8 makes one 16
        // pixel texture instead of a new one each time.
        m_OldReflectionTextureSize = m_TextureSize;
    }
    // Looking up the slot also adds it, so the size used in the name below already counts this
    // camera and the first is numbered 1.
    engine::Ref<engine::SceneObject>& slot = m_ReflectionCameras[&cam];
    if (!slot) {
        engine::SceneObject& go = sceneObject().scene().CreateObject(
            "Water Refl Camera id" + std::to_string(id_) + " for " + std::to_string(m_ReflectionCameras.size()));
        auto& c = go.AddComponent<engine::Camera>();
        c.SetEnabled(false);
        go.transform().SetPosition(transform().position());
        go.transform().SetRotation(transform().rotation());
        slot.Reset(&go);
    }
    engine::Camera* c = slot->GetComponent<engine::Camera>();
    lastReflection_.Reset(c);
    return c;
}

// Framing follows the source camera, while the clearing and clip distances are the reflection's
// own; where nothing is mirrored the fog colour shows.
void TamvexWater::UpdateCameraModes(const engine::Camera& src, engine::Camera& dst) const {
    dst.clearFlags = engine::CameraClearFlags::SolidColor;
    dst.backgroundColor = engine::RenderSettings::fogColor;
    dst.farClipPlane = farClipPlane;
    dst.nearClipPlane = kReflectionNear;
    dst.orthographic = src.orthographic;
    dst.fieldOfView = src.fieldOfView;
    dst.orthographicSize = src.orthographicSize;
    dst.rect = src.rect;
}

void TamvexWater::OnDisable() { DestroyReflection(); }

void TamvexWater::DestroyReflection() {
    m_ReflectionTexture.reset();
    // With no current runtime there is nothing to ask for the destruction, and the objects are
    // left to their scene.
    if (engine::Runtime::HasCurrent())
        for (auto& [cam, go] : m_ReflectionCameras)
            if (go) engine::Runtime::Current().Destroy(go.get());
    m_ReflectionCameras.clear();
    lastReflection_.Reset();
}

// Maps x to x - 2(n·x + d)n, which needs n of unit length. The linear part goes into the first
// three columns and the shift -2dn into the fourth.
Mat4 TamvexWater::CalculateReflectionMatrix(const Vec4& plane) {
    const Vec3 n(plane);
    const float d = plane.w;
    Mat4 m(1);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m[c][r] = (r == c ? 1.0f : 0.0f) - 2 * n[r] * n[c];
    m[3] = Vec4(-2 * d * n, 1);
    return m;
}

// The point is transformed with w = 1 and the normal with w = 0, so the view's translation moves
// only the point. Using the matrix directly on the normal relies on it holding no uneven scale, as
// with a rotation or reflection.
Vec4 TamvexWater::CameraSpacePlane(const Mat4& worldToCamera, const Vec3& pos, const Vec3& normal, float sideSign,
                                   float offset) {
    const Vec3 offsetPos = pos + normal * offset;
    const Vec3 cpos = Vec3(worldToCamera * Vec4(offsetPos, 1));
    const Vec3 cnormal = engine::Normalize(Vec3(worldToCamera * Vec4(normal, 0))) * sideSign;
    return Vec4(cnormal, -engine::Dot(cpos, cnormal));
}

Mat4 TamvexWater::CalculateObliqueMatrix(const Mat4& projection, const Vec4& clipPlane) {
    Mat4 p = projection;
    // The view-space point that projects to the far corner on the side the plane's normal leans
    // towards.
    const Vec4 q = glm::inverse(p) * Vec4(sgn(clipPlane.x), sgn(clipPlane.y), 1, 1);
    const float dot = glm::dot(clipPlane, q);
    if (std::fabs(dot) < 1e-12f) return p;  // a plane through the eye: nothing to clip against
    // Scaled so that c·q = 2. The corner q has w = 1, so its new z is 2 - 1 = 1 and it stays on
    // the far plane, while a point on the clip plane gets z = -w, the near limit of a -1 to 1
    // depth range.
    const Vec4 c = clipPlane * (2.0f / dot);
    // Row 2 (z) becomes c minus row 3 (w); GLM keeps columns, so walk them.
    for (int col = 0; col < 4; ++col) p[col][2] = c[col] - p[col][3];
    return p;
}
