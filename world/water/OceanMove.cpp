// The sea following the vehicle.
#include "world/water/OceanMove.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/render/WaterSurface.h"
#include "world/SceneVehicle.h"

// Moves the object to the vehicle's x and z each frame, keeping its own height, and passes that
// centre to the water material. It holds still while paused, except during a replay.
void OceanMove::Update() {
    if (Master::Paused() && !Master::Replay()) return;
    engine::SceneObject* vehicle = SceneVehicle();
    if (!vehicle) return;
    const engine::Vec3 v = vehicle->transform().position();
    engine::Vec3 p = transform().position();
    p.x = v.x;
    p.z = v.z;
    transform().SetPosition(p);
    if (engine::WaterSurface* w = waterRenderer.get(); w && w->material) w->material->SetVector("_waterCenter", engine::Vec4(p, 0));
}
