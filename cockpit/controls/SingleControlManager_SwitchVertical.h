// The vertical-flight switch: works only in flight or standing, and at 120 m/s or more only
// switches vertical flight off.
#pragma once

#include "cockpit/controls/SingleControlManager_Switch.h"

class SingleControlManager_SwitchVertical : public SingleControlManager_Switch {
public:
    static constexpr float kMaxVerticalSpeed = 120;  // m/s

    SingleControlManager_SwitchVertical() { applyStartChecked_ = false; }
    void OnSwitchClick() override;
};
