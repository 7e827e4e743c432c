// The competition result page.
#include "frontend/MenuViewCompetition.h"

#include <algorithm>
#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuMaster.h"
#include "frontend/PlayItemRestart.h"
#include "frontend/TAnalytics.h"
#include "frontend/WgtPop.h"

using namespace engine;

namespace {

// Turns a finished competition flight into a score and counts it up on the screen. InitView
// computes the result once, through CountWin or CountLoss, and then schedules the blur and the
// count-up by message name. Update runs the count-up in two stages driven by flags: first points
// and remaining time, then level and multiplier, after which time stands still. The run of wins
// lives in the preferences, so it carries over from one flight to the next until a loss sets it to
// zero.
constexpr float kBlurDelay = 1;     // s after opening
constexpr float kCountDelay = 1.5f;  // s after opening, when the counting starts

// Gives an empty string when no play item is selected, so the analytics events can still be sent.
std::string Kind() {
    const auto item = Master::SelectedPlayBox();
    return item ? std::string(PlayBoxTypeName(item->playBoxType)) : std::string();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->SetText(text);
}

void Pop(const Ref<Label>& label) {
    if (Label* l = label.get()) WgtPop::MakePop(*l);
}

void PlaySound(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->Play();
}

}  // namespace

// These names tie the delayed calls to their methods: InitView passes two of them to Invoke, so a
// renamed message must change in both places.
MenuViewCompetition::MenuViewCompetition() {
    AnswerMessage("screenBlur", [this] { screenBlur(); });
    AnswerMessage("AndNowStartPointsAnimation", [this] { AndNowStartPointsAnimation(); });
    AnswerMessage("AndFinalPointEnter", [this] { AndFinalPointEnter(); });
    AnswerMessage("PlayPong", [this] { PlayPong(); });
}

// Landing 20 m off after 60 s with four earlier wins gives 1000 - 200 = 800 points and (180 - 60)
// * 10 = 1200 extra; level 5 makes the multiplier 1.5 and the final score 3000. On
// "cairportlanding" the same 20 m cost only 50 points. Neither part is clamped: points turn
// negative beyond 100 m (400 m on that level), extra beyond 180 s.
MenuViewCompetition::Points MenuViewCompetition::Score(float distance, float levelTime, const std::string& levelName,
                                                       int previousWins) {
    Points p;
    const float perMetre = levelName == "cairportlanding" ? 2.5f : 10.0f;
    p.points = 1000 - distance * perMetre;
    p.extra = (kAllowance - levelTime) * 10;
    p.level = previousWins + 1;
    p.multiplier = static_cast<float>(p.level) / 10.0f + 1;
    // Single precision on purpose: 1730 x 1.4f lands on 2422, where doubles give 2421.
    const float product = (p.points + p.extra) * p.multiplier;
    // Rounds down to a whole score, still held as a float.
    p.finalscore = std::floor(product);
    return p;
}

// Without an active level the time counts as 0, which gives the full extra of 1800 and a full bar.
float MenuViewCompetition::FlightTime() {
    Level* l = Level::ActiveLevel.get();
    return l ? l->LevelTime : 0;
}

void MenuViewCompetition::InitView() {
    const bool first = firsttime;  // the base opening clears it
    MenuView::InitView();
    // The count-up ends by setting the time scale to 0, so an opening after it has to start time
    // again.
    Time::SetTimeScale(1);
    const bool won = Master::GameState() == eGameState::WIN;
    if (Button* b = BtnNext.get()) b->interactable = won;
    if (Button* b = BtnRestart.get()) b->interactable = !won;
    Invoke("screenBlur", kBlurDelay);
    // Only the first opening counts the result. Counting again on the way back from the replay
    // would add the same win to the run twice and send its events again.
    if (first) won ? CountWin() : CountLoss();
    // Back from the replay the texts stand as they were; the counting shows them again.
    startPointsAnimation = startLevelAnimation = false;
    // Update moves the bar on from its present fill, so the sweep has to begin at empty.
    if (Sprite* s = accuracy.get()) s->SetFillAmount(0);
    Invoke("AndNowStartPointsAnimation", kCountDelay);
}

void MenuViewCompetition::CountWin() {
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_TYPE, Kind(), Master::AnalyticsMissionID() + P::_WIN);
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_WIN_AIRPLANE, Master::Aircraft(), Kind());
    const auto item = Master::SelectedPlayBox();
    Level* l = Level::ActiveLevel.get();
    // The level's Score is used here as the touchdown distance, not as points.
    const float distance = l ? l->Score : 0;
    SetText(lblDistance, item ? item->formatValue(distance) : Format(Master::AppCulture(), "{0:#,##0.00}", distance));
    // The stored level is the number of wins before this one, 0 if none was stored. With no play
    // item the level name is empty and the usual 10 points per metre apply.
    const Points p = Score(distance, FlightTime(), item ? item->levelName : "", Prefs::GetInt(kLevelKey, 0));
    points = p.points;
    extra = p.extra;
    level = p.level;
    multiplier = p.multiplier;
    finalscore = p.finalscore;
    // Both keys get the new level, but a loss clears only kLevelKey; the other keeps the length of
    // the run for the page shown after the loss.
    Prefs::SetInt(kLastLevelKey, level);
    Prefs::SetInt(kLevelKey, level);
    Log::Info(Format("competition: points {0} extra {1} multiplier {2} final {3} ({4})", points, extra, multiplier,
                     finalscore, (points + extra) * multiplier));
    // Asked before SaveScore, so the score is compared with the record that stood before this
    // flight.
    newRecord = item && item->IsNewRecord(finalscore);
    const Culture& c = Master::AppCulture();
    SetText(lblFinalScore, Format(c, Localization::Get(newRecord ? "ACTUAL_SCORE_NEW_RECORD" : "ACTUAL_SCORE"), finalscore));
    SetText(lblText, Localization::Get(newRecord ? "GREATING_NEW_RECORD" : "GREATING"));
    if (item) {
        item->SaveScore(finalscore);
        item->LoadRecord();
    }
    Prefs::SetFloat(kLastScoreKey, finalscore);
    Prefs::SetFloat(kScoreKey, finalscore);
}

// Ends the run: the current level and score are stored as 0, so the next win starts again at level
// 1 with multiplier 1.1. The page shows the level and final score of the last win, read from the
// "last" keys, while points, extra and multiplier count as 0.
void MenuViewCompetition::CountLoss() {
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_FAIL_TYPE, Kind(), Master::AnalyticsMissionID() + P::_FAIL);
    TAnalytics::DesignEvents(P::EVENT_NAME, P::RESULTS, P::PLAY_FAIL_AIRPLANE, Master::Aircraft(), Kind());
    SetText(lblDistance, "---");
    Prefs::SetFloat(kScoreKey, 0);
    Prefs::SetInt(kLevelKey, 0);
    multiplier = 0;
    level = Prefs::GetInt(kLastLevelKey, 0);
    points = extra = 0;
    finalscore = Prefs::GetFloat(kLastScoreKey, 0);
    newRecord = false;
    SetText(lblFinalScore, Format(Master::AppCulture(), Localization::Get("FINAL_SCORE"), finalscore));
    Level* l = Level::ActiveLevel.get();
    // The level's end message, if there is one, stands on its own line above the closing text.
    const std::string why = l && !l->EndMessage.empty() ? l->EndMessage + "\n" : "";
    SetText(lblText, why + Localization::Get("GREATING_FINAL"));
}

// Starts the first stage; Update measures its progress from the time noted here.
void MenuViewCompetition::AndNowStartPointsAnimation() {
    startPointsAnimation = true;
    startPointsTime = static_cast<float>(Time::time());
    PlayPong();
}

void MenuViewCompetition::AndFinalPointEnter() {
    PlaySound(whoshSound);
    Pop(lblFinalScore);
}

void MenuViewCompetition::PlayPong() { PlaySound(pongSound); }

void MenuViewCompetition::screenBlur() {
    if (SceneObject* b = background.get()) b->SetActive(true);
}

void MenuViewCompetition::ShowLevel(float shownLevel, float shownMultiplier) {
    const Culture& c = Master::AppCulture();
    SetText(lblLevel, Format(c, "{0} {1:#,##0}", Localization::Get("LEVEL"), shownLevel));
    SetText(lblMultiplier, Format(c, "x{0:#,##0.00}", shownMultiplier));
}

// Each stage lasts about a second. The second block follows the first, so the level stage draws
// its starting values in the same frame in which the points stage ends.
void MenuViewCompetition::Update() {
    const Culture& c = Master::AppCulture();
    const float now = static_cast<float>(Time::time());
    if (startPointsAnimation) {
        const float p = std::clamp(now - startPointsTime, 0.0f, 1.0f);
        const float target = (kAllowance - FlightTime()) / kAllowance;
        Sprite* bar = accuracy.get();
        const float from = bar ? bar->fillAmount() : 0;
        // The fill read back is last frame's result, so the bar closes a growing share of the
        // remaining gap instead of moving evenly. With a target of 0.6, a fill of 0.2 and p = 0.5
        // it goes to 0.4. At p = 1 it reaches the target whatever the fill was, which bounds the
        // stage to one second.
        const float v = from + (target - from) * p;
        auto count = [&](float share) {
            SetText(lblPoints, Format(c, "{0:#,##0}", points * share));
            SetText(lblExtra, Format(c, "{0:#,##0}", extra * share));
            SetText(lblTotalPoints, Format(c, "{0:#,##0}", (points + extra) * share));
        };
        // The stage may end before p reaches 1, so the full values are written once here.
        if (std::fabs(v - target) < 0.01f) {
            count(1);
            Pop(lblTotalPoints);
            startLevelAnimation = true;
            startLevelTime = now;
            startPointsAnimation = false;
        } else {
            if (bar) bar->SetFillAmount(v);
            // The bar's share is turned back into seconds and shown as minutes and seconds: 0.5 *
            // 180 = 90 s reads 01:30.
            const float left = v * kAllowance;
            const float m = std::floor(left / 60);
            SetText(accuracyLabel, Format(c, "{0:00}:{1:00}", m, std::floor(left - m * 60)));
            count(p);
        }
    }
    if (startLevelAnimation) {
        const float q = std::clamp(now - startLevelTime, 0.0f, 1.0f);
        // The last step shows the exact level and multiplier, then stops time; clearing the flag
        // keeps the sound and pops from repeating in later frames.
        if (q > 0.99f) {
            ShowLevel(static_cast<float>(level), multiplier);
            Pop(lblMultiplier);
            startLevelAnimation = false;
            AndFinalPointEnter();
            Time::SetTimeScale(0);
        } else {
            // Both values grow from zero together: level 4 with multiplier 1.4 reads 2 and x0.70
            // halfway.
            ShowLevel(level * q, multiplier * q);
        }
    }
}

void MenuViewCompetition::ButtonEvent(const char* part, const char* suffix) {
    TAnalytics::DesignEvents(TAnalytics::Events::Play::EVENT_NAME, part, Kind(), Master::AnalyticsMissionID() + suffix);
}

// The event is sent first because Kind reads the selected play item, which is cleared below. Time
// is set running again before the menu scene loads, as the count-up may have stopped it.
void MenuViewCompetition::Home() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_MENU, P::_MENU);
    Time::SetTimeScale(1);
    Master::SetActiveMenu("Sim");
    Master::SetSelectedPlayBox(nullptr);
    MenuMaster::PlaySceneLevel("menu");
}

void MenuViewCompetition::Restart() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_RESTART, P::_RETRY);
    PlayItemRestart::Restart();
}

// Does the same as Restart apart from the event sent; InitView enables this button after a win and
// the other after a loss.
void MenuViewCompetition::Next() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_NEXT, P::_NEXT);
    PlayItemRestart::Restart();
}

void MenuViewCompetition::Replay() {
    using P = TAnalytics::Events::Play;
    ButtonEvent(P::RESULTS_REPLAY, P::_REPLAY);
    // The replay needs running time, which the finished count-up has stopped.
    Time::SetTimeScale(1);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Replay");
}
