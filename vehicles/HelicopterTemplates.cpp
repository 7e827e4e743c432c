// The helicopters' templates: the generated model with the parts the rotorcraft turns, the body
// without engine gravity (the flight step carries the weight), skids or wheels, the contact
// trigger, the sounds and the tuning that makes each fly like its real type.
#include "vehicles/HelicopterTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cockpit/CockpitRig.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "missions/BambiBucket.h"
#include "missions/RopeRescue.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/AircraftCameraUp.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/Aircraft_EH101.h"
#include "vehicles/CharacterShadow.h"
#include "vehicles/Collisione.h"
#include "vehicles/ShadowFollow.h"
#include "vehicles/VehicleSounds.h"
#include "vehicles/VerticalDustEli.h"
#include "vehicles/Wheel.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

struct GroundPoint {
    const char* name;
    Vec3 position;  // the strut's top; the contact reaches down by the travel and the radius
    float radius;
    float weightShare;
};

struct HeliSpec {
    const char* id;
    float length, rotor;  // m: fuselage length, main rotor diameter
    float emptyWeight;    // kg
    float fuel;           // kg of internal fuel
    float maxWeight;      // kg it must lift: the maximum take-off weight, or the empty weight with
                          // the catalogue's 3,500 kg of internal fuel (and a full bucket on
                          // the hook) where that is more
    float maxSpeed;       // m/s, never-exceed speed in level flight
    float fuelBurn;       // kg/s at full collective
    float altTang;        // m, the height the engines keep their power to
    Vec3 drag;            // right, up, forward coefficients
    float airBrakes;      // the rotor disc's forward drag, over the speed squared
    Vec3 inertia;         // principal moments, kg·m²: pitch, yaw, roll
    Vec3 effects;         // torque per unit input over 80: pitch, yaw, roll
    float cameraDistance, cameraHeight;
    float maxLandingSpeed, maxTaxiSpeed, maxWaterLandingSpeed, maxVerticalLandingSpeed;
    std::vector<GroundPoint> ground;  // front, left, right, then the others
};

// The collective's full power: a quarter more than the maximum weight needs at the ground, where the
// engines give 0.8 of it.
float MaxPower(const HeliSpec& s) { return 1.25f * s.maxWeight * 9.81f / 0.8f; }

// AB 212: 2,720 kg empty, 5,080 kg maximum take-off weight (a full catalogue load makes 6,220 kg,
// and a full water bucket on the hook 1,160 kg more), two coupled turboshafts, 130 kt (67 m/s)
// cruise and about 72 m/s at most; skids 2.6 m apart.
const HeliSpec kAB212{
    "AB212", 12.92f, 14.69f, 2720, 800, 6220 + BambiBucket::kEmptyMass + BambiBucket::kWaterMass, 72, 0.12f, 3000,
    Vec3(3, 2, 1), 0.6f, Vec3(15000, 17000, 4000), Vec3(234, 680, 250),
    18, 5,
    40, 15, 5, 3,
    {{"SkidFrontLeft", Vec3(-1.3f, -1.25f, 1.6f), 0.1f, 0.25f},
     {"SkidRearLeft", Vec3(-1.3f, -1.25f, -1.4f), 0.1f, 0.25f},
     {"SkidFrontRight", Vec3(1.3f, -1.25f, 1.6f), 0.1f, 0.25f},
     {"SkidRearRight", Vec3(1.3f, -1.25f, -1.4f), 0.1f, 0.25f}},
};

// EH101: 10,500 kg empty, 14,600 kg maximum, three turboshafts, 167 kt (86 m/s); tricycle gear and
// a hull that floats for a ditching.
const HeliSpec kEH101{
    "EH101", 19.53f, 18.59f, 10500, 3000, 14600, 86, 0.3f, 3000,
    Vec3(3, 2, 1), 2.4f, Vec3(60000, 70000, 16000), Vec3(940, 2800, 1000),
    24, 6,
    45, 15, 8, 3,
    {{"WheelFront", Vec3(0, -1.6f, 5.6f), 0.3f, 0.2f},
     {"WheelLeft", Vec3(-1.9f, -1.45f, -0.7f), 0.45f, 0.4f},
     {"WheelRight", Vec3(1.9f, -1.45f, -0.7f), 0.45f, 0.4f}},
};

constexpr float kTravel = 0.4f;  // m of strut travel under each ground point
// Degrees the nose reference is raised over the fuselage: the cruise attitude, nose down by about
// this much, then holds a level path instead of the flight path being bent toward the ground.
constexpr float kNoseReferencePitch = 12;
// The hover's damping (the flight step lets it fade with speed): light, so a transit does not need
// a tilt whose lift the collective cannot give with a full load.
constexpr float kHoverDamping = 0.1f;
const Vec3 kBucketHook(0, -0.95f, 0.2f);  // the cargo hook under the belly, when the model has none

std::string ModelFile(const HeliSpec& s) { return "models/" + std::string(s.id) + ".glb"; }

SceneObject& Child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    return o;
}

engine::ParticleSystem& Particles(SceneObject& parent, const std::string& name, bool loop, float rate) {
    auto& ps = parent.CreateChild(name).AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = loop;
    ps.emissionRate = rate;
    return ps;
}

// Plain shapes with the named parts the rotorcraft turns, for when the generated model is missing.
void BuildStandIn(SceneObject& model, const HeliSpec& s) {
    const engine::Color grey{0.5f, 0.53f, 0.55f, 1}, dark{0.16f, 0.16f, 0.17f, 1};
    auto shape = [&](const std::string& name, const Vec3& at, std::shared_ptr<engine::Mesh> mesh) -> SceneObject& {
        SceneObject& o = Child(model, name, at);
        o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
        o.AddComponent<engine::MeshRenderer>();
        return o;
    };
    shape("Fuselage", Vec3(0), engine::Primitives::Cylinder(1.2f, s.length, 12, grey));
    shape("Rotor_Main_Speed", Vec3(0, 1.9f, 0), engine::Primitives::Box(Vec3(s.rotor, 0.05f, 0.5f), dark));
    shape("Rotor_Tail_Speed", Vec3(0.4f, 1.2f, -s.length * 0.55f), engine::Primitives::Box(Vec3(0.05f, 2.4f, 0.25f), dark));
    Child(model, "forw", Vec3(0, 0, s.length * 0.5f));
    Child(model, "CockpitCamera", Vec3(0.55f, 0.45f, s.length * 0.25f));
    Child(model, std::string(s.id) == "EH101" ? "Rope" : "BucketHook", kBucketHook);
}

Rotorcraft& AddAirframe(SceneObject& root, const HeliSpec& s) {
    if (std::string(s.id) == "EH101") return root.AddComponent<Aircraft_EH101>();
    return root.AddComponent<Aircraft_AB212>();
}

// The solid body round the fuselage for wrecks and belly contacts, and the contact trigger inside
// it, above the skids or wheels so that standing on them touches nothing.
void FitColliders(SceneObject& root, const HeliSpec& s, SceneObject* fuselage) {
    Vec3 size(2.4f, 2.4f, s.length), centre(0);
    if (auto* f = fuselage ? fuselage->GetComponent<engine::MeshFilter>() : nullptr; f && f->mesh) {
        size = f->mesh->bounds.size();
        centre = fuselage->transform().localPosition() + f->mesh->bounds.center;
    }
    auto& body = root.AddComponent<engine::BoxCollider>();
    body.SetSize(size);
    body.SetCenter(centre);
    SceneObject& contact = Child(root, "Collisione", Vec3(0));
    auto& box = contact.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(Vec3(size.x * 0.9f, size.y * 0.5f, size.z * 0.9f));
    box.SetCenter(centre + Vec3(0, size.y * 0.2f, 0));
    contact.AddComponent<Collisione>();
    Collisione::AddFuseCollider(root, size, centre);
}

// Skids or wheels: sprung contacts that hold the weight share at 30 % of their travel, damped at
// 0.7 of critical, each reporting the ground it touches to the landing rules.
void BuildGround(SceneObject& root, Aircraft& a, const HeliSpec& s) {
    const float weight = (s.emptyWeight + s.fuel) * 9.81f;
    for (size_t i = 0; i < s.ground.size(); ++i) {
        const GroundPoint& g = s.ground[i];
        SceneObject& go = Child(root, g.name, g.position);
        auto& wc = go.AddComponent<engine::WheelCollider>();
        wc.SetRadius(g.radius);
        wc.SetSuspensionDistance(kTravel);
        const float k = weight * g.weightShare / (0.3f * kTravel);
        wc.SetSuspensionSpring(engine::JointSpring{k, 0.7f * 2 * std::sqrt(k * weight * g.weightShare / 9.81f), 0});
        go.AddComponent<Wheel>().WheelRadius = g.radius;
        if (i == 0) a.goWheelFront.Reset(&go);
        else if (i == 1) a.goWheelLeft.Reset(&go);
        else if (i == 2) a.goWheelRight.Reset(&go);
        else a.goWheelAux.emplace_back(&go);
    }
}

// The dust (over land) or spray (over the sea) the rotor's downwash raises under a low hover.
void AddRotorWash(SceneObject& root) {
    auto& wash = Particles(root, "VerticalDust", true, 80);
    // Blown out every way from under the rotor, the part that would go into the surface lifted
    // back up by the air that rises off it.
    wash.startLifetime = 2;
    wash.startSpeed = 7;
    wash.spreadAngle = 180;
    wash.initialVelocity = Vec3(0, 3.5f, 0);
    wash.shapeRadius = 4;
    wash.drag = 0.8f;
    wash.endSizeFactor = 5;
    // Few and big: on a software renderer the blending of what they cover is the cost.
    wash.maxParticles = 300;
    auto& eli = wash.sceneObject().AddComponent<VerticalDustEli>();
    eli.layermask |= 1 << VerticalDustEli::kWaterLayer;
    eli.dust = std::make_shared<engine::Material>();
    eli.dust->color = engine::Color{0.66f, 0.58f, 0.47f, 0.8f};
    eli.spray = std::make_shared<engine::Material>();
    eli.spray->color = engine::Color{0.93f, 0.96f, 1, 0.8f};
}

void BuildHeli(SceneObject& root, const HeliSpec& s) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(s.emptyWeight + s.fuel);
    body.SetDrag(kHoverDamping);
    body.SetAngularDrag(0.5f);
    body.SetInertiaTensor(s.inertia);
    body.SetUseGravity(false);  // the flight step supplies the weight

    Rotorcraft& a = AddAirframe(root, s);
    VehicleSounds::Apply(root.AddComponent<AircraftAudio>(), s.id);
    a.EmptyWeight = s.emptyWeight;
    a.InitialFuel = a.FuelLeft = s.fuel;
    a.FuelBurnFactor = s.fuelBurn;
    a.MaxPower = MaxPower(s);
    a.MaxSpeed = s.maxSpeed;
    a.AltTang = s.altTang;
    // The speed factors of the rotorcraft scale with MaxSpeed; the stall speed only sets the
    // ground's steering and roughness.
    a.StallSpeed = 20;
    a.drag = s.drag;
    a.m_AirBrakesEffect = s.airBrakes;
    a.m_PitchEffect = s.effects.x;
    a.m_YawEffect = s.effects.y;
    a.m_RollEffect = s.effects.z;
    a.m_AerodynamicEffect = 0.5f;
    a.m_GearDrag = 0;
    a.HasRetractableGear = false;
    a.LandingGearState = eGearState::DOWN;
    a.CameraDistance = s.cameraDistance;
    a.CameraHeight = s.cameraHeight;
    a.InitialMaxSpeed = static_cast<int>(s.maxSpeed);
    a.StableFlight = s.maxSpeed * 0.7f;
    a.MaxLandingSpeed = s.maxLandingSpeed;
    a.MaxTaxiSpeed = s.maxTaxiSpeed;
    a.MaxCarrierLandingSpeed = s.maxLandingSpeed;
    a.MaxWaterLandingSpeed = s.maxWaterLandingSpeed;
    a.MaxVerticalLandingSpeed = s.maxVerticalLandingSpeed;
    a.ControlResponseCurve.keys = {{0, 0}, {0.5f, 0.35f}, {1, 1}};

    SceneObject& model = Child(root, "Model", Vec3(0));
    a.goModel.Reset(&model);
    const bool loaded = engine::ModelLibrary::InstantiateInto(model, ModelFile(s));
    if (!loaded) BuildStandIn(model, s);
    auto part = [&](const char* name) {
        return loaded ? engine::ModelLibrary::FindPart(model, name, s.id) : model.FindChild(name);
    };
    a.Rotor_Main_Speed.Reset(part("Rotor_Main_Speed"));
    a.Rotor_Tail_Speed.Reset(part("Rotor_Tail_Speed"));
    a.forw.Reset(part("forw"));
    if (a.forw) a.forw->transform().SetLocalEulerAngles(Vec3(-kNoseReferencePitch, 0, 0));
    if (SceneObject* eye = part("CockpitCamera")) eye->AddComponent<engine::Camera>().SetEnabled(false);
    SceneObject& centre = Child(root, "CenterOfMass", Vec3(0));
    if (SceneObject* c = loaded ? part("CenterOfMass") : nullptr) centre.transform().SetLocalPosition(c->transform().localPosition());
    a.CenterOfMass.Reset(&centre);
    SceneObject* fuselage = part("Fuselage");
    if (auto* r = fuselage ? fuselage->GetComponent<engine::MeshRenderer>() : nullptr) a.MainMaterial = r->sharedMaterial();
    a.goEngines = {};
    if (SceneObject* glow = loaded ? part("EngineGlow") : nullptr) a.goEngines.emplace_back(glow);
    if (auto* ab = dynamic_cast<Aircraft_AB212*>(&a)) {
        // The model's bucket hangs stiffly on a short line; the one that flies swings on its own
        // body under the hook.
        if (SceneObject* drawn = loaded ? part("BambiBucket") : nullptr) drawn->SetActive(false);
        SceneObject* hook = part("BucketHook");
        Vec3 at = hook ? root.transform().InverseTransformPoint(hook->transform().position()) : kBucketHook;
        // The line hangs from under the centre of mass: a load on it must not pitch the helicopter.
        const Vec3 centreOfMass = centre.transform().localPosition();
        at.x = centreOfMass.x;
        at.z = centreOfMass.z;
        ab->BambiBucket.Reset(&BambiBucket::Attach(body, at).sceneObject());
    }
    if (auto* eh = dynamic_cast<Aircraft_EH101*>(&a)) {
        eh->Rope.Reset(part("Rope"));
        // The rescue missions lower it; otherwise it stays wound on the winch. Showing the object
        // lowers the line, hiding it winds the line in.
        if (eh->Rope) {
            eh->Rope->SetActive(false);
            auto& line = eh->Rope->AddComponent<RopeRescue>();
            // A steel winch cable.
            line.ropeWidth = 0.05f;
            line.material = std::make_shared<engine::Material>();
            line.material->name = "WinchCable";
            line.material->shader = "Legacy/Specular";
            line.material->color = engine::Color{0.78f, 0.8f, 0.82f, 1};
        }
    }
    model.SetLayerRecursively(CharacterShadow::targetLayer);
    FitColliders(root, s, fuselage);
    BuildGround(root, a, s);

    AddRotorWash(root);
    Child(root, "TopView", Vec3(0, 40, 0)).AddComponent<AircraftCameraUp>().positionY = 40;

    // The wreck: the fuselage's shape in soot.
    SceneObject& wreck = Child(root, "ModelDestroyed", Vec3(0));
    if (auto* f = fuselage ? fuselage->GetComponent<engine::MeshFilter>() : nullptr) {
        SceneObject& burnt = Child(wreck, "Wreck", Vec3(0));
        burnt.AddComponent<engine::MeshFilter>().mesh = f->mesh;
        auto soot = std::make_shared<engine::Material>();
        soot->shader = engine::Model::kOpaqueShader;
        soot->color = engine::Color{0.12f, 0.11f, 0.1f, 1};
        burnt.AddComponent<engine::MeshRenderer>().SetSharedMaterial(soot);
    }
    wreck.SetActive(false);
    a.goModelDestroyed.Reset(&wreck);

    SceneObject& explosion = Child(root, "Explosion", Vec3(0));
    Particles(explosion, "Fire", false, 200);
    Particles(explosion, "Debris", false, 80);
    a.goExplosion.Reset(&explosion);
    a.goSplash.Reset(&Particles(root, "Splash", true, 60).sceneObject());
    a.SmokeSystem.Reset(&Particles(root, "Smoke", true, 40));
}

void BuildShadow(SceneObject& root, const HeliSpec& s) {
    auto& blob = root.AddComponent<engine::Projector>();
    blob.orthographicSize = s.rotor * 0.5f;
    blob.nearClipPlane = 0.1f;
    blob.farClipPlane = 300;
    blob.strength = 0.5f;
    blob.ignoreLayers = 1u << CharacterShadow::targetLayer;
    blob.SetEnabled(false);
    auto& follow = root.AddComponent<ShadowFollow>();
    follow.BlobShadowHDSize = std::max(s.length, s.rotor) * 0.6f;
    follow.BlobShadowHDDistance = 50;
    engine::ModelLibrary::InstantiateInto(root, "models/" + std::string(s.id) + "_shadow.glb");
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

void BuildCockpit(SceneObject& root, const HeliSpec& s) {
    SceneObject& view = Child(root, "CockpitView", Vec3(0));
    const std::string id = std::string(s.id) + "_cockpit";
    if (engine::ModelLibrary::InstantiateInto(view, "models/" + id + ".glb")) engine::ModelLibrary::FindPart(view, "Panel", id);
}

}  // namespace

void HelicopterTemplates::Register() {
    for (const HeliSpec* s : {&kAB212, &kEH101}) {
        const std::string base = std::string("Aircrafts/") + s->id;
        engine::Templates::Register(base + "/Aircraft", [s](SceneObject& root) { BuildHeli(root, *s); });
        engine::Templates::Register(base + "/Shadow", [s](SceneObject& root) { BuildShadow(root, *s); });
        engine::Templates::Register(base + "/Cockpit", [s](SceneObject& root) {
            BuildCockpit(root, *s);
            CockpitRig::Build(root);
        });
    }
}
