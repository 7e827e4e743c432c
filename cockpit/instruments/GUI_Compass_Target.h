// A bearing pointer to the navigation target; hidden without a target.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUI_Compass_Target : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> PointTo;

    void FixedUpdate() override;
};
