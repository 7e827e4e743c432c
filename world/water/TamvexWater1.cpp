// The simple sea's scrolling.
#include "world/water/TamvexWater1.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/WaterSurface.h"
#include "world/TW_WorldManager.h"
#include "world/water/WaterInputs.h"

using engine::Vec3;
using engine::Vec4;

// Turns the vehicle's movement between fixed steps into a velocity and adds it to the wave maps'
// own speed. Start must run first to fetch the material values and starting position. The
// destructor unsubscribes because the shift handler captures this object.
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
    // Moving the remembered position by the same shift keeps that jump from being read as speed.
    shiftToken_ = TW_WorldManager::VehicleShifted.Subscribe([this](const Vec3& d) { lastPosition += d; });
}

void TamvexWater1::FixedUpdate() {
    if (Master::Replay()) return;
    const Vec3 vehicle = water::VehiclePosition();
    const float dt = engine::Time::fixedDeltaTime();
    const Vec3 v = dt > 0 ? (vehicle - lastPosition) / dt : Vec3(0);
    lastPosition = vehicle;
    // With waveSpeed at zero, 500 units of travel scroll a map by 1, whatever the step length.
    const double k = dt / 500.0;
    offset4 = scroll_.Add(offset4, waveSpeed, v, k);
    if (!mat) return;
    water::PublishWaveOffsets(*mat, offset4, waveScale);
    mat->SetTextureOffset("_WaterMap", {-0.2f - vehicle.x / 60000 * 1.4f, -0.2f - vehicle.z / 60000 * 1.4f});
}
