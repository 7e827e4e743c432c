// The simulator page.
#include "frontend/MenuViewSim.h"

#include <any>
#include <vector>

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/PageKit.h"
#include "frontend/PlayItemRestart.h"
#include "frontend/SlideBox.h"
#include "world/TW_Main.h"

using namespace engine;
using namespace PageKit;

// Runs the page on which a vehicle, a scenario and an exercise are picked from sliding lists and
// then flown. A click on a list entry selects its slide box, whose message the constructor routes
// to one of the SelectionChanged methods; these store the choice and let RefreshStart decide
// whether the start button works. The vehicle's family decides which exercise list is visible, and
// that visibility is itself the record of the current family. StartMission writes the choices into
// a copy of the play item, hands the copy to Master and opens the loading page.
const std::array<MenuViewSim::Family, 4> MenuViewSim::kFamilies = {{
    {{"HAR", "F35"}, "MissionGroup1ID", "G101"},
    {{"AB212", "EH101"}, "MissionGroup2ID", "G201"},
    {{"BRAMEL", "TIRNA"}, "MissionGroup3ID", "G301"},
    {{"ZODIAC", "LINDORMA"}, "MissionGroup4ID", "G401"},
}};

int MenuViewSim::FamilyOf(const std::string& vehicle) {
    // Families count from 1 so that 0 can mean none: EH101 sits in the row with index 1 and gives
    // 2. Users of the result subtract 1 again to index the table.
    for (size_t f = 0; f < kFamilies.size(); ++f)
        for (const char* v : kFamilies[f].vehicles)
            if (vehicle == v) return static_cast<int>(f) + 1;
    return 0;
}

MenuViewSim::MenuViewSim() {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a message arrives as an empty id.
    auto text = [](const MessageArg& arg) {
        const auto* s = std::any_cast<std::string>(&arg);
        return s ? *s : std::string();
    };
    AnswerMessage("SelectionChangedAircraft", [this, text](const MessageArg& a) { SelectionChangedAircraft(text(a)); });
    AnswerMessage("SelectionChangedScenario", [this, text](const MessageArg& a) { SelectionChangedScenario(text(a)); });
    AnswerMessage("SelectionChangedMission", [this, text](const MessageArg& a) { SelectionChangedMission(text(a)); });
}

SceneObject* MenuViewSim::Group(int family) const {
    // The array order ties family numbers to the lists, and Build fills the same four refs in the
    // same order. A number outside 1 to 4 gives null, as does a ref that is not set.
    const Ref<SceneObject>* groups[] = {&MissionGroup1, &MissionGroup2, &MissionGroup3, &MissionGroup4};
    return family >= 1 && family <= 4 ? groups[family - 1]->get() : nullptr;
}

int MenuViewSim::ShownFamily() const {
    // The family is read back from the active flags, so no separate field has to be kept in step.
    // At most one list may be active, because the lowest active number wins.
    for (int f = 1; f <= 4; ++f)
        if (SceneObject* g = Group(f); g && g->activeSelf()) return f;
    return 0;
}

void MenuViewSim::InitView() {
    // Coming back from the weather page keeps the choices already made; every other way in resets
    // them to Master's vehicle and scenario.
    const bool fromWeather = MenuMaster::instance && MenuMaster::instance->previousView == "Meteo";
    MenuView::InitView();
    if (!fromWeather) {
        // The list call does nothing when no entry has the id, so the handler is also called
        // directly and the fields are set either way. A repeated call for the same vehicle is
        // harmless, since its family is already shown.
        SelectInScrollView(ScrollView1.get(), Master::Aircraft());
        SelectionChangedAircraft(Master::Aircraft());
        SelectInScrollView(ScrollView2.get(), Master::Scenario());
        SelectionChangedScenario(Master::Scenario());
    }
    // Needed on the way back from the weather page, where none of the handlers above has run.
    RefreshStart();
}

void MenuViewSim::SelectInScrollView(SceneObject* target, const std::string& ID) {
    if (!target) return;
    // Only active entries are searched, so a list must be made visible before something is
    // selected in it.
    for (SlideBox* box : target->GetComponentsInChildren<SlideBox>(false)) {
        if (box->ID != ID) continue;
        if (auto* view = box->sceneObject().GetComponentInParent<ScrollView>())
            if (auto* w = box->sceneObject().GetComponent<Widget>()) view->CenterOn(*w);
        box->OnSelectx();
        return;
    }
}

void MenuViewSim::SelectionChangedAircraft(const std::string& ID) {
    // Cleared first, so an id that Master does not know leaves no vehicle and the start button
    // disabled rather than keeping the previous choice.
    aircraft = nullptr;
    for (const auto& a : Master::Aircrafts())
        if (a->ID == ID) aircraft = a;
    const int family = FamilyOf(ID);
    // Changing from HAR to F35 stays in family 1 and keeps the chosen exercise. Changing from HAR
    // to EH101 shows list 2 and takes the exercise last started there, or G201 when none is
    // stored. A vehicle without a family leaves the visible list as it is.
    if (family != 0 && ShownFamily() != family) {
        for (int f = 1; f <= 4; ++f)
            if (SceneObject* g = Group(f)) g->SetActive(f == family);
        const Family& fam = kFamilies[family - 1];
        // Set here and not left to the list selection, which does nothing if no entry matches the
        // stored id.
        mission = Prefs::GetString(fam.preference, fam.defaultExercise);
        SelectInScrollView(Group(family), mission);
    }
    RefreshStart();
}

void MenuViewSim::SelectionChangedScenario(const std::string& ID) {
    scenario = nullptr;
    for (const auto& s : Master::Scenarios())
        if (s->ID == ID) scenario = s;
    RefreshStart();
}

void MenuViewSim::SelectionChangedMission(const std::string& ID) {
    mission = ID;
    RefreshStart();
}

void MenuViewSim::RefreshStart() {
    // The exercise is looked up again each time because mission is a bare id, possibly from an old
    // preference, and may name no play item.
    if (Button* b = BtnStart.get()) b->interactable = aircraft && scenario && PlayBox::Find(mission);
}

std::shared_ptr<PlayBox> MenuViewSim::StartCopy(const std::string& id) {
    auto item = PlayBox::Find(id);
    return item ? std::make_shared<PlayBox>(*item) : nullptr;
}

void MenuViewSim::StartMission() {
    auto p = StartCopy(mission);
    // The same three conditions as for the button, checked again because the method is public and
    // can be called without it.
    if (!p || !aircraft || !scenario) {
        Log::Warning("Sim: choose a vehicle, a scenario and an exercise first");
        return;
    }
    p->aircraft = aircraft->ID;
    p->sceneName = scenario->Scene;
    p->ScenarioName = scenario->ID;
    // The first airport listed becomes the start. With none listed the ident is cleared on the
    // copy and the default airport stays unchanged.
    const auto airports = ScenarioItem::Split(scenario->Airports);
    p->AirportIdent = airports.empty() ? "" : airports.front();
    if (!p->AirportIdent.empty()) TW_Main::SetDefaultAirport(p->AirportIdent);
    Master::SetAircraft(aircraft->ID);
    Prefs::SetString("Aircraft", aircraft->ID);
    Master::SetScenario(scenario->ID);
    Prefs::SetString("Scenario", scenario->ID);
    // Stored under the key that SelectionChangedAircraft reads, so the exercise comes up again
    // when its family is next shown. It is written at the start of a flight, not at each click.
    if (const int family = ShownFamily()) Prefs::SetString(kFamilies[family - 1].preference, mission);
    Log::Info("Sim: " + p->ID + " in " + p->sceneName + " (" + p->ScenarioName + ")");
    Master::SetSelectedPlayBox(p);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}

void MenuViewSim::StartLanding() {
    auto p = StartCopy(PlayItemRestart::kRandomCompetition);
    if (!p) {
        Log::Error("Sim: no landing competition item");
        return;
    }
    Master::SetSelectedPlayBox(p);
    PlayItemRestart::RollRandomCompetition();
    // Written after the roll, so the preferences take Master's vehicle and scenario as the roll
    // leaves them. The choices in this page's lists play no part here.
    Prefs::SetString("Aircraft", Master::Aircraft());
    Prefs::SetString("Scenario", Master::Scenario());
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}

void MenuViewSim::Meteo() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Meteo");
}

void MenuViewSim::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

// ---- Layout ----

namespace {

const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1};
constexpr float kEntryHeight = 58, kListHeight = 420;

struct Entry {
    std::string id, captionKey;
};

// A scrolling list of entries; each click selects its entry and centres it.
SceneObject& List(SceneObject& parent, const char* name, float x, float width, const std::vector<Entry>& entries,
                  const char* message, std::vector<Button*>& buttons) {
    // The frame is 20 larger than the list each way and the view inside is inset by 10 on every
    // side, which leaves the view exactly width by kListHeight.
    Sprite& frame = Box(parent, name, kTop, {x, -110}, {width + 20, kListHeight + 20});
    auto& view = frame.sceneObject().CreateChild("View").AddComponent<Panel>();
    view.Stretch({10, 10}, {10, 10});
    view.clipping = true;
    auto& scroll = view.sceneObject().AddComponent<ScrollView>();
    SceneObject& contentObject = view.sceneObject().CreateChild("Content");
    auto& content = contentObject.AddComponent<Widget>();
    content.SetAnchors(kTopLeft, kTopLeft);
    content.pivot = kTopLeft;
    // Room above and below the entries, so the first and the last can be centred too.
    const float pad = (kListHeight - kEntryHeight) / 2;
    // The pad is (420 - 58) / 2 = 181, so the first entry's centre lies 181 + 29 = 210 below the
    // top, half the list height. Four entries give 362 + 232 = 594, and scrolling the spare 174
    // brings the last one to the middle.
    content.size = {width, pad * 2 + kEntryHeight * static_cast<float>(entries.size())};
    scroll.content.Reset(&content);
    float y = -pad;
    for (const Entry& e : entries) {
        Ref<ScrollView> sv(&scroll);
        Button* made = nullptr;
        // Made with an empty handler because the real one needs the slide box, which can only be
        // added once the button exists.
        Button& b = AddButton(contentObject, e.id.c_str(), e.captionKey, kTopLeft, {width / 2, y - kEntryHeight / 2},
                              {width - 16, kEntryHeight - 8}, [] {});
        made = &b;
        auto& box = b.sceneObject().AddComponent<SlideBox>();
        box.ID = e.id;
        box.MessageName = message;
        Ref<SlideBox> boxRef(&box);
        b.onClick.Subscribe([boxRef, sv] {
            SlideBox* sb = boxRef.get();
            if (!sb) return;
            if (ScrollView* s = sv.get()) s->CenterOn(*sb->sceneObject().GetComponent<Widget>());
            sb->OnSelectx();
        });
        buttons.push_back(made);
        y -= kEntryHeight;
    }
    return frame.sceneObject();
}

// Wraps a page method as a click handler. It holds a Ref instead of the page itself and tests it
// at each click, so a click without a page does nothing.
template <class Page>
std::function<void()> Call(Page& page, void (Page::*method)()) {
    Ref<Page> ref(&page);
    return [ref, method] {
        if (Page* p = ref.get()) (p->*method)();
    };
}

}  // namespace

void MenuViewSim::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Sim");
    auto& page = body.parent()->AddComponent<MenuViewSim>();
    page.Main.Reset(&body);
    Label& title = Text(body, "Title", kTop, {0, -30}, {1000, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_sim_title");
    std::vector<Entry> vehicles, scenarios;
    for (const auto& a : Master::Aircrafts()) vehicles.push_back({a->ID, a->Name.empty() ? a->ID : a->Name});
    for (const auto& s : Master::Scenarios()) scenarios.push_back({s->ID, s->ID + "_Title"});
    std::vector<Button*> vehicleButtons, scenarioButtons;
    // The message name has to match one answered in the constructor, otherwise selections in this
    // list never reach the page.
    page.ScrollView1.Reset(&List(body, "ScrollView1", -430, 240, vehicles, "SelectionChangedAircraft", vehicleButtons));
    page.ScrollView2.Reset(&List(body, "ScrollView2", -160, 240, scenarios, "SelectionChangedScenario", scenarioButtons));
    Ref<SceneObject>* groups[] = {&page.MissionGroup1, &page.MissionGroup2, &page.MissionGroup3, &page.MissionGroup4};
    std::vector<std::vector<Button*>> exerciseButtons(4);
    for (int f = 0; f < 4; ++f) {
        std::vector<Entry> exercises;
        const std::string prefix = "G" + std::to_string(f + 1);
        for (const auto& item : PlayBox::PlayBoxes)
            if (item->playBoxType == PlayBoxType::FlightSimulator && item->ID.rfind(prefix, 0) == 0)
                exercises.push_back({item->ID, item->ID + "ButtonTitle"});
        SceneObject& list = List(body, ("MissionGroup" + std::to_string(f + 1)).c_str(), 250, 440, exercises,
                                 "SelectionChangedMission", exerciseButtons[f]);
        // All four lists share one place and start hidden. ShownFamily is therefore 0 at first,
        // which makes the first vehicle of a family open its list.
        list.SetActive(false);
        groups[f]->Reset(&list);
    }
    Label& hint = Text(body, "LblStart", kBottom, {0, 150}, {1000, 36}, 20);
    hint.SetAlignment(TextAlign::Center);
    hint.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_sim_hint");
    page.LblStart.Reset(&hint);
    Button& back = AddButton(body, "BtnBack", "page_back", kBottom, {-390, 60}, {220, 60}, Call<MenuViewSim>(page, &MenuViewSim::Back));
    Button& meteo = AddButton(body, "BtnMeteo", "page_meteo", kBottom, {-140, 60}, {220, 60}, Call(page, &MenuViewSim::Meteo));
    Button& landing = AddButton(body, "BtnLanding", "page_sim_landing", kBottom, {120, 60}, {260, 60},
                                Call(page, &MenuViewSim::StartLanding));
    Button& start = AddButton(body, "BtnStart", "page_start", kBottom, {390, 60}, {240, 60}, Call(page, &MenuViewSim::StartMission));
    page.BtnStart.Reset(&start);
    LinkRow({&back, &meteo, &landing, &start});
    LinkColumn(vehicleButtons);
    LinkColumn(scenarioButtons);
    for (auto& column : exerciseButtons) LinkColumn(column);
    page.FirstControlFocus.Reset(&start.sceneObject());
}
