// Climbing above a height in feet.
#include "core/steps/LevelStep_FlyUpTo.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void LevelStep_FlyUpTo::Update() {
    constexpr float kMetresPerFoot = 0.3048f;
    if (Aircraft* a = Vehicle(); a && a->Altitude > AltLimit * kMetresPerFoot) Complete(false, false);
}
