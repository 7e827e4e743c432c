// The head-up horizon: a repeating texture turned against the bank and slid with the pitch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class UiTexture;
}

class GUI_HorizontalHudTexture : public engine::Behaviour {
public:
    engine::Ref<engine::UiTexture> texture;

    // The UV rectangle for a raw pitch angle (0..360).
    static engine::Vec4 UvRect(float pitch);
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};
