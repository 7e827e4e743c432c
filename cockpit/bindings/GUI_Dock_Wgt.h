// The dock (or action) button's binding: "Spoilers Down" clicks it.
#pragma once

#include "cockpit/bindings/GUI_ClickOnAction.h"

class GUI_Dock_Wgt : public GUI_ClickOnAction {
public:
    GUI_Dock_Wgt() : GUI_ClickOnAction("Spoilers Down") {}
};
