// The head-up flight-path marker: where the vehicle is going, as the cockpit camera sees it,
// eased there each physics step; the screen centre when the vehicle stands still.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class hudfpm : public engine::Behaviour {
public:
    // The marker's goal, in pixels from the screen centre.
    static engine::Vec2 Goal(const engine::Camera* camera, const engine::Vec3& position, const engine::Vec3& velocity,
                             int screenWidth, int screenHeight);
    void FixedUpdate() override;
};
