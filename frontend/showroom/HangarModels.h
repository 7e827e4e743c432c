// The showroom's hangar models "Menu/Hangar/{0}": each vehicle's model centred on the origin on a
// turntable, its camera moves under "Sets" and its feature marks on the parts worth showing.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace HangarModels {

// The layer of the 3-D canvas (feature marks and panel), drawn over the model by its own camera.
constexpr int kCanvasLayer = 5;
// The dark of the hall the floor fades into.
inline const engine::Color kHallColor{0.07f, 0.085f, 0.11f, 1};

// The vehicles that have a hangar model, in the showroom's order.
const std::vector<std::string>& VehicleIds();
// Registers every hangar model template (again after a registry reset).
void Register();

}  // namespace HangarModels
