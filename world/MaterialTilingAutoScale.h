// Keeps a tiled pattern at the same pixel size on any screen, against an orthographic camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

class MaterialTilingAutoScale : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> RefCamera;
    int Height = 8;  // screen pixels per repeat
    float ScaleX = 1, ScaleY = 1;
    void Update() override;
};
