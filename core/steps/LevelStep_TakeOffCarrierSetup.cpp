// Setting the vehicle on the catapult.
#include "core/steps/LevelStep_TakeOffCarrierSetup.h"

#include "cockpit/GUIMessage.h"
#include "core/Level.h"
#include "core/steps/LevelStep_TakeOffCarrier.h"

// Puts the vehicle on the catapult at each start through the shared OnCatapult, then Update holds
// the step open until its message has come and gone.
void LevelStep_TakeOffCarrierSetup::Init() {
    LevelStep::Init();
    LevelStep_TakeOffCarrier::OnCatapult();
}

void LevelStep_TakeOffCarrierSetup::Update() {
    LevelStep::Update();
    // The bar can also be empty before the message appears, so an empty bar alone must not
    // complete the step.
    if (!Displayed) return;
    Level* level = Level::ActiveLevel.get();
    if (level && level->GUIMessage && level->GUIMessage->isShowing()) return;
    Complete(false, true);
}
