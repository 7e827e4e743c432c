// The showroom scene "showroom": the turntable hall with its cameras and lights, the vehicle and
// feature columns, the title, the fader and the 3-D feature panel, around `AircraftPresentation`.
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace ShowroomScene {

inline const char* const kSceneName = "showroom";

void Build(engine::Scene& scene);
// Registers the scene and the hangar models.
void Register();
// Loads the showroom opening on vehicle `id` (the first one when it has no hangar model).
void Open(const std::string& id);

}  // namespace ShowroomScene
