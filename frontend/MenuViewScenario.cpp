// A scenario's mission page: its tiles and rows, the selection panel and the lock.
#include "frontend/MenuViewScenario.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/FreeFlightBox.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/MenuViewScenarios.h"
#include "frontend/MissionBox.h"
#include "frontend/MissionLevel.h"
#include "frontend/PageKit.h"
#include "frontend/UIButtonKeysE.h"
#include "frontend/UILabelWriter.h"

using namespace engine;
using namespace PageKit;

namespace {

// Builds and runs the scenario pages, which share this code and differ only in page name and
// scenario. Build lays out one column of tiles per mission number from PlayBox::PlayBoxes, with an
// information panel below. The page and its tiles work on the same state, Master's selected play
// item: InitView makes sure it belongs to the scenario, and the selection message makes the page
// rewrite the panel from it. StartState then decides between the start button and the unlock text.
// The play items have to be loaded before Build, which reads them once.
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1};
// Column backgrounds are 146 wide, so this leaves a gap of 6 between neighbours.
constexpr float kRowSpacing = 152;

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127. Conversion goes byte by byte, so in the default C
    // locale only a to z change.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The pivot equals the anchor, so `position` is the distance between matching corners: {24, -16}
// at the top left leaves 24 at the left and 16 above, and {-24, -16} does the same at the top
// right.
UILabelWriter& Writer(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    Label& l = Text(parent, name, anchor, position, size, fontSize);
    l.pivot = anchor;
    return l.sceneObject().AddComponent<UILabelWriter>();
}

// A tile: a framed button with its titles, the selection frame and the lock.
MissionBox& Tile(SceneObject& row, const PlayBox& item, Vec2 position, Vec2 size) {
    SceneObject& o = row.CreateChild("Tile " + item.ID);
    auto& face = o.AddComponent<Sprite>();
    face.SetSprite("button");
    face.SetType(SpriteType::Sliced);
    face.position = position;
    face.size = size;
    auto& box = o.AddComponent<MissionBox>();
    // The tile stores only the id here; InitView later calls Init on every tile of the page.
    box.PlayBoxID = item.ID;
    if (item.playBoxType == PlayBoxType::FreeFlight) o.AddComponent<FreeFlightBox>();
    // Ten units larger than the tile, so the hollow frame stands out by 5 on each side. It stays
    // hidden until the tile is selected.
    Sprite& selected = Box(o, "Selected", kCentre, {0, 0}, size + Vec2(10, 10), kButtonHover);
    selected.SetFillCenter(false);
    // Lies between the titles at depth 1 and the lock at depth 3, so the lock is not covered by
    // the frame.
    selected.depth = 2;
    selected.sceneObject().SetActive(false);
    box.SelectedSprite.Reset(&selected.sceneObject());
    const bool mission = item.playBoxType == PlayBoxType::Mission;
    Label& title = Text(o, "LblTitle", kTop, {0, -6}, {size.x - 8, 26}, mission ? 17 : 14);
    title.SetAlignment(TextAlign::Center);
    title.depth = 1;
    // Free flights all carry the same localized title; the aircraft name in the lower label tells
    // them apart.
    title.SetText(mission ? item.TitleAndNumber : Localization::Get("FREE_FLIGHT"));
    box.LblTitle.Reset(&title);
    Label& vehicle = Text(o, "LblTitle1", kBottom, {0, 6}, {size.x - 8, 24}, 15);
    vehicle.SetAlignment(TextAlign::Center);
    vehicle.depth = 1;
    // An item without an aircraft leaves the lower label empty.
    if (auto v = item.AircraftItem()) vehicle.SetText(v->Name);
    box.LblTitle1.Reset(&vehicle);
    Sprite& lock = MenuSprites::Icon(o, "Lock", "lock", {1, 0.5f}, {-14, 0}, {20, 20});
    lock.depth = 3;
    box.LockSprite.Reset(&lock.sceneObject());
    auto& button = o.AddComponent<Button>();
    button.normal = kButtonColor;
    button.hover = kButtonHover;
    Ref<MissionBox> ref(&box);
    button.onClick.Subscribe([ref] {
        if (MissionBox* b = ref.get()) b->Play();
    });
    o.AddComponent<UIButtonKeysE>();
    return box;
}

}  // namespace

MenuViewScenario& MenuViewScenario::Build(SceneObject& ui, const char* name, const char* scenario) {
    SceneObject& body = AddPageObject(ui, name);
    auto& page = body.parent()->AddComponent<MenuViewScenario>();
    page.Main.Reset(&body);
    page.PlayBoxScenarioName = scenario;
    MenuSprites::Backdrop(body, scenario, 0.3f);
    Label& title = Text(body, "Title", kTop, {0, -24}, {900, 56}, 40);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey(std::string(scenario) + "_Title");

    // One row per mission number: the mission on top, its free flights below.
    std::map<int, std::vector<const PlayBox*>> rows;
    // Only missions and free flights of this scenario get a tile. The map sorts by mission number,
    // so the columns run in ascending order whatever the order of the list.
    for (const auto& p : PlayBox::PlayBoxes)
        if (p && p->ScenarioName == scenario &&
            (p->playBoxType == PlayBoxType::Mission || p->playBoxType == PlayBoxType::FreeFlight))
            rows[p->index].push_back(p.get());
    SceneObject& rowsObject = body.CreateChild("Rows");
    rowsObject.AddComponent<Widget>().position = {0, 130};
    MissionBox* first = nullptr;
    int column = 0;
    // Centres the columns around 0: three columns start at -152 * 2 / 2 = -152 and stand at -152,
    // 0 and 152. The count is made a float before 1 is subtracted, so an empty scenario does not
    // wrap an unsigned value.
    const float left = -kRowSpacing * (static_cast<float>(rows.size()) - 1) / 2;
    for (auto& [index, items] : rows) {
        // The comparison only puts missions ahead of the rest. Being stable, the sort leaves the
        // free flights in the order of the play item list.
        std::stable_sort(items.begin(), items.end(), [](const PlayBox* a, const PlayBox* b) {
            return (a->playBoxType == PlayBoxType::Mission) > (b->playBoxType == PlayBoxType::Mission);
        });
        SceneObject& row = rowsObject.CreateChild("Level " + std::to_string(index));
        auto& rowWidget = row.AddComponent<Widget>();
        rowWidget.position = {left + kRowSpacing * static_cast<float>(column++), 0};
        rowWidget.size = {144, 250};
        auto& level = row.AddComponent<MissionLevel>();
        Sprite& normal = Box(row, "Normal", kCentre, {0, -20}, {146, 270}, Color(0.05f, 0.09f, 0.15f, 0.6f));
        normal.depth = -2;
        Sprite& selected = Box(row, "Selected", kCentre, {0, -20}, {146, 270}, Color(0.2f, 0.35f, 0.55f, 0.85f));
        // Both backgrounds lie behind the tiles. The brighter one starts hidden and is handed to
        // MissionLevel along with the normal one.
        selected.depth = -2;
        selected.sceneObject().SetActive(false);
        level.normal_go.Reset(&normal.sceneObject());
        level.selected_go.Reset(&selected.sceneObject());
        float y = 60;
        for (const PlayBox* item : items) {
            const bool mission = item->playBoxType == PlayBoxType::Mission;
            const Vec2 size = mission ? Vec2(136, 96) : Vec2(136, 66);
            // `y` is the top edge of the next tile, and tiles are placed by their centre. A
            // mission of height 96 starting at 60 is centred at 12 and ends at -36; after the gap
            // of 10 a free flight of 66 runs from -46 to -112, centred at -79.
            y -= size.y / 2;
            MissionBox& tile = Tile(row, *item, {0, y}, size);
            y -= size.y / 2 + 10;
            // The first tile of the lowest mission number receives the key focus below; its
            // mission comes first if it has one.
            if (!first) first = &tile;
        }
    }

    SceneObject& info = Box(body, "Info", kBottom, {0, 24}, {1180, 250}).sceneObject();
    page.LblTitle.Reset(&Writer(info, "LblTitle", kTopLeft, {24, -16}, {760, 36}, 26));
    page.LblDescription.Reset(&Writer(info, "LblDescription", kTopLeft, {24, -60}, {760, 170}, 19));
    page.LblScore.Reset(&Writer(info, "LblScore", {1, 1}, {-24, -16}, {330, 36}, 24));
    SceneObject& stars = info.CreateChild("Starsbase");
    auto& starsWidget = stars.AddComponent<Widget>();
    starsWidget.SetAnchors({1, 1}, {1, 1});
    starsWidget.position = {-190, -84};
    page.Starsbase.Reset(&stars);
    page.Star1.Reset(&MenuSprites::Icon(stars, "Star1", "star_bronze", kCentre, {-60, 0}, {48, 48}));
    page.Star2.Reset(&MenuSprites::Icon(stars, "Star2", "star_silver", kCentre, {0, 0}, {48, 48}));
    page.Star3.Reset(&MenuSprites::Icon(stars, "Star3", "star_gold", kCentre, {60, 0}, {48, 48}));
    Ref<MenuViewScenario> ref(&page);
    // Turns a member function into a click handler that looks the page up through the Ref at each
    // click, so an empty Ref makes the click do nothing.
    auto call = [ref](void (MenuViewScenario::*m)()) {
        return [ref, m] {
            if (MenuViewScenario* p = ref.get()) (p->*m)();
        };
    };
    Button& start = AddButton(info, "BtnStart", "SCENARIO_PLAY", {1, 0}, {-160, 40}, {260, 60},
                              call(&MenuViewScenario::Play));
    page.BtnStart.Reset(&start.sceneObject());
    // Shares the panel's lower right corner with the start button. StartState keeps exactly one of
    // the two active, so they do not overlap on screen.
    Label& unlock = Text(info, "ToUnlock", {1, 0}, {-24, 20}, {330, 100}, 18);
    unlock.pivot = {1, 0};
    unlock.SetAlignment(TextAlign::Center);
    unlock.sceneObject().AddComponent<LocalizedLabel>().SetKey("TO_UNLOCK");
    unlock.sceneObject().SetActive(false);
    page.ToUnlock.Reset(&unlock.sceneObject());
    AddButton(body, "BtnBack", "page_back", kTopLeft, {130, -40}, {200, 50}, [ref] {
        if (MenuViewScenario* p = ref.get()) p->Back();
    });
    AddButton(body, "BtnMeteo", "page_meteo", {1, 1}, {-130, -40}, {200, 50}, call(&MenuViewScenario::Meteo));
    AddButton(body, "BtnMap", "page_scenario_map", {1, 1}, {-340, -40}, {200, 50}, call(&MenuViewScenario::Map));
    // A scenario without tiles leaves the focus unset.
    if (first) page.FirstControlFocus.Reset(&first->sceneObject());
    return page;
}

// The page names must agree with those MenuViewResult::BeforeMenu sets for the same scenarios, or
// leaving a result page would not lead back to the right missions.
void MenuViewScenario::BuildAll(SceneObject& ui) {
    Build(ui, "Scenario1", "TARANTO");
    Build(ui, "Scenario2", "LASPEZIA");
    Build(ui, "Scenario3", "CATANIA");
}

void MenuViewScenario::Awake() {
    // The message's argument is ignored: the handler reads the selection from Master, which must
    // therefore be updated before the message is sent.
    AnswerMessage(MissionBox::kSelectionMessage, [this](const MessageArg&) { PlayboxSelectionChanged(); });
}

void MenuViewScenario::InitView() {
    MenuView::InitView();
    // The stars stay hidden until PlayboxSelectionChanged shows them for a mission.
    if (SceneObject* s = Starsbase.get()) s->SetActive(false);
    const auto& selected = Master::SelectedPlayBox();
    // A selection that already belongs to this scenario is kept, so coming back shows the item
    // chosen last. Otherwise the scenario's first mission in list order is taken, and if there is
    // none the selection becomes null.
    if (!selected || selected->ScenarioName != PlayBoxScenarioName) {
        std::shared_ptr<PlayBox> firstOfScenario;
        for (const auto& p : PlayBox::PlayBoxes)
            if (p && p->ScenarioName == PlayBoxScenarioName && p->playBoxType == PlayBoxType::Mission) {
                firstOfScenario = p;
                break;
            }
        Master::SetSelectedPlayBox(firstOfScenario);
    }
    // Runs after the selection is settled, and passes true to reach inactive tiles as well.
    for (MissionBox* tile : sceneObject().GetComponentsInChildren<MissionBox>(true)) tile->Init();
    // Every column is cleared before any is marked, so the highlight of an earlier visit cannot
    // remain.
    for (MissionLevel* row : sceneObject().GetComponentsInChildren<MissionLevel>(false)) row->Select(false);
    for (MissionLevel* row : sceneObject().GetComponentsInChildren<MissionLevel>(false))
        for (MissionBox* tile : row->sceneObject().GetComponentsInChildren<MissionBox>(true))
            if (tile->playBox && tile->playBox == Master::SelectedPlayBox()) {
                row->Select(true);
                // Ends only the search within this column; the outer loop goes on to the next one.
                break;
            }
    StartState();
}

void MenuViewScenario::PlayboxSelectionChanged() {
    // With nothing selected the panel keeps its old texts.
    const auto& item = Master::SelectedPlayBox();
    if (!item) return;
    auto write = [](Ref<UILabelWriter>& w, const std::string& text) {
        if (UILabelWriter* l = w.get()) l->setText(text, true);
    };
    auto vehicle = item->AircraftItem();
    // The heading is the aircraft's description in capitals, and is emptied when the item has no
    // aircraft so that the previous one does not linger.
    write(LblTitle, vehicle ? Upper(vehicle->Description) : "");
    write(LblDescription, item->ButtonDescription);
    write(LblScore, item->formatValue(item->record));
    const bool mission = item->playBoxType == PlayBoxType::Mission;
    // Only missions show stars. The sprites below are set for free flights too, but stay hidden
    // with their parent.
    if (SceneObject* s = Starsbase.get()) s->SetActive(mission);
    auto star = [](Ref<Sprite>& s, const char* medal, bool earned) {
        // An earned bronze gives "star_bronze", an unearned one "star_off_bronze".
        if (Sprite* sprite = s.get()) sprite->SetSprite(std::string(earned ? "star_" : "star_off_") + medal);
    };
    star(Star1, "bronze", item->hasBronze());
    star(Star2, "silver", item->hasSilver());
    star(Star3, "gold", item->hasGold());
    // The new item may be locked where the last one was open, so the button and the unlock text
    // are decided again.
    StartState();
}

void MenuViewScenario::StartState() {
    const auto& item = Master::SelectedPlayBox();
    // No selection counts as open, so the unlock text shows only for an item that is really
    // locked.
    const bool open = !item || MissionBox::Unlocked(*item);
    if (SceneObject* b = BtnStart.get()) b->SetActive(open);
    if (SceneObject* u = ToUnlock.get()) u->SetActive(!open);
}

void MenuViewScenario::Play() {
    // Hands over to the selected tile's own Play, the same call a click on the tile makes. Nothing
    // happens when no tile is selected.
    for (MissionBox* tile : sceneObject().GetComponentsInChildren<MissionBox>(true))
        if (tile->Selected) {
            Log::Info(tile->sceneObject().name());
            tile->Play();
            return;
        }
}

// Starts an item by its id without going through a tile. The selection and the aircraft are both
// set before the loading page opens, and an unknown id changes nothing.
void MenuViewScenario::PlayItem(const char* id) {
    auto item = PlayBox::Find(id);
    if (!item) return;
    Master::SetSelectedPlayBox(item);
    Master::SetAircraft(item->aircraft);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}

void MenuViewScenario::PlayLindorma1() { PlayItem("0208a"); }
void MenuViewScenario::PlayLindorma2() { PlayItem("0308a"); }

void MenuViewScenario::Map() {
    if (!Master::SelectedPlayBox()) return;  // the map shows the chosen item's airport
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("World");
}

void MenuViewScenario::Meteo() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Meteo");
}

void MenuViewScenario::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Scenarios");
}
