// A person to rescue.
#include "missions/SealRescue.h"

#include "core/Level.h"
#include "core/steps/LevelStep_RescueSeals.h"
#include "core/steps/LevelStep_RopeRescueSeals.h"

void SealRescue::Rescue() {
    // A person brought aboard twice is still one person.
    if (rescued_) return;
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    if (auto* s = dynamic_cast<LevelStep_RescueSeals*>(level->CurrentStep)) {
        ++s->Rescued;
        rescued_ = true;
    } else if (auto* r = dynamic_cast<LevelStep_RopeRescueSeals*>(level->CurrentStep)) {
        ++r->Rescued;
        rescued_ = true;
    }
}
