// The pause page.
#include "frontend/MenuViewPause.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/Calibration.h"
#include "frontend/MenuMaster.h"
#include "frontend/PageKit.h"
#include "frontend/PlayItemRestart.h"
#include "frontend/UILabelWriter.h"

using namespace engine;

// Fills the pause page from the selected play item and the active level, and passes its buttons on
// to the level, the input manager or the page switcher. Opening hides the flight controls and
// creates a row for each step that has briefing text, or shows the item's description when no step
// has any. Closing destroys the rows, so the next opening builds them again with the current check
// marks. The row template made here and the code that fills it depend on each other's layout.
void MenuViewPause::BuildStepRow(SceneObject& root) {
    auto& row = root.AddComponent<Widget>();
    row.size = {560, 44};
    // InitView looks up the row's sprite and label by type, not by name, so another sprite or
    // label placed ahead of these would be changed in their stead.
    auto& box = root.CreateChild("Check").AddComponent<Sprite>();
    box.SetAtlas(PageKit::PageAtlas());
    box.SetSprite("briefing_check_box_off");
    box.SetAnchors({0, 0.5f}, {0, 0.5f});
    box.pivot = {0, 0.5f};
    box.size = {36, 36};
    auto& text = root.CreateChild("Text").AddComponent<Label>();
    // The left margin of 46 is the 36 wide check box plus a gap of 10.
    text.Stretch({46, 0}, {0, 0});
    text.SetFontSize(20);
    text.SetVerticalAlignment(TextVerticalAlign::Middle);
}

void MenuViewPause::InitView() {
    MenuView::InitView();
    const auto item = Master::SelectedPlayBox();
    Level* level = Level::ActiveLevel.get();
    if (Label* t = FullTitleAndNumber.get()) t->SetText("[b]BRIEFING[/b] " + (item ? item->FullTitleAndNumber : ""));
    // The message bar goes on typing on real time under the page (its message then shows
    // again on resuming); the on-screen controls hide.
    if (level)
        if (SceneObject* controls = level->Controls.get()) controls->SetActive(false);
    bool briefed = false;
    if (level)
        for (const auto& step : level->Steps) briefed |= !step->MessageBriefing.empty();
    // Already_Grid keeps a second InitView without a CloseView between from adding every row
    // twice.
    if (briefed && !Already_Grid && Grid) {
        Runtime& rt = sceneObject().scene().runtime();
        for (const auto& step : level->Steps) {
            if (step->MessageBriefing.empty()) continue;
            SceneObject* row = rt.Instantiate(kStepTemplate, &Grid->transform());
            if (!row) break;
            // Sets the scale to 1 under the new parent, whatever the instance came with.
            row->transform().SetLocalScale(Vec3(1));
            if (Label* l = row->GetComponentInChildren<Label>()) l->SetText(step->MessageBriefing);
            // Check marks are set only while a row is being built, so a step accomplished later
            // shows at the next opening.
            if (step->Accomplished)
                if (Sprite* s = row->GetComponentInChildren<Sprite>()) s->SetSprite("briefing_check_box_on");
        }
        Already_Grid = true;
    }
    if (UILabelWriter* brief = briefingText.get()) {
        // The description and the step rows exclude each other: the text object is active only
        // when no step has a briefing.
        brief->sceneObject().SetActive(!briefed);
        if (!briefed) brief->setText(item ? item->BoxDescription : "", false);
    }
    // A competition can be restarted from here only in its first seconds.
    if (Button* restart = GoRestart.get())
        restart->interactable = !(item && item->playBoxType == PlayBoxType::Competition && level &&
                                  level->LevelTime >= kCompetitionRestartLimit);
}

void MenuViewPause::CloseView() {
    if (SceneObject* grid = Grid.get()) {
        Runtime& rt = sceneObject().scene().runtime();
        for (const auto& row : grid->children()) rt.Destroy(row.get());
    }
    // Must be cleared together with the rows, or the next opening would find the flag set and
    // leave the grid empty.
    Already_Grid = false;
    MenuView::CloseView();
}

void MenuViewPause::Resume() {
    // The input manager takes precedence; the level is told directly only when there is no active
    // input manager.
    if (InputManager* input = InputManager::ActiveInputManager.get()) input->SetResumed();
    else if (Level* level = Level::ActiveLevel.get()) level->SetResumed();
}

void MenuViewPause::Calibrate() {
    Calibration::CalibrateActive();
    Resume();
}

void MenuViewPause::Map() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate("Map");
}

void MenuViewPause::Exit() {
    // Pause and time scale are restored before the level is looked up, so time runs again even
    // when there is no level to end.
    Master::SetPaused(false);
    Time::SetTimeScale(1);
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    const auto item = Master::SelectedPlayBox();
    const bool freeFlight = item && (item->playBoxType == PlayBoxType::FreeFlight ||
                                     item->playBoxType == PlayBoxType::FlightSimulator);
    if (freeFlight) {
        // Marked before Win is called, so that Win already finds the current step accomplished.
        if (level->CurrentStep) level->CurrentStep->Accomplished = true;
        level->Win();
    } else {
        level->GameOver();
    }
}

void MenuViewPause::Restart() { PlayItemRestart::Restart(); }
