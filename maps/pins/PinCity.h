// A city pin: it shrinks on screen when zoomed out past its detail limit.
#pragma once

#include "maps/pins/PinBase.h"

class PinCity : public PinBase {
public:
    void Update() override;
};
