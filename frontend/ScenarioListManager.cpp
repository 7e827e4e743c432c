// Filling the scenario list.
#include "frontend/ScenarioListManager.h"

#include "core/Master.h"
#include "core/ScenarioItem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "frontend/ScenarioListItem.h"
#include "frontend/SlideVehicles.h"

// Turns the configured ids into scenarios and has one set of rows filled from them at Start. The
// rows keep the order of the ids, and an id listed twice appears twice.
std::vector<std::shared_ptr<ScenarioItem>> ScenarioListManager::Listed() const {
    std::vector<std::shared_ptr<ScenarioItem>> found;
    for (const std::string& id : scenariolist) {
        // The search does not stop at a match, so the last of several scenarios with the same id
        // wins.
        std::shared_ptr<ScenarioItem> match;
        for (const auto& s : Master::Scenarios())
            if (s && s->ID == id) match = s;
        if (match) found.push_back(match);
        else engine::Log::Warning("scenario list: no scenario " + id + " in the catalogue; its row is left out");
    }
    return found;
}

void ScenarioListManager::Start() {
    const auto scenarios = Listed();
    // The row index goes straight into scenarios, so it has to stay below the count passed here.
    MenuListRow::Fill(sceneObject(), rowTemplate, static_cast<int>(scenarios.size()), [&](engine::SceneObject& row, int i) {
        if (auto* item = row.GetComponent<ScenarioListItem>()) item->Load(scenarios[static_cast<size_t>(i)]);
    });
}

void ScenarioListManager::refreshSlideScenario() {
    if (SlideVehicles* s = slideScenario.get()) s->ReloadLoadScenario();
}
