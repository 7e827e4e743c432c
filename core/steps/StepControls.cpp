// The level state the teaching steps read.
#include "core/steps/StepControls.h"

#include "cockpit/GUIMessage.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"

// Gives the steps reads of the active level and input hub that tolerate a missing one, answering
// false or 0 instead.
bool StepControls::BarShowing() {
    Level* level = Level::ActiveLevel.get();
    return level && level->GUIMessage && level->GUIMessage->isShowing();
}

float StepControls::Throttle() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    return hub ? hub->Potenza : 0;
}
