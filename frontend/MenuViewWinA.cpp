// The landing competition's win page.
#include "frontend/MenuViewWinA.h"

#include <algorithm>
#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/quality/QualitySet.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "frontend/LandingScores.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/TAnalytics.h"
#include "frontend/UILabelWriter.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Scores a competition landing and shows the result. WirePoints looks up the base for wires 0 to
// 4, gives 0 outside that range and doubles it for kBigItem: wire 3 is worth 5000, or 10000 there.
// Points takes the flight time off, and activate() writes both into the summary. Update waits,
// fades the panel in and then sets the time scale to 0, so Restart and Next set it back to 1
// before they load anything.
int MenuViewWinA::WirePoints(int wire, const std::string& playItem) {
    static constexpr int kPoints[] = {1750, 2500, 3750, 5000, 2500};
    if (wire < 0 || wire > 4) return 0;
    return kPoints[wire] * (playItem == kBigItem ? 2 : 1);
}

// Only whole seconds count: a base of 3750 after 42.9 s leaves 3750 - 420 = 3330. After 600 s the
// difference would be -2250, and the result is 0.
int MenuViewWinA::Points(int base, float levelTime) {
    return std::max(0, base - 10 * static_cast<int>(std::floor(levelTime)));
}

void MenuViewWinA::SendOpenEvents() {
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_TYPE, Kind(), Master::AnalyticsMissionID() + P::_WIN);
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_AIRPLANE, Master::Aircraft(), Kind());
}

void MenuViewWinA::InitView() {
    MenuViewResult::InitView();
    // A reopened page goes straight to the end state that Update reaches after the fade: opaque
    // panel, stopped time, no further updates.
    if (!reopened_) return;
    if (Panel* p = SummaryPanel.get()) p->alpha = 1;
    Time::SetTimeScale(0);
    SetEnabled(false);
}

void MenuViewWinA::Update() {
    const float dt = Time::deltaTime();
    if (timeElapsed < kWait) {
        timeElapsed += dt;
        return;
    }
    activate();
    if (timeElapsed < kWait + 1) {
        timeElapsed += dt;
        if (Panel* p = SummaryPanel.get()) p->alpha = std::min(1.0f, timeElapsed - kWait);
        return;
    }
    if (Panel* p = SummaryPanel.get()) p->alpha = 1;
    // Time is stopped only after the fade, because the fade itself advances by Time::deltaTime().
    Time::SetTimeScale(0);
    SetEnabled(false);
}

void MenuViewWinA::activate() {
    if (!ShowSummary()) return;
    activated_ = true;
    const auto item = Master::SelectedPlayBox();
    Level* level = Level::ActiveLevel.get();
    Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    // Without a level or vehicle the wire is 0, which picks the first entry of the table and the
    // text without a wire number.
    const int wire = vehicle ? vehicle->WireNumber : 0;
    const int base = WirePoints(wire, item ? item->ID : "");
    const float t = level ? level->LevelTime : 0;
    // The penalty is shown in full even where Points stops at 0: a base of 1750 after 200 s shows
    // -2000 and a result of 0.
    const int penalty = -10 * static_cast<int>(std::floor(t));
    const Culture& c = Master::AppCulture();
    std::string text =
        wire > 0 ? Format(c, Localization::Get("landingcompetitionwincarrier"), wire, base, Master::FormatTime(t), penalty,
                          Points(base, t))
                 : Format(c, Localization::Get("landingcompetitionwin"), base, Master::FormatTime(t), penalty, Points(base, t));
    if (UILabelWriter* w = briefingText.get()) w->setText(text, false);
    // The briefing text needs no play item and is already set; everything below does or is left
    // out with it.
    if (!item) return;
    if (Label* l = FullTitleAndNumber.get()) l->SetText("[b]DEBRIEFING[/b] " + item->FullTitleAndNumber);
    if (MenuWeatherManager* w = menuWeatherManager.get()) w->initFromPlayBoxWeather(item->weather, false);
    if (Label* l = LblText3.get()) l->SetText(Format(c, Localization::Get("landingcompetitionscore"), LandingScores::Sum()));
    LandingScores::Append(LblText1.get(), LblText2.get(), "[7CFC00]");
}

// Does not call the base class or clear the selection; it only names the menu to return to.
void MenuViewWinA::BeforeMenu() { Master::SetActiveMenu("Competitions"); }

// The lowest quality tiers free memory in the small return scene first.
std::string MenuViewWinA::MenuScene() const { return QualitySet::GlobalLevel() > 1 ? "menu" : "back"; }

void MenuViewWinA::Restart() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_RESTART, P::_RETRY);
    // Restored before the item is checked, so time runs again even if there is nothing to restart.
    Time::SetTimeScale(1);
    const auto item = Master::SelectedPlayBox();
    if (!item) return;
    // Items marked randomAircraft draw afresh at each restart; others keep the current vehicle.
    if (item->randomAircraft) Master::SetAircraft(Master::GetRandomAircraft());
    MenuMaster::PlaySceneLevel(item->sceneName);
}

void MenuViewWinA::Next() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_NEXT, P::_NEXT);
    Time::SetTimeScale(1);
    // The next level gets a newly drawn vehicle, whatever the item says, and it is set before
    // loading starts.
    Master::SetAircraft(Master::GetRandomAircraft());
    if (Level* level = Level::ActiveLevel.get()) level->LoadNextLevel();
}
