// The endless step of a scenario's free roaming.
#include "core/Level_Scenario.h"

#include "core/LevelStep.h"
#include "core/TextMessageEntity.h"

void Level_Scenario::Awake() {
    Level::Awake();
    auto message = TextMessageEntity::CreateLocalized("msg_freeflight", 1, TextMessageEntity::kComputedDuration);
    // A plain step never completes.
    Steps.push_back(std::make_unique<LevelStep>(message, ""));
}
