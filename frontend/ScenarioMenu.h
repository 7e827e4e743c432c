// A plain tab strip of a vehicle strip page: the chosen tab is highlighted and cannot be
// pressed again. `ScenarioID` is its page's id.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Widget;
}
class MenuCrossFade;

class ScenarioMenu : public engine::Behaviour {
public:
    std::string ScenarioID;
    engine::Ref<MenuCrossFade> CrossFade;
    std::vector<engine::Ref<engine::Widget>> tabs, tabsOns;
    int currentTabSelected = -1;

    // The "tabOn" highlight of each tab (null for a tab without one).
    static std::vector<engine::Ref<engine::Widget>> Highlights(const std::vector<engine::Ref<engine::Widget>>& tabs);

    void Awake() override;
    void selectTab(int tab, bool withoutAnimation = false);
    void SelectTab1() { selectTab(0); }
    void SelectTab2() { selectTab(1); }
    void SelectTab3() { selectTab(2); }
    void SelectTab4() { selectTab(3); }
    void SelectTab5() { selectTab(4); }
};
