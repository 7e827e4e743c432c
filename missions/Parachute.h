// A parachute dropped by a failing aircraft: a canopy over a small figure that sinks at a steady
// rate, drifting a little, until it reaches the ground or the sea, and is gone a while later.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class Parachute : public engine::Behaviour {
public:
    float SinkRate = 5;     // m/s under the canopy
    float Drift = 1.5f;     // m/s the wind carries it, along its right axis
    float RestTime = 30;    // s it stays after landing
    bool landed = false;

    static constexpr unsigned kGroundMask = 0xA010;  // terrain, buildings and the sea's layer

    void FixedUpdate() override;
    // The drawn canopy and figure with this behaviour.
    static void Build(engine::SceneObject& root);
};
