// The sky's clock as hours and minutes; "--:--" in a scene without a time-of-day sky.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class GUI_CurrentUTCTime_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};
