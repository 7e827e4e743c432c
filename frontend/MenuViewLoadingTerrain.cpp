// Progress and completion of the world's loading.
#include "frontend/MenuViewLoadingTerrain.h"

#include <cmath>

#include "core/AudioRadio.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "engine/audio/AudioSource.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "frontend/MenuUtils.h"

// Keeps the game paused while the world loads: InitView prepares the page and pauses,
// UpdateProgress resizes the bar, and Completed hands over to the level. The level's Started flag
// is read twice, on opening for the choice of background and at the end for resuming or starting.
void MenuViewLoadingTerrain::InitView() {
    MenuView::InitView();
    Level* level = Level::ActiveLevel.get();
    Blurred = level && level->Started;
    if (Background) Background->SetActive(!Blurred);
    if (BackgroundBlur) BackgroundBlur->SetActive(Blurred);
    // The radio falls silent while the world loads; the level's resume starts the chatter again.
    if (AudioRadio* radio = AudioRadio::ActiveRadio()) {
        if (radio->BackgroundRadio && radio->BackgroundRadio->isPlaying()) radio->BackgroundRadio->Pause();
        if (radio->Voice() && radio->Voice()->isPlaying()) radio->Voice()->Stop();
    }
    if (level) level->backgroundRadioPlaying = false;
    if (level && level->CurrentStep && Master::GameState() == eGameState::PLAYING) level->CurrentStep->Displayed = false;
    MenuUtils::StartActivityIndicator();
    Master::SetPaused(true);
}

// The width is cut to whole pixels: 0.3337 of 800 is 266.96, drawn as 266. No clamping is done, so
// callers pass 0 to 1.
void MenuViewLoadingTerrain::UpdateProgress(float complete) {
    ProgressWidth = std::floor(complete * kBarWidth);
    ProgressHeight = kBarHeight;
    if (engine::Widget* bar = ProgressBar.get()) bar->size = {ProgressWidth, ProgressHeight};
}

void MenuViewLoadingTerrain::Completed() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    if (level->Started)
        level->SetResumed();
    else
        level->ShowStart();
}
