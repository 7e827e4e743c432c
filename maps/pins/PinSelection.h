// The selection marker: it keeps a useful size between its two limits.
#pragma once

#include "maps/pins/PinBase.h"

class PinSelection : public PinBase {
public:
    float ZoomDetailUpLimit = 0.02f;
    void Update() override;
};
