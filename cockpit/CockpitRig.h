// The moving parts a vehicle's 3-D cockpit needs for its view: the rig that lags the vehicle, the
// camera mount and the interior's own camera with the look-around, all on the interior's layer.
#pragma once

namespace engine {
class SceneObject;
}

class CockpitRig {
public:
    CockpitRig() = delete;

    static constexpr int kLayer = 10;  // the interior: drawn only by its own camera
    static constexpr const char* kCameraName = "innercockpitcamera";

    // Adds the rig to a cockpit template's root, over what the root already holds.
    static void Build(engine::SceneObject& root);
};
