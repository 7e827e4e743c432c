// The flap lever's binding: five detents (0, 10, 15, 25, 40 degrees), the flaps glide to the
// lever's detent; "Flaps Up" and "Flaps Down" move the lever a fifth of its travel.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}

class GUI_FlapsSlider_Wgt : public engine::Behaviour {
public:
    float requestedFlapsAngle = 0;
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnSlideChange();

    // The detent of a lever value (1 retracted .. 0 fully down).
    static float AngleOf(float leverValue);
    static float LeverOf(float angle);
};
