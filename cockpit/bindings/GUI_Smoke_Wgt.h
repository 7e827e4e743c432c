// The smoke switch's binding; "Wings" taps the switch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SingleControlManager_Switch;

class GUI_Smoke_Wgt : public engine::Behaviour {
public:
    engine::Ref<SingleControlManager_Switch> control_switch;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnSwitch();

private:
    bool started_ = false;
};
