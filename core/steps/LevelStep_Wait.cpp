// Waiting.
#include "core/steps/LevelStep_Wait.h"

#include "core/TextMessageEntity.h"
#include "engine/Log.h"
#include "engine/Time.h"

// Loads the countdown from the message at each Init and runs it down in Update.
void LevelStep_Wait::Init() {
    LevelStep::Init();
    if (!Message) engine::Log::Warning("wait step without a message: it has no duration and ends at once");
    timeLeft = Message ? Message->duration : 0;
}

void LevelStep_Wait::Update() {
    // Tested before subtracting, so completion comes one update after the time runs out.
    if (timeLeft <= 0) {
        Complete(false, false);
        return;
    }
    timeLeft -= engine::Time::deltaTime();
}
