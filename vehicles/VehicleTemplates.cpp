// The jets' templates: the object tree with the named parts the airframe moves, the body and its
// colliders, the wheels, the effects, and the tuning that makes each fly like its real type.
#include "vehicles/VehicleTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cockpit/CockpitRig.h"
#include "engine/Animation.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/model/ModelLibrary.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "missions/Formation.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/AircraftCameraUp.h"
#include "vehicles/Aircraft_F35.h"
#include "vehicles/Aircraft_HAR.h"
#include "vehicles/CharacterShadow.h"
#include "vehicles/Collisione.h"
#include "vehicles/EffectTemplates.h"
#include "vehicles/Engine.h"
#include "vehicles/EngineFire.h"
#include "vehicles/GCompression.h"
#include "vehicles/EnginesManager.h"
#include "vehicles/HelicopterTemplates.h"
#include "vehicles/Hook.h"
#include "vehicles/ShadowFollow.h"
#include "vehicles/ShipTemplates.h"
#include "vehicles/VehicleSounds.h"
#include "vehicles/VerticalDust.h"
#include "world/lights/LightsGroup.h"
#include "vehicles/Wheel.h"
#include "vehicles/WheelSmoke.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// One wheel: where its strut sits on the airframe, its radius and how much of the weight it carries.
struct WheelSpec {
    const char* name;
    Vec3 position;
    float radius;
    float weightShare;
};

// What the two jets differ in.
struct JetSpec {
    const char* id;
    float length, span;  // m
    float emptyWeight;   // kg
    float maxPower;      // N
    float maxSpeed;      // m/s
    float stallSpeed;    // m/s
    float fuelBurn;      // kg/s at full throttle
    float internalFuel;  // kg, the catalogue's internal tanks (the play item's load replaces it)
    Vec3 drag;           // right, up, forward coefficients
    Vec3 inertia;        // principal moments, kg·m²: pitch, yaw, roll
    Vec3 effects;        // torque per unit input and m/s: pitch, yaw, roll
    bool aileronRudder;  // tail surfaces work as elevons
    bool twinRudders;
    bool afterburner;
    bool externalTanks;
    bool slats;
    float cameraDistance, cameraHeight;
    int initialMaxSpeed;
    float maxLandingSpeed, maxTaxiSpeed, maxCarrierLandingSpeed, maxVerticalLandingSpeed;
    Vec3 refuelOffset;
    Vec3 probePosition;
    std::vector<WheelSpec> wheels;  // front, left, right, then the others
    // The jet whose airframe, sounds, cockpit and shadow a livery variant shares; null: its own.
    const char* base = nullptr;

    const char* airframe() const { return base ? base : id; }
};

// AV-8B Harrier II Plus: 6,340 kg empty, 105 kN, Mach 1.0 at sea level; bicycle gear with
// outriggers under the wings.
const JetSpec kHarrier{
    "HAR", 14.12f, 9.25f, 6340, 105000, 301, 50, 6, 3500,
    // The clean flap band's aerodynamic factor is 105 kN / 301² ≈ 1.16, so 0.8 · 105 kN balances
    // the forward drag 1.16 · 0.8 · V² at about 300 m/s.
    Vec3(104, 52, 0.8f), Vec3(40000, 50000, 15000), Vec3(70, 7.5f, 330),
    false, false, false, true, false,
    18, 5, 250,
    100, 40, 80, 10,
    Vec3(0.9f, -4, -22), Vec3(-0.6f, 0.6f, 4.6f),
    {{"WheelFront", Vec3(0, -1.22f, 3.6f), 0.28f, 0.25f},
     {"WheelLeft", Vec3(-3.4f, -0.7f, -1.6f), 0.22f, 0.05f},
     {"WheelRight", Vec3(3.4f, -0.7f, -1.6f), 0.22f, 0.05f},
     {"WheelMain", Vec3(0, -1.1f, -0.9f), 0.4f, 0.65f}},
};

// F-35B Lightning II: 14,650 kg empty (the short take-off variant, light enough to hover on its
// nozzles with 4 t of fuel), 191 kN, Mach 1.6; tricycle gear, all-moving tails, twin rudders,
// afterburner.
const JetSpec kLightning{
    "F35", 15.67f, 10.7f, 14650, 191000, 536, 60, 9, 4000,
    // With the clean band's factor 191 kN / 536² ≈ 0.66, 0.8 · 191 kN balances 0.66 · 1.13 · V² at
    // about 450 m/s at sea level.
    Vec3(180, 90, 1.13f), Vec3(120000, 140000, 25000), Vec3(210, 21, 550),
    true, true, true, false, true,
    19, 5, 350,
    110, 40, 85, 10,
    Vec3(-0.8f, -4, -22), Vec3(0.6f, 0.7f, 5.2f),
    {{"WheelFront", Vec3(0, -1.3f, 4.8f), 0.3f, 0.15f},
     {"WheelLeft", Vec3(-1.6f, -1.2f, -0.8f), 0.4f, 0.425f},
     {"WheelRight", Vec3(1.6f, -1.2f, -0.8f), 0.4f, 0.425f}},
};

// The display team's jets: the HAR in the team's livery with smoke generators, flown by the
// team and solo.
JetSpec DisplayVariant(const JetSpec& of, const char* id) {
    JetSpec s = of;
    s.id = id;
    s.base = of.id;
    return s;
}
const JetSpec kDisplay = DisplayVariant(kHarrier, "KX5QA");
const JetSpec kDisplaySolo = DisplayVariant(kHarrier, "KX5QAS");

constexpr float kSuspension = 0.4f;  // m, the travel a lowered wheel gets

SceneObject& Part(SceneObject& parent, const std::string& name, const Vec3& position, bool mesh = true) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    if (mesh) o.AddComponent<engine::MeshRenderer>();
    return o;
}

// Gives a part a simple shape to draw (the window's renderer draws meshes, the model has no other).
void Shape(SceneObject& part, std::shared_ptr<engine::Mesh> mesh) {
    part.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
}

engine::ParticleSystem& Particles(SceneObject& parent, const std::string& name, bool loop, float rate) {
    SceneObject& o = parent.CreateChild(name);
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = loop;
    ps.emissionRate = rate;
    return ps;
}

// The gear's clip: legs swing from stowed (0 s... retracted at the end) — time 0 is the
// extended pose and the end is the retracted pose, as the airframe samples it.
std::shared_ptr<engine::AnimationClip> GearClip(const std::vector<std::string>& legs) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "gear";
    clip->length = 5;
    for (const auto& leg : legs)
        clip->curves.push_back({leg, engine::AnimationProperty::LocalEuler, {{0, Vec3(0)}, {5, Vec3(-90, 0, 0)}}});
    return clip;
}

std::shared_ptr<engine::AnimationClip> RefuelClip(const std::string& probePath) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "refuel";
    clip->length = 2;
    clip->curves.push_back({probePath, engine::AnimationProperty::LocalEuler, {{0, Vec3(0, -60, 0)}, {2, Vec3(0)}}});
    return clip;
}

std::string ModelFile(const std::string& id) { return "models/" + id + ".glb"; }

// Solid airframe for belly contacts and wrecks, boxes fitted round the body and the wings (the
// flight model never reads them); the contact trigger just inside them.
void FitColliders(SceneObject& root, const JetSpec& s, SceneObject* fuselage, SceneObject* wings) {
    auto box = [&](SceneObject* part, Vec3 size, Vec3 centre) {
        if (auto* f = part ? part->GetComponent<engine::MeshFilter>() : nullptr; f && f->mesh) {
            const engine::Bounds& b = f->mesh->bounds;
            size = b.size();
            centre = part->transform().localPosition() + b.center;
        }
        auto& c = root.AddComponent<engine::BoxCollider>();
        c.SetSize(size);
        c.SetCenter(centre);
    };
    Vec3 fuseSize(1.6f, 1.6f, s.length), fuseCentre(0);
    if (auto* f = fuselage ? fuselage->GetComponent<engine::MeshFilter>() : nullptr; f && f->mesh) {
        fuseSize = f->mesh->bounds.size();
        fuseCentre = fuselage->transform().localPosition() + f->mesh->bounds.center;
    }
    box(fuselage, fuseSize, fuseCentre);
    box(wings, Vec3(s.span, 0.3f, 3.0f), Vec3(0, 0.2f, -1.0f));
    Collisione::AddFuseCollider(root, fuseSize, fuseCentre);

    // The contact trigger: landing zones it enters govern the landing rules; anything else it
    // meets is a crash. It stays clear of the ground while the jet stands on its wheels.
    SceneObject& contact = Part(root, "Collisione", Vec3(0), false);
    auto& contactBox = contact.AddComponent<engine::BoxCollider>();
    contactBox.SetTrigger(true);
    contactBox.SetSize(Vec3(s.span * 0.9f, 1.0f, s.length * 0.9f));
    contactBox.SetCenter(Vec3(0, 0.1f, 0));
    contact.AddComponent<Collisione>();
}

// The engine behind the instruments: one turbofan whose fan sits in the exhaust, with its fire
// and smoke effects hidden until a switch or a failure shows them.
void BuildEngines(SceneObject& root, Aircraft& a, SceneObject* exhaust, float tail) {
    SceneObject& group = Part(root, "Engines", Vec3(0), false);
    SceneObject& engineGo = Part(group, "Engine0", exhaust ? exhaust->transform().localPosition() : Vec3(0, 0, tail), false);
    auto& fire = Particles(engineGo, "Engine_Fire", true, 60);
    fire.playOnAwake = true;
    fire.sceneObject().AddComponent<EngineFire>();
    fire.sceneObject().SetActive(false);
    auto& smoke = Particles(engineGo, "Engine_Smoke", true, 30);
    smoke.playOnAwake = true;
    smoke.sceneObject().SetActive(false);
    auto& engine = engineGo.AddComponent<Engine>();
    engine.fan.Reset(&Part(engineGo, "Fan", Vec3(0), false));
    a.goEngineManager.Reset(&group.AddComponent<EnginesManager>());
}

// The airframe class a template's id flies with.
Aircraft& AddAirframe(SceneObject& root, const std::string& id) {
    if (id == "HAR") return root.AddComponent<Aircraft_HAR>();
    if (id == "F35") return root.AddComponent<Aircraft_F35>();
    return root.AddComponent<Aircraft>();
}

// The path of a part below the model, as the animation player names it.
std::string PathBelow(const SceneObject& model, const SceneObject& part) {
    std::string path = part.name();
    for (const engine::Transform* t = part.transform().parent(); t && &t->sceneObject() != &model; t = t->parent())
        path = t->sceneObject().name() + "/" + path;
    return path;
}

// A nozzle set: a pivot on the swivel axis turned to face aft, so that its child, the part the
// airframe pitches, points its forward axis along the exhaust: aft at 0° and down at 90°. The
// nozzle shapes move with it.
SceneObject& NozzleSet(SceneObject& model, const std::string& name, const Vec3& axis,
                       std::initializer_list<SceneObject*> nozzles) {
    SceneObject& pivot = Part(model, name + "Pivot", axis, false);
    pivot.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    SceneObject& set = Part(pivot, name, Vec3(0), false);
    for (SceneObject* n : nozzles)
        if (n) n->transform().SetParent(&set.transform(), true);
    return set;
}

// The nozzle sets of the HAR (front and rear pairs) and the F35 (its swivelling rear nozzle drawn by
// the "engine" clip, the lift fan and the clip of its doors).
void BuildNozzles(SceneObject& model, Aircraft& a, const std::function<SceneObject*(const std::string&, const Vec3&)>& part) {
    if (auto* har = dynamic_cast<Aircraft_HAR*>(&a); har && !dynamic_cast<Aircraft_F35*>(&a)) {
        har->VerticalEngine1.Reset(&NozzleSet(model, "VerticalEngine1", Vec3(0, -0.35f, 1.3f),
                                              {part("NozzleFrontLeft", Vec3(-1.02f, -0.35f, 1.3f)),
                                               part("NozzleFrontRight", Vec3(1.02f, -0.35f, 1.3f))}));
        har->VerticalEngine2.Reset(&NozzleSet(model, "VerticalEngine2", Vec3(0, -0.35f, -0.6f),
                                              {part("NozzleRearLeft", Vec3(-1.02f, -0.35f, -0.6f)),
                                               part("NozzleRearRight", Vec3(1.02f, -0.35f, -0.6f))}));
        return;
    }
    auto* f35 = dynamic_cast<Aircraft_F35*>(&a);
    if (!f35) return;
    const Vec3 axis(0, 0.1f, -7.1f);
    f35->VerticalEngine2.Reset(&NozzleSet(model, "VerticalEngine2", axis, {}));
    // The lift fan behind the cockpit under its door: a hub and two crossed blades that spin about
    // the fan's upright axis, just under the skin (the body's top is about 0.82 m up there).
    SceneObject& fan = Part(model, "TopPropeller", Vec3(0, 0.4f, 1.6f), false);
    f35->TopPropeller.Reset(&fan);
    const engine::Color fanGrey{0.22f, 0.22f, 0.24f, 1};
    SceneObject& fanHub = Part(fan, "LiftFanHub", Vec3(0, 0.4f, 0));
    fanHub.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    Shape(fanHub, engine::Primitives::Cylinder(0.18f, 0.06f, 12, fanGrey));
    for (float yaw : {0.0f, 90.0f}) {
        SceneObject& blade = Part(fan, "LiftFanBlade" + std::to_string(static_cast<int>(yaw)), Vec3(0, 0.4f, 0));
        blade.transform().SetLocalEulerAngles(Vec3(0, yaw, 8));
        Shape(blade, engine::Primitives::Box(Vec3(1.1f, 0.02f, 0.14f), fanGrey));
    }
    auto& anim = *model.GetComponent<engine::Animation>();
    auto nozzleClip = std::make_shared<engine::AnimationClip>();
    nozzleClip->name = "engine";
    nozzleClip->length = 3;
    if (SceneObject* nozzle = part("Nozzle", axis))
        nozzleClip->curves.push_back({PathBelow(model, *nozzle), engine::AnimationProperty::LocalEuler,
                                      {{0, nozzle->transform().localEulerAngles()}, {3, Vec3(-90, 0, 0)}}});
    anim.AddClip(nozzleClip);
    // The door over the fan, hinged at its rear edge: the "vertical" clip lifts its front edge.
    SceneObject& hinge = Part(model, "LiftFanDoor", Vec3(0, 0.86f, 1.0f), false);
    SceneObject& panel = Part(hinge, "LiftFanDoorPanel", Vec3(0, 0, 0.6f));
    Shape(panel, engine::Primitives::Box(Vec3(1.0f, 0.03f, 1.2f), engine::Color{0.45f, 0.47f, 0.5f, 1}));
    auto doors = std::make_shared<engine::AnimationClip>();
    doors->name = "vertical";
    doors->length = 1.5f;
    doors->curves.push_back({PathBelow(model, hinge), engine::AnimationProperty::LocalEuler,
                             {{0, Vec3(0)}, {1.5f, Vec3(-80, 0, 0)}}});
    anim.AddClip(doors);
}

void BuildJet(SceneObject& root, const JetSpec& s) {
    // The body: its mass follows the fuel every step; the moments are a fighter's, and the control
    // effects are sized against them for about 2 rad/s of roll and 0.5 rad/s of pitch at full
    // deflection and 200 m/s (the torques grow with the speed, the angular drag with the rate).
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(s.emptyWeight);
    body.SetDrag(0.02f);
    body.SetAngularDrag(0.05f);
    body.SetInertiaTensor(s.inertia);

    Aircraft& a = AddAirframe(root, s.airframe());
    VehicleSounds::Apply(root.AddComponent<AircraftAudio>(), s.airframe());

    a.EmptyWeight = s.emptyWeight;
    a.MaxPower = s.maxPower;
    a.MaxSpeed = s.maxSpeed;
    a.StallSpeed = s.stallSpeed;
    // The vectored-thrust jets take their stall speed and drag factor from the clean flap band.
    if (auto* vectored = dynamic_cast<Aircraft_HAR*>(&a)) vectored->ApplyFlapBand();
    a.FuelBurnFactor = s.fuelBurn;
    a.InitialFuel = a.FuelLeft = s.internalFuel;
    a.drag = s.drag;
    a.m_PitchEffect = s.effects.x;
    a.m_YawEffect = s.effects.y;
    a.m_RollEffect = s.effects.z;
    a.AileronRudder = s.aileronRudder;
    a.CameraDistance = s.cameraDistance;
    a.CameraHeight = s.cameraHeight;
    a.InitialMaxSpeed = s.initialMaxSpeed;
    a.MaxLandingSpeed = s.maxLandingSpeed;
    a.MaxTaxiSpeed = s.maxTaxiSpeed;
    a.MaxCarrierLandingSpeed = s.maxCarrierLandingSpeed;
    a.MaxVerticalLandingSpeed = s.maxVerticalLandingSpeed;
    a.RefuelOffset = s.refuelOffset;
    // A softer centre for fine corrections, full authority at full deflection.
    a.ControlResponseCurve.keys = {{0, 0}, {0.5f, 0.35f}, {1, 1}};

    // The intact model with every moving part the airframe drives: the generated model when it
    // loads, otherwise plain stand-in shapes with the same named parts.
    SceneObject& model = Part(root, "Model", Vec3(0), false);
    a.goModel.Reset(&model);
    const bool loaded = engine::ModelLibrary::InstantiateInto(model, ModelFile(s.id));
    // A part the model lacks is logged once and left out; the stand-in builds it in place.
    auto part = [&](SceneObject& parent, const std::string& name, const Vec3& position, bool mesh = true) -> SceneObject* {
        if (loaded) return engine::ModelLibrary::FindPart(parent, name, s.id);
        return &Part(parent, name, position, mesh);
    };
    auto list = [](std::initializer_list<SceneObject*> parts) {
        std::vector<engine::Ref<SceneObject>> out;
        for (SceneObject* p : parts)
            if (p) out.emplace_back(p);
        return out;
    };

    SceneObject& centre = Part(root, "CenterOfMass", Vec3(0, 0, 0.2f), false);
    if (loaded)
        if (SceneObject* c = engine::ModelLibrary::FindPart(model, "CenterOfMass", s.id))
            centre.transform().SetLocalPosition(c->transform().localPosition());
    a.CenterOfMass.Reset(&centre);

    SceneObject* fuselage = part(model, "Fuselage", Vec3(0));
    // The pilot's view: off until the level switches to the cockpit.
    if (SceneObject* eye = part(model, "CockpitCamera", Vec3(0, 0.9f, s.length * 0.32f), false))
        eye->AddComponent<engine::Camera>().SetEnabled(false);
    SceneObject* wings = part(model, "Wings", Vec3(0, 0.2f, -1.0f));
    if (!loaded) {
        const engine::Color grey{0.55f, 0.58f, 0.6f, 1};
        Shape(*fuselage, engine::Primitives::Cylinder(0.85f, s.length, 10, grey));
        Shape(*wings, engine::Primitives::Box(Vec3(s.span, 0.25f, 3.0f), grey));
        a.MainMaterial = std::make_shared<engine::Material>();
        a.MainMaterial->name = std::string(s.id) + "_body";
        for (SceneObject* o : {fuselage, wings}) o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(a.MainMaterial);
    } else if (auto* r = fuselage ? fuselage->GetComponent<engine::MeshRenderer>() : nullptr) {
        a.MainMaterial = r->sharedMaterial();
    }
    FitColliders(root, s, fuselage, wings);

    const float wingX = s.span * 0.4f;
    a.goAileronLeft.Reset(part(model, "AileronLeft", Vec3(-wingX, 0.2f, -2.0f)));
    a.goAileronRight.Reset(part(model, "AileronRight", Vec3(wingX, 0.2f, -2.0f)));
    a.goFlaps = list({part(model, "FlapLeft", Vec3(-wingX * 0.5f, 0.2f, -2.2f)),
                      part(model, "FlapRight", Vec3(wingX * 0.5f, 0.2f, -2.2f))});
    if (s.slats)
        a.goSlats = list({part(model, "SlatLeft", Vec3(-wingX * 0.6f, 0.25f, 0.4f)),
                          part(model, "SlatRight", Vec3(wingX * 0.6f, 0.25f, 0.4f))});
    const float tail = -s.length * 0.42f;
    a.goRudderV.Reset(part(model, "ElevatorLeft", Vec3(-1.8f, 0.3f, tail)));
    a.goRudderVb.Reset(part(model, "ElevatorRight", Vec3(1.8f, 0.3f, tail)));
    if (s.twinRudders) {
        a.goRudder.Reset(part(model, "RudderLeft", Vec3(-1.1f, 1.6f, tail)));
        a.goRudderb.Reset(part(model, "RudderRight", Vec3(1.1f, 1.6f, tail)));
        // The rudders toe out together to brake.
        a.goSpoilersy = list({a.goRudder.get()});
        a.goSpoilersym = list({a.goRudderb.get()});
    } else {
        a.goRudder.Reset(part(model, "Rudder", Vec3(0, 1.8f, tail)));
        a.goSpoilersx = list({part(model, "AirBrake", Vec3(0, -0.8f, -1.5f))});
    }
    a.goHook.Reset(part(model, "Hook", Vec3(0, -0.6f, tail + 1.0f)));
    if (a.goHook) {
        a.Wire.Reset(part(*a.goHook, "Wire", Vec3(0, -0.4f, -1.2f), false));
        // The hook's trigger meets the arresting wires while the hook is down.
        SceneObject& catcher = Part(*a.goHook, "HookTrigger", Vec3(0, -0.5f, -1.0f), false);
        auto& box = catcher.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(Vec3(0.8f, 0.8f, 2.0f));
        catcher.AddComponent<Hook>();
    }
    // The nose trigger that puts the parked jet on a catapult whose spot it rolls onto.
    SceneObject& fuse = Part(root, "FuseTrigger", Vec3(0, -0.5f, s.length * 0.4f), false);
    auto& fuseBox = fuse.AddComponent<engine::BoxCollider>();
    fuseBox.SetTrigger(true);
    fuseBox.SetSize(Vec3(1, 1, 1));
    a.goRefuels = list({part(model, "RefuelProbe", s.probePosition)});
    a.goEngines = list({part(model, "EngineGlow", Vec3(0, 0, tail - 0.6f))});
    if (auto* r = a.goEngines.empty() ? nullptr : a.goEngines.front()->GetComponent<engine::Renderer>()) {
        auto glow = std::make_shared<engine::Material>();
        glow->shader = engine::Model::kTransparentShader;
        glow->SetColor("_TintColor", engine::Color{1, 0.55f, 0.25f, 0});
        r->SetSharedMaterial(glow);
    }
    BuildEngines(root, a, a.goEngines.empty() ? nullptr : a.goEngines.front().get(), tail);
    if (s.afterburner) {
        a.goBurnSx.Reset(part(model, "Burner", Vec3(0, 0, tail - 1.2f)));
        if (a.goBurnSx) a.goBurnSx->SetActive(false);
    }
    if (s.externalTanks) {
        a.goExternalTanks = list({part(model, "TankLeft", Vec3(-1.6f, -0.6f, -0.5f)),
                                  part(model, "TankRight", Vec3(1.6f, -0.6f, -0.5f))});
        for (auto& t : a.goExternalTanks) t->SetActive(false);
    }

    // Gear legs (shown with the gear down) and doors (shown with it up).
    SceneObject* legs = loaded ? engine::ModelLibrary::FindPart(model, "GearLegs", s.id) : &Part(model, "GearLegs", Vec3(0), false);
    SceneObject* doors = loaded ? engine::ModelLibrary::FindPart(model, "GearDoors", s.id) : &Part(model, "GearDoors", Vec3(0), false);
    std::vector<std::string> legPaths;
    for (const auto& w : s.wheels) {
        if (legs && part(*legs, std::string(w.name) + "Leg", w.position))
            legPaths.push_back(std::string("GearLegs/") + w.name + "Leg");
        if (doors) part(*doors, std::string(w.name) + "Door", w.position + Vec3(0, 0.5f, 0));
    }
    if (legs) {
        // The landing lights ride on the nose leg: lit at night while the gear is out.
        SceneObject& lights = Part(*legs, "LandingLights", Vec3(0, -0.6f, s.length * 0.38f), false);
        lights.SetTag("LandingLights");
        SceneObject& lamp = lights.CreateChild("LandingLight");
        auto& halo = lamp.AddComponent<engine::Halo>();
        halo.color = engine::Color{1, 0.97f, 0.9f, 1};
        halo.size = 1.2f;
        halo.minPixels = 4;
        auto& beam = lamp.AddComponent<engine::Light>();
        beam.type = engine::LightType::Spot;
        beam.spotAngle = 40;
        beam.range = 250;
        beam.intensity = 2;
        lights.AddComponent<LightsGroup>();
    }
    a.goLandingMeshesOn = list({legs});
    a.goLandingMeshesOff = list({doors});
    a.goGroundCollision = list({legs});
    if (legs) a.goWheelMeshFront.Reset(legs->FindChild("WheelFrontLeg"));

    auto& anim = model.AddComponent<engine::Animation>();
    anim.AddClip(GearClip(legPaths));
    anim.AddClip(RefuelClip("RefuelProbe"));
    BuildNozzles(model, a, [&](const std::string& name, const Vec3& position) { return part(model, name, position); });
    if (dynamic_cast<Aircraft_HAR*>(&a)) {
        // The dust the downwash raises under a low hover.
        auto& dust = Particles(root, "VerticalDust", true, 40);
        dust.sceneObject().AddComponent<VerticalDust>();
    }
    // The vapour a hard pull condenses over the wings.
    auto& vapour = Particles(root, "Vapour", true, 300);
    vapour.shapeBox = Vec3(s.span * 0.8f, 0.2f, 2);
    vapour.spreadAngle = 180;
    vapour.startSpeed = 0.5f;
    vapour.startLifetime = 0.4f;
    vapour.startSize = 1.4f;
    vapour.endSizeFactor = 2.5f;
    vapour.startColor = engine::Color{1, 1, 1, 0.6f};
    vapour.sceneObject().transform().SetLocalPosition(Vec3(0, 0.4f, 0));
    vapour.sceneObject().AddComponent<GCompression>();
    // A look straight down from above, north up: one more view of the camera cycle.
    Part(root, "TopView", Vec3(0, 60, 0), false).AddComponent<AircraftCameraUp>().positionY = 60;

    // The drawn model sits on the layer the shadow camera sees.
    model.SetLayerRecursively(CharacterShadow::targetLayer);

    // The wreck, shown after an explosion.
    SceneObject& wreck = Part(root, "ModelDestroyed", Vec3(0), false);
    SceneObject& burnt = Part(wreck, "Wreck", Vec3(0));
    if (auto* body = fuselage ? fuselage->GetComponent<engine::MeshFilter>() : nullptr) {
        Shape(burnt, body->mesh);
        auto soot = std::make_shared<engine::Material>();
        soot->shader = engine::Model::kOpaqueShader;
        soot->color = engine::Color{0.12f, 0.11f, 0.1f, 1};
        burnt.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(soot);
    }
    wreck.SetActive(false);
    a.goModelDestroyed.Reset(&wreck);

    // Wheels: springs that hold the weight share at 30 % of their travel (they push from full
    // extension on), so a firm touchdown still stops within the strut, damped at 0.7 of critical
    // so it does not bounce the jet back into the air.
    const float weight = (s.emptyWeight + s.internalFuel) * 9.81f;
    for (size_t i = 0; i < s.wheels.size(); ++i) {
        const WheelSpec& w = s.wheels[i];
        SceneObject& go = Part(root, w.name, w.position, false);
        auto& wc = go.AddComponent<engine::WheelCollider>();
        wc.SetRadius(w.radius);
        wc.SetSuspensionDistance(kSuspension);
        const float k = weight * w.weightShare / (0.3f * kSuspension);
        wc.SetSuspensionSpring(engine::JointSpring{k, 0.7f * 2 * std::sqrt(k * weight * w.weightShare / 9.81f), 0});
        // Each wheel reports the ground it touches to the landing rules and puffs at touchdown.
        go.AddComponent<Wheel>().WheelRadius = w.radius;
        Particles(go, "TyreSmoke", false, 30);
        go.AddComponent<WheelSmoke>();
        if (i == 0) a.goWheelFront.Reset(&go);
        else if (i == 1) a.goWheelLeft.Reset(&go);
        else if (i == 2) a.goWheelRight.Reset(&go);
        else a.goWheelAux.emplace_back(&go);
    }

    // Effects.
    SceneObject& explosion = Part(root, "Explosion", Vec3(0), false);
    Particles(explosion, "Fire", false, 200);
    Particles(explosion, "Debris", false, 80);
    a.goExplosion.Reset(&explosion);
    a.goSplash.Reset(&Particles(root, "Splash", true, 60).sceneObject());
    a.SmokeSystem.Reset(&Particles(root, "Smoke", true, 40));
    // A display jet's trail leaves from its smoke generators.
    if (s.base && loaded)
        if (SceneObject* emitter = engine::ModelLibrary::FindPart(model, "SmokeEmitter", s.id))
            a.SmokeSystem->sceneObject().transform().SetLocalPosition(emitter->transform().localPosition());
    a.goSmokeLaunch.Reset(&Particles(root, "SmokeLaunch", true, 100).sceneObject());

    // The formation frame and wingman slot a formation mission switches on.
    Formation::AddToVehicle(root);
}

void BuildShadow(SceneObject& root, const JetSpec& s) {
    // The blob cast straight down on the lowest shadow setting (ShadowFollow switches it on there),
    // about as wide as the span; the vehicle's own layer receives nothing.
    auto& blob = root.AddComponent<engine::Projector>();
    blob.orthographicSize = s.span * 0.55f;
    blob.nearClipPlane = 0.1f;
    blob.farClipPlane = 300;
    blob.strength = 0.5f;
    blob.ignoreLayers = 1u << CharacterShadow::targetLayer;
    blob.SetEnabled(false);
    auto& follow = root.AddComponent<ShadowFollow>();
    follow.BlobShadowHDSize = std::max(s.length, s.span) * 0.6f;
    follow.BlobShadowHDDistance = 50;
    // The low-detail hull stays in the template for the model tools; the silhouette camera draws
    // the vehicle itself, so the hull is never drawn here.
    engine::ModelLibrary::InstantiateInto(root, "models/" + std::string(s.airframe()) + "_shadow.glb");
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

// The high-detail vehicle shadow: the silhouette camera and projector are made at its start.
void BuildShadowHD(SceneObject& root) {
    auto& hd = root.AddComponent<CharacterShadow>();
    // Far enough along the sun to reach the ground from 300 m up with the sun at 20°.
    hd.castingDistance = 1000;
}

void BuildCockpit(SceneObject& root, const JetSpec& s) {
    // The inner cockpit: the panel the instruments sit on, the canopy frame and the seat; the
    // probe seen from the seat is the part the level hands to the airframe.
    SceneObject& view = Part(root, "CockpitView", Vec3(0), false);
    const std::string id = std::string(s.airframe()) + "_cockpit";
    if (engine::ModelLibrary::InstantiateInto(view, "models/" + id + ".glb")) {
        engine::ModelLibrary::FindPart(view, "Panel", id);
        if (SceneObject* refuel = engine::ModelLibrary::FindPart(view, "Refuel", id))
            if (auto* r = refuel->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
        return;
    }
    Part(view, "Panel", Vec3(0, -0.3f, 0.6f));
    SceneObject& refuel = Part(view, "Refuel", s.probePosition - Vec3(0, 0.9f, s.length * 0.32f));
    if (auto* r = refuel.GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace

void VehicleTemplates::Register() {
    // The vehicles' materials name shaders of their own: the specular one mirrors the sky.
    engine::ShaderLibrary::Alias("TAMVEX/Specular", "Reflective/Specular");
    engine::ShaderLibrary::Alias("TAMVEX/Diffuse", "Legacy/Diffuse");
    for (const JetSpec* s : {&kHarrier, &kLightning, &kDisplay, &kDisplaySolo}) {
        const std::string base = std::string("Aircrafts/") + s->id;
        engine::Templates::Register(base + "/Aircraft", [s](SceneObject& root) { BuildJet(root, *s); });
        engine::Templates::Register(base + "/Shadow", [s](SceneObject& root) { BuildShadow(root, *s); });
        engine::Templates::Register(base + "/Cockpit", [s](SceneObject& root) {
            BuildCockpit(root, *s);
            CockpitRig::Build(root);
        });
    }
    engine::Templates::Register(CharacterShadow::kTemplate, [](SceneObject& root) { BuildShadowHD(root); });
    HelicopterTemplates::Register();
    ShipTemplates::Register();
    EffectTemplates::Register();
}
