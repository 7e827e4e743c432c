// The air-show page.
#include "frontend/MenuViewAirShow.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MissionBox3.h"
#include "frontend/PageKit.h"
#include "frontend/UILabelWriter.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;
using namespace PageKit;

// Shows the user's flight plan, read afresh on each opening, so a missing plan or airport blanks
// the old text. Route makes that plan the current one before going to "World", while Meteo and
// Back only change the page. formatAirport accepts null, which lets InitView pass lookup results
// straight in; name Alfa, city Beta, country Italy and ident ABCD give "[b]Alfa[/b]  ABCD, Beta,
// Italy".
std::string MenuViewAirShow::formatAirport(const TW_Airport* airport) {
    if (!airport) return {};
    return Format("[b]{0}[/b]  {3}, {1}, {2}", airport->Name, airport->City, airport->Country, airport->Ident);
}

void MenuViewAirShow::InitView() {
    MenuView::InitView();
    TW_Main::Init();
    const auto& plan = TW_Main::UserFlightPlan;
    std::string start, end;
    if (plan && !plan->Points().empty()) {
        const auto& points = plan->Points();
        // The raw pointer is used only within this expression, while the lookup's result is still
        // alive; don't store it.
        start = formatAirport(TW_Main::getAirport(points.front()->Ident).get());
        // A plan of one point has a start but no end. Without the check the same airport would
        // appear on both lines.
        if (points.size() > 1) end = formatAirport(TW_Main::getAirport(points.back()->Ident).get());
    }
    if (Label* l = startDescription.get()) l->SetText(start);
    if (Label* l = endDescription.get()) l->SetText(end);
    Refresh();
    // With no plan the line is just "METAR: ".
    if (UILabelWriter* w = LblMetar.get()) w->setText(Format("METAR: {0}", plan ? plan->GetOriginMetar() : std::string()), true);
}

void MenuViewAirShow::Route() {
    TW_Main::Init();
    TW_Main::FlightPlan = TW_Main::UserFlightPlan;
    // Clears a play item chosen earlier, so the route page opens with none selected.
    Master::SetSelectedPlayBox(nullptr);
    Master::SetRequestAutoSetMap(true);  // the route page fits its map to the plan
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("World");
}

// The page's play tiles, when it holds any, read their play items again.
void MenuViewAirShow::Refresh() {
    // Start is called directly, so a tile's Start must stand being run more than once.
    for (MissionBox3* tile : sceneObject().GetComponentsInChildren<MissionBox3>(false)) tile->Start();
}

void MenuViewAirShow::Meteo() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Meteo");
}

void MenuViewAirShow::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->Back();
}

void MenuViewAirShow::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "AirShow");
    auto& page = body.parent()->AddComponent<MenuViewAirShow>();
    page.Main.Reset(&body);
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {980, 480}).sceneObject();
    Label& title = Text(frame, "Title", {0.5f, 1}, {0, -20}, {940, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_airshow_title");
    const Vec2 kTopLeft{0, 1};
    struct Row {
        const char* caption;
        const char* name;
        float y;
        // Points at the page's own field, so one loop body can lay out both rows and fill
        // startDescription or endDescription.
        Ref<Label>* field;
    };
    for (const Row& r : {Row{"page_airshow_start", "LblStart", -100, &page.startDescription},
                         Row{"page_airshow_end", "LblEnd", -160, &page.endDescription}}) {
        // The caption spans 30 to 210 and the value 220 to 950, inside the frame's 980.
        Label& caption = Text(frame, (std::string(r.name) + "Caption").c_str(), kTopLeft, {30, r.y}, {180, 40}, 22);
        caption.sceneObject().AddComponent<LocalizedLabel>().SetKey(r.caption);
        r.field->Reset(&Text(frame, r.name, kTopLeft, {220, r.y}, {730, 40}, 22));
    }
    Label& metar = Text(frame, "LblMetar", kTopLeft, {30, -230}, {920, 110}, 19);
    page.LblMetar.Reset(&metar.sceneObject().AddComponent<UILabelWriter>());
    Ref<MenuViewAirShow> ref(&page);
    auto call = [ref](void (MenuViewAirShow::*m)()) {
        // The Ref is checked on each click, so a handler left over from a destroyed page does
        // nothing.
        return [ref, m] {
            if (MenuViewAirShow* p = ref.get()) (p->*m)();
        };
    };
    // Three buttons 220 wide at -260, 0 and 260 leave gaps of 40.
    Button& back = AddButton(frame, "BtnBack", "page_back", {0.5f, 0}, {-260, 50}, {220, 60}, call(&MenuViewAirShow::Back));
    Button& meteo = AddButton(frame, "BtnMeteo", "page_meteo", {0.5f, 0}, {0, 50}, {220, 60}, call(&MenuViewAirShow::Meteo));
    Button& route = AddButton(frame, "BtnRoute", "page_airshow_route", {0.5f, 0}, {260, 50}, {220, 60}, call(&MenuViewAirShow::Route));
    LinkRow({&back, &meteo, &route});
    page.FirstControlFocus.Reset(&route.sceneObject());
}
