// A lever of two zones: the upper keeps its position, the lower springs back to the boundary;
// while held in the lower zone it carries its linked levers with it.
#pragma once

#include <vector>

#include "cockpit/controls/SingleControlManager_Slider.h"

class SingleControlManager_SliderZoneAutoReturn : public SingleControlManager_Slider {
public:
    float ReleasePosition = 0.2f;
    float ReturnVelocity = 10;
    bool linked = false;      // another lever is holding this one
    bool haveLinked = false;  // this lever holds its linked levers
    std::vector<engine::Ref<SingleControlManager_SliderZoneAutoReturn>> linkedSlider;

    void Update() override;
    float PrimaryZoneValue() const;
    void SetPrimaryZoneValue(float v);
    float SecondaryZoneValue() const;
    void CopyState(const SingleControlManager_SliderZoneAutoReturn& other) { SetValue(other.value()); }
};
