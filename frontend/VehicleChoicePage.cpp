// The vehicle choice page's layout.
#include "frontend/VehicleChoicePage.h"

#include <string>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/AircraftListManager.h"
#include "frontend/AircraftMenu.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/ModelStage.h"
#include "frontend/PageKit.h"
#include "frontend/SlideAircraft.h"
#include "frontend/VehicleMenuTemplates.h"

using namespace engine;
using namespace PageKit;

namespace VehicleChoicePage {
namespace {

// Builds the whole vehicle choice page below the given UI object. Build walks the vehicle
// catalogue once, giving each vehicle a page object on the model stage and collecting the IDs in
// the same order. It then makes the list window, the strip and the buttons, and ties them
// together: the strip holds the camera, the models and the list, and the list holds the strip. The
// strip object stays inactive during this wiring and is switched on near the end.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kBottomLeft{0, 0}, kLeft{0, 0.5f};

// The handler keeps the pointer and not a copy of the text, so `page` must outlive the button;
// string literals do. The menu master is looked up at click time, and without one the click does
// nothing.
std::function<void()> Open(const char* page) {
    return [page] {
        if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView(page);
    };
}

// The list of vehicle rows in a window that shows the chosen row and two on either side.
AircraftListManager& List(SceneObject& body) {
    Sprite& frame = Box(body, "Vehicles", kLeft, {24, -20}, {380, 270}, Color(0, 0, 0, 0.35f));
    auto& clip = frame.sceneObject().CreateChild("View").AddComponent<Panel>();
    clip.Stretch({6, 6}, {6, 6});
    clip.clipping = true;
    SceneObject& list = clip.sceneObject().CreateChild("VerticalList");
    auto& w = list.AddComponent<Widget>();
    w.SetAnchors(kLeft, kLeft);
    // The list is a point at the window's left middle, with no extent of its own.
    w.size = {0, 0};
    auto& manager = list.AddComponent<AircraftListManager>();
    // This is the key under which VehicleMenuTemplates::Register stores the row builder, so the
    // two must stay the same constant.
    manager.rowTemplate = VehicleMenuTemplates::kAircraftRow;
    return manager;
}

}  // namespace

void Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Extra");
    auto& page = body.parent()->AddComponent<MenuView>();
    // The view sits on the parent of the body, so the body must have a parent here.
    page.Main.Reset(&body);
    // The models stand in a row along -x, one page apart; the camera travels along them.
    SceneObject& stage = ModelStage::Add(body, "PanelCamera", Vec3(-3, 4, -20), 10);
    SceneObject& models = stage.CreateChild("PanelAircrafts");
    std::vector<std::string> ids;
    for (const auto& v : Master::Aircrafts()) {
        SceneObject& pageObject = models.CreateChild("Page " + v->ID);
        // ids still lacks this vehicle, so its size is the vehicle's index: the models stand at x
        // = 0, -30, -60 and so on.
        pageObject.transform().SetLocalPosition(Vec3(-kPageSpacing * static_cast<float>(ids.size()), 0, 0));
        auto& menu = pageObject.AddComponent<AircraftMenu>();
        menu.AircraftID = v->ID;
        menu.Container.Reset(&pageObject.CreateChild("Container"));
        ids.push_back(v->ID);
    }
    Label& title = Text(body, "Title", kTop, {0, -24}, {900, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_vehiclechoice_title");
    AircraftListManager& list = List(body);
    SceneObject& stripObject = body.CreateChild("SlideAircraft");
    // Switched off until all references below are set, so that the strip does not start with half
    // of them missing.
    stripObject.SetActive(false);
    auto& strip = stripObject.AddComponent<SlideAircraft>();
    strip.PanelCamera.Reset(ModelStage::CameraOf(stage));
    strip.PanelAircrafts.Reset(&models);
    strip.VerticalList.Reset(&list.sceneObject());
    strip.Offset = kPageSpacing;
    // The IDs, the page count and the model positions all come from the same loop; reordering one
    // alone would make the strip name a different vehicle than it shows.
    strip.aircrafts = ids;
    strip.pages = static_cast<int>(ids.size());
    list.slideAircraft.Reset(&strip);
    // The button handlers share this reference and test it on each click, so a click after the
    // strip is gone has no effect.
    Ref<SlideAircraft> ref(&strip);
    strip.Prev.Reset(&AddButton(body, "Prev", "<", {0.5f, 0.5f}, {-200, 60}, {70, 60}, [ref] {
        if (SlideAircraft* s = ref.get()) s->PrevPage();
    }));
    strip.Next.Reset(&AddButton(body, "Next", ">", {1, 0.5f}, {-80, 60}, {70, 60}, [ref] {
        if (SlideAircraft* s = ref.get()) s->NextPage();
    }));
    Button& back = AddButton(body, "BtnHome", "page_back", kBottomLeft, {150, 50}, {220, 56}, Open("Home"));
    Button& view = AddButton(body, "BtnView", "page_vehicle_view", kBottom, {-140, 50}, {240, 56}, Open("Aircraft1"));
    Button& choose = AddButton(body, "BtnAircraft", "page_vehicle_details", kBottom, {140, 50}, {280, 56}, Open("Aircraft"));
    strip.BtnAircraft.Reset(&choose.sceneObject());
    // The order given here is the order of the buttons on screen from left to right.
    LinkRow({&back, &view, &choose});
    stripObject.SetActive(true);
    page.FirstControlFocus.Reset(&choose.sceneObject());
}

}  // namespace VehicleChoicePage
