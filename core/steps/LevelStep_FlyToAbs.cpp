// Reaching the target, height by scene position.
#include "core/steps/LevelStep_FlyToAbs.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Init refills the radar grace to 6 s; Update tests arrival first, so the radar rule is skipped on
// the frame that completes the step.
void LevelStep_FlyToAbs::Init() {
    LevelStep::Init();
    timeLeft = 6;
}

void LevelStep_FlyToAbs::Update() {
    Aircraft* a = Vehicle();
    if (!TargetGO || !a) return;
    if (DistanceFromVehicle(TargetGO->transform().position()) < Distance) {
        Complete(false, false);
        return;
    }
    RadarRule(a->transform().position().y, timeLeft, 6);
}
