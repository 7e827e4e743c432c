// The identifier of the navigation target, every frame.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class GUI_Target_Name_Label : public GUI_UpdateEvery_Label {
public:
    void Update() override;
};
