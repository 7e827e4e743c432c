// The home page's handlers and layout.
#include "frontend/MenuViewHome.h"

#include <cctype>
#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/MenuViewScenarios.h"
#include "frontend/PageKit.h"
#include "frontend/RemoteIntroAds.h"

using namespace engine;
using namespace PageKit;

namespace {

// Lays out the home page from a table of buttons and sends each press to the page it names. Build
// makes all the buttons at the centre; at each opening InitView shows the player's medal and then
// hides the buttons whose page is not there, placing the rest by group. The handlers lead to other
// pages through Open, while Play and Settings first prepare what the next page will find.
const Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kCentre{0.5f, 0.5f};

// Each button of the page: its object name, caption key, handler, the page it opens and its
// group (0 the centre column, 1 the vehicle row, 2 the bottom row).
struct HomeButton {
    const char* name;
    const char* caption;
    // A pointer to a member function, so one callback in Build can serve all the rows.
    void (MenuViewHome::*handler)();
    // Used only to decide whether the button shows; the handler names the page to open itself, so
    // the two have to agree.
    const char* page;
    int group;
};

// Within a group the shown buttons keep the order of this table, from top to bottom in the column
// and from left to right in the rows.
const HomeButton kButtons[] = {
    {"BtnPlay", "HOME_PLAY", &MenuViewHome::Play, "Loading", 0},
    {"BtnScenarios", "HOME_SCENARIOS", &MenuViewHome::Scenarios, "Scenarios", 0},
    {"BtnSim", "HOME_SIM", &MenuViewHome::Sim, "Sim", 0},
    {"BtnVR", "HOME_VR", &MenuViewHome::VR, "VR", 0},
    {"BtnContents", "HOME_CONTENTS", &MenuViewHome::Contents, "Contents", 0},
    {"BtnVehicleChoice", "HOME_VEHICLE_CHOICE", &MenuViewHome::VehicleChoice, "Extra", 0},
    {"BtnVehicles", "HOME_VEHICLES", &MenuViewHome::Vehicles, "Vehicles", 0},
    {"BtnAirShow", "HOME_AIRSHOW", &MenuViewHome::AirShow, "AirShow", 0},
    {"BtnAircrafts", "HOME_AIRCRAFTS", &MenuViewHome::VehiclesAircrafts, "Hangar3D_Aircraft", 1},
    {"BtnHelicopters", "HOME_HELICOPTERS", &MenuViewHome::VehiclesHelicopters, "Hangar3D_Helicopter", 1},
    {"BtnShips", "HOME_SHIPS", &MenuViewHome::VehiclesShips, "Hangar3D_Ship", 1},
    {"BtnLindorma", "HOME_LINDORMA", &MenuViewHome::VehiclesLindorma, "Hangar3D_Lindorma", 1},
    {"BtnSettings", "HOME_SETTINGS", &MenuViewHome::Settings, "Settings", 2},
    {"BtnMore", "HOME_MORE", &MenuViewHome::More, "Moregames", 2},
    {"BtnExit", "HOME_EXIT", &MenuViewHome::Exit, "Exit", 2},
};

// Where the k-th of n shown buttons of a group sits.
Vec2 Slot(int group, int k, int n) {
    // The offset from the group's middle, in button steps: -1, 0 and 1 for three buttons, -1.5 to
    // 1.5 for four. The division is done in float to keep the halves.
    const float centred = static_cast<float>(k) - (static_cast<float>(n) - 1) / 2;
    switch (group) {
        // Three buttons sit at 162, 90 and 18. Eight use the closer step and run from 314 down to
        // -134.
        case 0: return {0, 90 - (n > 5 ? 64 : 72) * centred};  // closer when the column is long
        // Four buttons stand at -390, -130, 130 and 390, level with each other.
        case 1: return {260 * centred, -190};
        default: return {260 * centred, -290};
    }
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can have as plain char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The banner the remote configuration may send, top right; hidden until it does.
void AddRemoteBanner(SceneObject& body) {
    SceneObject& banner = body.CreateChild("RemoteBanner");
    auto& texture = banner.AddComponent<UiTexture>();
    texture.SetAnchors({1, 1}, {1, 1});
    // Anchor and pivot are both the top right corner, so the position is the gap between the
    // banner's corner and the page's.
    texture.pivot = {1, 1};
    texture.position = {-24, -24};
    texture.size = {300, 100};
    banner.AddComponent<RemoteIntroAds>();
}

}  // namespace

MenuViewHome& MenuViewHome::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Home");
    auto& page = body.parent()->AddComponent<MenuViewHome>();
    page.Main.Reset(&body);
    Label& title = Text(body, "Title", kTop, {0, -30}, {800, 60}, 44);
    title.SetAlignment(TextAlign::Center);
    title.SetText("ONDAVAR");
    SceneObject& rank = Box(body, "Rank", kTopLeft, {24, -24}, {380, 96}).sceneObject();
    Sprite& medal = MenuSprites::Icon(rank, "SprMedal", "NT_00_cadetto", {0, 0.5f}, {50, 0}, {80, 80});
    page.SprMedal.Reset(&medal);
    page.LblGrado.Reset(&Text(rank, "LblGrado", {0, 0.5f}, {100, 0}, {270, 60}, 20));
    page.LblGrado->pivot = {0, 0.5f};
    page.LblGrado->SetVerticalAlignment(TextVerticalAlign::Middle);
    MenuSprites::Backdrop(body, "TARANTO");
    AddRemoteBanner(body);
    Ref<MenuViewHome> ref(&page);
    for (const HomeButton& b : kButtons) {
        auto handler = b.handler;
        // The position given here is provisional: HideButtonsWithoutPage sets the real one at each
        // opening. The callback takes its own copy of the handler and calls it on the page only
        // while the Ref still gives one.
        Button& button = AddButton(body, b.name, b.caption, kCentre, {0, 0}, {240, 56}, [ref, handler] {
            if (MenuViewHome* p = ref.get()) (p->*handler)();
        });
        button.sceneObject().GetComponent<Widget>()->SetAnchors(kCentre, kCentre);
        // The names are compared as strings, since comparing the two pointers would not compare
        // the text. This button is kept because its visibility has a second condition.
        if (std::string(b.name) == "BtnPlay") page.BtnPlay.Reset(&button.sceneObject());
        if (std::string(b.name) == "BtnScenarios") page.FirstControlFocus.Reset(&button.sceneObject());
    }
    return page;
}

void MenuViewHome::InitView() {
    MenuView::InitView();
    if (Sprite* s = SprMedal.get()) s->SetSprite(PlayBox::GetMedalSprite());
    if (Label* l = LblGrado.get()) l->SetText(Upper(PlayBox::GetMedalDescription()));
    // Repeated at each opening, so the buttons follow the pages and play items present at that
    // moment.
    HideButtonsWithoutPage();
}

void MenuViewHome::HideButtonsWithoutPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    SceneObject* body = Main.get();
    if (!pages || !body) return;
    // One list per group, indexed by the table's group number, which therefore has to stay within
    // 0 to 2.
    std::vector<SceneObject*> shown[3];
    for (const HomeButton& b : kButtons) {
        SceneObject* o = Master::FindGO(*body, b.name);
        if (!o) continue;
        bool show = pages->GetView(b.page) != nullptr;
        // Quick play also needs its play item, the same one Play looks up; without it the button
        // would do nothing.
        if (o == BtnPlay.get()) show = show && PlayBox::Find(kQuickPlayItem) != nullptr;
        o->SetActive(show);
        if (show) shown[b.group].push_back(o);
    }
    // The shown buttons of each group close up around its centre.
    for (int g = 0; g < 3; ++g)
        for (size_t k = 0; k < shown[g].size(); ++k)
            if (auto* w = shown[g][k]->GetComponent<Widget>())
                w->position = Slot(g, static_cast<int>(k), static_cast<int>(shown[g].size()));
}

// Going back from the home page leads to the exit question and does not quit at once.
void MenuViewHome::Back() { Exit(); }

// Does nothing while there is no menu master.
void MenuViewHome::Open(const std::string& page) {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView(page);
}

void MenuViewHome::AirShow() { Open("AirShow"); }
void MenuViewHome::VehiclesAircrafts() { Open("Hangar3D_Aircraft"); }
void MenuViewHome::VehiclesHelicopters() { Open("Hangar3D_Helicopter"); }
void MenuViewHome::VehiclesShips() { Open("Hangar3D_Ship"); }
void MenuViewHome::VehiclesLindorma() { Open("Hangar3D_Lindorma"); }

void MenuViewHome::Play() {
    auto item = PlayBox::Find(kQuickPlayItem);
    if (!item) return;
    // The item is selected before the loading page opens, so that page already finds it when it
    // starts.
    Master::SetSelectedPlayBox(item);
    Open("Loading");
}

void MenuViewHome::Settings() {
    // The settings page opens on its first panel.
    Prefs::DeleteKey("LastSettings");
    Open("Settings");
}

void MenuViewHome::More() { Open("Moregames"); }
void MenuViewHome::Contents() { Open("Contents"); }
void MenuViewHome::Aircraft() { Open("Aircraft"); }
void MenuViewHome::VehicleChoice() { Open("Extra"); }
void MenuViewHome::Vehicles() { Open("Vehicles"); }
void MenuViewHome::Scenarios() { Open("Scenarios"); }
void MenuViewHome::Sim() { Open("Sim"); }
void MenuViewHome::VR() { Open("VR"); }
void MenuViewHome::Home() { Open("Home"); }
void MenuViewHome::Exit() { Open("Exit"); }
