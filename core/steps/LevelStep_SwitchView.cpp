// Switching the view.
#include "core/steps/LevelStep_SwitchView.h"

#include "core/Level.h"

// Clears Displayed in Init, then completes the step once the message has been shown and the
// level's CameraView equals viewTarget.
void LevelStep_SwitchView::Init() {
    LevelStep::Init();
    Displayed = false;
}

void LevelStep_SwitchView::Update() {
    LevelStep::Update();
    Level* level = Level::ActiveLevel.get();
    // Only the current view is compared, so a player who is already in it completes the step
    // without switching.
    if (level && Displayed && level->CameraView == viewTarget) Complete(true, true);
}
