// The menu scene's pages until the home and choice pages exist: "Home", a plain list of the
// play items with a "Meteo" button, and the weather settings page "Meteo".
#pragma once

namespace engine {
class SceneObject;
}

namespace MenuPages {

// Adds the switcher, the pages and the cross-fade under `ui`, which becomes the UI root.
void Build(engine::SceneObject& ui);

}  // namespace MenuPages
