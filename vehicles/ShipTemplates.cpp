// The ship templates. The models' waterline is y = 0 and the bow points to +z; the hull's mass is
// the water its buoyancy boxes displace with the waterline half-way up them, so each ship floats
// at its drawn waterline.
#include "vehicles/ShipTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "missions/Rope.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/AircraftBoatTrail.h"
#include "vehicles/Aircraft_BRAMEL.h"
#include "vehicles/Aircraft_LINDORMA.h"
#include "vehicles/Aircraft_TIRNA.h"
#include "vehicles/Aircraft_ZODIAC.h"
#include "vehicles/CharacterShadow.h"
#include "vehicles/FloatableBox.h"
#include "vehicles/Lindorma_animcockpit.h"
#include "vehicles/ShadowFollow.h"
#include "vehicles/VehicleSounds.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

struct HullSpec {
    const char* id;       // template and model name
    const char* sounds;   // the vehicle whose sounds it uses
    float length, width;  // of the buoyancy boxes together, m
    float draught;        // m from the waterline to the keel
    float freeboard;      // m from the waterline to the deck, for the hull collider
    int boxes;            // along the hull
    float maxPower;       // N at full order
    Vec3 drag;            // hull drag per axis (right, up, forward)
    float bodyDrag, angularDrag;
    float turningAngle;   // degrees of propeller at full rudder
    float cameraDistance, cameraHeight;
    float ropeReach;      // m of the rope's trigger round its node
    // Low on the big hulls, on the propeller's thrust line: full ahead then neither trims the
    // bow up (which the keel alignment would turn into a climb) nor heels the ship in a turn.
    float centreOfMassY;
};

// Golden-ratio steps spread the boxes' heights over one sample cell, so the hull's lift grows in
// many small steps as it sinks instead of one per layer of samples.
float Stagger(int i) {
    const float f = std::fmod(0.618034f * static_cast<float>(i), 1.0f);
    return f - 0.5f;
}

SceneObject& Child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    return o;
}

engine::ParticleSystem& Emitter(SceneObject& o, float size, float lifetime, engine::Color color) {
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = true;
    ps.duration = 0.5f;
    ps.emissionRate = 0;
    ps.startLifetime = lifetime;
    ps.startSize = size;
    ps.endSizeFactor = 2.5f;
    ps.startColor = color;
    ps.gravity = Vec3(0, -9.81f, 0);
    ps.spreadAngle = 35;
    return ps;
}

// The model's point by name, or a fallback when the model lacks it.
SceneObject& Point(SceneObject& model, const std::string& name, const Vec3& fallback) {
    if (SceneObject* p = model.FindInDescendants(name)) return *p;
    return Child(model, name, fallback);
}

AircraftShip& Hull(SceneObject& root, AircraftShip& ship, const HullSpec& s) {
    SceneObject& model = Child(root, "Model", Vec3(0));
    engine::ModelLibrary::InstantiateInto(model, std::string("models/") + s.id + ".glb");
    ship.goModel.Reset(&model);

    // The boxes: the waterline half-way up each, the weight of half their water.
    const float h = 2 * s.draught, piece = s.length / static_cast<float>(s.boxes);
    const float cell = h / 4;
    float displaced = 0;
    for (int i = 0; i < s.boxes; ++i) {
        const float z = -s.length / 2 + piece * (static_cast<float>(i) + 0.5f);
        SceneObject& o = Child(root, "FloatableBox" + std::to_string(i + 1), Vec3(0, Stagger(i) * cell, z));
        auto& box = o.AddComponent<FloatableBox>();
        box.Size = Vec3(s.width, h, piece);
        ship.FloatableBoxes.emplace_back(&box);
        displaced += s.width * h * piece * FloatableBox::kWaterDensity / 2;
    }
    auto& body = root.GetComponent<engine::Rigidbody>() ? *root.GetComponent<engine::Rigidbody>()
                                                         : root.AddComponent<engine::Rigidbody>();
    body.SetMass(displaced);
    body.SetDrag(s.bodyDrag);
    body.SetAngularDrag(s.angularDrag);
    ship.EmptyWeight = displaced;
    ship.InitialFuel = ship.FuelLeft = 1;  // ships burn none; the tank only has to be not empty

    // The hull that meets piers, ships and the shore.
    auto& hull = root.AddComponent<engine::BoxCollider>();
    hull.SetSize(Vec3(s.width, s.draught + s.freeboard, s.length));
    hull.SetCenter(Vec3(0, (s.freeboard - s.draught) / 2, 0));

    ship.size = Vec3(s.width, h, s.length);
    ship.volume = displaced;
    ship.MaxPower = s.maxPower;
    ship.drag = s.drag;
    ship.propellerTurningAngle = s.turningAngle;
    ship.CameraDistance = s.cameraDistance;
    ship.CameraHeight = s.cameraHeight;
    ship.StallSpeed = 10;
    ship.HasRetractableGear = false;

    ship.Propeller.Reset(&Point(model, "Propeller", Vec3(0, -s.draught * 0.7f, -s.length / 2)));
    ship.HullCenter.Reset(&Point(model, "HullCenter", Vec3(0)));
    SceneObject& com = Point(model, "CenterOfMass", Vec3(0));
    com.transform().SetLocalPosition(Vec3(0, s.centreOfMassY, 0));
    ship.CenterOfMass.Reset(&com);
    Point(model, "CockpitCamera", Vec3(0, s.freeboard, 0));

    const engine::Color foam{0.92f, 0.95f, 1, 0.7f};
    SceneObject& hullSpray = Point(model, "waterSpume", Vec3(0, 1, 0));
    Emitter(hullSpray, 2, 1.2f, foam);
    ship.waterSpume.Reset(&hullSpray);
    SceneObject& bow = Point(model, "FrontSpume", Vec3(0, 0, s.length / 2));
    ship.FrontSpumePosition = bow.transform().localPosition();
    for (int i = 1; i <= 2; ++i) {
        SceneObject& o = Child(bow, "frontSpume" + std::to_string(i), Vec3(0));
        o.transform().SetLocalEulerAngles(Vec3(-30, i == 1 ? -60.0f : 60.0f, 0));
        auto& ps = Emitter(o, 1.5f, 1, foam);
        (i == 1 ? ship.frontSpume1 : ship.frontSpume2).Reset(&ps);
    }
    SceneObject& wake = Point(model, "engineSpume", Vec3(0, 0, -s.length / 2));
    wake.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    Emitter(wake, 2.5f, 2.5f, foam).gravity = Vec3(0);
    ship.EngineSpumePosition = wake.transform().localPosition();
    ship.engineSpume.Reset(&wake);

    auto& sparks = Emitter(Child(root, "Flare", Vec3(0)), 0.3f, 0.6f, {1, 0.8f, 0.3f, 1});
    sparks.emissionRate = 80;
    sparks.blend = engine::ParticleBlend::Additive;
    ship.flare.Reset(&sparks);
    auto& splash = Emitter(Child(root, "Splash", Vec3(0)), 4, 2, foam);
    splash.emissionRate = 40;
    ship.goSplash.Reset(&splash.sceneObject());

    SceneObject& ropeNode = Point(model, "DockRope", Vec3(0, s.freeboard, s.length * 0.4f));
    auto& reach = ropeNode.AddComponent<engine::SphereCollider>();
    reach.SetRadius(s.ropeReach);
    reach.SetTrigger(true);
    Rope& rope = ropeNode.AddComponent<Rope>();
    // A hawser in proportion to the hull, in the colour of tarred hemp.
    rope.ropeWidth = std::clamp(s.length * 0.0015f, 0.04f, 0.3f);
    rope.material = std::make_shared<engine::Material>();
    rope.material->name = "Rope";
    rope.material->shader = "Legacy/Diffuse";
    rope.material->color = engine::Color{0.62f, 0.52f, 0.36f, 1};
    ship.DockRope.Reset(&rope);

    VehicleSounds::Apply(root.AddComponent<AircraftAudio>(), s.sounds);
    return ship;
}

template <class T>
T& Ship(SceneObject& root, const HullSpec& s) {
    root.AddComponent<engine::Rigidbody>();
    T& ship = root.AddComponent<T>();
    Hull(root, ship, s);
    return ship;
}

// Destroyer: 9,000 t, about 29 kn at full order, a minute to work up to it.
const HullSpec kTirna{"TIRNA", "TIRNA", 140, 13, 5, 7, 8, 5.5e6f, Vec3(1.5e6f, 3e6f, 2.5e4f), 0.02f, 1, 10, 180, 45, 25, -3.7f};
// Carrier: 48,000 t, about 27 kn, slow to gather way and to turn.
const HullSpec kBramel{"BRAMEL", "BRAMEL", 230, 24, 8.7f, 17, 10, 1.5e7f, Vec3(6e6f, 1.5e7f, 1.2e4f), 0.02f, 1.4f, 10, 330, 80, 40, -5.8f};
// Sail training ship: about 10 kn under engine, 12 kn under full sail on a reach.
const HullSpec kLindorma{"LINDORMA", "LINDORMA", 72, 10, 7, 5.6f, 8, 2e6f, Vec3(1e6f, 1e6f, 4e4f), 0.02f, 1, 15, 120, 30, 20, -4};
// Boat: 3 t, over 40 kn; a quick, light turn.
const HullSpec kZodiac{"ZODIAC", "ZODIAC", 6, 1.6f, 0.45f, 0.6f, 4, 4.6e4f, Vec3(40, 60, 4), 0.05f, 3, 20, 8, 2.2f, 6, -0.2f};

void BuildLindorma(SceneObject& root, bool low) {
    HullSpec s = kLindorma;
    s.id = low ? "LINDORMALOW" : "LINDORMA";
    auto& ship = Ship<Aircraft_LINDORMA>(root, s);
    ship.lowModel = low;
    ship.HasRetractableGear = true;  // the sails are its gear
    ship.WindPower = 1.3e6f;
    // Best on a reach, still good running, nothing into the wind.
    ship.WindResponseCurve.keys = {{0, 0.7f}, {0.3f, 0.9f}, {0.5f, 1}, {0.7f, 0.7f}, {0.83f, 0.25f}, {1, 0}};
    SceneObject& model = *ship.goModel;
    static const char* const kGroups[] = {"V1_", "V2_", "V3_"};
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 5; ++k)
            ship.Yards[g * 5 + k].Reset(model.FindInDescendants(std::string(kGroups[g]) + std::to_string(k + 1)));
    const engine::Color ok{0.3f, 1, 0.4f, 0.8f}, ko{1, 0.3f, 0.2f, 0.8f};
    auto& windOk = Emitter(Point(model, "WindOK", Vec3(0, 35, 0)), 1.5f, 1, ok);
    windOk.emissionRate = 6;
    windOk.gravity = Vec3(0);
    windOk.playOnAwake = true;
    auto& windKo = Emitter(Point(model, "WindKO", Vec3(0, 35, 0)), 1.5f, 1, ko);
    windKo.emissionRate = 6;
    windKo.gravity = Vec3(0);
    ship.WindOK.Reset(&windOk);
    ship.WindKO.Reset(&windKo);
    if (low) return;
    // The full rig's sails swell from furled (time 0, as lowered gear) to set (the clip's end).
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "gear";
    clip->length = 5;
    for (auto& yard : ship.Yards) {
        SceneObject* sail = yard ? yard->FindInDescendants(yard->name() + "_Sail") : nullptr;
        if (!sail) continue;
        std::string path = sail->name();
        for (const engine::Transform* t = sail->transform().parent(); t && &t->sceneObject() != &model; t = t->parent())
            path = t->sceneObject().name() + "/" + path;
        clip->curves.push_back({path, engine::AnimationProperty::LocalScale, {{0, Vec3(1, 0.05f, 1)}, {5, Vec3(1)}}});
    }
    model.AddComponent<engine::Animation>().AddClip(clip);
}

void BuildZodiac(SceneObject& root) {
    auto& boat = Ship<Aircraft_ZODIAC>(root, kZodiac);
    SceneObject& model = *boat.goModel;
    // The outboards' legs reach well below the keel.
    boat.Propeller->transform().SetLocalPosition(Vec3(0, -0.75f, -3.1f));
    boat.StallSpeed = 20;
    boat.propeller_dx.Reset(model.FindInDescendants("propeller_dx"));
    boat.propeller_sx.Reset(model.FindInDescendants("propeller_sx"));
    boat.Marine1.Reset(model.FindInDescendants("Marine1"));
    boat.Marine2.Reset(model.FindInDescendants("Marine2"));
    for (auto& marine : {boat.Marine1, boat.Marine2})
        if (marine) marine->SetActive(false);
    boat.crew.Reset(model.FindInDescendants("Crew"));

    // The wake trail rides on a trigger under the stern that dips into the sea.
    SceneObject& trail = Child(root, "BoatTrailTrigger", Vec3(0, -0.2f, -3));
    auto& t = trail.AddComponent<engine::BoxCollider>();
    t.SetSize(Vec3(1.5f, 0.6f, 1));
    t.SetTrigger(true);
    auto& wake = trail.AddComponent<AircraftBoatTrail>();
    const engine::Color foam{0.95f, 0.97f, 1, 0.6f};
    const char* names[] = {"BoatTrail", "BoatTrail1", "BoatTrail2", "BoatTrail3"};
    engine::Ref<SceneObject>* slots[] = {&wake.BoatTrail, &wake.BoatTrail1, &wake.BoatTrail2, &wake.BoatTrail3};
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = Child(trail, names[i], Vec3(i == 0 ? 0.0f : (i - 2) * 0.6f, 0, -0.5f));
        o.transform().SetLocalEulerAngles(Vec3(-20, 180, 0));
        Emitter(o, i == 0 ? 1.5f : 0.8f, i == 0 ? 3.0f : 1.2f, foam).gravity = Vec3(0, i == 0 ? 0.0f : -9.81f, 0);
        slots[i]->Reset(&o);
    }
}

void BuildShadow(SceneObject& root, const std::string& id, float size) {
    auto& blob = root.AddComponent<engine::Projector>();
    blob.orthographicSize = size * 0.55f;
    blob.nearClipPlane = 0.1f;
    blob.farClipPlane = 300;
    blob.strength = 0.5f;
    blob.ignoreLayers = 1u << CharacterShadow::targetLayer;
    blob.SetEnabled(false);
    auto& follow = root.AddComponent<ShadowFollow>();
    follow.BlobShadowHDSize = size * 0.6f;
    follow.BlobShadowHDDistance = 50;
    engine::ModelLibrary::InstantiateInto(root, "models/" + id + "_shadow.glb");
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

void BuildCockpit(SceneObject& root, const std::string& id) {
    SceneObject& view = Child(root, "CockpitView", Vec3(0));
    engine::ModelLibrary::InstantiateInto(view, "models/" + id + "_cockpit.glb");
    if (id.rfind("LINDORMA", 0) != 0) return;
    auto& sails = view.AddComponent<Lindorma_animcockpit>();
    sails.lowModel = true;  // both cockpit models carry the low-detail rig's sail objects
    for (int i = 0; i < 4; ++i) sails.V2[i].Reset(view.FindInDescendants("V2_" + std::to_string(i + 1)));
}

void RegisterOne(const std::string& id, float size, std::function<void(SceneObject&)> build) {
    const std::string base = "Aircrafts/" + id;
    engine::Templates::Register(base + "/Aircraft", std::move(build));
    engine::Templates::Register(base + "/Shadow", [id, size](SceneObject& root) { BuildShadow(root, id, size); });
    engine::Templates::Register(base + "/Cockpit", [id](SceneObject& root) { BuildCockpit(root, id); });
}

}  // namespace

void ShipTemplates::Register() {
    RegisterOne("TIRNA", kTirna.length, [](SceneObject& root) { Ship<Aircraft_TIRNA>(root, kTirna); });
    RegisterOne("BRAMEL", kBramel.length, [](SceneObject& root) { Ship<Aircraft_BRAMEL>(root, kBramel); });
    RegisterOne("LINDORMA", kLindorma.length, [](SceneObject& root) { BuildLindorma(root, false); });
    RegisterOne("LINDORMALOW", kLindorma.length, [](SceneObject& root) { BuildLindorma(root, true); });
    RegisterOne("ZODIAC", kZodiac.length, [](SceneObject& root) { BuildZodiac(root); });
}
