// The ship's throttle lever: the middle is stop, the lower half astern; the engine order
// follows the lever, and the sail training ship's lever has the telegraph's detents.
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

    static constexpr int kTelegraphDetents = 7;
    static constexpr float kTakenWithin = 0.01f;  // the order jumps to the lever when this close

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSliderChange();
    void setByCurrentState();
};
