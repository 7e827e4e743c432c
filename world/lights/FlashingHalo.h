// A halo that steps along a line from `from` to `to` (a rabbit of approach lights), shown only
// while the player's vehicle heads towards it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class FlashingHalo : public engine::Behaviour {
public:
    FlashingHalo();

    float updateEvery = 0.25f;  // s between steps
    engine::Vec3 from{0}, to{0};  // local positions of the first and last step
    int numberOfStep = 0;
    engine::Ref<engine::SceneObject> RenderTarget;
    int position = 0;  // current step, 0 .. numberOfStep - 1

    void UpdateEvery();
    void OnEnable() override;
    void OnDisable() override;

private:
    bool stepped_ = false;  // the first call shows the first step
};
