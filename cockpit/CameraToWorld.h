// Publishes its camera's camera-to-world matrix after each frame as the shader matrix
// "_Camera2World", for shaders that turn view positions back into the world.
#pragma once

#include "engine/Behaviour.h"

class CameraToWorld : public engine::Behaviour {
public:
    static constexpr const char* kMatrixName = "_Camera2World";

    void LateUpdate() override;
};
