// The ship's throttle lever: the middle is stop, the lower half astern; no easing.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}

class GUI_ThrottleShipSlider_Wgt : public engine::Behaviour {
public:
    bool ExponentialAction = false;
    float Potenza = 0;
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void Start() override { setByCurrentState(); }
    void Update() override;
    void OnSliderChange();
    void setByCurrentState();
};
