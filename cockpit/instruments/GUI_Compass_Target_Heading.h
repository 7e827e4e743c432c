// The runway symbol and lateral deviation bar of the landing aid on the compass.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUI_Compass_Target_Heading : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> HAlign;

    // The bar's x for a lateral deviation.
    static float BarOffset(float hAngle);
    void FixedUpdate() override;
};
