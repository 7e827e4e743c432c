// The 3-D corner of a menu page: a camera that draws the page's models behind its widgets (the
// page shows it only while open) and the light on them.
#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace ModelStage {

// A stage object under `body` with a camera named `cameraName` at `cameraPosition` looking
// along +z, pitched down by `pitch` degrees; returns the stage.
engine::SceneObject& Add(engine::SceneObject& body, const char* cameraName, engine::Vec3 cameraPosition, float pitch = 0);
// A stage whose model holder "Holder" at the origin turns under the player's hand (RotateAR1,
// its camera "AircraftCamera"); returns the holder.
engine::SceneObject& AddModelView(engine::SceneObject& body);
// The model view below a page's body back to its opening view, its holder turned by `turn`.
void ResetModelView(engine::SceneObject* body, engine::Vec3 turn);
// The stage's camera object.
engine::SceneObject* CameraOf(engine::SceneObject& stage);

}  // namespace ModelStage
