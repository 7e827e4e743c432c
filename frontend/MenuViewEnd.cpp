// The failure page.
#include "frontend/MenuViewEnd.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "frontend/LandingScores.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/TAnalytics.h"
#include "frontend/UILabelWriter.h"

// Reports a failed flight and, after a short wait, shows why it ended. Update lets the wait pass,
// calls activate once to fill in the texts, makes the summary visible and stops time.
void MenuViewEnd::SendOpenEvents() {
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_FAIL_TYPE, Kind(), Master::AnalyticsMissionID() + P::_FAIL);
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_FAIL_AIRPLANE, Master::Aircraft(), Kind());
}

void MenuViewEnd::Update() {
    if (timeElapsed < kWait) {
        timeElapsed += engine::Time::deltaTime();
        // The wait is added up from frame times, so the time scale may only go to 0 after it is
        // over.
        return;
    }
    activate();
    if (engine::Panel* p = SummaryPanel.get()) p->alpha = 1;
    engine::Time::SetTimeScale(0);
    // Disabling the component ends the updates, so the summary is filled in only once.
    SetEnabled(false);
}

void MenuViewEnd::activate() {
    if (!ShowSummary()) return;
    Level* level = Level::ActiveLevel.get();
    const std::string message = level ? level->EndMessage : "";
    if (UILabelWriter* w = briefingText.get())
        w->setText(engine::Localization::Get(message.empty() ? "MissionIncomplete" : message), false);
    const auto item = Master::SelectedPlayBox();
    // The message above needs no play item, but the title, weather and competition scores do.
    if (!item) return;
    if (engine::Label* t = FullTitleAndNumber.get()) t->SetText("[b]BRIEFING[/b] " + item->FullTitleAndNumber);
    if (MenuWeatherManager* w = menuWeatherManager.get()) w->initFromPlayBoxWeather(item->weather, false);
    if (item->playBoxType == PlayBoxType::Competition) LandingScores::Append(LblText1.get(), LblText2.get(), "[FF4500]");
}
