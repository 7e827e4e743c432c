// The ships, people and launches the missions set out at sea.
#include "missions/levels/SeaScenery.h"

#include <memory>

#include "core/TargetTag.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/IdentificationTarget.h"
#include "missions/levels/MissionPattern.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// The destroyer's model: its helicopter deck aft, its hull below.
constexpr float kDeckAft = -63.5f;
const Vec3 kDeckSize(13.5f, 0.6f, 20.5f);
const Vec3 kHullSize(14, 12, 140);

void Box(SceneObject& o, const Vec3& size, const Vec3& centre) {
    auto& c = o.AddComponent<engine::BoxCollider>();
    c.SetSize(size);
    c.SetCenter(centre);
}

void Mesh(SceneObject& o, std::shared_ptr<engine::Mesh> mesh) {
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

SceneObject& Lamp(SceneObject& parent, const char* name, const Vec3& at, const engine::Color& color, float size) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& halo = o.AddComponent<engine::Halo>();
    halo.color = color;
    halo.size = size;
    return o;
}

// An empty object at the place, turned to its heading, among the world's moving objects so that
// a shift of the origin carries it with the sea.
SceneObject& At(const std::string& name, const SeaScenery::Place& at) {
    SceneObject& o = engine::Runtime::Current().CreateObject(name);
    TW_WorldManager* world = TW_WorldManager::instance();
    if (world && world->Airs) o.transform().SetParent(&world->Airs->transform(), false);
    const WorldPlace place{name.c_str(), static_cast<float>(at.latitude), static_cast<float>(at.longitude), 0};
    o.transform().SetPosition(MissionPattern::PointOf(place));
    o.transform().SetEulerAngles(Vec3(0, at.heading, 0));
    return o;
}

}  // namespace

TargetTag& SeaScenery::Tag(SceneObject& o, const std::string& name) {
    auto& tag = o.AddComponent<TargetTag>();
    tag.SetEnabled(false);
    tag.Name = name;
    tag.SetEnabled(true);
    return tag;
}

SceneObject& SeaScenery::StoppedShip(const std::string& name, const Place& at) {
    SceneObject& ship = At(name, at);
    SceneObject& model = ship.CreateChild("Model");
    engine::ModelLibrary::InstantiateInto(model, "models/TIRNA.glb");
    // The hull an aircraft hits, and the deck aft it may land on (no carrier deck: a plain
    // landing place for a helicopter).
    Box(ship.CreateChild("Hull"), kHullSize, Vec3(0, kShipDeckHeight - kDeckSize.y - kHullSize.y / 2, 0));
    Box(ship.CreateChild("Deck"), kDeckSize, Vec3(0, kShipDeckHeight - kDeckSize.y / 2, kDeckAft));
    ship.CreateChild("Spot").transform().SetLocalPosition(Vec3(0, kShipDeckHeight, kDeckAft));
    return ship;
}

SceneObject& SeaScenery::PersonInWater(const std::string& name, const Place& at) {
    SceneObject& person = At(name, at);
    SceneObject& figure = person.CreateChild("Figure");
    // A life jacket standing out of the water and a head above it.
    static const auto jacket = engine::Primitives::Cylinder(0.3f, 0.7f, 10, {1, 0.45f, 0.05f, 1});
    static const auto head = engine::Primitives::Box(Vec3(0.22f), {0.85f, 0.68f, 0.55f, 1});
    SceneObject& body = figure.CreateChild("Jacket");
    body.transform().SetLocalPosition(Vec3(0, 0.1f, 0));
    body.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // the cylinder stands upright
    Mesh(body, jacket);
    SceneObject& face = figure.CreateChild("Head");
    face.transform().SetLocalPosition(Vec3(0, 0.6f, 0));
    Mesh(face, head);
    // A strobe on the jacket, seen from the boat at dusk as by day.
    Lamp(figure, "Strobe", Vec3(0, 0.5f, 0), {1, 1, 0.9f, 1}, 0.6f);
    return person;
}

SceneObject& SeaScenery::Launch(const std::string& name, const Place& at, const std::string& id) {
    SceneObject& launch = At(name, at);
    engine::ModelLibrary::InstantiateInto(launch.CreateChild("Model"), "models/ZODIAC.glb");
    Lamp(launch, "Masthead", Vec3(0, 2.5f, 0), {1, 0.95f, 0.85f, 1}, 1.5f);
    launch.AddComponent<IdentificationTarget>().ID = id;
    return launch;
}
