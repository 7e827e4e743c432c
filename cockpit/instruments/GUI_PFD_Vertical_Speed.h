// The vertical speed pointer of the flight display: slides up or down its scale along a curve
// and turns to its out-of-scale colour beyond full deflection.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class Widget;
}

class GUI_PFD_Vertical_Speed : public engine::Behaviour {
public:
    float startPosition = -92;
    float extension = 54;
    std::function<float(float)> curve = [](float x) { return x; };
    engine::Color normalColor{1, 0, 0, 1};
    engine::Color outOfScaleColor{1, 1, 0, 1};
    float scale = 100;  // ft/min per unit of deflection
    bool currentOutOfScale = false;
    float currentVelocity = 0;
    engine::Ref<engine::Widget> widget;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Step(float dt);

private:
    float Target() const;
};
