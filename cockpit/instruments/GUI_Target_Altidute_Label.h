// The altitude to hold, in whole feet.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class GUI_Target_Altidute_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};
