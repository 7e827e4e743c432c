// The scene's sea.
#include "world/water/OceanSurface.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WaterSurface.h"
#include "world/water/OceanMove.h"
#include "world/water/TamvexWater.h"

namespace OceanSurface {

engine::MaterialPtr SeaMaterial() {
    auto m = std::make_shared<engine::Material>();
    m->name = "Ocean";
    m->tags["WATERMODE"] = "Reflective";
    m->SetVector("WaveSpeed", engine::Vec4(9, 4.5f, -8, -3.5f));
    m->SetFloat("_WaveScale", 0.05f);  // 20 m a map tile: the maps stay on the water as the plane follows
    m->SetTexture("_BumpMap", "water/wave_normal.png");
    return m;
}

engine::SceneObject& AddToScene(engine::Scene& scene) {
    // A wreck in the sea rests on its box, sunk a few metres, and the box follows the vehicle
    // with the water; its waves show along the coast.
    engine::SceneObject& ocean = scene.CreateObject("Ocean");
    ocean.SetLayer(4);
    auto& sea = ocean.AddComponent<engine::WaterSurface>();
    sea.radius = 30000;
    sea.waveHeight = 1.2f;
    sea.waveLength = 35;
    sea.waveDirection = 60;
    sea.material = SeaMaterial();
    auto& seaBox = ocean.AddComponent<engine::BoxCollider>();
    seaBox.SetSize(engine::Vec3(60000, 20, 60000));
    seaBox.SetCenter(engine::Vec3(0, -10, 0));
    ocean.AddComponent<TamvexWater>();
    ocean.AddComponent<OceanMove>().waterRenderer.Reset(&sea);
    return ocean;
}

}  // namespace OceanSurface
