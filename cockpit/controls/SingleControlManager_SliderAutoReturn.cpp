// The spring-back lever's per-frame step.
#include "cockpit/controls/SingleControlManager_SliderAutoReturn.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"

// Each frame, a disabled lever snaps to ReleasePosition and reports it by "OnSliderChange", while
// a released one closes part of the remaining gap. At ReturnVelocity 5 and a 0.02 s frame that
// part is a tenth.
void SingleControlManager_SliderAutoReturn::Update() {
    if (Paused()) return;
    ShowStateStep();
    engine::Slider* s = slider.get();
    if (!s) return;
    if (!s->enabled() && s->value() != ReleasePosition) {
        s->SetValue(ReleasePosition);
        sceneObject().SendMessage("OnSliderChange");
    }
    if (!isCurrentlyPressed && s->value() != ReleasePosition)
        s->SetValue(engine::Lerp(s->value(), ReleasePosition, engine::Time::deltaTime() * ReturnVelocity));
}
