// The replay page driving the level's replay layer.
#include "frontend/MenuViewReplay.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "frontend/MenuMaster.h"

namespace {

// Drives the replay held by the active level and shows its progress. Opening switches replay mode
// on and starts from seek point 0; the buttons forward to the level and do nothing when there is
// none. Update polls the level for the thumb's place, so no playback position is kept here. Back
// undoes the mode and returns to the page remembered in ReturnPage.
Level* ActiveLevel() { return Level::ActiveLevel.get(); }

}  // namespace

MenuViewReplay* MenuViewReplay::Open() {
    MenuMaster* pages = MenuMaster::instance.get();
    return pages ? dynamic_cast<MenuViewReplay*>(pages->ActiveMenuView.get()) : nullptr;
}

void MenuViewReplay::InitView() {
    MenuView::InitView();
    // A page name set beforehand is kept. Back clears it, so the next opening asks the level
    // again.
    if (ReturnPage.empty())
        if (Level* level = ActiveLevel()) ReturnPage = level->ResultPage();
    Master::SetReplay(true);
    Seek(0);
}

void MenuViewReplay::Seek(int point) {
    Level* level = ActiveLevel();
    if (!level) return;
    level->InitReplay(point);
    level->StartReplay();
}

void MenuViewReplay::PlayPause() {
    if (Level* level = ActiveLevel()) level->PlayPauseReplay();
}

void MenuViewReplay::NextCamera() {
    if (Level* level = ActiveLevel()) level->NextReplayCamera();
}

void MenuViewReplay::Back() {
    if (Level* level = ActiveLevel()) level->StopReplay();
    Master::SetReplay(false);
    // Has to come before LoadView: MenuViewResult::InitView sets the scale to 1, and a later 0
    // would stop the result page's time.
    engine::Time::SetTimeScale(0);
    // Copied first, because the member is cleared before the name is used.
    const std::string page = ReturnPage;
    ReturnPage.clear();
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView(page);
}

float MenuViewReplay::Progress() const {
    Level* level = ActiveLevel();
    const int count = level ? level->ReplayFrameCount() : 0;
    // Without frames the result is 0 and nothing is divided by zero. Frame 50 of 200 gives 0.25.
    return count > 0 ? static_cast<float>(level->ReplayIndex()) / count : 0;
}

std::string MenuViewReplay::CameraTitleText() const { return engine::Localization::Get(CameraTitle); }

float MenuViewReplay::ThumbX(float progress, float width) {
    // For a width of 1280, progress 0 gives -640 + 24 = -616, 0.5 gives 0 and 1 gives 616.
    return -width / 2 + kThumbMargin + progress * (width - 2 * kThumbMargin);
}

void MenuViewReplay::Update() {
    if (engine::Widget* thumb = ThumbReplay.get()) {
        const engine::UiRoot* root = thumb->root();
        const float width = root ? root->virtualWidth() : 0;
        thumb->position.x = ThumbX(Progress(), width);
    }
    if (engine::Label* title = CameraTitleLabel.get()) title->SetText(CameraTitleText());
}
