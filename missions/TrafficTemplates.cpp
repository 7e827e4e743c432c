// Building the traffic: generated models where they exist (plain stand-ins otherwise), the
// followers and contacts that keep them on their paths, and their replay.
#include "missions/TrafficTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/Aircraft2.h"
#include "missions/Parachute.h"
#include "missions/ReplayTrajectoryController.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryPath.h"

using engine::SceneObject;
using engine::Vec3;

namespace TrafficTemplates {

namespace {

using Kind = TrajectoryPath::Kind;

// Builds traffic objects piece by piece and registers the builders under template names. A builder
// first puts the model under its root, then adds a body that neither falls nor turns. For
// aircraft, Dress then finds the model's parts by name, so it has to run after the model is in
// place. Paths are built before the ship or airliner that follows them, and the follower is handed
// the path object. Wingmen get no follower here.
SceneObject& Drawn(SceneObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                   const engine::Color& color) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    return o;
}

// The model under root, its first child being the airframe a traffic model banks; a grey
// stand-in of the given length when the generated model is missing.
void Model(SceneObject& root, const std::string& file, float length) {
    if (engine::ModelLibrary::InstantiateInto(root, file)) return;
    SceneObject& airframe = Drawn(root, "Airframe", engine::Primitives::Cylinder(length / 16, length), {0.7f, 0.7f, 0.72f, 1});
    airframe.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    // The wings hang under the airframe, not the root, so they bank with it. For a length of 48
    // they are 38.4 wide, 0.8 thick and 8 deep.
    Drawn(airframe, "Wings", engine::Primitives::Box(Vec3(length * 0.8f, length / 60, length / 6)), {0.7f, 0.7f, 0.72f, 1});
}

// The path of names below `root` to `part`, as an animation curve names it.
std::string PathBelow(const SceneObject& root, const SceneObject& part) {
    std::string path = part.name();
    for (const engine::Transform* t = part.transform().parent(); t && &t->sceneObject() != &root; t = t->parent())
        path = t->sceneObject().name() + "/" + path;
    return path;
}

engine::ParticleSystem& Smoke(SceneObject& at) {
    auto& ps = at.AddComponent<engine::ParticleSystem>();
    // Nothing is emitted until something starts the system.
    ps.playOnAwake = false;
    ps.loop = true;
    // At 30 particles a second, each living 6 s, about 180 are alive once the smoke runs steadily.
    ps.emissionRate = 30;
    ps.startLifetime = 6;
    ps.startSpeed = 2;
    ps.startSize = 3;
    ps.endSizeFactor = 4;
    ps.startColor = engine::Color{0.2f, 0.2f, 0.2f, 0.7f};
    return ps;
}

// Aircraft2 wired to the model's named parts: exhaust, gear (with its clip), burner glow and
// flames, the failure smoke.
Aircraft2& Dress(SceneObject& root, bool gearFollow) {
    auto& a = root.AddComponent<Aircraft2>();
    a.goModel.Reset(&root);
    a.GearFollow = gearFollow;
    a.LandingGearState = eGearState::UP;
    // The strings must match the part names in the model letter for letter, including this
    // spelling. A part that is not found leaves its reference empty.
    a.Exhoust.Reset(root.FindInDescendants("Exhoust"));
    a.BurnDx.Reset(root.FindInDescendants("BurnDx"));
    a.BurnSx.Reset(root.FindInDescendants("BurnSx"));
    a.goBurnDx.Reset(root.FindInDescendants("goBurnDx"));
    a.goBurnSx.Reset(root.FindInDescendants("goBurnSx"));
    // Glow and flames start hidden, and models without them are passed over.
    for (auto* o : {a.goBurnDx.get(), a.goBurnSx.get(), a.BurnDx.get(), a.BurnSx.get()})
        if (o) o->SetActive(false);
    // The clip is made for each aircraft because its curves hold paths in that model. Without gear
    // parts it has no curves but still exists under its name.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = Aircraft2::kGearClip;
    clip->length = Aircraft2::kGearTime;
    for (const char* name : {"GearsGo", "GearLegs"})
        if (SceneObject* gear = root.FindInDescendants(name)) {
            a.GearsGo.emplace_back(gear);
            // The legs fold up into the body.
            clip->curves.push_back({PathBelow(root, *gear), engine::AnimationProperty::LocalScale,
                                    {{0, Vec3(1)}, {Aircraft2::kGearTime, Vec3(1, 0.1f, 1)}}});
        }
    root.AddComponent<engine::Animation>().AddClip(clip);
    // A model without a "Smoke" part gets a new child for it, so the smoke reference is filled
    // either way.
    SceneObject* smoke = root.FindInDescendants("Smoke");
    a.Smoke.Reset(&Smoke(smoke ? *smoke : root.CreateChild("Smoke")));
    return a;
}

// Without gravity and drag the body keeps the velocity it is given, and contacts cannot spin it.
engine::Rigidbody& FreeBody(SceneObject& root, float mass) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(false);
    body.SetDrag(0);
    body.SetAngularDrag(0);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    return body;
}

void BuildWingman(SceneObject& root, const std::string& id, float length) {
    Model(root, "models/" + id + "_wingman.glb", length);
    FreeBody(root, 10000);
    Dress(root, true);
}

// The airliner: its follower waits for a path; a contact box the path points meet.
TrajectoryControllerAircraft& BuildAirliner(SceneObject& root) {
    Model(root, "models/E767.glb", 48.5f);
    // The refuelling hose stays reeled in on a transport flight.
    for (const char* part : {"Drogue", "Basket", "RefuelTrigger"})
        if (SceneObject* o = root.FindInDescendants(part)) o->SetActive(false);
    FreeBody(root, 1.5e5f);
    Dress(root, false).LandingGearState = eGearState::UP;
    TrajectoryPath::AddContact(root, 20);
    auto& follower = root.AddComponent<TrajectoryControllerAircraft>();
    follower.RandomStart = false;
    follower.TargetSpeed = 120;
    follower.SpeedFactor = 0.5f;
    return follower;
}

void BuildShipOnPath(SceneObject& root) {
    // Out along a gentle dog-leg; the end says "FollowEnd" and the ship keeps heading for it.
    SceneObject& path = TrajectoryPath::Build(&root, kShipPathName, Vec3(0),
                                              {{Vec3(0)}, {Vec3(0, 0, 2000)}, {Vec3(800, 0, 4000)},
                                               {Vec3(800, 0, 6000), "FollowEnd", 0}},
                                              false, 300);
    // The three legs measure 2000, about 2154 and 2000 m, so at a steady 12 m/s the ship needs
    // about 513 s to the last point.
    AddShip(root, kShipName, "models/TIRNA.glb", 140, path, 12);  // about 23 kn
}

void BuildAirlinerCircuit(SceneObject& root) {
    // Used as the height of all four points, relative to the root. The sides add up to 22 km,
    // about 183 s a lap at 120 m/s.
    const float h = kCircuitHeight;
    SceneObject& path = TrajectoryPath::Build(&root, kCircuitName, Vec3(0),
                                              {{Vec3(0, h, 0)}, {Vec3(0, h, 8000)}, {Vec3(3000, h, 8000)},
                                               {Vec3(3000, h, 0)}},
                                              true, 400, Kind::Aircraft);
    SceneObject& plane = root.CreateChild(kAirlinerName);
    TrajectoryControllerAircraft& follower = BuildAirliner(plane);
    // BuildAirliner leaves the path empty because it also serves the template without one, so it
    // is set here.
    follower.Trajectory.Reset(&path);
}

}  // namespace

TrajectoryControllerSimple& AddShip(SceneObject& parent, const std::string& name, const std::string& model, float length,
                                    SceneObject& path, float speed) {
    SceneObject& ship = parent.CreateChild(name);
    const float beam = length / 9.3f;
    if (!engine::ModelLibrary::InstantiateInto(ship, model))
        Drawn(ship, "Model", engine::Primitives::Box(Vec3(beam, beam * 0.8f, length)), {0.45f, 0.48f, 0.52f, 1});
    // Mass grows with the cube of the length, as volume does: 5.5e6 at 140 m, but 687500 at 70 m.
    auto& body = FreeBody(ship, 5.5e6f * std::pow(length / 140, 3.0f));
    // Sets the constraints anew, so FreezeRotation has to be named again beside the fixed height.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
    SceneObject& hull = ship.CreateChild("Hull");
    auto& box = hull.AddComponent<engine::BoxCollider>();
    box.SetSize(Vec3(beam, beam * 0.93f, length));
    // Raises the box so that more of it lies above the ship's origin than below: for 140 m it
    // reaches from about -4 to +10 m.
    box.SetCenter(Vec3(0, beam / 5, 0));
    TrajectoryPath::AddContact(ship, 10);
    auto& follower = ship.AddComponent<TrajectoryControllerSimple>();
    follower.Trajectory.Reset(&path);
    follower.RandomStart = false;
    follower.TargetSpeed = speed;
    follower.SpeedFactor = 0.05f;
    ship.AddComponent<ReplayTrajectoryController>();
    return follower;
}

// Has to run before a level asks for one of these names. Nothing is built here; each builder later
// fills the root object it is given.
void Register() {
    engine::Templates::Register(kHarWingman, [](SceneObject& root) { BuildWingman(root, "HAR", 14.12f); });
    engine::Templates::Register(kF35Wingman, [](SceneObject& root) { BuildWingman(root, "F35", 15.67f); });
    engine::Templates::Register(kDisplayWingman, [](SceneObject& root) { BuildWingman(root, "KX5QA", 14.12f); });
    engine::Templates::Register(kAirliner, [](SceneObject& root) { BuildAirliner(root); });
    engine::Templates::Register(kShipOnPath, BuildShipOnPath);
    engine::Templates::Register(kAirlinerCircuit, BuildAirlinerCircuit);
    engine::Templates::Register(kParachute, Parachute::Build);
}

}  // namespace TrafficTemplates
