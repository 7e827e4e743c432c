// The result pages' shared part.
#include "frontend/MenuViewResult.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "frontend/MenuMaster.h"
#include "frontend/PlayItemRestart.h"
#include "frontend/TAnalytics.h"

// Holds what the result pages have in common: the opening, the summary and the buttons. Each
// button first sends its analytics event, labelled with the selected item's kind and mission id,
// and then leaves the page. The summary object's active state doubles as a memory: if it is
// already active when the page opens, the page was opened before and `reopened_` is set.
std::string MenuViewResult::Kind() {
    const auto item = Master::SelectedPlayBox();
    return item ? std::string(PlayBoxTypeName(item->playBoxType)) : std::string();
}

void MenuViewResult::ButtonEvent(const char* part, const char* suffix) {
    TAnalytics::DesignEvents(TAnalytics::Events::Play::EVENT_NAME, part, Kind(), Master::AnalyticsMissionID() + suffix);
}

void MenuViewResult::InitView() {
    MenuView::InitView();
    // The replay page leaves with a time scale of 0, so time has to be started again here.
    engine::Time::SetTimeScale(1);
    timeElapsed = 0;
    reopened_ = SummaryGo && SummaryGo->activeSelf();
    SetEnabled(true);
    // The flag outlives a visit to the replay, so coming back does not send the opening events
    // twice.
    if (!AnalyticsSent) {
        SendOpenEvents();
        AnalyticsSent = true;
    }
}

bool MenuViewResult::ShowSummary() {
    engine::SceneObject* summary = SummaryGo.get();
    if (!summary || summary->activeSelf()) return false;
    summary->SetActive(true);
    if (engine::Panel* p = SummaryPanel.get()) p->sceneObject().SetActive(true);
    return true;
}

void MenuViewResult::BeforeMenu() {
    const auto item = Master::SelectedPlayBox();
    if (!item) return;
    // These kinds return to "Sim" whatever their scenario, so they are handled before the scenario
    // names are compared.
    if (item->playBoxType == PlayBoxType::FlightSimulator || item->playBoxType == PlayBoxType::Competition)
        return Master::SetActiveMenu("Sim");
    if (item->ScenarioName == "TARANTO") Master::SetActiveMenu("Scenario1");
    if (item->ScenarioName == "LASPEZIA") Master::SetActiveMenu("Scenario2");
    if (item->ScenarioName == "CATANIA") Master::SetActiveMenu("Scenario3");
}

void MenuViewResult::Home() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_MENU, P::_MENU);
    // The menu page is chosen before the scene change, since the menu scene opens the page set
    // here.
    BeforeMenu();
    MenuMaster::PlaySceneLevel(MenuScene());
}

void MenuViewResult::Restart() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_RESTART, P::_RETRY);
    PlayItemRestart::Restart();
}

void MenuViewResult::Next() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_NEXT, P::_NEXT);
    engine::Time::SetTimeScale(1);
    if (Level* level = Level::ActiveLevel.get()) level->LoadNextLevel();
}

void MenuViewResult::Replay() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_REPLAY, P::_REPLAY);
    // Makes sure the summary is showing before the page is left, even if its delay has not run
    // out. InitView then finds it active on the return and sets `reopened_`.
    activate();
    // Sets full opacity at once, so the summary is not left half transparent if it was still
    // fading in.
    if (engine::Panel* p = SummaryPanel.get()) p->alpha = 1;
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Replay");
}
