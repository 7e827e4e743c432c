// The nozzle lever's binding: 0..90 degrees, top of the lever is conventional flight; "Wings"
// steps the nozzles through their detents.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}

class GUI_Vertical_Wgt : public engine::Behaviour {
public:
    float Vertical = 0;  // the lever's nozzle fraction, 0..1
    engine::Ref<engine::Slider> slider;
    std::vector<float> cicle{0, 45, 90};
    int index = 0;

    void Awake() override;
    void Start() override { setByCurrentState(); }
    void Update() override;
    void OnSliderChange();
    void setByCurrentState();
};
