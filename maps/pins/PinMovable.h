// A selectable pin the player may drag (every place is valid).
#pragma once

#include "maps/pins/PinSelectable.h"

class PinMovable : public PinSelectable {
public:
    float ValidArea = 1;
    virtual void PositionChanged() {}
    virtual bool IsPositionValid() { return true; }
};
