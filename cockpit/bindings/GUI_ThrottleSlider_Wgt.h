// The throttle lever's binding: the hub's throttle glides to the lever; held throttle actions run
// the lever through its travel in one second. An exponential lever gives fine control near idle.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}

class GUI_ThrottleSlider_Wgt : public engine::Behaviour {
public:
    bool ExponentialAction = true;
    float Potenza = 0;
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void Start() override { setByCurrentState(); }
    void Update() override;
    void OnSliderChange();
    void setByCurrentState();
};
