// The tab menu of the vehicle page: the title and subtitle of the current scenario, up to five
// tabs and six compact tiles per tab, filled from the current vehicle's play items behind a
// cross-fade.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class SceneObject;
class Widget;
}  // namespace engine
class MenuCrossFade;
class MissionBox3;
class UILabelWriter;

class ScenarioTabMenu : public engine::Behaviour {
public:
    static constexpr int kTilesPerTab = 6;

    engine::Ref<engine::SceneObject> Tabs;
    std::vector<engine::Ref<engine::Widget>> tabs;
    engine::Ref<engine::SceneObject> Tab;
    engine::Ref<engine::Label> TabTitle;
    engine::Ref<UILabelWriter> TabSubtitle;
    engine::Ref<MenuCrossFade> CrossFade;
    std::array<engine::Ref<MissionBox3>, kTilesPerTab> Btn;  // Btn1 .. Btn6
    std::vector<engine::Ref<engine::Widget>> tabsOns;
    int currentTabSelected = -1;

    // The number of the vehicle's play items: "HAR" 1, "F35" 2, "AB212" 3, "EH101" 4,
    // "TIRNA" 5, "MORVALENO" 6, any other 1.
    static int VehicleIndex(const std::string& id);
    // The play item of tile k (1 .. 6) of a tab: "0107" for tile 1 of tab 1 of vehicle 1.
    static std::string TileId(int vehicle, int tab, int k);

    void Awake() override;
    void LoadCurrentTab();
    void Refresh() { LoadCurrentTab(); }
    void selectTab(int tab, bool withoutAnimation = false);
    void SelectTab1() { selectTab(0); }
    void SelectTab2() { selectTab(1); }
    void SelectTab3() { selectTab(2); }
    void SelectTab4() { selectTab(3); }
    void SelectTab5() { selectTab(4); }
    void CrossFadeMiddle();
};
