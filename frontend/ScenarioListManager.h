// The scenario list of the vehicle page: its scenarios three times over, like the vehicle list.
// An id the scenario catalogue does not know is left out of the list (logged).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class ScenarioItem;
class SlideVehicles;

class ScenarioListManager : public engine::Behaviour {
public:
    engine::Ref<SlideVehicles> slideScenario;
    std::string rowTemplate = "Menu/ScenarioListItem";
    std::vector<std::string> scenariolist;

    // The catalogue's scenarios of the ids, in order; unknown ids are skipped with a log line.
    std::vector<std::shared_ptr<ScenarioItem>> Listed() const;

    void Start() override;
    void refreshSlideScenario();
};
