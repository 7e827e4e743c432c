// A lever that springs back to its release position when let go, and snaps there when disabled.
#pragma once

#include "cockpit/controls/SingleControlManager_Slider.h"

class SingleControlManager_SliderAutoReturn : public SingleControlManager_Slider {
public:
    float ReleasePosition = 0;
    float ReturnVelocity = 5;

    void Update() override;
};
