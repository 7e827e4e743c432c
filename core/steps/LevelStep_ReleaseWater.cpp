// Dropping water on a fire.
#include "core/steps/LevelStep_ReleaseWater.h"

#include "cockpit/GUIMessage.h"
#include "core/Level.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

// Judges each drop when it is reported: WaterReleased either sets released or shows the miss
// message, and Update waits for that flag before running timeLeft down and completing the step. A
// miss leaves the flag alone, so it cannot undo an earlier hit.
void LevelStep_ReleaseWater::WaterReleased() {
    Aircraft* a = Vehicle();
    if (!a || !TargetGO) return;
    engine::Vec3 apart = a->transform().position() - TargetGO->transform().position();
    apart.y = 0;  // the water falls: only the ground distance counts
    // With a Distance of 100, a drop 60 off along x and 70 off along z is about 92 away and
    // counts, whatever the height.
    if (engine::Magnitude(apart) < Distance) {
        released = true;
        return;
    }
    Level* level = Level::ActiveLevel.get();
    if (level && level->GUIMessage)
        level->GUIMessage->DisplayMessage(engine::Localization::Get("FireFail"), kMissMessageSeconds);
}

void LevelStep_ReleaseWater::Update() {
    LevelStep::Update();
    if (!released) return;
    if (timeLeft < 0)
        Complete(false, true);
    else
        timeLeft -= engine::Time::deltaTime();
}
