// The speed tape: knots against the speed to hold.
#pragma once

#include "cockpit/instruments/GUI_Ruler.h"

class GUI_Ruler_Speed : public GUI_Ruler {
public:
    float getValue() override;
    float getTargetValue() override;
};
