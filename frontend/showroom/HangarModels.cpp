// The hangar models: what each vehicle's showroom model holds beyond the vehicle's own model.
#include "frontend/showroom/HangarModels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Animation.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "frontend/showroom/AircraftPresentationEvent_PlayAnimation.h"
#include "frontend/showroom/AircraftPresentationEvent_Rotate.h"
#include "frontend/showroom/AircraftPresentationEvent_Translate.h"
#include "frontend/showroom/AircraftPresentationSet.h"
#include "frontend/showroom/AircraftPresentationTarget.h"

using namespace engine;

namespace HangarModels {

namespace {

constexpr const char* kAimTexture = "showroom/aim";
// The model's own layer, which its shadow does not darken.
constexpr int kModelLayer = 8;

enum class Motion { None, Rotate, Translate, Clip };

// A feature: the part it marks (and, for a clip, the further parts that move with it), the side
// it is seen from, how far away (a fraction of the model's radius, at least 4 m), and how the
// part moves: local euler degrees for turns and clips, local metres for slides.
struct Feature {
    const char* part;
    const char* key;  // "showroom_<key>" is its text, "showroom_<key>_name" its title
    Vec3 side;
    float distance;
    Motion motion = Motion::None;
    Vec3 amount{0};
    std::vector<const char*> alsoMoving = {};
};

struct Vehicle {
    const char* id;
    std::vector<Feature> features;
};

// Parts that belong to flight (ropes, spray, wind vanes, glows) and would clutter the turntable.
const char* const kHidden[] = {"Rope", "RopeRescueEnd", "Wire", "BucketWater", "BambiBucket", "BucketHook",
                               "engineSpume", "waterSpume", "FrontSpume", "DockRope", "WindOK", "WindKO",
                               "EngineGlow", "Burner"};

const std::vector<Vehicle>& Vehicles() {
    static const std::vector<Vehicle> v = {
        {"HAR",
         {{"NozzleFrontLeft", "har_nozzles", {-1, -0.2f, 0.6f}, 0.7f, Motion::Clip, {-80, 0, 0},
           {"NozzleFrontRight", "NozzleRearLeft", "NozzleRearRight"}},
          {"Canopy", "har_canopy", {0.4f, 0.7f, 1}, 0.6f, Motion::Translate, {0, 0.12f, -0.9f}},
          {"RefuelProbe", "har_probe", {-1, 0.3f, 1}, 0.6f},
          {"Hook", "har_hook", {0.5f, -0.1f, -1}, 0.6f, Motion::Rotate, {-35, 0, 0}}}},
        {"F35",
         {{"Nozzle", "f35_nozzle", {0.6f, 0.1f, -1}, 0.6f, Motion::Rotate, {-60, 0, 0}},
          {"Canopy", "f35_canopy", {-0.5f, 0.7f, 1}, 0.6f, Motion::Rotate, {-25, 0, 0}},
          {"Hook", "f35_hook", {-0.6f, -0.1f, -1}, 0.6f, Motion::Rotate, {-35, 0, 0}},
          {"RefuelProbe", "f35_probe", {-1, 0.4f, 0.8f}, 0.6f}}},
        {"AB212",
         {{"DoorLeft", "ab212_door", {-1, 0.1f, 0.4f}, 0.6f, Motion::Translate, {-0.08f, 0, -1.4f}},
          {"Rotor_Main_Speed", "ab212_rotor", {0.5f, 0.9f, 0.6f}, 0.8f},
          {"Skids", "ab212_skids", {1, -0.1f, 0.6f}, 0.6f},
          {"Winch", "ab212_winch", {1, 0.2f, -0.2f}, 0.5f}}},
        {"EH101",
         {{"Ramp", "eh101_ramp", {0.3f, 0.2f, -1}, 0.6f, Motion::Rotate, {-25, 0, 0}},
          {"DoorRight", "eh101_door", {1, 0.1f, 0.5f}, 0.55f, Motion::Translate, {0.1f, 0, -1.2f}},
          {"Rotor_Main_Speed", "eh101_rotor", {-0.5f, 0.9f, 0.4f}, 0.7f},
          {"Winch", "eh101_winch", {1, 0.3f, 0.2f}, 0.45f}}},
        {"TIRNA",
         {{"Gun", "tirna_gun", {0.6f, 0.4f, 1}, 0.25f, Motion::Rotate, {0, 60, 0}},
          {"HangarDoor", "tirna_hangar", {0.2f, 0.3f, -1}, 0.3f, Motion::Rotate, {80, 0, 0}},
          {"Radar", "tirna_radar", {1, 0.6f, 0.4f}, 0.3f, Motion::Rotate, {0, 120, 0}},
          {"Propeller", "tirna_propellers", {1, -0.1f, -0.8f}, 0.3f}}},
        {"BRAMEL",
         {{"Island", "bramel_island", {1, 0.4f, 0.3f}, 0.4f},
          {"Elevator1", "bramel_elevator", {1, 0.7f, -0.3f}, 0.3f, Motion::Translate, {0, -9, 0}},
          {"CatapultShuttle0", "bramel_catapult", {-0.4f, 0.6f, 1}, 0.25f, Motion::Translate, {0, 0, 40}},
          {"LandingAidLights", "bramel_landing_aid", {-1, 0.3f, -0.5f}, 0.25f}}},
        {"LINDORMA",
         {{"Mast1", "lindorma_rig", {1, 0.3f, 0.6f}, 0.6f},
          {"Spanker", "lindorma_spanker", {1, 0.2f, -0.8f}, 0.45f, Motion::Rotate, {0, 25, 0}},
          {"RudderMain", "lindorma_rudder", {0.6f, 0, -1}, 0.3f, Motion::Rotate, {0, 30, 0}},
          {"PropellerMain", "lindorma_engine", {-0.8f, -0.1f, -1}, 0.3f}}},
        {"ZODIAC",
         {{"propeller_sx", "zodiac_outboards", {-0.6f, 0.5f, -1}, 0.8f, Motion::Clip, {-30, 0, 0}, {"propeller_dx"}},
          {"Crew", "zodiac_crew", {1, 0.6f, 0.5f}, 0.8f},
          {"Hull", "zodiac_hull", {-1, 0.3f, 0.8f}, 0.9f}}},
    };
    return v;
}

// One camera move, in the model's own measure: azimuth from the nose towards the right and
// elevation in degrees, distance in model radii, the look-at point along the length in half
// lengths, and the field of view; all of them blend from the first value to the second.
struct Move {
    float az0, az1, el0, el1, d0, d1, look0, look1, fov0, fov1, duration;
};

const Move kMoves[] = {
    {35, -25, 12, 18, 2.0f, 1.8f, 0.3f, 0.1f, 45, 40, 9},     // a low sweep across the nose
    {120, 200, 45, 33, 2.2f, 2.0f, 0, 0, 50, 50, 8},          // high over the right side to the tail
    {165, 215, 8, 14, 1.9f, 2.2f, -0.4f, -0.1f, 40, 48, 8},   // low behind the tail
    {95, 70, 15, 10, 2.4f, 1.9f, -0.2f, 0.3f, 42, 38, 9},     // along the right side
    {-60, -40, 25, 15, 2.4f, 1.4f, 0.5f, 0.5f, 55, 45, 7},    // closing in on the nose from the left
};

constexpr float kMoveReach = 1.15f;

Vec3 Spherical(float azimuth, float elevation, float distance) {
    const float a = azimuth * kDeg2Rad, e = elevation * kDeg2Rad;
    return Vec3(std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)) * distance;
}

// The box around everything the model draws, in `root`'s space.
Bounds ModelBounds(SceneObject& root, SceneObject& model) {
    Bounds b;
    bool any = false;
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds w = r->bounds();
        for (int k = 0; k < 8; ++k) {
            const Vec3 corner = w.center + w.extents * Vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
            const Vec3 p = root.transform().InverseTransformPoint(corner);
            if (!any) b = {p, Vec3(0)};
            b.Encapsulate(p);
            any = true;
        }
    }
    return b;
}

TexturePtr AimTexture() {
    if (TexturePtr t = TextureRegistry::Find(kAimTexture)) return t;
    constexpr int n = 64;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A ring with four ticks pointing in, and a dot in the middle.
            const float ring = Clamp01(1 - std::fabs(r - 0.8f) / 0.08f);
            const bool tick = (std::fabs(dx) < 0.06f || std::fabs(dy) < 0.06f) && r > 0.45f && r < 0.75f;
            const float dot = Clamp01(1 - r / 0.16f);
            const float a = std::max({ring, tick ? 1.0f : 0.0f, dot});
            img.SetPixel(x, y, Color(1, 1, 1, a));
        }
    auto t = std::make_shared<Texture>(std::move(img), kAimTexture);
    t->wrap = TextureWrap::Clamp;
    TextureRegistry::Register(kAimTexture, t);
    return t;
}

// A square of `size` metres facing +z (and -z), textured with the aim mark.
std::shared_ptr<Mesh> AimQuad(float size) {
    auto m = std::make_shared<Mesh>();
    m->name = "aim";
    const float h = size / 2;
    m->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    m->normals.assign(4, Vec3(0, 0, 1));
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->colors.assign(4, Color(1, 1, 1, 1));
    m->triangles = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    m->RecalculateBounds();
    return m;
}

MaterialPtr Flat(const char* shader, const Color& c) {
    auto m = std::make_shared<Material>();
    m->shader = shader;
    m->color = c;
    return m;
}

void AddMesh(SceneObject& o, std::shared_ptr<Mesh> mesh, MaterialPtr material) {
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    r.castShadows = false;
}

// A flat disc facing up with its own colour at the middle and at the rim.
std::shared_ptr<Mesh> Disc(float radius, const Color& middle, const Color& rim, int sides = 72) {
    auto m = std::make_shared<Mesh>();
    m->name = "disc";
    m->vertices.push_back(Vec3(0));
    m->colors.push_back(middle);
    for (int i = 0; i < sides; ++i) {
        const float a = static_cast<float>(i) / sides * 2 * kPi;
        m->vertices.push_back(Vec3(std::sin(a), 0, std::cos(a)) * radius);
        m->colors.push_back(rim);
    }
    m->normals.assign(m->vertices.size(), Vec3(0, 1, 0));
    m->uv.assign(m->vertices.size(), Vec2(0.5f));
    for (int i = 0; i < sides; ++i) {
        const auto a = static_cast<uint32_t>(1 + i), b = static_cast<uint32_t>(1 + (i + 1) % sides);
        m->triangles.insert(m->triangles.end(), {0u, a, b});
    }
    m->RecalculateBounds();
    return m;
}

// The turntable the model stands on, the hall floor fading into the dark around it, the model's
// soft shadow on them and two fill lights in proportion to the model.
void AddHall(SceneObject& root, const Bounds& b, float radius) {
    const float y = b.min().y;
    SceneObject& table = root.CreateChild("Turntable");
    table.transform().SetLocalPosition(Vec3(0, y - radius * 0.005f, 0));
    AddMesh(table, Disc(radius * 1.3f, Color(0.5f, 0.52f, 0.56f, 1), Color(0.4f, 0.42f, 0.46f, 1)),
            Flat("Legacy/Diffuse", Colors::white));
    SceneObject& floor = root.CreateChild("Floor");
    floor.transform().SetLocalPosition(Vec3(0, y - radius * 0.02f, 0));
    AddMesh(floor, Disc(radius * 9, Color(0.2f, 0.215f, 0.24f, 1), kHallColor),
            Flat("Unlit/Color", Colors::white));
    SceneObject& shadow = root.CreateChild("Shadow");
    shadow.transform().SetLocalPosition(Vec3(0, b.max().y + 1, 0));
    shadow.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    auto& blob = shadow.AddComponent<Projector>();
    blob.orthographicSize = std::max(b.extents.x, b.extents.z) * 0.8f;
    blob.aspectRatio = b.extents.z > 0 ? Clamp(b.extents.x / b.extents.z, 0.3f, 3.0f) : 1;
    blob.farClipPlane = b.size().y + radius;
    blob.strength = 0.55f;
    blob.ignoreLayers = 1u << kModelLayer;
    const struct {
        Vec3 at;
        Color color;
    } fills[] = {{{-1.6f, 1.0f, 1.4f}, {0.42f, 0.46f, 0.55f, 1}}, {{1.4f, 0.7f, -1.7f}, {0.3f, 0.3f, 0.34f, 1}}};
    for (const auto& f : fills) {
        SceneObject& o = root.CreateChild("FillLight");
        o.transform().SetLocalPosition(f.at * radius);
        auto& l = o.AddComponent<Light>();
        l.type = LightType::Point;
        l.color = f.color;
        l.range = radius * 4;
    }
}

void AddSets(SceneObject& root, const Bounds& b, float radius) {
    SceneObject& sets = root.CreateChild("Sets");
    const float half = b.extents.z;
    int n = 0;
    for (const Move& m : kMoves) {
        SceneObject& o = sets.CreateChild("Set" + std::to_string(n++));
        auto& s = o.AddComponent<AircraftPresentationSet>();
        // A little further than the moves say, so the menu columns leave the model in view.
        s.from = Spherical(m.az0, m.el0, m.d0 * radius * kMoveReach);
        s.to = Spherical(m.az1, m.el1, m.d1 * radius * kMoveReach);
        s.lookFrom = Vec3(0, 0, m.look0 * half);
        s.lookTo = Vec3(0, 0, m.look1 * half);
        s.POVfrom = m.fov0;
        s.POVto = m.fov1;
        s.duration = m.duration;
        // The wobble in proportion to the model, so the carrier's is as slight as the jet's.
        s.NoiseAmount = 0.01f * radius / 5;
    }
}

// The clip that turns the feature's part and the parts moving with it together.
AircraftPresentationEvent* AddClip(SceneObject& model, const Feature& f, SceneObject& part, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = f.key;
    clip->length = seconds;
    std::vector<SceneObject*> parts = {&part};
    for (const char* name : f.alsoMoving)
        if (SceneObject* p = model.FindInDescendants(name)) parts.push_back(p);
    for (SceneObject* p : parts) {
        std::string path = p->name();
        for (SceneObject* up = p->parent(); up && up != &model; up = up->parent()) path = up->name() + "/" + path;
        const Vec3 rest = p->transform().localEulerAngles();
        clip->curves.push_back({path, AnimationProperty::LocalEuler, {{0, rest}, {seconds, rest + f.amount}}});
    }
    auto* player = model.GetComponent<Animation>();
    if (!player) player = &model.AddComponent<Animation>();
    player->AddClip(clip);
    auto& e = model.AddComponent<AircraftPresentationEvent_PlayAnimation>();
    e.target.Reset(player);
    e.clip = f.key;
    return &e;
}

AircraftPresentationEvent* AddMotion(SceneObject& model, const Feature& f, SceneObject& part) {
    switch (f.motion) {
        case Motion::Rotate: {
            auto& e = part.AddComponent<AircraftPresentationEvent_Rotate>();
            e.target = part.transform().localEulerAngles() + f.amount;
            return &e;
        }
        case Motion::Translate: {
            auto& e = part.AddComponent<AircraftPresentationEvent_Translate>();
            e.target = part.transform().localPosition() + f.amount;
            return &e;
        }
        case Motion::Clip: return AddClip(model, f, part, 1.5f);
        case Motion::None: break;
    }
    return nullptr;
}

// The mark of a feature at the middle of its part, facing the side it is seen from.
void AddTarget(SceneObject& root, SceneObject& model, const std::string& vehicle, const Feature& f, float radius) {
    SceneObject* part = ModelLibrary::FindPart(model, f.part, vehicle);
    if (!part) return;
    Vec3 at = root.transform().InverseTransformPoint(part->transform().position());
    if (auto* r = part->GetComponent<MeshRenderer>()) at = root.transform().InverseTransformPoint(r->bounds().center);
    SceneObject& o = root.CreateChild(std::string("Target ") + f.part);
    o.SetLayer(kCanvasLayer);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(LookRotation(Normalize(f.side)));
    auto& t = o.AddComponent<AircraftPresentationTarget>();
    const std::string key = std::string("showroom_") + f.key;
    t.name = Localization::Get(key + "_name");
    t.DescriptionKey = key;
    t.CameraDistance = std::max(4.0f, f.distance * radius);
    SceneObject& aim = o.CreateChild("Aim");
    aim.SetLayer(kCanvasLayer);
    auto material = Flat("Unlit/Transparent", Colors::white);
    material->mainTexture = kAimTexture;
    material->renderQueue = 3000;
    // Big enough to find on the largest ship, never smaller than up close.
    AddMesh(aim, AimQuad(std::max(t.CameraDistance * 0.08f, radius * 0.045f)), material);
    if (AircraftPresentationEvent* e = AddMotion(model, f, *part)) t.eventTarget.Reset(e);
}

void Build(SceneObject& root, const Vehicle& v) {
    AimTexture();
    SceneObject& model = root.CreateChild("Model");
    if (!ModelLibrary::InstantiateInto(model, std::string("models/") + v.id + ".glb"))
        AddMesh(model, Primitives::Box(Vec3(4, 2, 10), Color(0.5f, 0.5f, 0.55f, 1)), Flat("Legacy/Diffuse", Colors::white));
    for (const char* name : kHidden)
        if (SceneObject* p = model.FindInDescendants(name)) p->SetActive(false);
    model.SetLayerRecursively(kModelLayer);
    const Bounds b0 = ModelBounds(root, model);
    // The model's middle on the origin: the camera moves and the orbit turn about it.
    model.transform().SetLocalPosition(-b0.center);
    const Bounds b{Vec3(0), b0.extents};
    const float radius = std::max({b.extents.x, b.extents.y, b.extents.z, 1.0f});
    AddHall(root, b, radius);
    AddSets(root, b, radius);
    for (const Feature& f : v.features) AddTarget(root, model, v.id, f, radius);
}

}  // namespace

const std::vector<std::string>& VehicleIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const Vehicle& v : Vehicles()) out.push_back(v.id);
        return out;
    }();
    return ids;
}

void Register() {
    for (const Vehicle& v : Vehicles())
        Templates::Register(std::string("Menu/Hangar/") + v.id, [&v](SceneObject& root) { Build(root, v); });
}

}  // namespace HangarModels
