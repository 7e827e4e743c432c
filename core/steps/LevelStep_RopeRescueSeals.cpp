// Counting the people the rope brings up.
#include "core/steps/LevelStep_RopeRescueSeals.h"

void LevelStep_RopeRescueSeals::Init() {
    LevelStep::Init();
    Rescued = 0;
    timeLeft = 1;
}
