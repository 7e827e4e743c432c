// Throttling back.
#include "core/steps/LevelStep_ThrottleLow.h"

#include "core/steps/StepControls.h"

// Completes once the message is displayed and the throttle command is low; a missing input hub
// reads as 0 and so counts as low.
void LevelStep_ThrottleLow::Update() {
    LevelStep::Update();
    if (Displayed && StepControls::Throttle() < 0.3f) Complete(true, true);
}
