// A row of mission tiles with its normal and selected looks.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Tween;
}  // namespace engine

class MissionLevel : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> normal_go, selected_go;
    std::vector<engine::Ref<engine::Tween>> Tweeners;
    bool Selected = false;

    void Select(bool selected);
};
