// Progress and completion of the world's loading.
#include "frontend/MenuViewLoadingTerrain.h"

#include <cmath>

#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "frontend/MenuUtils.h"

void MenuViewLoadingTerrain::Init() {
    Level* level = Level::ActiveLevel.get();
    Blurred = level && level->Started;
    if (level && level->CurrentStep && Master::GameState() == eGameState::PLAYING) level->CurrentStep->Displayed = false;
    MenuUtils::StartActivityIndicator();
    Master::SetPaused(true);
}

void MenuViewLoadingTerrain::UpdateProgress(float complete) {
    ProgressWidth = std::floor(complete * kBarWidth);
    ProgressHeight = kBarHeight;
}

void MenuViewLoadingTerrain::Completed() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    if (level->Started)
        level->SetResumed();
    else
        level->ShowStart();
}
