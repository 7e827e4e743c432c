// The level templates of the simulator exercises ("fs…") and the landing competitions ("c…"):
// the class each carries, its start values, and the scene pieces they bring (the tanker's
// waypoint, helicopter pads, the harbour with its dock area, the regatta course, the target
// cylinder).
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

class Level;

namespace ExerciseTemplates {

// "Levels/fs…", "Levels/c…", "Scene/Regata", "Scene/TargetCylinder" and the buoy gate.
void Register();

// The start values of the selected play item's level template, and of its vehicle's kind (a
// helicopter starts slower, a ship at rest).
void Apply(Level& level);

// Helicopter pads "LND", "LND2", "LND3" beside the loaded airport, under the level's object.
void AddPads(engine::SceneObject& levelRoot);
// The pad of that id among the level's pads, or null (logged).
engine::SceneObject* Pad(engine::SceneObject& levelRoot, const std::string& id);
// The scenario's naval harbour with its dock points, and "dockarea" off its pier, where the
// ships start.
void AddHarbour(engine::SceneObject& levelRoot);

}  // namespace ExerciseTemplates
