// The simple sea's scrolling.
#include "world/water/TamvexWater1.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/WaterSurface.h"
#include "world/TW_WorldManager.h"
#include "world/water/WaterInputs.h"

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

TamvexWater1::~TamvexWater1() {
    if (shiftToken_) TW_WorldManager::VehicleShifted.Unsubscribe(shiftToken_);
}

void TamvexWater1::Start() {
    if (engine::WaterSurface* s = water::SurfaceOf(sceneObject()); s && s->material) {
        mat = s->material;
        waveSpeed = mat->GetVector("WaveSpeed");
        waveScale = mat->GetFloat("_WaveScale");
    }
    lastPosition = water::VehiclePosition();
    shiftToken_ = TW_WorldManager::VehicleShifted.Subscribe([this](const Vec3& d) { lastPosition += d; });
}

void TamvexWater1::FixedUpdate() {
    if (Master::Replay()) return;
    const Vec3 vehicle = water::VehiclePosition();
    const float dt = engine::Time::fixedDeltaTime();
    const Vec3 v = dt > 0 ? (vehicle - lastPosition) / dt : Vec3(0);
    lastPosition = vehicle;
    const double k = dt / 500.0;
    offset4 = scroll_.Add(offset4, waveSpeed, v, k);
    if (!mat) return;
    mat->SetVector("_WaveOffset", offset4);
    const float s = waveScale != 0 ? 1 / waveScale : 1;
    mat->SetMatrix("_WaveMatrix", glm::scale(glm::translate(Mat4(1), Vec3(offset4.x, offset4.y, 0)), Vec3(s, s, 1)));
    mat->SetMatrix("_WaveMatrix2", glm::scale(glm::translate(Mat4(1), Vec3(offset4.z, offset4.w, 0)),
                                              Vec3(0.45f * s, 0.45f * s, 0.45f)));
    mat->SetTextureOffset("_WaterMap", {-0.2f - vehicle.x / 60000 * 1.4f, -0.2f - vehicle.z / 60000 * 1.4f});
}
