// The three scenarios, built in code in catalogue order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ScenarioItem.h"

using ScenarioList = std::vector<std::shared_ptr<ScenarioItem>>;

class ScenarioCatalogue {
public:
    // Fresh records of every scenario, in catalogue order ("TARANTO" first).
    static ScenarioList Build();
    static const std::vector<std::string>& AvailableIds();
};
