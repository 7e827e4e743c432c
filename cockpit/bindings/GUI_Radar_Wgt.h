// The radar button's binding: "Radar" clicks it (next target).
#pragma once

#include "cockpit/bindings/GUI_ClickOnAction.h"

class GUI_Radar_Wgt : public GUI_ClickOnAction {
public:
    GUI_Radar_Wgt() : GUI_ClickOnAction("Radar") {}
};
