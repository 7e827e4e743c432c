// The head-up pitch ladder: the frame turns against the bank and the ladder inside it slides
// 24 units per degree of pitch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUI_HUD : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> InternalScale;
    float factor = 24;

    // The ladder's height for a raw pitch angle (0..360, positive nose down).
    static float LadderOffset(float pitch, float factor);
    void Update() override;
};
