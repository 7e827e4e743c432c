// The catapult launch button's binding: "Spoilers Down" clicks it.
#pragma once

#include "cockpit/bindings/GUI_ClickOnAction.h"

class GUI_Launch_Wgt : public GUI_ClickOnAction {
public:
    GUI_Launch_Wgt() : GUI_ClickOnAction("Spoilers Down") {}
};
