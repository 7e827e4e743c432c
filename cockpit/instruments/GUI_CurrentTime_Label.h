// The mission clock: the time left against the level's limit, else the time flown; a ship's
// score time on a second line. A free flight has no clock.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class GUI_CurrentTime_Label : public GUI_UpdateEvery_Label {
public:
    static std::string Text(float availableTime, float levelTime, float score, bool ship);
    void OnEnable() override;
    void UpdateEvery() override;
};
