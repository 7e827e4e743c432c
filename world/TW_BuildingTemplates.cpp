// The landmark building templates, and the air stations' hangars and control towers.
#include "world/TW_BuildingTemplates.h"

#include <memory>
#include <string>

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "world/TW_AirportGround.h"

namespace {

struct BuildingShape {
    const char* name;
    engine::Vec3 size;  // m: width, height, depth
    engine::Color color;
    bool round;         // a tower rather than a block
};

constexpr BuildingShape kBuildings[] = {
    {"Buildings/Castle", {90, 20, 70}, {0.72f, 0.66f, 0.55f, 1}, false},
    {"Buildings/Cathedral", {25, 32, 60}, {0.82f, 0.78f, 0.68f, 1}, false},
    {"Buildings/Crane", {8, 55, 8}, {0.85f, 0.5f, 0.15f, 1}, false},
    {"Buildings/Lighthouse", {6, 30, 6}, {0.92f, 0.92f, 0.9f, 1}, true},
    {"Buildings/SwingBridge", {12, 8, 90}, {0.45f, 0.47f, 0.5f, 1}, false},
    // The air stations' hangars and control towers.
    {"Buildings/Hangar", {60, 18, 50}, {0.7f, 0.72f, 0.7f, 1}, false},
    {"Buildings/ControlTower", {10, 30, 10}, {0.88f, 0.86f, 0.8f, 1}, false},
};

// The stand-in when the building's model cannot be loaded: one solid of its footprint.
void PlainShape(engine::SceneObject& model, const BuildingShape& b) {
    model.transform().SetLocalPosition({0, b.size.y / 2, 0});
    if (b.round) {
        // A cylinder along z stood upright.
        model.transform().SetLocalEulerAngles({90, 0, 0});
        model.AddComponent<engine::MeshFilter>().mesh =
            engine::Primitives::Cylinder(b.size.x / 2, b.size.y, 12, b.color);
    } else {
        model.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(b.size, b.color);
    }
    model.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

void Build(engine::SceneObject& root, const BuildingShape& b) {
    engine::SceneObject& model = root.CreateChild("Model");
    // The generated model ("Buildings/Castle" is models/buildings/Castle.glb) stands on y = 0.
    const std::string name(b.name);
    const std::string file = "models/buildings/" + name.substr(name.find('/') + 1) + ".glb";
    if (!engine::ModelLibrary::InstantiateInto(model, file)) PlainShape(model, b);
    auto& solid = root.AddComponent<engine::BoxCollider>();
    solid.SetSize(b.size);
    solid.SetCenter({0, b.size.y / 2, 0});
    // Stands on the highest ground under its footprint, as an airport does under its runway.
    auto& ground = root.AddComponent<TW_AirportGround>();
    ground.Clearance = 0;
    ground.HalfLength = std::max(b.size.x, b.size.z) / 2;
}

}  // namespace

void TW_BuildingTemplates::RegisterStandard() {
    for (const BuildingShape& b : kBuildings) {
        if (engine::Templates::Has(b.name)) continue;
        engine::Templates::Register(b.name, [&b](engine::SceneObject& root) { Build(root, b); });
    }
}
