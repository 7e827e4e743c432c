// What the simulator exercises and the landing competitions share beyond the mission table and
// the level pattern: their scenario, the scene objects they name, their airport, and the
// airborne start relative to an object they hold.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

class Level;
class ScenarioItem;

namespace ExerciseKit {

// The selected play item's scenario, or null (logged).
std::shared_ptr<ScenarioItem> Scenario();
// The scene object of that name, or null with a warning naming who looked for it.
engine::SceneObject* Find(const std::string& name, const char* who);
// The play item's airport: its own ident, else its scenario's first (a play item started
// without the simulator page has none of its own).
std::string PlayItemAirport();
// The relative random start of the level pattern around an object held by reference rather
// than found by name (pad names repeat the carrier's landing spot).
void RelativeStart(Level& level, engine::SceneObject& reference, float distanceMin, float distanceMax,
                   const std::function<float(engine::Random&)>& altitude);

// The world and the two steps every landing exercise and competition share: fly to the place,
// then land there. Each returns what it chose, for the level's start and scoring.
std::string BuildAirportLanding(Level& level);
void BuildCarrierLanding(Level& level);
// The pad of the scenario chosen at random, with the pads added around its airport; the
// fly-to step completes `flyToDistance` out.
engine::SceneObject* BuildPadLanding(Level& level, std::string& airportsheli, float flyToDistance);
// Leaves the vehicle `kg` of fuel, with the telemetry and the fuel gauges showing it at once.
void SetFuel(Level& level, float kg);

}  // namespace ExerciseKit
