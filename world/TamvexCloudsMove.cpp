// The cloud layer's drift.
#include "world/TamvexCloudsMove.h"

#include <cmath>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "world/SceneVehicle.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {
constexpr float kDriftScale = 1.0f / 5000;  // texture widths per metre flown

float Wrap01(float v) { return v - std::floor(v); }
}  // namespace

void TamvexCloudsMove::Start() {
    if (!mat)
        if (auto* r = sceneObject().GetComponent<MeshRenderer>()) mat = r->sharedMaterial();
    // The floating origin moves the vehicle without it flying: that jump is no drift.
    shifted_ = TW_WorldManager::VehicleShifted.Subscribe([this](const Vec3& delta) { lastPosition += delta; });
}

void TamvexCloudsMove::OnDestroy() {
    if (shifted_) TW_WorldManager::VehicleShifted.Unsubscribe(shifted_);
}

void TamvexCloudsMove::FixedUpdate() {
    if (Master::Replay()) return;
    SceneObject* v = SceneVehicle();
    const float dt = Time::fixedDeltaTime();
    if (!v || dt <= 0) return;
    const Vec3 p = v->transform().position();
    if (!placed_) {
        lastPosition = p;
        placed_ = true;
    }
    const Vec3 velocity = (p - lastPosition) / dt;
    lastPosition = p;
    const Vec4 step = Vec4(velocity.x, velocity.z, velocity.x, velocity.z) * (dt * kDriftScale);
    // Wrapped as it accumulates: a long flight keeps the offsets small and precise.
    offset4 = Vec4(Wrap01(offset4.x + step.x), Wrap01(offset4.y + step.y), Wrap01(offset4.z + step.z),
                   Wrap01(offset4.w + step.w));
    if (mat) {
        mat->SetColor("_WaveOffset", Color(offset4.x, offset4.y, offset4.z, offset4.w));
        mat->mainTextureOffset = Vec2(offset4.x, offset4.y);
    }
}

void TamvexCloudsMove::LateUpdate() {
    SceneObject* v = SceneVehicle();
    TW_WeatherSet* w = TW_WeatherSet::instance.get();
    if (!v || !w) return;
    const Vec3 p = v->transform().position();
    sceneObject().transform().SetPosition(Vec3(p.x, w->cloudBase, p.z));
}
