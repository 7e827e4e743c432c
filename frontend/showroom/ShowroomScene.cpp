// What the showroom scene holds and how its buttons are bound.
#include "frontend/showroom/ShowroomScene.h"

#include <algorithm>
#include <memory>

#include "core/LevelScenes.h"
#include "core/Master.h"
#include "engine/Image.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/TextMesh.h"
#include "frontend/PageKit.h"
#include "frontend/UILabelWriter.h"
#include "frontend/showroom/AircraftPresentation.h"
#include "frontend/showroom/AircraftPresentationManager.h"
#include "frontend/showroom/AircraftPresentationPanel.h"
#include "frontend/showroom/HangarModels.h"
#include "frontend/showroom/RotateHangar.h"

using namespace engine;
using namespace PageKit;

namespace ShowroomScene {

namespace {

// Each vehicle's orbit radii at elevation 0 and 90 degrees, m: a little over twice its size.
struct Orbit {
    const char* id;
    float radius, radiusY;
};
constexpr const char* kIconOn = "showroom_on";
constexpr const char* kIconOff = "showroom_off";

// The row order is the showroom's order: Build adds the vehicles in it and Open stores a row
// number as the start vehicle, so the two agree as long as both read this table.
const Orbit kOrbits[] = {{"HAR", 16, 19},      {"F35", 18, 21},       {"AB212", 19, 22},     {"EH101", 26, 31},
                         {"TIRNA", 160, 190},  {"BRAMEL", 260, 310},  {"LINDORMA", 120, 140}, {"ZODIAC", 10, 12}};

// Falls back to the id when no vehicle matches or the match has an empty name, so a button or
// title made from it has a text.
std::string VehicleName(const std::string& id) {
    for (const auto& v : Master::Aircrafts())
        if (v && v->ID == id && !v->Name.empty()) return v->Name;
    return id;
}

// Dark at the left and right edges, behind the menu columns.
TexturePtr VignetteTexture() {
    constexpr int w = 128, h = 4;
    Image img(w, h);
    for (int x = 0; x < w; ++x) {
        // The half texel takes the column's centre, which keeps both sides symmetrical. Squaring
        // softens the inner end of the fade: the outermost column has an alpha of about 0.55, u =
        // 0.16 gives 0.375 squared, about 0.14, and from 0.32 inwards it is clear.
        const float u = (x + 0.5f) / w;
        const float edge = std::min(u, 1 - u);
        const float a = 0.75f * Clamp01(1 - edge / 0.32f);
        for (int y = 0; y < h; ++y) img.SetPixel(x, y, Color(0, 0, 0, a * a));
    }
    auto t = std::make_shared<Texture>(std::move(img), "showroom/vignette");
    t->wrap = TextureWrap::Clamp;
    t->mipmaps = false;
    return t;
}

// The menu's two button faces: a chosen vehicle in amber, the others (and the features) in
// dark blue, each with a lighter edge.
std::shared_ptr<Atlas> MenuAtlas() {
    constexpr int n = 32, edge = 2;
    // Two faces side by side: k = 0 fills x from 0 to 31 and is "showroom_off", k = 1 fills 32 to
    // 63 and is "showroom_on". The rectangles in the JSON below repeat these numbers, so a change
    // of n has to be made there too.
    Image img(2 * n, n);
    const Color fills[] = {{0.09f, 0.16f, 0.27f, 0.92f}, {0.93f, 0.6f, 0.16f, 0.96f}};
    const Color edges[] = {{0.34f, 0.5f, 0.72f, 1}, {1, 0.9f, 0.7f, 1}};
    for (int k = 0; k < 2; ++k)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The rim of 2 pixels lies within the 6-pixel border the sprites declare.
                const bool rim = x < edge || y < edge || x >= n - edge || y >= n - edge;
                img.SetPixel(k * n + x, y, rim ? edges[k] : fills[k]);
            }
    return Atlas::FromImage(std::move(img),
                            R"({"sprites": {"showroom_off": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [6, 6, 6, 6]},
                                            "showroom_on": {"x": 32, "y": 0, "w": 32, "h": 32, "border": [6, 6, 6, 6]}}})",
                            "showroom/menu");
}

// A captioned button the showroom copies for each vehicle or feature.
SceneObject& ButtonTemplate(SceneObject& parent, const char* name, Vec2 position, Vec2 size, int font) {
    // Built with an empty caption and an action that does nothing, so the template itself has no
    // effect when clicked.
    Button& b = AddButton(parent, name, "", {0.5f, 0.5f}, position, size, [] {});
    if (Label* l = b.sceneObject().GetComponentInChildren<Label>(true)) l->SetFontSize(font);
    if (auto* face = b.sceneObject().GetComponent<Sprite>()) {
        // Each call builds its own atlas, so the vehicle and the feature template do not share
        // one. Both start on the plain face.
        face->SetAtlas(MenuAtlas());
        face->SetSprite(kIconOff);
    }
    b.normal = Colors::white;
    b.hover = Color(1, 0.85f, 0.6f, 1);
    b.pressed = Color(0.8f, 0.7f, 0.55f, 1);
    return b.sceneObject();
}

// Makes a widget of zero size whose anchors and pivot are all the given corner, so its children
// are placed from that corner of the screen. Their offsets therefore point inwards: -40 in the
// right column and 40 in the left. The scale shrinks these offsets along with the buttons, so 40
// becomes 32.
SceneObject& Column(SceneObject& ui, const char* name, Vec2 corner) {
    SceneObject& o = ui.CreateChild(name);
    auto& w = o.AddComponent<Widget>();
    w.SetAnchors(corner, corner);
    w.pivot = corner;
    w.size = Vec2(0);
    // Eight vehicles one under the other fit the screen's height.
    w.scale = Vec2(0.8f);
    return o;
}

// The 3-D panel of a feature: a dark card with the title and the text, beside the feature's mark.
AircraftPresentationPanel& BuildPanel(Scene& scene, AircraftPresentation& show) {
    // The texts are children of the card and the card a child of the panel, so moving or turning
    // the panel carries the whole feature text with it.
    SceneObject& panel = scene.CreateObject("Panel");
    SceneObject& card = panel.CreateChild("Card");
    // Text reads from its -z side; the panel's +z faces the camera. The card sits to the side of
    // the mark so the part stays in view.
    card.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    card.transform().SetLocalPosition(Vec3(-1.9f, 0.2f, 0));
    SceneObject& back = card.CreateChild("Background");
    // Measured in the turned card, where the reader is on the -z side: the positive z puts the
    // background just behind the text.
    back.transform().SetLocalPosition(Vec3(0, 0.4f, 0.02f));
    back.transform().SetLocalScale(Vec3(2.7f, 1.3f, 1));
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->colors.assign(4, Color(1, 1, 1, 1));
    // The same two triangles are listed in both windings, so the card is not lost to back-face
    // culling from either side.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    back.AddComponent<MeshFilter>().mesh = mesh;
    auto material = std::make_shared<Material>();
    material->shader = "Unlit/Transparent";
    material->color = Color(0.04f, 0.07f, 0.12f, 0.82f);
    material->renderQueue = 2990;
    back.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    SceneObject& title = card.CreateChild("Title");
    title.transform().SetLocalPosition(Vec3(0, 0.68f, 0));
    auto& tt = title.AddComponent<TextMesh>();
    tt.characterSize = 0.006f;
    tt.SetBox({420, 60});
    tt.label().SetFontSize(42);
    tt.label().SetAlignment(TextAlign::Left);
    SceneObject& text = card.CreateChild("Description");
    text.transform().SetLocalPosition(Vec3(0, -0.2f, 0));
    auto& td = text.AddComponent<TextMesh>();
    td.characterSize = 0.006f;
    td.SetBox({420, 230});
    td.label().SetFontSize(24);
    td.label().SetAlignment(TextAlign::Left);
    // Comes after the card, background and texts are attached, since the recursion can only reach
    // children that exist by now. A child added later would keep its own layer and be drawn by the
    // main camera.
    panel.SetLayerRecursively(HangarModels::kCanvasLayer);
    show.textTitle.Reset(&tt);
    show.textDescription.Reset(&td);
    auto& p = panel.AddComponent<AircraftPresentationPanel>();
    // Hidden from the start; the caller gets the component and has to activate its object to show
    // it.
    panel.SetActive(false);
    return p;
}

// Builds two cameras for one view. The canvas camera is a child of the main one and follows its
// moves, and both have the same clip planes. Each layer belongs to just one of them, so the marks
// and the panel are not drawn twice.
void BuildCameras(Scene& scene, AircraftPresentation& show) {
    SceneObject& cam = scene.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    auto& c = cam.AddComponent<Camera>();
    c.nearClipPlane = 0.3f;
    c.farClipPlane = 5000;
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = HangarModels::kHallColor;
    // With layer 5 the bit is 1 << 5 = 32: this camera draws every layer but that one, and the
    // canvas camera's mask below is the exact opposite.
    c.cullingMask = ~(1u << HangarModels::kCanvasLayer);
    c.lensFlare = false;
    cam.transform().SetPosition(Vec3(0, 5, 30));
    SceneObject& canvasCam = cam.CreateChild("CanvasCamera");
    auto& cc = canvasCam.AddComponent<Camera>();
    cc.depth = 1;
    cc.nearClipPlane = 0.3f;
    cc.farClipPlane = 5000;
    // Clearing depth alone keeps the hall's picture and forgets its distances, so a mark inside or
    // behind the model still shows. A colour clear here would wipe the hall.
    cc.clearFlags = CameraClearFlags::Depth;
    cc.cullingMask = 1u << HangarModels::kCanvasLayer;
    cc.lensFlare = false;
    show.targetCamera.Reset(&c);
    show.uiCamera.Reset(&cc);
}

// The hall's lighting is the scene's own: the fog and ambient light the scene after it finds are
// the ones the showroom found.
class HallLighting : public Behaviour {
public:
    void Awake() override {
        // The old values have to be saved before the lines below overwrite them, or OnDestroy
        // would hand the hall's own light to the next scene. RenderSettings is shared by all
        // scenes, so nothing else puts them back here.
        fog_ = RenderSettings::fog;
        ambient_ = RenderSettings::ambientLight;
        intensity_ = RenderSettings::ambientIntensity;
        RenderSettings::fog = false;
        RenderSettings::ambientLight = Color(0.4f, 0.42f, 0.47f, 1);
        RenderSettings::ambientIntensity = 1;
    }
    void OnDestroy() override {
        RenderSettings::fog = fog_;
        RenderSettings::ambientLight = ambient_;
        RenderSettings::ambientIntensity = intensity_;
    }

private:
    bool fog_ = false;
    Color ambient_;
    float intensity_ = 1;
};

void BuildLights(Scene& scene) {
    SceneObject& key = scene.CreateObject("KeyLight");
    // Sits on the light's object, so the settings are restored when that object is destroyed.
    key.AddComponent<HallLighting>();
    key.transform().SetEulerAngles(Vec3(48, -35, 0));
    auto& k = key.AddComponent<Light>();
    k.intensity = 1.3f;
    k.color = Color(1, 0.97f, 0.92f, 1);
}

void BuildUi(Scene& scene, AircraftPresentation& show) {
    SceneObject& ui = scene.CreateObject("UI");
    ui.AddComponent<UiRoot>();
    Ref<AircraftPresentation> ref(&show);
    // Wraps a member function as a click action, so one lambda serves all three buttons. The
    // component is looked up through the Ref at each click, and a click does nothing once that is
    // null.
    auto call = [ref](void (AircraftPresentation::*m)()) {
        return [ref, m] {
            if (AircraftPresentation* p = ref.get()) (p->*m)();
        };
    };
    // The fader darkens the hall only: the menu stays readable over it.
    Sprite& fader = Box(ui, "Fader", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color(0, 0, 0, 1));
    fader.SetSprite("white");
    fader.Stretch();
    show.fader.Reset(&fader);
    auto& vignette = ui.CreateChild("Vignette").AddComponent<UiTexture>();
    vignette.SetTexture(VignetteTexture());
    vignette.Stretch();
    show.Vignette.Reset(&vignette);
    SceneObject& right = Column(ui, "RightAnchor", {1, 1});
    show.RightAnchor.Reset(right.GetComponent<Widget>());
    show.AircraftButtonReference.Reset(&ButtonTemplate(right, "AircraftButton", {-40, 0}, {280, 84}, 24));
    SceneObject& left = Column(ui, "LeftAnchor", {0, 1});
    show.LeftAnchor.Reset(left.GetComponent<Widget>());
    show.FeatureButtonReference.Reset(&ButtonTemplate(left, "FeatureButton", {40, 0}, {280, 58}, 20));
    Label& title = Text(ui, "Title", {0.5f, 1}, {0, -24}, {900, 60}, 40);
    title.SetAlignment(TextAlign::Center);
    title.SetMarkup(true);
    auto& writer = title.sceneObject().AddComponent<UILabelWriter>();
    writer.label.Reset(&title);
    show.title.Reset(&writer);
    AddButton(ui, "BtnHome", "showroom_home", {0, 0}, {120, 40}, {200, 52}, call(&AircraftPresentation::GoHome));
    Button& full = AddButton(ui, "BtnFullScreen", "showroom_hide_menu", {1, 0}, {-130, 40}, {220, 52},
                             call(&AircraftPresentation::FullScreen));
    // Has the same corner, offset and size as the button above: the two share one spot, and `show`
    // is given both objects so that it can swap them.
    Button& menu = AddButton(ui, "BtnShowMenu", "showroom_show_menu", {1, 0}, {-130, 40}, {220, 52},
                             call(&AircraftPresentation::ShowMenu));
    show.FullScreenButton.Reset(&full.sceneObject());
    show.ShowMenuButton.Reset(&menu.sceneObject());
}

}  // namespace

// Fills the scene in dependency order: the presentation component first, as the builders store
// their cameras, widgets and texts in it, then the vehicle list, and the activation last.
void Build(Scene& scene) {
    // The root is made first and enabled last (its loading finds everything else built).
    SceneObject& root = scene.CreateObject("Showroom");
    root.SetActive(false);
    auto& show = root.AddComponent<AircraftPresentation>();
    show.rotateHangar.Reset(&root.AddComponent<RotateHangar>());
    root.AddComponent<AircraftPresentationManager>();
    show.Canvas_3D.Reset(&root.CreateChild("Canvas_3D"));
    show.center.Reset(&root.CreateChild("Center"));
    show.homeMenu = kMenuSceneName;
    BuildCameras(scene, show);
    BuildLights(scene);
    BuildUi(scene, show);
    show.panel.Reset(&BuildPanel(scene, show));
    for (const Orbit& o : kOrbits) {
        // Only plain data is set here; the model root, camera sets, targets and buttons of the
        // element stay empty.
        PresentationElement e;
        e.name = VehicleName(o.id);
        // The bare id, such as "HAR", which stands for the {0} in "Menu/Hangar/{0}"; not a full
        // path.
        e.HangarModel = o.id;
        e.icon_on = kIconOn;
        e.icon_off = kIconOff;
        e.rotateMinDistance = o.radius;
        e.rotateMinDistanceY = o.radiusY;
        show.aircrafts.push_back(std::move(e));
    }
    // The vehicle list has to be complete by now, as well as the cameras and the UI: whatever is
    // added to `show` after this line comes too late for its loading.
    root.SetActive(true);
}

void Register() {
    HangarModels::Register();
    Scenes::Register(kSceneName, Build);
}

void Open(const std::string& id) {
    int index = 0;
    for (size_t i = 0; i < std::size(kOrbits); ++i)
        if (id == kOrbits[i].id) index = static_cast<int>(i);
    // Static, because the component that reads it is only made when the scene is built; so it must
    // be set before LoadScene. "AB212" gives 2, an unknown id leaves 0.
    AircraftPresentation::StartAircraft = index;
    Runtime::Current().LoadScene(kSceneName);
}

}  // namespace ShowroomScene
