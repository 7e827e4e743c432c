// The vehicle choice page "Extra": the strip of turning vehicle models with the vehicle list
// beside it, and the way on to the detail page (fuel load) and the free model view.
#pragma once

namespace engine {
class SceneObject;
}

namespace VehicleChoicePage {

inline constexpr float kPageSpacing = 30;  // m between the models of neighbouring pages

void Build(engine::SceneObject& ui);

}  // namespace VehicleChoicePage
