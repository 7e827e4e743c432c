// Two groups of halos: one shown to a camera looking along the object's forward axis, the other
// to one looking against it (lights that face one way along a runway).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class DirectionalHalo : public engine::Behaviour {
public:
    DirectionalHalo();

    float updateEvery = 0.5f;  // s between checks
    engine::Ref<engine::SceneObject> forwardGroup, backwardGroup;

    void UpdateEvery();
    void OnEnable() override;
    void OnDisable() override;
};
