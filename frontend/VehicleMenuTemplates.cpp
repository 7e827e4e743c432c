// The menu models and list rows.
#include "frontend/VehicleMenuTemplates.h"

#include <algorithm>
#include <memory>

#include "core/VehicleCatalogue.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "frontend/AircraftListItem.h"
#include "frontend/AircraftMenu.h"
#include "frontend/AircraftMenuTanks.h"
#include "frontend/PageKit.h"
#include "frontend/ScenarioListItem.h"

using namespace engine;

namespace VehicleMenuTemplates {
namespace {

// What a mission hangs on a vehicle (the bucket and its line, the rescue rope) stays off the
// menu model, as it does on the flying vehicle until a mission lowers it.
const char* const kMissionGear[] = {"BambiBucket", "BucketWater", "Rope", "RopeRescueEnd"};

// Tests the active flags from `o` up to, but not including, `root`. A root that is itself switched
// off therefore still counts its children as shown, and asking about the root itself gives true.
bool Shown(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* p = &o; p && p != &root; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

}  // namespace

// Merges the boxes of the shown meshes rather than their vertices, so a rotated mesh can give a
// box somewhat larger than its real outline. When nothing is shown, `lo` and `hi` keep the
// caller's values.
bool LocalBounds(SceneObject& root, Vec3& lo, Vec3& hi) {
    const Mat4 toRoot = root.transform().worldToLocalMatrix();
    bool any = false;
    // Inactive objects are gathered too, because the root may be off; Shown then drops those
    // hidden below it.
    for (MeshFilter* f : root.GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->mesh || f->mesh->vertices.empty() || !Shown(f->sceneObject(), root)) continue;
        const Mat4 m = toRoot * f->sceneObject().transform().localToWorldMatrix();
        const Bounds& b = f->mesh->bounds;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the signs: corner 5, binary 101, is +x, -y, +z.
            const Vec3 c = b.center + b.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 p = Vec3(m * Vec4(c, 1));
            // The first corner replaces what the caller passed in, otherwise a starting value of
            // zero would stretch the box to the origin.
            lo = any ? glm::min(lo, p) : p;
            hi = any ? glm::max(hi, p) : p;
            any = true;
        }
    }
    return any;
}

namespace {

// The low-detail hull pressed flat under the model in a see-through black.
void AddShadow(SceneObject& root, SceneObject& model, const std::string& id, float bottom) {
    SceneObject& shadow = root.CreateChild("Shadow");
    SceneObject& hull = shadow.CreateChild("Hull");
    // A vehicle without a shadow model keeps an empty "Shadow" object and is otherwise complete.
    if (!ModelLibrary::InstantiateInto(hull, "models/" + id + "_shadow.glb")) return;
    // The hull takes the model's scale, with the height cut to a hundredth: a model scale of 0.5
    // gives (0.5, 0.005, 0.5).
    hull.transform().SetLocalScale(model.transform().localScale() * Vec3(1, 0.01f, 1));
    // The hull repeats the model's sideways shift so that it stays under it; the height is set on
    // the parent instead.
    hull.transform().SetLocalPosition(Vec3(model.transform().localPosition().x, 0, model.transform().localPosition().z));
    shadow.transform().SetLocalPosition(Vec3(0, bottom - 0.3f, 0));
    auto dark = std::make_shared<Material>();
    dark->shader = "Unlit/Transparent";
    dark->color = Color(0, 0, 0, 0.45f);
    for (Renderer* r : shadow.GetComponentsInChildren<Renderer>(true)) {
        // All parts of the hull share one material, so a change to it darkens or lightens the
        // whole shadow.
        r->SetSharedMaterial(dark);
        r->castShadows = false;
    }
}

}  // namespace

// The order matters: the mission gear is hidden first so that it does not count in the measured
// size, and the shadow comes after scaling because it copies the model's scale and position.
// Without a model file only the empty "Model" child is left, with no shadow and no tanks.
void BuildModel(SceneObject& root, const std::string& id) {
    SceneObject& model = root.CreateChild("Model");
    if (!ModelLibrary::InstantiateInto(model, "models/" + id + ".glb")) return;
    for (const char* part : kMissionGear)
        if (SceneObject* gear = model.FindInDescendants(part)) gear->SetActive(false);
    Vec3 lo(0), hi(0);
    // Used when no mesh is shown; the shadow then lies at -1.3.
    float bottom = -1;
    if (LocalBounds(model, lo, hi)) {
        const Vec3 size = hi - lo;
        // The longest side decides: a vehicle 28 m long gets 14 / 28 = 0.5. The 0.01 keeps the
        // division from reaching zero on an empty box.
        const float scale = kModelSize / std::max({size.x, size.y, size.z, 0.01f});
        const Vec3 centre = (lo + hi) * 0.5f;
        model.transform().SetLocalScale(Vec3(scale));
        // The position is applied after the scale, so the centre must be scaled too: centre (0, 2,
        // 4) at 0.5 gives (0, -1, -2).
        model.transform().SetLocalPosition(-centre * scale);
        bottom = -size.y * scale * 0.5f;
    }
    AddShadow(root, model, id, bottom);
    auto& tanks = root.AddComponent<AircraftMenuTanks>();
    tanks.AircraftID = id;
    // A missing tank is skipped without a gap, so a vehicle with only the right one has it at
    // index 0.
    for (const char* name : {"TankLeft", "TankRight"})
        if (SceneObject* t = model.FindInDescendants(name)) tanks.Tanks.emplace_back(t);
}

namespace {

// A row of a menu list: a button face with its title, a status dot and a "new" mark, growing
// a little while it is the chosen one.
template <class Item>
void BuildRow(SceneObject& root) {
    auto& face = root.AddComponent<Sprite>();
    face.SetSprite("button");
    face.SetType(SpriteType::Sliced);
    face.size = {300, 44};
    face.pivot = {0, 0.5f};
    auto& b = root.AddComponent<Button>();
    b.normal = PageKit::kButtonColor;
    b.hover = PageKit::kButtonHover;
    b.disabled = PageKit::kButtonHover;  // the chosen row is the one that cannot be tapped
    auto& title = root.CreateChild("Title").AddComponent<Label>();
    title.SetAnchors({0, 0.5f}, {0, 0.5f});
    title.pivot = {0, 0.5f};
    title.position = {40, 0};
    title.size = {250, 36};
    title.SetFontSize(20);
    title.SetWrap(false);
    title.SetVerticalAlignment(TextVerticalAlign::Middle);
    title.depth = 1;
    auto& status = root.CreateChild("Status").AddComponent<Sprite>();
    status.SetSprite("white");
    status.SetAnchors({0, 0.5f}, {0, 0.5f});
    status.position = {20, 0};
    status.size = {12, 12};
    status.depth = 1;
    auto& fresh = root.CreateChild("New").AddComponent<Sprite>();
    fresh.SetSprite("white");
    fresh.SetAnchors({1, 0.5f}, {1, 0.5f});
    fresh.position = {-16, 0};
    fresh.size = {10, 10};
    fresh.selfColor = PageKit::kButtonHover;
    fresh.depth = 1;
    // The mark starts hidden, and the row item gets a reference to it below.
    fresh.SetEnabled(false);
    auto& grow = root.AddComponent<TweenScale>();
    grow.from = Vec2(1);
    // At full growth the 300 by 44 face measures 336 by about 49.
    grow.to = Vec2(1.12f);
    grow.duration = 0.2f;
    // The row also grows while game time is stopped.
    grow.ignoreTimeScale = true;
    grow.SetTarget(&face);
    grow.SetEnabled(false);
    // The item comes last because it needs references to the title, status, mark and button made
    // above. Both item types must therefore offer these four fields and Action.
    auto& item = root.AddComponent<Item>();
    item.title.Reset(&title);
    item.sprStatus.Reset(&status);
    item.sprNew.Reset(&fresh);
    item.button.Reset(&b);
    Ref<Item> ref(&item);
    b.onClick.Subscribe([ref] {
        if (Item* i = ref.get()) i->Action();
    });
}

}  // namespace

// Adds one model template per available vehicle and the two row templates. Each model builder
// holds its own copy of the ID, since the loop's reference ends before the builder is run.
void Register() {
    for (const std::string& id : VehicleCatalogue::AvailableIds())
        Templates::Register(AircraftMenu::TemplateName(id), [id](SceneObject& root) { BuildModel(root, id); });
    Templates::Register(kAircraftRow, BuildRow<AircraftListItem>);
    Templates::Register(kScenarioRow, BuildRow<ScenarioListItem>);
}

}  // namespace VehicleMenuTemplates
