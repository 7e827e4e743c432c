// The altitude tape: whole feet against the altitude to hold.
#pragma once

#include "cockpit/instruments/GUI_Ruler.h"

class GUI_Ruler_Alt : public GUI_Ruler {
public:
    float getValue() override;
    float getTargetValue() override;
};
