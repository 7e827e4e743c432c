// The carriers: a body driven along a path with the rocking ship child "CAR" under it, the ship's
// model, the deck colliders the landing rules know, the arresting wires with their cable bodies,
// the catapults with their spots, steam and sounds, and the taxi start.
#include "vehicles/CarrierTemplates.h"

#include <cmath>
#include <string>

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"
#include "vehicles/Carrier.h"
#include "vehicles/CarrierCatapultTrigger.h"
#include "vehicles/CarrierWire.h"
#include "vehicles/RollioBeccheggio.h"

using engine::SceneObject;
using engine::Vec3;

// The deck's night lights and landing aid belong to the world's lights (defined there).
namespace DeckLights {
void Build(engine::SceneObject& ship);
}

namespace {

constexpr float kStandHeight = 2;  // m from the deck to a parked jet's centre
// The deck's triggers that a vehicle's contact passes through without taking them for obstacles.
constexpr const char* kNoContactTag = "Radar";

SceneObject& Child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    return o;
}

engine::BoxCollider& Box(SceneObject& o, const Vec3& size, const Vec3& centre, bool trigger) {
    auto& c = o.AddComponent<engine::BoxCollider>();
    c.SetSize(size);
    c.SetCenter(centre);
    c.SetTrigger(trigger);
    return c;
}

// The model's point, or the stand-in place when the model is missing.
Vec3 PointOf(SceneObject& model, const std::string& name, const Vec3& fallback) {
    SceneObject* p = model.FindInDescendants(name);
    return p ? model.transform().InverseTransformPoint(p->transform().position()) : fallback;
}

struct ShipSpec {
    const char* model;
    float deckY;       // deck height in the ship's frame
    Vec3 deckSize;     // the landing deck's box
    Vec3 deckCentre;   // its centre on the deck plane
    Vec3 hullSize;     // the hull below
    float speed;       // m/s along its path
    float roll, pitch; // rocking amplitudes, degrees
};

// The body the path drives, the rocking ship and its deck.
Carrier& BuildShip(SceneObject& root, const ShipSpec& s, SceneObject*& ship, SceneObject*& model) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(4e7f);
    body.SetUseGravity(false);
    body.SetDrag(0);
    body.SetAngularDrag(0);
    body.SetConstraints(static_cast<engine::RigidbodyConstraints>(
        static_cast<uint32_t>(engine::RigidbodyConstraints::FreezePositionY) |
        static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotationX) |
        static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotationY) |
        static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotationZ)));
    auto& carrier = root.AddComponent<Carrier>();

    ship = &Child(root, "CAR", Vec3(0));
    carrier.CarrierShip.Reset(ship);
    auto& rock = ship->AddComponent<RollioBeccheggio>();
    rock.RollAngle = s.roll;
    rock.RollAngleVariation = s.roll / 4;
    rock.BeccAngle = s.pitch;
    rock.BeccAngleVariation = s.pitch / 4;

    model = &Child(*ship, "Model", Vec3(0));
    engine::ModelLibrary::InstantiateInto(*model, s.model);

    // The deck the wheels roll on, the zone above it that makes a touch a deck landing, and the
    // hull below (an obstacle).
    Box(Child(*ship, "ponte", Vec3(0)), s.deckSize, s.deckCentre - Vec3(0, s.deckSize.y / 2, 0), false);
    Box(Child(*ship, "over_ponte", Vec3(0)), Vec3(s.deckSize.x, 8, s.deckSize.z), s.deckCentre + Vec3(0, 4, 0), true);
    Box(Child(*ship, "Hull", Vec3(0)), s.hullSize, Vec3(0, s.deckY - s.deckSize.y - s.hullSize.y / 2, s.deckCentre.z), false);

    // The path: from where it is placed straight ahead for a long way and back, a trigger at
    // each end turning it round; it stays in the world when the carrier moves. The level puts
    // the carrier on it again by its name at the start of the intro.
    SceneObject& path = TrajectoryPath::Build(&root, "TrajectoryCarrier", Vec3(0),
                                              {{Vec3(0)}, {Vec3(0, 0, 30000)}}, true, 400);
    TrajectoryPath::AddContact(root, 10);
    carrier.Path.Reset(&path);
    auto& follow = root.AddComponent<TrajectoryControllerSimple>();
    follow.Trajectory.Reset(&path);
    follow.TargetSpeed = s.speed;
    follow.StartFromPoint = 0;
    follow.RandomStart = false;
    return carrier;
}

engine::ParticleSystem& Steam(SceneObject& parent, const std::string& name, const Vec3& at) {
    auto& ps = Child(parent, name, at).AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 3.3f;
    ps.emissionRate = 80;
    return ps;
}

void BuildBramel(SceneObject& root) {
    const float deckY = 17;
    const ShipSpec spec{"models/BRAMEL.glb", deckY, Vec3(39, 1, 244), Vec3(0, deckY, 0), Vec3(30, 24, 236), 10, 1.2f, 0.6f};
    SceneObject *ship = nullptr, *model = nullptr;
    Carrier& carrier = BuildShip(root, spec, ship, model);

    // Arresting wires across the angled runway, numbered from the stern, each a trigger the hook
    // meets, a line between its sheaves and the cable body the vehicle's spring pulls against.
    const float angle = 6;  // degrees the landing runway is turned to port
    const float rad = angle * engine::kDeg2Rad;
    for (int n = 1; n <= 4; ++n) {
        const float t = 38 + 12.0f * (n - 1);
        const Vec3 fallback(-1.5f - std::sin(rad) * t, deckY + 0.12f, -122 + std::cos(rad) * t);
        const std::string name = "Wire" + std::to_string(n);
        const Vec3 mid = PointOf(*model, name, fallback);
        SceneObject& w = Child(*ship, name + "Trigger", mid + Vec3(0, 0.5f, 0));
        w.transform().SetLocalEulerAngles(Vec3(0, -angle, 0));
        w.SetTag(kNoContactTag);
        Box(w, Vec3(26, 1.4f, 1.2f), Vec3(0), true);
        auto& wire = w.AddComponent<CarrierWire>();
        wire.WireNumber = n;
        const Vec3 across(std::cos(rad), 0, std::sin(rad));
        SceneObject* endA = model->FindInDescendants(name + "EndA");
        SceneObject* endB = model->FindInDescendants(name + "EndB");
        if (!endA) endA = &Child(*ship, name + "EndA", mid - across * 13.0f);
        if (!endB) endB = &Child(*ship, name + "EndB", mid + across * 13.0f);
        wire.WireEndA.Reset(endA);
        wire.WireEndB.Reset(endB);
        auto& line = w.AddComponent<engine::LineRenderer>();
        line.startWidth = line.endWidth = 0.08f;
        line.startColor = line.endColor = engine::Color{0.55f, 0.55f, 0.56f, 1};
        wire.linerenderer.Reset(&line);
        auto& cable = Child(*ship, "cavo" + std::to_string(n), mid).AddComponent<engine::Rigidbody>();
        cable.SetKinematic(true);
    }

    // Catapults: two on the bow, one in the waist, each with its spot, steam and sound.
    const Vec3 spots[] = {{5, deckY, 28}, {-7, deckY, 30}, {-15, deckY, -30}};
    std::vector<engine::Ref<engine::ParticleSystem>>* steam[] = {
        &carrier.LaunchParticleSystems0, &carrier.LaunchParticleSystems1, &carrier.LaunchParticleSystems2};
    auto indicatorMesh = engine::Primitives::Box(Vec3(3, 0.05f, 3), engine::Color{0.95f, 0.8f, 0.1f, 1});
    for (int i = 0; i < 3; ++i) {
        const std::string id = std::to_string(i);
        const Vec3 spot = PointOf(*model, "CatapultSpot" + id, spots[i]);
        CarrierCatapult cat;
        cat.CatapultPosition = spot + Vec3(0, kStandHeight, 0);
        carrier.CarrierCatapults.push_back(cat);
        SceneObject& trigger = Child(*ship, "CatapultTrigger" + id, spot + Vec3(0, 1, 6));
        trigger.SetTag(kNoContactTag);
        Box(trigger, Vec3(4, 2, 4), Vec3(0), true);
        auto& t = trigger.AddComponent<CarrierCatapultTrigger>();
        t.CarrierCatapultIndex = i;
        SceneObject& indicator = Child(*ship, "CatapultIndicator" + id, spot + Vec3(0, 0.05f, 6));
        indicator.AddComponent<engine::MeshFilter>().mesh = indicatorMesh;
        indicator.AddComponent<engine::MeshRenderer>();
        t.Indicator.Reset(&indicator);
        steam[i]->emplace_back(&Steam(*ship, "Steam" + id, spot + Vec3(0, 0.3f, 0)));
    }
    // Silence of its length when the data lacks the clip, so the launch still plays a source.
    auto catapultSound = engine::AudioClip::Load("Audio/catapult.wav");
    if (!catapultSound) catapultSound = engine::AudioClip::Silence("catapult", 3);
    for (auto [ref, name] : {std::pair{&carrier.LaunchAudio, "LaunchAudio"}, {&carrier.LaunchAudio2, "LaunchAudio2"}}) {
        auto& src = Child(*ship, name, Vec3(0, deckY, 20)).AddComponent<engine::AudioSource>();
        src.clip = catapultSound;
        ref->Reset(&src);
    }

    // The taxi start beside the island, facing the bow.
    carrier.TaxiPosition = PointOf(*model, "TaxiPosition", Vec3(-10, deckY, -20)) + Vec3(0, kStandHeight, 0);
    carrier.TaxiAngle = 0;
    // The lights: markers for the landing runway's centre line and the island's deck side.
    const float runway = 170;
    Child(*ship, "RunwayStart", Vec3(-1.5f, deckY, -122));
    Child(*ship, "RunwayEnd", Vec3(-1.5f - std::sin(rad) * runway, deckY, -122 + std::cos(rad) * runway));
    Child(*ship, "IslandFace", Vec3(12, deckY, 10));
    DeckLights::Build(*ship);
    // The deck effect of the carrier-landing challenge.
    auto& lnd = Child(*ship, "LND", Vec3(0, deckY, -60)).AddComponent<engine::ParticleSystem>();
    lnd.playOnAwake = false;
    carrier.LND.Reset(&lnd.sceneObject());
}

// The destroyer: a helicopter deck aft, no wires and no catapults.
void BuildTirna(SceneObject& root) {
    const float deckY = 6.75f;
    const ShipSpec spec{"models/TIRNA.glb", deckY, Vec3(13.5f, 0.6f, 20.5f), Vec3(0, deckY, -63.5f), Vec3(14, 12, 140), 8, 2, 1};
    SceneObject *ship = nullptr, *model = nullptr;
    Carrier& carrier = BuildShip(root, spec, ship, model);
    carrier.TaxiPosition = Vec3(0, deckY + kStandHeight, -63.5f);
}

}  // namespace

void CarrierTemplates::Register() {
    engine::Templates::Register("Carriers/CarrierBramel", [](SceneObject& root) { BuildBramel(root); });
    engine::Templates::Register("Carriers/CarrierTirna", [](SceneObject& root) { BuildTirna(root); });
}
