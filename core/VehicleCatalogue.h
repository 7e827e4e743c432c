// The eight player vehicles, built in code in catalogue order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AircraftItem.h"

using AircraftList = std::vector<std::shared_ptr<AircraftItem>>;

class VehicleCatalogue {
public:
    // Fresh records of every vehicle, in catalogue order ("HAR" first).
    static AircraftList Build();
    // The ids offered to the player, in the order the vehicle list shows them.
    static const std::vector<std::string>& AvailableIds();
};
