// The wing-fold switch: locked while the wings move.
#pragma once

#include "cockpit/controls/SingleControlManager_Switch.h"

class SingleControlManager_SwitchWings : public SingleControlManager_Switch {
public:
    void OnSwitchClick() override;
};
