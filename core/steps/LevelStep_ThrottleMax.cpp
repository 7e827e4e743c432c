// Opening the throttle.
#include "core/steps/LevelStep_ThrottleMax.h"

#include "core/steps/StepControls.h"

// Ends the step by reading or by throttle; Read() is tested first and decides when both hold.
void LevelStep_ThrottleMax::Update() {
    LevelStep::Update();
    if (Read())
        Complete(false, true);
    else if (Displayed && StepControls::Throttle() > 0.95f)
        Complete(true, true);
}
