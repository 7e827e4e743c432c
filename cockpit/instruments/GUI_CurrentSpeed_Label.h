// The speed readout in whole knots.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class GUI_CurrentSpeed_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};
