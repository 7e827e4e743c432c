// Keeps the sea under the vehicle and tells its shader where the centre is.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class WaterSurface;
}

class OceanMove : public engine::Behaviour {
public:
    engine::Ref<engine::WaterSurface> waterRenderer;
    void Update() override;
};
