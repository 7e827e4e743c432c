// A scenario list row's entry and its tap.
#include "frontend/ScenarioListItem.h"

#include "core/Master.h"
#include "core/ScenarioItem.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "frontend/ScenarioListManager.h"
#include "frontend/SlideVehicles.h"

// Ties a list row to one scenario: Load sets what the row shows, Current compares it with Master's
// choice, and Action changes that choice. A null scenario gives an empty row whose tap does
// nothing.
void ScenarioListItem::Load(std::shared_ptr<ScenarioItem> item) {
    scenario = std::move(item);
    Show(scenario ? engine::Localization::Get(scenario->ID) : "", scenario && scenario->isNew);
}

bool ScenarioListItem::Current() const { return scenario && scenario->ID == Master::Scenario(); }

void ScenarioListItem::Action() {
    if (!scenario) return;
    // Stored before the reload, which is given no id.
    Master::SetScenario(scenario->ID);
    if (auto* list = sceneObject().GetComponentInParent<ScenarioListManager>())
        if (SlideVehicles* strip = list->slideScenario.get()) strip->ReloadLoadScenario();
}
