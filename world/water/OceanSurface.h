// The scene's sea: a wave-drawn water plane at 0 m under the land tiles, named "Ocean", with the
// box that floats ships and stops what falls into it, kept under the vehicle as it flies.
#pragma once

#include "engine/render/Material.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace OceanSurface {

// The reflective water with two scrolling wave normal maps.
engine::MaterialPtr SeaMaterial();
// Adds the sea to the scene and returns its object.
engine::SceneObject& AddToScene(engine::Scene& scene);

}  // namespace OceanSurface
