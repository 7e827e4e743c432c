// The vehicles page's family buttons and layout.
#include "frontend/MenuViewVehicles.h"

#include <string>

#include "core/Master.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/MissionBox3.h"
#include "frontend/PageKit.h"
#include "frontend/MenuListRow.h"
#include "frontend/ScenarioListManager.h"
#include "frontend/ScenarioTabMenu.h"
#include "frontend/SlideVehicles.h"
#include "frontend/UILabelWriter.h"
#include "frontend/VehicleMenuTemplates.h"

using namespace engine;
using namespace PageKit;

// Lays out the vehicles page and moves the current vehicle between families. SwitchTo acts when
// the current vehicle is in its `from` list: it sets the new one in Master, stores Master's value
// under the "Aircraft" preference and has the scenario list under Main refresh itself. Build makes
// the tab menu, then the strip, then the scenario list, because each later part is linked to an
// earlier one. The strip stays inactive until those links are set.
void MenuViewVehicles::SwitchTo(const char* vehicle, std::initializer_list<const char*> from) {
    bool move = false;
    for (const char* id : from) move = move || Master::Aircraft() == id;
    if (!move) return;
    Master::SetAircraft(vehicle);
    Prefs::SetString("Aircraft", Master::Aircraft());
    if (SceneObject* body = Main.get())
        if (auto* list = body->GetComponentInChildren<ScenarioListManager>(true)) list->refreshSlideScenario();
}

// HAR and F35 are left out of the list, so pressing this with the F35 current keeps the F35
// instead of going back to HAR.
void MenuViewVehicles::Aircrafts() { SwitchTo("HAR", {"AB212", "EH101", "TIRNA", "BRAMEL", "LINDORMA"}); }
void MenuViewVehicles::Helicopters() { SwitchTo("AB212", {"HAR", "F35", "TIRNA", "BRAMEL", "LINDORMA"}); }
// BRAMEL and LINDORMA are left out, so either of them stays current rather than being replaced by
// TIRNA.
void MenuViewVehicles::Ships() { SwitchTo("TIRNA", {"HAR", "F35", "AB212", "EH101"}); }

void MenuViewVehicles::Meteo() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Meteo");
}

// Returns through the master's Back instead of loading a page by name. The class's Back() override
// calls this too, so the button and the back action behave alike.
void MenuViewVehicles::Home() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->Back();
}

// ---- Layout ----

namespace {

// Anchor points as fractions of the parent, with x counted from the left and y from the bottom:
// {0.5, 1} is the middle of the top edge.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f};

// Binds a method of a page or menu to a click handler. A Ref is captured rather than a plain
// reference, and the handler does nothing if it comes up empty.
template <class Page>
std::function<void()> Call(Page& page, void (Page::*method)()) {
    Ref<Page> ref(&page);
    return [ref, method] {
        if (Page* p = ref.get()) (p->*method)();
    };
}

// The strip of vehicle names, one screen width per page, with its arrows.
SlideVehicles& Strip(SceneObject& body) {
    SceneObject& band = Box(body, "Strip", kTop, {0, -110}, {0, 90}, Color(0.05f, 0.09f, 0.15f, 0.7f)).sceneObject();
    auto* bandWidget = band.GetComponent<Widget>();
    // Anchors on both top corners make the band follow the body's width. The size is set again
    // afterwards, with 0 as its width, so that it suits the new anchors.
    bandWidget->SetAnchors({0, 1}, {1, 1});
    bandWidget->size = {0, 90};
    SceneObject& content = band.CreateChild("PanelAircrafts");
    content.AddComponent<Widget>().size = {0, 0};
    const float width = SlideStrip::VirtualScreenWidth();
    std::vector<std::string> ids;
    for (const auto& v : Master::Aircrafts()) {
        // ids.size() is the index of the page being added, because the ID is pushed only after the
        // label is made: the first name sits at 0, the second at one screen width, the third at
        // two.
        Label& name = Text(content, ("Page " + v->ID).c_str(), kCentre, {width * static_cast<float>(ids.size()), 0},
                           {900, 70}, 44);
        name.SetAlignment(TextAlign::Center);
        name.SetVerticalAlignment(TextVerticalAlign::Middle);
        name.SetText(v->Name);
        ids.push_back(v->ID);
    }
    SceneObject& o = body.CreateChild("SlideVehicles");
    // Kept inactive while its fields are filled. Build activates it once the tab menu and the
    // scenario list are attached as well.
    o.SetActive(false);
    auto& strip = o.AddComponent<SlideVehicles>();
    strip.PanelCamera.Reset(&content);
    strip.PanelAircrafts.Reset(&content);
    // Here the strip's Scenarios holds vehicle IDs, in the same order as the labels, so entry n
    // belongs to the label at n screen widths. The page count below is taken from the same list
    // and must stay equal to its length.
    strip.Scenarios = ids;
    strip.MatchAircraft = true;
    strip.pages = static_cast<int>(ids.size());
    Ref<SlideVehicles> ref(&strip);
    strip.Prev.Reset(&AddButton(band, "Prev", "<", {0, 0.5f}, {60, 0}, {70, 60}, [ref] {
        if (SlideVehicles* s = ref.get()) s->PrevPage();
    }));
    strip.Next.Reset(&AddButton(band, "Next", ">", {1, 0.5f}, {-60, 0}, {70, 60}, [ref] {
        if (SlideVehicles* s = ref.get()) s->NextPage();
    }));
    return strip;
}

// Adds the scenario list to the top left corner of the tab menu, ties it to the strip and gives it
// the IDs of Master's scenarios in Master's order.
ScenarioListManager& AddScenarioList(SceneObject& tabMenu, SlideVehicles& strip) {
    Sprite& frame = Box(tabMenu, "Scenarios", kTopLeft, {16, -12}, {400, 160}, Color(0, 0, 0, 0.3f));
    // The view is inset by 6 units on each side and clips its content, so rows that lie beyond the
    // frame are not drawn.
    auto& clip = frame.sceneObject().CreateChild("View").AddComponent<Panel>();
    clip.Stretch({6, 6}, {6, 6});
    clip.clipping = true;
    SceneObject& list = clip.sceneObject().CreateChild("ScenarioList");
    auto& w = list.AddComponent<Widget>();
    w.SetAnchors(kLeft, kLeft);
    w.size = {0, 0};
    w.position = {-20, MenuListRow::kRowHeight};  // the middle copy of the rows in view
    auto& manager = list.AddComponent<ScenarioListManager>();
    manager.slideScenario.Reset(&strip);
    manager.rowTemplate = VehicleMenuTemplates::kScenarioRow;
    for (const auto& s : Master::Scenarios()) manager.scenariolist.push_back(s->ID);
    return manager;
}

// Creates the tab menu's widgets and stores each in the Ref the menu uses to reach it. A widget
// added here without its Ref would be shown but stay out of the menu's reach.
ScenarioTabMenu& TabMenu(SceneObject& body) {
    SceneObject& frame = Box(body, "ScenarioTabMenu", kBottom, {0, 24}, {1280, 400}).sceneObject();
    auto& menu = frame.AddComponent<ScenarioTabMenu>();
    Label& title = Text(frame, "TabTitle", kTopLeft, {440, -14}, {800, 40}, 30);
    menu.TabTitle.Reset(&title);
    Label& subtitle = Text(frame, "TabSubtitle", kTopLeft, {440, -54}, {820, 50}, 18);
    auto& writer = subtitle.sceneObject().AddComponent<UILabelWriter>();
    writer.label.Reset(&subtitle);
    menu.TabSubtitle.Reset(&writer);
    SceneObject& tabs = frame.CreateChild("Tabs");
    tabs.AddComponent<Widget>().Stretch();
    menu.Tabs.Reset(&tabs);
    Ref<ScenarioTabMenu> ref(&menu);
    const char* keys[] = {"TAB_MISSIONS_1", "TAB_MISSIONS_2"};
    void (ScenarioTabMenu::*select[])() = {&ScenarioTabMenu::SelectTab1, &ScenarioTabMenu::SelectTab2};
    // keys and select run in parallel, so a tab's text and its handler share an index. The tabs
    // stand at x 890 and 1110, which leaves 20 units between buttons 200 wide.
    for (int i = 0; i < 2; ++i) {
        Button& b = AddButton(tabs, ("Tab" + std::to_string(i + 1)).c_str(), keys[i], kTopLeft,
                              {890 + 220.0f * i, -130}, {200, 48}, Call(menu, select[i]));
        Sprite& on = Box(b.sceneObject(), "tabOn", {0.5f, 0}, {0, -4}, {190, 6}, kButtonHover);
        on.SetSprite("white");
        on.depth = 2;
        // Entries go in tab order, so index 0 is the button that calls SelectTab1.
        menu.tabs.emplace_back(b.sceneObject().GetComponent<Widget>());
    }
    // The tiles fade out and back in while they change.
    SceneObject& tileGroup = frame.CreateChild("Tab");
    tileGroup.AddComponent<Panel>().Stretch();
    menu.Tab.Reset(&tileGroup);
    auto& fade = tileGroup.AddComponent<MenuCrossFade>();
    fade.ModeIn = true;
    fade.Target.Reset(&frame);
    // Disabled at first, so the fade does not run merely because the page was built.
    fade.SetEnabled(false);
    menu.CrossFade.Reset(&fade);
    for (int k = 0; k < ScenarioTabMenu::kTilesPerTab; ++k) {
        // Tiles stand in rows of three: k % 3 - 1 gives the columns -1, 0 and 1. Tile k = 4 lands
        // in the middle column at y -150. Everything from k = 3 on uses that second row, so a
        // seventh tile would cover the fourth.
        const Vec2 at((static_cast<float>(k % 3) - 1) * (MissionBox3::kWidth + 16), k < 3 ? -30.0f : -150.0f);
        menu.Btn[static_cast<size_t>(k)].Reset(&MissionBox3::Build(tileGroup, ("Btn" + std::to_string(k + 1)).c_str(), at));
    }
    return menu;
}

}  // namespace

MenuViewVehicles& MenuViewVehicles::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Vehicles");
    // The component sits on the body's parent, while Main points to the body itself; SwitchTo
    // searches for the scenario list from Main downwards.
    auto& page = body.parent()->AddComponent<MenuViewVehicles>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "CATANIA");
    Label& title = Text(body, "Title", kTop, {0, -24}, {900, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_vehicles_title");
    Button& home = AddButton(body, "BtnHome", "page_back", kTopLeft, {130, -50}, {220, 56}, Call(page, &MenuViewVehicles::Home));
    Button& meteo = AddButton(body, "BtnMeteo", "page_meteo", kTopRight, {-130, -50}, {220, 56}, Call(page, &MenuViewVehicles::Meteo));
    const char* families[] = {"HOME_AIRCRAFTS", "HOME_HELICOPTERS", "HOME_SHIPS"};
    const char* names[] = {"BtnAircrafts", "BtnHelicopters", "BtnShips"};
    void (MenuViewVehicles::*handlers[])() = {&MenuViewVehicles::Aircrafts, &MenuViewVehicles::Helicopters,
                                              &MenuViewVehicles::Ships};
    // The row is gathered in the order the buttons stand on screen, from home on the left through
    // the three families to meteo on the right, and LinkRow gets it in that order.
    std::vector<Button*> row{&home};
    for (int i = 0; i < 3; ++i)
        row.push_back(&AddButton(body, names[i], families[i], kTop, {-260 + 260.0f * i, -260}, {240, 56},
                                 Call(page, handlers[i])));
    row.push_back(&meteo);
    LinkRow(row);
    // The strip last: opening the page, it tells the tab menu to fill its tiles.
    ScenarioTabMenu& tabs = TabMenu(body);
    SlideVehicles& strip = Strip(body);
    // The tab menu and the scenario list must both be attached before SetActive below, as the
    // strip starts its work when it is activated.
    strip.ScenarioTabMenu.Reset(&tabs.sceneObject());
    AddScenarioList(tabs.sceneObject(), strip);
    strip.sceneObject().SetActive(true);
    page.FirstControlFocus.Reset(&home.sceneObject());
    return page;
}
