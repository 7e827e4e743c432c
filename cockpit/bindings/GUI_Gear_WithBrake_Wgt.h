// The binding of the gear switch with brake lever: it undoes a toggle the vehicle cannot carry
// out (not in flight, or the gear still moving).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SingleControlManager_Slider_And_Switch;

class GUI_Gear_WithBrake_Wgt : public engine::Behaviour {
public:
    bool isGearMoving = false;
    double timeWhenFinishGearChanging = 0;
    engine::Ref<SingleControlManager_Slider_And_Switch> control_switch;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnSwitch();

private:
    bool started_ = false;
};
