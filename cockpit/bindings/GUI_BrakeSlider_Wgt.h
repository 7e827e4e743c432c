// The airbrake lever's binding: the hub's airbrake follows the square of the lever with a 0.1 s
// time constant; "Spoilers Down" held pulls the lever to full.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}

class GUI_BrakeSlider_Wgt : public engine::Behaviour {
public:
    float requestedAirBrakeValue = 0;
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSliderChange();
};
