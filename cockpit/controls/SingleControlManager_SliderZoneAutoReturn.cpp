// The zone lever's per-frame step and zone values.
#include "cockpit/controls/SingleControlManager_SliderZoneAutoReturn.h"

#include "engine/Time.h"

float SingleControlManager_SliderZoneAutoReturn::PrimaryZoneValue() const {
    return engine::Clamp01((value() - ReleasePosition) / (1 - ReleasePosition));
}

void SingleControlManager_SliderZoneAutoReturn::SetPrimaryZoneValue(float v) {
    SetValue(engine::Clamp01(ReleasePosition + (1 - ReleasePosition) * v));
}

float SingleControlManager_SliderZoneAutoReturn::SecondaryZoneValue() const {
    // Grows as the lever goes down: with the boundary at 0.2, a value of 0.05 gives 1 - 0.25 =
    // 0.75.
    return 1 - engine::Clamp01(value() / ReleasePosition);
}

void SingleControlManager_SliderZoneAutoReturn::Update() {
    if (Paused()) return;
    ShowStateStep();
    const float v = value();
    // The small margin keeps a lever resting at the boundary, give or take rounding, from seizing
    // its linked levers.
    if (isCurrentlyPressed && v < ReleasePosition - 0.001f) {
        for (auto& other : linkedSlider)
            if (other && other.get() != this) {
                other->SetValue(v);
                other->linked = true;
            }
        haveLinked = true;
    }
    // haveLinked makes this run once per hold, so an idle lever does not keep clearing flags that
    // another lever has set.
    if ((!isCurrentlyPressed || v >= ReleasePosition) && haveLinked) {
        for (auto& other : linkedSlider)
            if (other) other->linked = false;
        haveLinked = false;
    }
    // A linked lever must not spring back, or it would pull against the value its holder writes.
    if (!isCurrentlyPressed && v < ReleasePosition && !linked)
        SetValue(engine::Lerp(v, ReleasePosition, engine::Time::deltaTime() * ReturnVelocity));
}
