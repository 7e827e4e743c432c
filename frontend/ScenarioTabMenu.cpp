// Filling the tab menu's tiles.
#include "frontend/ScenarioTabMenu.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MissionBox3.h"
#include "frontend/ScenarioMenu.h"
#include "frontend/UILabelWriter.h"

// Fills the tiles with the play items of the current vehicle and tab. LoadCurrentTab writes the
// titles and picks the first tab; selectTab stores the tab and starts the fade, and the tiles
// change only in CrossFadeMiddle. The tab has to be stored before the fade starts, because
// CrossFadeMiddle reads it.
int ScenarioTabMenu::VehicleIndex(const std::string& id) {
    static const char* const kOrder[] = {"HAR", "F35", "AB212", "EH101", "TIRNA", "MORVALENO"};
    for (int i = 0; i < 6; ++i)
        if (id == kOrder[i]) return i + 1;
    return 1;
}

// Tabs count from 0 and tiles from 1: vehicle 2, tab 3, tile 4 gives 3 * 6 + 4 = 22, so "0222".
std::string ScenarioTabMenu::TileId(int vehicle, int tab, int k) {
    return engine::Format("{0:00}{1:00}", vehicle, tab * kTilesPerTab + k);
}

void ScenarioTabMenu::Awake() {
    tabsOns = ScenarioMenu::Highlights(tabs);
    AnswerMessage("LoadCurrentTab", [this] { LoadCurrentTab(); });
    AnswerMessage("CrossFadeMiddle", [this] { CrossFadeMiddle(); });
    // Nothing is left to do at the end, since the tiles change at the middle.
    AnswerMessage("CrossFadeEnd", [] {});
}

void ScenarioTabMenu::LoadCurrentTab() {
    const std::string& scenario = Master::Scenario();
    if (engine::Label* l = TabTitle.get()) l->SetText(engine::Localization::Get(scenario + "TabTitle"));
    if (UILabelWriter* w = TabSubtitle.get()) w->setText(engine::Localization::Get(scenario + "TabSubtitle"), true);
    selectTab(0);
}

void ScenarioTabMenu::selectTab(int tab, bool) {
    currentTabSelected = tab;
    for (size_t i = 0; i < tabsOns.size(); ++i)
        if (engine::Widget* on = tabsOns[i].get()) on->sceneObject().SetActive(static_cast<int>(i) == tab);
    if (MenuCrossFade* fade = CrossFade.get()) fade->CrossFade();
    else CrossFadeMiddle();  // a menu without its fade changes the tiles at once
}

void ScenarioTabMenu::CrossFadeMiddle() {
    // Read when the tiles change, not when the tab was chosen, so a vehicle changed during the
    // fade counts.
    const int vehicle = VehicleIndex(Master::Aircraft());
    for (int k = 1; k <= kTilesPerTab; ++k) {
        MissionBox3* tile = Btn[static_cast<size_t>(k - 1)].get();
        if (!tile) continue;
        auto item = PlayBox::Find(TileId(vehicle, currentTabSelected, k));
        // A tile without a play item is hidden, so it does not keep showing the previous tab's
        // item.
        tile->sceneObject().SetActive(item != nullptr);
        if (item) tile->Init(item);
    }
}
