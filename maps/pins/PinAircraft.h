// The player's aircraft on the map: it follows the vehicle, turns with its heading (corrected
// near the poles), shows the heading every half second and keeps the map on it until the
// player moves the map.
#pragma once

#include <vector>

#include "maps/pins/PinSelectable.h"

namespace engine {
class TextMesh;
}

class PinAircraft : public PinSelectable {
public:
    std::vector<engine::Ref<engine::SceneObject>> aircraft;  // the aircraft symbols
    engine::Ref<engine::TextMesh> compassText;
    engine::Ref<engine::SceneObject> compass;
    float valueUpdate = 0;  // s since the heading text was last written
    static constexpr float kTextEvery = 0.5f;

    void Start() override;
    void Update() override;
    // The heading text of an angle: "{0:000}" of it in [0, 360).
    static std::string CompassText(float angle);
};
