// The menu models of the vehicles ("Aircrafts/HAR/AircraftMenu"): the vehicle's model scaled to
// one common size and centred, its flat drop shadow "Shadow" below it and its external tanks
// under AircraftMenuTanks; and the row templates of the menu lists.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace VehicleMenuTemplates {

// The largest extent of every menu model, in m, so a carrier and a jet fill the view alike.
inline constexpr float kModelSize = 14;
inline constexpr const char* kAircraftRow = "Menu/AircraftListItem";
inline constexpr const char* kScenarioRow = "Menu/ScenarioListItem";

// The box round the shown meshes below `root`, in root's own space; false when there are none.
bool LocalBounds(engine::SceneObject& root, engine::Vec3& lo, engine::Vec3& hi);
// Builds the menu model of vehicle `id` under `root`.
void BuildModel(engine::SceneObject& root, const std::string& id);
void Register();

}  // namespace VehicleMenuTemplates
