// The plain tab strip.
#include "frontend/ScenarioMenu.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

// Finds each tab's highlight once in Awake, then switches highlights and buttons together in
// selectTab. The two lists are matched by index.
std::vector<engine::Ref<engine::Widget>> ScenarioMenu::Highlights(const std::vector<engine::Ref<engine::Widget>>& tabs) {
    std::vector<engine::Ref<engine::Widget>> ons;
    for (auto& t : tabs) {
        engine::SceneObject* on = t ? t->sceneObject().FindChild("tabOn") : nullptr;
        // A tab without a highlight still adds a null entry; skipping it would shift the later
        // highlights to the wrong tabs.
        ons.emplace_back(on ? on->GetComponent<engine::Widget>() : nullptr);
    }
    return ons;
}

void ScenarioMenu::Awake() { tabsOns = Highlights(tabs); }

void ScenarioMenu::selectTab(int tab, bool) {
    currentTabSelected = tab;
    // A number outside the strip, such as -1, turns the highlights off and leaves the tabs
    // pressable.
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == tab;
        if (engine::Widget* t = tabs[i].get())
            if (auto* b = t->sceneObject().GetComponent<engine::Button>()) b->interactable = !selected;
        if (i < tabsOns.size())
            if (engine::Widget* on = tabsOns[i].get()) on->sceneObject().SetActive(selected);
    }
}
