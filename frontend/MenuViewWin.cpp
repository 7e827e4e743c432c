// The win page.
#include "frontend/MenuViewWin.h"

#include <algorithm>

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "frontend/ChallengerResultManager.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/TAnalytics.h"
#include "frontend/UILabelWriter.h"

using namespace engine;

namespace {
// Runs the win page, from the wait through the fade to the filled summary. Update counts time;
// once the wait is over it calls activate() until that has set `activated`, raises the panel's
// alpha and finally disables the component. activate() picks texts and panels by the play item's
// kind, with the selected item and the active level as its sources. The score is the level's
// Score, or its LevelTime when Score is 0, or 0 without a level.
float FlightScore() {
    Level* level = Level::ActiveLevel.get();
    return level ? (level->Score != 0 ? level->Score : level->LevelTime) : 0;
}
}  // namespace

void MenuViewWin::SendOpenEvents() {
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_TYPE, Kind(), Master::AnalyticsMissionID() + P::_WIN);
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_AIRPLANE, Master::Aircraft(), Kind());
}

void MenuViewWin::InitView() {
    MenuViewResult::InitView();
    const auto item = Master::SelectedPlayBox();
    // Next can be pressed only if there is a selected item and it names a successor.
    if (Button* next = BtnNext.get()) next->interactable = item && !item->nextID.empty();
    // A reopened page skips the wait and the fade: the summary is opaque at once, and disabling
    // the component keeps Update from running.
    if (reopened_) {
        if (Panel* p = SummaryPanel.get()) p->alpha = 1;
        SetEnabled(false);
    }
}

void MenuViewWin::Update() {
    const float dt = Time::deltaTime();
    if (timeElapsed < kWait) {
        timeElapsed += dt;
        return;
    }
    // The fade lasts one second after kWait: with a wait of 2 s, timeElapsed 2.5 gives alpha 0.5.
    // activate() is tried again on each frame of it, since it returns early while ShowSummary()
    // says no.
    if (timeElapsed < kWait + 1) {
        if (!activated) activate();
        timeElapsed += dt;
        if (Panel* p = SummaryPanel.get()) p->alpha = std::min(1.0f, timeElapsed - kWait);
        return;
    }
    if (Panel* p = SummaryPanel.get()) p->alpha = 1;
    SetEnabled(false);
}

// Gives an empty string when nothing was unlocked or there is no medal description, so callers can
// append the result without a check.
std::string MenuViewWin::getNewThrophyString() const {
    const std::string rank = PlayBox::GetMedalDescription();
    if (PlayBox::AchievementsUnlocked.empty() || rank.empty()) return "";
    return Format(Localization::Get("result_newtrophy"), rank);
}

void MenuViewWin::ChallengeTexts(const PlayBox& item, float score, const std::string& titleKey) {
    if (UILabelWriter* w = challengerTitle.get()) w->setText(item.TitleAndNumber, true);
    if (UILabelWriter* w = challengerResult.get()) w->setText(item.formatValue(score) + "\n" + Localization::Get(titleKey), true);
}

void MenuViewWin::activate() {
    if (!ShowSummary()) return;
    // Set before the item is looked up, so a missing selection is logged once and not again on
    // each frame of the fade.
    activated = true;
    auto item = Master::SelectedPlayBox();
    if (!item) {
        Log::Error("Null SelectedPlayBox at scene " + sceneObject().scene().name());
        return;
    }
    const float score = FlightScore();
    auto show = [](const Ref<SceneObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    const bool medals = item->playBoxType == PlayBoxType::Challenge || item->playBoxType == PlayBoxType::Mission;
    show(ChallengeResult, medals);
    show(MissionResult, !medals);
    if (item->playBoxType != PlayBoxType::Challenge)
        if (Label* t = FullTitleAndNumber.get()) t->SetText("[b]DEBRIEFING[/b] " + item->FullTitleAndNumber);
    if (item->playBoxType == PlayBoxType::Challenge) {
        // Tests from gold downwards, so the best medal names the text.
        auto medal = [&](bool g, bool s, bool b) { return std::string(g ? "gold" : s ? "silver" : b ? "bronze" : "fail"); };
        // The description counts medals already held as well as those this score earns, while the
        // title counts this score alone. A player who holds gold and now flies for silver gets
        // "challenge_result_gold" with "challenge_result_silver_title".
        std::string result = "challenge_result_" + medal(item->hasGold() || item->hasGold(score),
                                                         item->hasSilver() || item->hasSilver(score),
                                                         item->hasBronze() || item->hasBronze(score));
        std::string title = "challenge_result_" + medal(item->hasGold(score), item->hasSilver(score), item->hasBronze(score)) + "_title";
        // A record of 0 means there is none yet. Otherwise a comparison of 0 or less, a tie
        // included, is no new record. A gold flight that beats the record ends with
        // "challenge_result_gold_newrecord" and "challenge_result_gold_title_newrecord"; the comma
        // keeps both additions in the last branch.
        if (item->record == 0) result += "_first";
        else if (item->compareValue(score, item->record) <= 0) result += "_norecord";
        else result += "_newrecord", title += "_newrecord";
        ChallengeTexts(*item, score, title);
        if (UILabelWriter* w = challengerResultDesc.get()) w->setText(Localization::Get(result) + getNewThrophyString(), true);
        if (ChallengerResultManager* m = challengerResultManager.get()) m->init(item, true);
        // Must come after the comparison with item->record above. The mission branch calls it
        // earlier, before it prints the record.
        item->LoadRecord();
    } else if (item->playBoxType == PlayBoxType::Mission) {
        ChallengeTexts(*item, score, "mission_result_success");
        if (ChallengerResultManager* m = challengerResultManager.get()) m->init(item, true);
        item->LoadRecord();
        if (UILabelWriter* w = challengerResultDesc.get())
            w->setText(Format(Localization::Get("mission_stats"), item->formatValue(score), item->formatValue(item->record)) +
                           getNewThrophyString(),
                       true);
        if (Label* t = missionTitle.get()) t->SetText(Localization::Get("mission_result_success"));
        if (MenuWeatherManager* w = menuWeatherManager.get()) w->initFromPlayBoxWeather(item->weather, false);
    } else {
        if (Label* t = missionTitle.get()) t->SetText(Localization::Get("mission_result_success"));
        if (UILabelWriter* w = briefingText.get()) w->setText(item->BoxDescription, false);
        if (MenuWeatherManager* w = menuWeatherManager.get()) {
            // Tutorials show their own weather even when the weather engine is set to random.
            if (item->playBoxType != PlayBoxType::Tutorials && Master::WeatherEngine() == "random") w->initRandom(false);
            else w->initFromPlayBoxWeather(item->weather, false);
        }
        item->LoadRecord();
        return;  // no stars
    }
    // Reached by challenges and missions only; the branch for other kinds has returned by now.
    if (UILabelWriter* w = totalStars.get()) w->setText(Format("{0}/{1}", PlayBox::GetTotalStars(), kStarsOfMissions), true);
}

void MenuViewWin::BeforeMenu() {
    MenuViewResult::BeforeMenu();
    // Cleared after the base class has run, so its BeforeMenu still finds the selection.
    Master::SetSelectedPlayBox(nullptr);
}
