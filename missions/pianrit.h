// The formation frame: a smoothed copy of a followed object's pose (the player's vehicle). It
// sits exactly on the object and follows its attitude about a quarter second behind; while the
// vehicle is on the ground it slowly levels out. The wingman slots ride under it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class pianrit : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> S1;  // the object whose pose the frame follows
    float speed = 4;                      // 1/s, rotation easing rate while the player flies
    float actualSpeed = 4;                // 1/s, current easing rate

    static constexpr float kGroundRate = 0.1f;  // 1/s, the easing rate while on the ground

    // Leaves its parent (keeping its world pose), so the frame moves only as it chooses.
    void Start() override;
    void FixedUpdate() override;
    // Position and rotation become S1's at once.
    void Reset();
};
