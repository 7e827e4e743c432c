// The page tables of the boot and menu scenes, and the pages too small for a file of their own.
#include "frontend/MenuPages.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMasterMenu.h"
#include "frontend/MenuViewAircraft.h"
#include "frontend/MenuViewAircraft1.h"
#include "frontend/MenuViewAirShow.h"
#include "frontend/MenuViewExit.h"
#include "frontend/MenuViewHangar.h"
#include "frontend/MenuViewHome.h"
#include "frontend/MenuViewIntro.h"
#include "frontend/MenuViewKeys.h"
#include "frontend/MenuViewLoading.h"
#include "frontend/MenuViewMeteo.h"
#include "frontend/MenuViewMoregames.h"
#include "frontend/MenuViewReset.h"
#include "frontend/MenuViewScenario.h"
#include "frontend/MenuViewScenarios.h"
#include "frontend/MenuViewSettings.h"
#include "frontend/MenuViewSim.h"
#include "frontend/MenuViewVR.h"
#include "frontend/MenuViewVehicles.h"
#include "frontend/MenuViewUpdate.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"
#include "frontend/VehicleChoicePage.h"
#include "maps/MenuViewWorld.h"

using namespace engine;
using namespace PageKit;

namespace MenuPages {

namespace {

// Builds the page trees in code: a builder adds a page object under the UI root, puts the page's
// behaviour on it, fills the body and stores references to the controls in the behaviour's fields.
// Build and BuildBoot run the builders first and then add the switcher, its start page and the
// cross-fade. Buttons therefore look the switcher up through MenuMaster::instance when clicked,
// and do nothing if there is none.
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1};

// The item and its aircraft go into the shared state before the switch to "Loading". For an item
// that names no aircraft, SetAircraft is not called.
void Play(const std::shared_ptr<PlayBox>& item) {
    Master::SetSelectedPlayBox(item);
    if (!item->aircraft.empty()) Master::SetAircraft(item->aircraft);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}

// "Contents": every play item as a plain button, so each is one click from home.
void Contents(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Contents");
    // The behaviour sits on the body's parent, the page object itself, so that closing can hide
    // the body first and the page after it.
    auto& page = body.parent()->AddComponent<MenuView>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "LASPEZIA");
    SceneObject& gridObject = body.CreateChild("PlayItems");
    auto& grid = gridObject.AddComponent<Grid>();
    grid.SetAnchors(kTop, kTop);
    // With anchor and pivot both at the top centre, the position below puts the grid's top edge 40
    // under the body's.
    grid.pivot = kTop;
    grid.position = {0, -40};
    grid.cellSize = {216, 40};
    // Six columns of 216 make 1296 across; buttons of 206 by 34 leave 10 between columns and 6
    // between rows.
    grid.perLine = 6;
    std::vector<Button*> buttons;
    for (const auto& item : PlayBox::PlayBoxes) {
        const std::string label = item->ID + " " + item->aircraft;
        // The item is captured by value, since the loop's reference is gone by the time of a
        // click.
        Button& b = AddButton(gridObject, ("Item " + item->ID).c_str(), label, kCentre, {0, 0}, {206, 34},
                              [item] { Play(item); });
        if (Label* caption = b.sceneObject().GetComponentInChildren<Label>(true)) caption->SetFontSize(16);
        buttons.push_back(&b);
    }
    Button& back = AddButton(body, "BtnBack", "page_back", kBottom, {0, 50}, {240, 56}, [] {
        if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
    });
    // Back joins the list last, so it takes the first focus only when there are no play items.
    buttons.push_back(&back);
    LinkRow(buttons);
    page.FirstControlFocus.Reset(buttons.empty() ? nullptr : &buttons.front()->sceneObject());
}

void Meteo(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Meteo");
    auto& page = body.parent()->AddComponent<MenuViewMeteo>();
    page.Main.Reset(&body);
    SceneObject& frame = Box(body, "Frame", kCentre, {0, 0}, {900, 620}).sceneObject();
    Label& title = Text(frame, "Title", kTop, {0, -18}, {860, 44}, 30);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_meteo_title");
    Ref<MenuViewMeteo> ref(&page);
    // Turns a member function into a control's handler. The handler holds a Ref, so one that
    // outlives the page does nothing.
    auto call = [ref](void (MenuViewMeteo::*m)()) {
        return [ref, m] {
            if (MenuViewMeteo* p = ref.get()) (p->*m)();
        };
    };
    page.SldMode.Reset(&AddSlider(frame, "SldMode", {60, -120}, 3, call(&MenuViewMeteo::Mode)));
    // Rows are 80 apart, and each text is placed 18 higher than its slider: -102 beside -120, then
    // -182 beside -200. A new row should keep both distances to line up.
    page.LblMeteoEngine.Reset(&Text(frame, "LblEngine", kTopLeft, {520, -102}, {320, 36}, 24));
    SceneObject& settings = frame.CreateChild("PanelSettings");
    // Stretched over the frame, the panel lets its children use the same coordinates as the mode
    // row, which stays outside it.
    settings.AddComponent<Widget>().Stretch();
    page.PanelSettings.Reset(&settings);
    page.SldTime.Reset(&AddSlider(settings, "SldTime", {60, -200}, 25, call(&MenuViewMeteo::MeteoTime)));
    page.LblMeteoTime.Reset(&Text(settings, "LblTime", kTopLeft, {520, -182}, {320, 36}, 22));
    page.SldClouds.Reset(&AddSlider(settings, "SldClouds", {60, -280}, 5, call(&MenuViewMeteo::MeteoClouds)));
    page.LblMeteoClouds.Reset(&Text(settings, "LblClouds", kTopLeft, {520, -262}, {320, 36}, 22));
    page.SldType.Reset(&AddSlider(settings, "SldType", {60, -360}, 5, call(&MenuViewMeteo::MeteoType)));
    page.LblMeteoType.Reset(&Text(settings, "LblType", kTopLeft, {520, -342}, {320, 36}, 22));
    page.SldWind.Reset(&AddSlider(settings, "SldWind", {60, -440}, 0, [] {}));
    Label& wind = Text(settings, "LblWind", kTopLeft, {520, -422}, {320, 36}, 22);
    wind.SetText("0 - 15 m/s");
    Button& back = AddButton(frame, "BtnBack", "page_back", kBottom, {0, 50}, {240, 56}, call(&MenuViewMeteo::Home));
    page.FirstControlFocus.Reset(&back.sceneObject());
}

// The pages of the menu scene, in drawing order; one line per page (or family of pages).
using PageBuilder = void (*)(SceneObject& ui);
// Entries must fit a plain function pointer, so a lambda here can't capture anything. Contents and
// Meteo already have the right signature and need no wrapper. Moving an entry changes which page
// is drawn over which.
const PageBuilder kMenuPages[] = {
    [](SceneObject& ui) { MenuViewHome::Build(ui); },
    [](SceneObject& ui) { MenuViewExit::Build(ui); },
    [](SceneObject& ui) { MenuViewKeys::Build(ui); },
    [](SceneObject& ui) { MenuViewLoading::Build(ui); },
    [](SceneObject& ui) { MenuViewReset::Build(ui); },
    [](SceneObject& ui) { MenuViewHangar::BuildAll(ui); },
    [](SceneObject& ui) { MenuViewScenarios::Build(ui); },
    [](SceneObject& ui) { MenuViewScenario::BuildAll(ui); },
    [](SceneObject& ui) { MenuViewSim::Build(ui); },
    [](SceneObject& ui) { MenuViewVR::Build(ui); },
    [](SceneObject& ui) { MenuViewVehicles::Build(ui); },
    [](SceneObject& ui) { VehicleChoicePage::Build(ui); },
    [](SceneObject& ui) { MenuViewAircraft::Build(ui); },
    [](SceneObject& ui) { MenuViewAircraft1::Build(ui); },
    [](SceneObject& ui) { MenuViewSettings::Build(ui); },
    [](SceneObject& ui) { MenuViewMoregames::Build(ui); },
    Contents,
    Meteo,
    [](SceneObject& ui) { MenuViewWorld::Build(ui); },
    [](SceneObject& ui) { MenuViewAirShow::Build(ui); },
};

// The boot page: the game's name fading in over the dark screen.
void Intro(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Intro");
    auto& page = body.parent()->AddComponent<MenuViewIntro>();
    page.Main.Reset(&body);
    // The size is left at 0 by 0 because Stretch then fits the box to the body.
    Sprite& black = Box(body, "Background", kCentre, {0, 0}, {0, 0}, Color(0.02f, 0.05f, 0.1f, 1));
    black.SetSprite("white");
    black.Stretch();
    Label& title = Text(body, "Title", kCentre, {0, 20}, {900, 90}, 72);
    title.SetAlignment(TextAlign::Center);
    title.SetText("ONDAVAR");
    Label& version = Text(body, "Version", kCentre, {0, -60}, {900, 40}, 22);
    version.SetAlignment(TextAlign::Center);
    version.SetText(Master::Version());
}

}  // namespace

void Build(SceneObject& ui) {
    Master::EnsureStarted();  // the mission pages lay out the play items
    // A UiRoot already on the object is kept, so it does not get a second one.
    if (!ui.GetComponent<UiRoot>()) ui.AddComponent<UiRoot>();
    for (PageBuilder build : kMenuPages) build(ui);
    auto& pages = ui.AddComponent<MenuMasterMenu>();
    // Set after the component is added, but it has to be in place before the switcher's Start
    // reads it.
    pages.StartView = "Home";
    AddCrossFade(ui, pages);
}

void BuildBoot(SceneObject& ui) {
    if (!ui.GetComponent<UiRoot>()) ui.AddComponent<UiRoot>();
    Intro(ui);
    MenuViewUpdate::Build(ui);
    // The plain switcher is used here, so the boot scene gets neither the music start nor the
    // back-button handler of MenuMasterMenu.
    auto& pages = ui.AddComponent<MenuMaster>();
    pages.StartView = "Intro";
    pages.StartViewImmediate = true;
    AddCrossFade(ui, pages);
}

}  // namespace MenuPages
