// A pin that can be clicked (nothing happens by default).
#pragma once

#include "maps/pins/PinBase.h"

class PinClickable : public PinBase {
public:
    virtual void Click() {}
};
