// The wing-fold switch's binding; "Wings" taps the switch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

// Ties the wing switch to the hub's wing state; started_ holds OnEnable back from the switch until
// Start has run.
class SingleControlManager_SwitchWings;

class GUI_Wings_Wgt : public engine::Behaviour {
public:
    engine::Ref<SingleControlManager_SwitchWings> control_switch;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnSwitch();

private:
    bool started_ = false;
};
