// A free-flight tile; one that needs the carrier is disabled for a vehicle that cannot use it.
#pragma once

#include "frontend/BaseBox.h"

class FreeFlightBox : public BaseBox {
public:
    bool OnlyCarrierEnabled = false;
    void OnEnable() override;
};
