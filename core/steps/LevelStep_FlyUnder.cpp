// The height judged once, ten seconds after the step became current.
#include "core/steps/LevelStep_FlyUnder.h"

#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void LevelStep_FlyUnder::Update() {
    if (timeLeft >= 0) {
        timeLeft -= engine::Time::deltaTime();
        return;
    }
    Aircraft* a = Vehicle();
    if (!a) return;
    if (a->Altitude < AltLimit)
        Complete(false, false);
    else
        Fail("msg_radarfailed");
}
