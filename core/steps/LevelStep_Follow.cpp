// Staying with a moving target.
#include "core/steps/LevelStep_Follow.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Fails the step beyond Distance and otherwise applies the radar rule.
void LevelStep_Follow::Update() {
    Aircraft* a = Vehicle();
    if (!a || !TargetGO) return;
    if (DistanceFromVehicle(TargetGO->transform().position()) > Distance) {
        Fail("msg_followfailed");
        return;
    }
    RadarRule(a->Altitude, timeLeft, 5);
}

// This overload hides the base's two-argument Complete, hence the qualified call.
void LevelStep_Follow::Complete() { LevelStep::Complete(false, false); }
