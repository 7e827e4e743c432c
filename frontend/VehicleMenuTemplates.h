// The menu models of the vehicles ("Aircrafts/HAR/AircraftMenu"): the vehicle's model scaled to
// one common size and centred, its flat drop shadow "Shadow" below it and its external tanks
// under AircraftMenuTanks; and the row templates of the menu lists.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace VehicleMenuTemplates {

// The largest extent of every menu model, in m, so a carrier and a jet fill the view alike.
inline constexpr float kModelSize = 14;
inline constexpr const char* kAircraftRow = "Menu/AircraftListItem";
inline constexpr const char* kScenarioRow = "Menu/ScenarioListItem";

// Builds the menu model of vehicle `id` under `root`.
void BuildModel(engine::SceneObject& root, const std::string& id);
void Register();

}  // namespace VehicleMenuTemplates
