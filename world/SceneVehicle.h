// The player's vehicle of the scene, for the scenery that reacts to it (lights, the sea): the
// active level's, else the one the world manager keeps (a free flight has no level).
#pragma once

namespace engine {
class SceneObject;
}

engine::SceneObject* SceneVehicle();
