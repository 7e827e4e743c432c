// The level scene's map rigs and the in-flight map's pin templates.
#include "maps/MapRig.h"

#include <cmath>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMesh.h"
#include "maps/MapHud.h"
#include "maps/MapDetail.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapMoveWorld.h"
#include "maps/MapZoom.h"
#include "maps/TLineRender.h"
#include "maps/TQuadsRender.h"
#include "maps/TW_Route.h"
#include "maps/TW_WaypointRender.h"
#include "maps/pins/PinAircraft.h"
#include "maps/pins/PinAirportLabel.h"
#include "maps/pins/PinCity.h"
#include "maps/pins/PinSelectable.h"
#include "maps/pins/PinSelection.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

// Assembles the map rigs in code: the world map, the in-flight map and the head-up mini map.
// BuildRig makes the part they share, a still orthographic camera, a quad to pan and a parent for
// pins, and each Build method adds its own layers and links the components by hand. Pins are
// registered as named templates whose builders create the symbols and texts. Rig objects go on one
// layer that only map cameras should draw, so children have to exist before the layer is set on
// the whole tree.
const Color kSea{0.1f, 0.22f, 0.38f, 1};
const Color kPolar{0.86f, 0.9f, 0.94f, 1};

// Makes a new material on every call, so changing the colour of one object leaves the others
// alone. An empty texture name leaves the texture unset.
MaterialPtr NewMaterial(const char* name, const char* shader, Color color, const std::string& texture = {}) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->shader = shader;
    m->color = color;
    if (!texture.empty()) m->SetTexture("_MainTex", texture);
    return m;
}

// A mesh in the x-y plane facing the map camera.
std::shared_ptr<Mesh> Polygon(const std::vector<Vec2>& outline) {
    // Triangles fan out from the first corner: four corners give (0, 1, 2) and (0, 2, 3), and
    // fewer than three give none. The first corner must see all the others, which is why the
    // notched aircraft outline starts at its nose.
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 p : outline) mesh->vertices.emplace_back(p, 0);
    for (uint32_t i = 1; i + 1 < outline.size(); ++i) mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
    // All corners share one texture point, which suits plain colours; Square sets real
    // coordinates.
    mesh->uv.assign(outline.size(), Vec2(0.5f));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Takes half the side, so 0.5 gives a quad one unit wide. The texture coordinates follow the
// corner order passed to Polygon.
std::shared_ptr<Mesh> Square(float half) {
    auto mesh = Polygon({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return mesh;
}

// The camera looks along positive z from -10, so a smaller z is nearer to it: negative values lie
// in front of the parent, positive ones behind.
SceneObject& Shape(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh, MaterialPtr material, float z = 0) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(Vec3(0, 0, z));
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto& r = o.AddComponent<MeshRenderer>();
    r.castShadows = r.receiveShadows = false;
    r.SetSharedMaterial(std::move(material));
    return o;
}

SceneObject& Text(SceneObject& parent, const char* name, Vec2 at, Color color, float size = 0.002f) {
    SceneObject& o = parent.CreateChild(name);
    // Left-aligned in a box centred on the object: the box's left edge goes to `at`.
    constexpr float kBox = 400;
    // At size 0.002 the box is 0.8 wide, so a left edge at 0.03 needs the centre at 0.43.
    o.transform().SetLocalPosition(Vec3(at.x + kBox / 2 * size, at.y, -0.001f));
    auto& t = o.AddComponent<TextMesh>();
    t.characterSize = size;
    t.SetBox({kBox, 40});
    t.label().color = color;
    return o;
}

// Sets up what the pin templates share: the pin component on the root and a Main child that
// carries the visible parts. Call it first in a builder, since the symbols and texts are attached
// to Main.
template <class Pin>
Pin& PinRoot(SceneObject& root) {
    SceneObject& main = root.CreateChild("Main");
    Pin& pin = root.AddComponent<Pin>();
    pin.Main.Reset(&main);
    return pin;
}

// The first point is not repeated at the end. Polygon fills the outline, so the shapes named Ring
// are discs; 24 points make steps of 15 degrees.
std::vector<Vec2> Ring(float r, int n) {
    std::vector<Vec2> v;
    for (int i = 0; i < n; ++i) v.emplace_back(r * std::cos(6.2831853f * i / n), r * std::sin(6.2831853f * i / n));
    return v;
}

// Needs PinRoot to have run, because it uses the pin component and its Main without a check.
void Labelled(SceneObject& root, Color color) {
    auto& pin = *root.GetComponent<PinBase>();
    pin.Title.Reset(&Text(*pin.Main, "Title", {0.03f, -0.01f}, color));
}

// The names start with the same prefix as MapManager::kPinTemplates, so the two have to change
// together.
void RegisterPins() {
    Templates::Register("tworld/menu/pins/RoutePoint", [](SceneObject& root) {
        PinRoot<PinSelectable>(root);
        Labelled(root, Color(1, 1, 1, 1));
    });
    Templates::Register("tworld/menu/pins/City", [](SceneObject& root) {
        auto& pin = PinRoot<PinCity>(root);
        Shape(*pin.Main, "Dot", Square(0.012f), NewMaterial("city", "Unlit/Color", Color(0.95f, 0.85f, 0.35f, 1)));
        pin.Title.Reset(&Text(*pin.Main, "Title", {0.02f, -0.01f}, Color(1, 0.92f, 0.6f, 1)));
    });
    Templates::Register("tworld/menu/pins/RoutePointWaypoint", [](SceneObject& root) {
        PinRoot<PinSelectable>(root);
        auto& pin = *root.GetComponent<PinBase>();
        pin.Title.Reset(&Text(*pin.Main, "Title", {0.02f, -0.01f}, Color(0.6f, 0.95f, 1, 1), 0.0016f));
    });
    Templates::Register("tworld/menu/pins/RoutePointSelected", [](SceneObject& root) {
        auto& pin = PinRoot<PinSelectable>(root);
        Shape(*pin.Main, "Diamond", Polygon({{0, -0.035f}, {0.035f, 0}, {0, 0.035f}, {-0.035f, 0}}),
              NewMaterial("selected", "Unlit/Color", Color(1, 0.8f, 0.1f, 1)), 0.001f);
        Labelled(root, Color(1, 0.85f, 0.2f, 1));
    });
    Templates::Register("tworld/menu/pins/Aircraft", [](SceneObject& root) {
        auto& pin = PinRoot<PinAircraft>(root);
        SceneObject& symbol = Shape(*pin.Main, "Symbol", Polygon({{0, 0.05f}, {0.032f, -0.038f}, {0, -0.02f}, {-0.032f, -0.038f}}),
                                    NewMaterial("aircraft", "Unlit/Color", Color(1, 0.35f, 0.1f, 1)), -0.002f);
        pin.aircraft.emplace_back(&symbol);
        // An empty object with no mesh; it only gives the pin a transform to refer to.
        SceneObject& compass = pin.Main->CreateChild("Compass");
        pin.compass.Reset(&compass);
        SceneObject& text = Text(*pin.Main, "Heading", {0.045f, -0.01f}, Color(1, 0.6f, 0.4f, 1));
        pin.compassText.Reset(text.GetComponent<TextMesh>());
    });
    struct Marker {
        const char* name;
        Color color;
    };
    for (const Marker& m : {Marker{"PinSelectionInGame", Color(0.2f, 1, 0.4f, 1)}, Marker{"PinMissionTargetInGame", Color(1, 0.2f, 0.2f, 1)}}) {
        // Only the marker's red, green and blue are used; the alpha is fixed at 0.55 so that the
        // map shows through the disc.
        const Color c(m.color.r, m.color.g, m.color.b, 0.55f);
        // The colour is captured by value, since the loop's marker is gone when the builder runs
        // later.
        Templates::Register(std::string("tworld/menu/pins/") + m.name, [c](SceneObject& root) {
            auto& pin = PinRoot<PinSelection>(root);
            Shape(*pin.Main, "Ring", Polygon(Ring(0.05f, 24)), NewMaterial("ring", "Unlit/Transparent", c), 0.002f);
        });
    }
}

// The pins of the world map in the menu: airport labels, cities, the selection marker and the
// route's start, middle and end symbols.
void RegisterWorldPins() {
    Templates::Register("tworld/menu/pins/AirportLabel", [](SceneObject& root) {
        auto& pin = PinRoot<PinAirportLabel>(root);
        // Taller than wide, so an unturned runway points up the map. Its z puts it in front of the
        // disc.
        SceneObject& symbol = Shape(*pin.Main, "Runway", Polygon({{-0.005f, -0.022f}, {0.005f, -0.022f}, {0.005f, 0.022f}, {-0.005f, 0.022f}}),
                                    NewMaterial("runway", "Unlit/Color", Color(0.12f, 0.16f, 0.3f, 1)), -0.001f);
        Shape(*pin.Main, "Ring", Polygon(Ring(0.016f, 16)), NewMaterial("airport", "Unlit/Transparent", Color(1, 1, 1, 0.55f)));
        pin.Symbol.Reset(&symbol);
        pin.Title.Reset(&Text(*pin.Main, "Title", {0.026f, -0.01f}, Color(0.08f, 0.1f, 0.22f, 1), 0.0018f));
    });
    Templates::Register("tworld/menu/pins/CityBlack", [](SceneObject& root) {
        auto& pin = PinRoot<PinCity>(root);
        Shape(*pin.Main, "Dot", Square(0.006f), NewMaterial("cityblack", "Unlit/Color", Color(0.05f, 0.05f, 0.05f, 1)));
        pin.Title.Reset(&Text(*pin.Main, "Title", {0.014f, -0.008f}, Color(0.05f, 0.05f, 0.05f, 1), 0.0015f));
    });
    Templates::Register("tworld/menu/pins/PinSelection", [](SceneObject& root) {
        auto& pin = PinRoot<PinSelection>(root);
        Shape(*pin.Main, "Ring", Polygon(Ring(0.05f, 24)), NewMaterial("ring", "Unlit/Transparent", Color(1, 0.85f, 0.1f, 0.5f)), 0.002f);
    });
    struct Role {
        const char* name;
        Color color;
        std::vector<Vec2> outline;
    };
    // Each role has its own outline as well as its colour: a triangle for the start, a disc for
    // the middle and a square for the end.
    const Role roles[] = {
        {"RoutePointStart", Color(0.15f, 0.8f, 0.3f, 1), {{-0.03f, -0.026f}, {0.03f, -0.026f}, {0, 0.034f}}},
        {"RoutePointMiddle", Color(1, 0.7f, 0.15f, 1), Ring(0.024f, 16)},
        {"RoutePointEnd", Color(0.9f, 0.2f, 0.2f, 1), {{-0.024f, -0.024f}, {0.024f, -0.024f}, {0.024f, 0.024f}, {-0.024f, 0.024f}}},
    };
    for (const Role& r : roles) {
        // Captures the whole role by value because the array ends with this function. The name
        // pointer stays valid, as it points to a string literal.
        Templates::Register(std::string("tworld/menu/pins/") + r.name, [r](SceneObject& root) {
            auto& pin = PinRoot<PinSelectable>(root);
            Shape(*pin.Main, "Symbol", Polygon(r.outline), NewMaterial(r.name, "Unlit/Color", r.color), -0.002f);
            pin.Title.Reset(&Text(*pin.Main, "Title", {0.036f, -0.01f}, Color(1, 1, 1, 1)));
        });
    }
}

// Keeps the map layer out of the world's cameras (the level's views set their masks anew).
class MapLayerGuard : public Behaviour {
public:
    // A camera counts as a map camera only if its mask is exactly the map layer. One that draws
    // the map layer among others is treated as a world camera and loses that bit.
    void LateUpdate() override {
        for (Camera* c : Camera::allCameras())
            if (!MapRig::IsMapCamera(*c)) c->cullingMask &= ~(1u << MapRig::kLayer);
    }
};

// Looks for a guard first, so building several rigs still leaves one guard.
void EnsureGuard(Scene& scene) {
    if (!scene.runtime().FindObjectOfType<MapLayerGuard>(true)) scene.CreateObject("MapLayerGuard").AddComponent<MapLayerGuard>();
}

// The rig: a camera object with the map's behaviours, the quad it looks at and the pins' parent.
struct Rig {
    // Plain pointers for use while building; the scene holds the objects.
    SceneObject* root;
    SceneObject* camera;
    SceneObject* map1;
    SceneObject* pins;
};

// The camera and the quad are children of the same root, which MapMove relies on when it compares
// screen points with the quad's position. The wrapping flag picks the pan controller; the rest is
// the same for all rigs.
Rig BuildRig(Scene& scene, const char* name, Vec3 at, bool wrapping = false) {
    SceneObject& root = scene.CreateObject(name);
    root.transform().SetPosition(at);
    SceneObject& camObj = root.CreateChild("MapCamera");
    camObj.transform().SetLocalPosition(Vec3(0, 0, -10));
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 0.2f;
    // With the camera at -10, these planes take in rig depths from -9.9 to 10.
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 20;
    // Exactly this one bit: IsMapCamera compares the whole mask, so a second layer here would make
    // the guard strip the map layer.
    cam.cullingMask = 1u << MapRig::kLayer;
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = kSea;
    SceneObject& map1 = root.CreateChild("Map1");
    map1.AddComponent<MeshFilter>().mesh = Square(0.5f);
    auto& r = map1.AddComponent<MeshRenderer>();
    r.castShadows = r.receiveShadows = false;
    r.SetSharedMaterial(NewMaterial("MapMercator", "Unlit/Texture", Colors::white));
    SceneObject& pins = map1.CreateChild("PinsHolder");
    // As a child of the quad the holder pans with the map, and its depth keeps the pins in front
    // of the other layers.
    pins.transform().SetLocalPosition(Vec3(0, 0, -0.5f));
    // Goes on the camera's object because MapMove looks for its camera there and sends its
    // messages to that object, where MapZoom and MapManager are added too.
    MapMove& move = wrapping ? static_cast<MapMove&>(camObj.AddComponent<MapMoveWorld>()) : camObj.AddComponent<MapMove>();
    move.Map1.Reset(&map1);
    // The member starts as true, and in that state IsInMap accepts points by latitude alone near
    // the centre.
    move.Polar = false;
    camObj.AddComponent<MapZoom>();
    auto& manager = camObj.AddComponent<MapManager>();
    manager.PinsHolder.Reset(&pins);
    return {&root, &camObj, &map1, &pins};
}

template <class T>
T& Symbols(SceneObject& parent, const char* name, const std::string& texture, float z) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(Vec3(0, 0, z));
    // The filter starts without a mesh, so nothing is drawn until one is supplied.
    o.AddComponent<MeshFilter>();
    auto& r = o.AddComponent<MeshRenderer>();
    r.castShadows = r.receiveShadows = false;
    r.SetSharedMaterial(NewMaterial(name, "Unlit/Transparent", Colors::white, texture));
    return o.AddComponent<T>();
}

}  // namespace

void MapRig::RegisterTemplates() {
    RegisterPins();
    RegisterWorldPins();
}

// Loads the picture once and registers it by name; later calls find it there. The plain sea image
// is registered in the same way, so a missing picture is not looked for again.
const char* MapRig::WorldTexture() {
    static const char* kName = "maps/world/picture";
    if (TextureRegistry::Find(kName)) return kName;
    std::optional<Image> picture = Resources::Exists(kWorldImage) ? Resources::LoadImage(kWorldImage) : std::nullopt;
    if (!picture) {
        Log::Warning(std::string("world map: no picture ") + kWorldImage + " (made by scripts/setup); the map shows open sea");
        picture = Image(4, 4, kSea);
    }
    auto tex = std::make_shared<Texture>(std::move(*picture), kName);
    // Stops the edges of the picture from blending with the opposite side.
    tex->wrap = TextureWrap::Clamp;
    tex->filter = TextureFilter::Bilinear;
    tex->mipmaps = false;
    TextureRegistry::Register(kName, tex);
    return kName;
}

MapRig::WorldMap MapRig::BuildWorld(Scene& scene) {
    EnsureGuard(scene);
    // Far from the menu's showroom, which has a world of its own.
    Rig rig = BuildRig(scene, "MapWorld", Vec3(5000, kDepth, 0), true);
    WorldMap w;
    w.root = rig.root;
    w.map1 = rig.map1;
    Camera& cam = *rig.camera->GetComponent<Camera>();
    cam.depth = 5;
    // Valid because BuildRig was called with wrapping set, which adds this type of controller.
    auto& move = *rig.camera->GetComponent<MapMoveWorld>();
    w.move = &move;
    move.MapSizePixelsX = move.WorldWidthPixels;  // one quad unit spans the whole picture
    move.MapSizePixelsY = move.WorldHeightPixels;
    MaterialPtr picture = NewMaterial("MapMercatorWorld", "Unlit/Texture", Colors::white, WorldTexture());
    // The quad mesh is one unit wide, so its scale is its size in the rig; SetOffset uses it as
    // the distance between the two copies.
    rig.map1->transform().SetLocalScale(Vec3(kWorldWidth, kWorldHeight, 1));
    rig.map1->GetComponent<MeshRenderer>()->SetSharedMaterial(picture);
    // The pins keep their own shape on the stretched quad.
    rig.pins->transform().SetLocalScale(Vec3(1 / kWorldWidth, 1 / kWorldHeight, 1));
    SceneObject& map2 = rig.root->CreateChild("Map2");
    // Starts on the right; after that, each pan step puts it on the side it is needed. It shares
    // the first copy's material, so a change to that material shows on both.
    map2.transform().SetLocalPosition(Vec3(kWorldWidth, 0, 0));
    map2.transform().SetLocalScale(Vec3(kWorldWidth, kWorldHeight, 1));
    map2.AddComponent<MeshFilter>().mesh = Square(0.5f);
    auto& r2 = map2.AddComponent<MeshRenderer>();
    r2.castShadows = r2.receiveShadows = false;
    r2.SetSharedMaterial(picture);
    move.Map2.Reset(&map2);
    // The detail block: 4 of the 64 quadro columns and 4 of the 42 rows of the quad it rides on.
    SceneObject& detailObject = rig.map1->CreateChild("Detail");
    detailObject.transform().SetLocalPosition(Vec3(0, 0, -0.01f));
    // In quad units: 4 / 64 is 0.0625 of the width and 4 / 42 about 0.095 of the height. As a
    // child of the quad, the block pans with it.
    detailObject.transform().SetLocalScale(Vec3(4.0f / MapDetail::kColumns, 4.0f / MapDetail::kRows, 1));
    detailObject.AddComponent<MeshFilter>().mesh = Square(0.5f);
    auto& dr = detailObject.AddComponent<MeshRenderer>();
    dr.castShadows = dr.receiveShadows = false;
    dr.SetSharedMaterial(NewMaterial("MapDetail", "Unlit/Texture", Colors::white));
    auto& detail = detailObject.AddComponent<MapDetail>();
    detail.cameraRef.Reset(&cam);
    detail.mapMove.Reset(&move);
    detail.map.Reset(rig.map1);
    // If the resource does not exist, emptyElevationMap keeps its initial value.
    if (auto bytes = Resources::Exists("tworld/heights/heightdata_0") ? Resources::LoadBytes("tworld/heights/heightdata_0") : std::nullopt)
        detail.emptyElevationMap = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    MeshFilter* holders[4];
    for (int i = 0; i < 4; ++i) {
        // The order of the names must match the order in which the holders are assigned below; the
        // first digit changes fastest.
        static const char* names[] = {"Airspace00", "Airspace10", "Airspace01", "Airspace11"};
        SceneObject& h = rig.map1->CreateChild(names[i]);
        // In front of the detail block, which lies at -0.01.
        h.transform().SetLocalPosition(Vec3(0, 0, -0.02f));
        holders[i] = &h.AddComponent<MeshFilter>();
        auto& r = h.AddComponent<MeshRenderer>();
        r.castShadows = r.receiveShadows = false;
        r.SetSharedMaterial(NewMaterial("airspace", "Unlit/Transparent", Color(0.5f, 0.6f, 1, 0.25f)));
    }
    detail.Airspace00.Reset(holders[0]);
    detail.Airspace10.Reset(holders[1]);
    detail.Airspace01.Reset(holders[2]);
    detail.Airspace11.Reset(holders[3]);
    // The link goes both ways: the detail refers to the controller, and the controller tells it in
    // SetOffset whether the map is moving.
    move.mapDetail.Reset(&detail);
    w.detail = &detail;
    // The route's point icons ride on the first copy, drawn on both by their own three copies.
    auto& icons = Symbols<TW_WaypointRender>(*rig.map1, "Waypoints", kIconAtlas, 0);
    w.waypoints = &icons;
    // The plan's line, in front of the map and moving with it; its own frame keeps the ribbon even
    // on the stretched quad and a few pixels wide at every zoom, behind the pins' symbols.
    SceneObject& line = rig.map1->CreateChild("Route");
    constexpr float kRibbon = 0.15f;
    // The quad's scale cancels out, leaving 0.15 rig units per local unit both across and up.
    // Without the division the ribbon would be stretched like the map.
    line.transform().SetLocalScale(Vec3(kRibbon / kWorldWidth, kRibbon / kWorldHeight, 0.05f));
    line.AddComponent<MeshFilter>();
    auto& lr = line.AddComponent<MeshRenderer>();
    lr.castShadows = lr.receiveShadows = false;
    lr.SetSharedMaterial(NewMaterial("route", "Unlit/Transparent", Color(1, 0.3f, 0.9f, 0.85f)));
    auto& ribbon = line.AddComponent<TLineRender>();
    // Sits on the camera's object with the manager it refers to, while the mesh it draws into
    // belongs to the line object.
    auto& route = rig.camera->AddComponent<TW_Route>();
    route.Map1.Reset(rig.map1);
    route.mapManager.Reset(rig.camera->GetComponent<MapManager>());
    route.lineRendererMap1.Reset(&ribbon);
    w.manager = rig.camera->GetComponent<MapManager>();
    // Runs after the last child is created. An object added later needs the layer set on it as
    // well, or the map camera will not draw it.
    rig.root->SetLayerRecursively(kLayer);
    // Handed over inactive; the caller shows the rig when it is needed.
    rig.root->SetActive(false);
    return w;
}

// Prefers the active level's aircraft and falls back on the world manager's vehicle. The result is
// null when neither has one, so callers must check.
SceneObject* MapRig::Vehicle() {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return &a->sceneObject();
    TW_WorldManager* world = TW_WorldManager::instance();
    return world ? world->ActiveVehicle() : nullptr;
}

// Rotation about the vertical axis in degrees, or 0 without a vehicle.
float MapRig::VehicleYaw() {
    SceneObject* v = Vehicle();
    return v ? v->transform().eulerAngles().y : 0;
}

// Compares the full mask instead of testing the bit; MapLayerGuard depends on this to tell the two
// kinds of camera apart.
bool MapRig::IsMapCamera(const Camera& camera) { return camera.cullingMask == (1u << kLayer); }

namespace {
// The world picture behind a block map's quad, one quad unit being MapSizePixels of the world.
void AddWorldBackdrop(SceneObject& map1) {
    // The name is the only link to this object: PlaceWorldBackdrop finds it again among the quad's
    // children.
    SceneObject& o = map1.CreateChild(MapRig::kBackdrop);
    o.AddComponent<MeshFilter>().mesh = Square(0.5f);
    auto& r = o.AddComponent<MeshRenderer>();
    r.castShadows = r.receiveShadows = false;
    r.SetSharedMaterial(NewMaterial("MapWorldBackdrop", "Unlit/Texture", Colors::white, MapRig::WorldTexture()));
    o.SetActive(false);  // until the map knows its block
}
}  // namespace

// Does nothing for a null quad or one without a backdrop. It reads the block's centre and size
// from the controller, so call it again after either changes.
void MapRig::PlaceWorldBackdrop(SceneObject* map1, const MapMove& move, bool polar) {
    Transform* t = map1 ? map1->transform().Find(kBackdrop) : nullptr;
    if (!t) return;
    SceneObject* o = &t->sceneObject();
    o->SetActive(!polar);
    // The picture is a Mercator one and does not fit a polar block.
    if (polar) return;
    // With 512 pixels per quad and the block centred on x pixel 8704, the offset is (8192 - 8704)
    // / 512 = -1, one quad to the west, and the scale is 32 by 21.
    const float w = static_cast<float>(move.WorldWidthPixels), h = static_cast<float>(move.WorldHeightPixels);
    // The picture's centre pixel sits where the quad's own frame puts it; behind the block's picture.
    o->transform().SetLocalPosition(Vec3((w / 2 - move.MapImageCenterStart.x) / move.MapSizePixelsX,
                                         (h / 2 - move.MapImageCenterStart.y) / move.MapSizePixelsY, 0.01f));
    o->transform().SetLocalScale(Vec3(w / move.MapSizePixelsX, h / move.MapSizePixelsY, 1));
}

MapInGame& MapRig::BuildInGame(Scene& scene) {
    EnsureGuard(scene);
    Rig rig = BuildRig(scene, "MapInGame", Vec3(0, kDepth, 0));
    // The map cameras have separate depths: 5 for the world map, 40 for the mini map and 50 here.
    rig.camera->GetComponent<Camera>()->depth = 50;
    auto& map = rig.root->AddComponent<MapInGame>();
    MapInGame::instance.Reset(&map);  // reachable before it is first shown
    map.Map.Reset(rig.map1);
    // Keeps the quad's first material as the Mercator one, next to the polar one, so that the map
    // can switch between them.
    map.MapMercatorMaterial = rig.map1->GetComponent<MeshRenderer>()->sharedMaterial();
    map.MapPolarMaterial = NewMaterial("MapPolar", "Unlit/Color", kPolar);
    AddWorldBackdrop(*rig.map1);
    map.ActiveMapManager.Reset(rig.camera->GetComponent<MapManager>());
    // Airports lie in front of the waypoints at -0.1, and both lie behind the pins at -0.5.
    map.AirportRender.Reset(&Symbols<TQuadsRender>(*rig.map1, "Airports", kAirportSymbol, -0.2f));
    map.WaypointRender.Reset(&Symbols<TW_WaypointRender>(*rig.map1, "Waypoints", kIconAtlas, -0.1f));
    MeshFilter* holders[4];
    for (int i = 0; i < 4; ++i) {
        static const char* names[] = {"Airspace00", "Airspace10", "Airspace01", "Airspace11"};
        SceneObject& h = rig.map1->CreateChild(names[i]);
        holders[i] = &h.AddComponent<MeshFilter>();
        auto& r = h.AddComponent<MeshRenderer>();
        r.castShadows = r.receiveShadows = false;
        r.SetSharedMaterial(NewMaterial("airspace", "Unlit/Transparent", Color(0.5f, 0.6f, 1, 0.25f)));
    }
    map.Airspace00.Reset(holders[0]);
    map.Airspace10.Reset(holders[1]);
    map.Airspace01.Reset(holders[2]);
    map.Airspace11.Reset(holders[3]);
    // The flight plan's line, in front of the map.
    SceneObject& line = rig.root->CreateChild("Route");
    // This line hangs on the root and not on the quad as in the world map, so panning the quad
    // does not carry it along.
    line.AddComponent<MeshFilter>();
    auto& lr = line.AddComponent<MeshRenderer>();
    lr.castShadows = lr.receiveShadows = false;
    lr.SetSharedMaterial(NewMaterial("route", "Unlit/Transparent", Color(1, 0.3f, 0.9f, 0.8f)));
    auto& ribbon = line.AddComponent<TLineRender>();
    auto& route = rig.camera->AddComponent<TW_Route>();
    route.Map1.Reset(rig.map1);
    route.mapManager.Reset(rig.camera->GetComponent<MapManager>());
    route.lineRendererMap1.Reset(&ribbon);
    // Comes after the last child for the same reason as in the world map: the layer reaches only
    // objects that already exist.
    rig.root->SetLayerRecursively(kLayer);
    rig.root->SetActive(false);
    return map;
}

// Unlike the other two rigs, this one keeps its root active and turns off only the camera and the
// pan controller. The vehicle symbol is a child of the camera, 9.5 in front of it, which puts it
// at rig depth -0.5, ahead of the quad.
MapHud& MapRig::BuildHud(Scene& scene) {
    EnsureGuard(scene);
    // Beside the in-flight map's rig, beyond what its camera takes in at the widest zoom.
    Rig rig = BuildRig(scene, "MapHud", Vec3(100, kDepth, 0));
    Camera& cam = *rig.camera->GetComponent<Camera>();
    cam.depth = 40;
    cam.SetEnabled(false);  // until the head-up layout's frame shows
    rig.camera->GetComponent<MapMove>()->SetEnabled(false);  // the mini map takes no gestures
    auto& hud = rig.root->AddComponent<MapHud>();
    hud.Map.Reset(rig.map1);
    hud.MapMercatorMaterial = rig.map1->GetComponent<MeshRenderer>()->sharedMaterial();
    hud.MapPolarMaterial = NewMaterial("MapPolar", "Unlit/Color", kPolar);
    AddWorldBackdrop(*rig.map1);
    hud.ActiveMapManager.Reset(rig.camera->GetComponent<MapManager>());
    // One camera fills both roles, so a change made through one reference also shows through the
    // other.
    hud.mapMainCamera.Reset(&cam);
    hud.mapBackCamera.Reset(&cam);
    // The vehicle sits at the centre, nose up, turning with the camera.
    Shape(*rig.camera, "Vehicle", Polygon({{0, 0.012f}, {0.008f, -0.009f}, {0, -0.004f}, {-0.008f, -0.009f}}),
          NewMaterial("vehicle", "Unlit/Color", Color(1, 0.35f, 0.1f, 1)), 9.5f);
    rig.root->SetLayerRecursively(kLayer);
    return hud;
}
