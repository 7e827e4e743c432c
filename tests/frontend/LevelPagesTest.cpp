// The pages of a real level scene played with the HAR, once by keyboard focus alone and once by
// the mouse alone: briefing, intro skip, flight, pause, the view button, time acceleration,
// leaving the level, the result page, its replay and a restart.
#include "cockpit/InputManager.h"
#include "core/StateManager.h"
#include "core/quality/QualitySet.h"
#include "engine/Analytics.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuViewInGame.h"
#include "frontend/MenuViewStart.h"
#include "frontend/TAnalytics.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// Plays whole levels through their pages with simulated input and checks page, selection, game
// state, time scale and logged events after each stage. Key, Press and Click change the input
// facade, then run frames so the interface can react; Centre finds a control on the open page and
// gives the mouse its position. Every stage starts from the page the previous one left open, so
// the tests assert the page name before they go on. The keyboard test ends a mission early as a
// failure, the mouse test ends a free flight as a win.
class LevelPagesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Input state and logged events are static and outlive a test; without clearing them a
        // held key or an earlier event would spoil the counts here.
        Input::Reset();
        Analytics::Clear();
    }
    void TearDown() override {
        Input::Reset();
        LevelFixture::TearDown();
    }
    // One key pressed and released over two frames, then the page fades settle.
    void Key(const char* key, float settle = 0.3f) {
        // Press and release need a frame each, or the interface would not see the key go down and
        // up as two separate changes.
        Input::SetKey(key, true);
        rt.Frame(kStep);
        Input::SetKey(key, false);
        rt.Frame(kStep);
        Seconds(settle);
    }
    SceneObject* Selected() { return rt.System<UiSystem>().selected(); }
    std::string SelectedName() { return Selected() ? Selected()->name() : ""; }
    // The open page's control of that name, centred under the mouse.
    Vec2 Centre(const char* control) {
        // The layout is brought up to date first, so the rectangle read below matches the page
        // that is open now.
        rt.System<UiSystem>().Layout();
        MenuView* page = MenuMaster::instance->ActiveMenuView.get();
        SceneObject* o = page ? page->sceneObject().FindInDescendants(control) : nullptr;
        EXPECT_NE(o, nullptr) << control << " on " << Page();
        if (!o) return Vec2(-1);
        const UiRect r = o->GetComponent<Widget>()->screenRect();
        return r.center();
    }
    void Press(const char* control, bool down) {
        // The pointer rests on the control for one frame before the button changes, so the press
        // lands on a control already under the mouse.
        Input::SetMousePosition(Centre(control));
        rt.Frame(kStep);
        Input::SetMouseButton(0, down);
        rt.Frame(kStep);
    }
    void Click(const char* control, float settle = 0.3f) {
        Press(control, true);
        Press(control, false);
        Seconds(settle);
    }
    // Counts exact matches of the whole id; events without an id parameter are passed over.
    int Events(const std::string& id) {
        int n = 0;
        for (const AnalyticsEvent& e : Analytics::Events())
            if (const AnalyticsParameter* p = e.Find("id"); p && std::get<std::string>(p->value) == id) ++n;
        return n;
    }
    // Until the level is flying, at most a few seconds.
    void UntilPlaying() {
        // The limit of 300 frames makes a level that does not start fail the test instead of
        // hanging it.
        for (int i = 0; i < 300 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
        Seconds(0.3f);
    }
};

TEST_F(LevelPagesTest, MissionByKeyboardFocusAloneEndsIncompleteAndReplays) {
    FixtureLevel& level = Open("0102");
    WorldLoaded();
    Seconds(0.1f);
    ASSERT_EQ(Page(), "Start");
    EXPECT_EQ(SelectedName(), "BtnStart") << "a keyboard player starts on the start button";
    EXPECT_EQ(Events("PLAY:StartType:Mission:TAR_taranto02"), 1);

    Key("left");  // to the simulation button
    EXPECT_EQ(SelectedName(), "BtnSim");
    Key("return");
    // The choice has to reach both the global setting and the running level's state manager.
    EXPECT_EQ(Master::ControlMode(), 2);
    EXPECT_EQ(StateManager::ActiveStateManager->ControlMode, 2);
    Key("tab");  // on to the start button
    EXPECT_EQ(SelectedName(), "BtnStart");
    Key("return", 0.1f);
    Key("return", 0.3f);  // a second press starts nothing more
    EXPECT_EQ(level.initMissionCalls, 1);
    ASSERT_EQ(Page(), "GameIntro");
    EXPECT_EQ(SelectedName(), "BtnSkip");
    Key("return");  // skip the intro
    UntilPlaying();
    EXPECT_EQ(Page(), "InGame");

    Key("return");  // released in flight: pause
    EXPECT_EQ(Page(), "Pause");
    EXPECT_TRUE(Master::Paused());
    EXPECT_EQ(SelectedName(), "BtnResume");
    Key("return");
    EXPECT_EQ(Page(), "InGame");
    EXPECT_FALSE(Master::Paused());

    // The state is written directly, as the test does not fly the aircraft there; the time key is
    // tried after it.
    level.ActiveAircraft->Stato = eAereoState::INVOLO;
    const float fast = static_cast<float>(QualitySet::TimeMultiply());
    // The key alternates between the fast scale and 1, so three presses end on fast.
    for (float scale : {fast, 1.0f, fast}) {
        Key("t", 0.05f);
        EXPECT_FLOAT_EQ(Time::timeScale(), scale);
    }
    // A fourth press brings the scale back to 1 before the pause.
    Key("t", 0.05f);

    // Pause, then down the column to the exit.
    Key("return");
    ASSERT_EQ(Page(), "Pause");
    // Four steps lead from the resume button, selected when the pause page opens, to the exit
    // button.
    for (int i = 0; i < 4; ++i) Key("down", 0.05f);
    EXPECT_EQ(SelectedName(), "BtnExit");
    Key("return", 0.1f);
    // Leaving a mission counts as a loss, whereas the free flight in the next test is won by the
    // same button.
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    ASSERT_EQ(Page(), "End");
    MenuView* end = MenuMaster::instance->GetView("End");
    SceneObject* summary = end->sceneObject().FindInDescendants("Summary");
    EXPECT_FALSE(summary->activeSelf()) << "the summary waits 2 s";
    Seconds(2.1f);
    EXPECT_TRUE(summary->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0) << "the failure summary stops the scene";
    EXPECT_EQ(summary->FindInDescendants("Briefing")->GetComponent<Label>()->text(), Localization::Get("MissionIncomplete"));
    EXPECT_EQ(Events("PLAY:Results:PlayFailType:Mission:TAR_taranto02_Fail"), 1);

    EXPECT_EQ(SelectedName(), "BtnReplay");
    // The time scale is still 0 here, so key navigation and page changes must not depend on scaled
    // time.
    Key("return");
    ASSERT_EQ(Page(), "Replay");
    EXPECT_TRUE(Master::Replay());
    EXPECT_EQ(SelectedName(), "BtnBack");
    Key("return");
    EXPECT_EQ(Page(), "End");
    EXPECT_FALSE(Master::Replay());
    EXPECT_EQ(Events("PLAY:Results:PlayFailType:Mission:TAR_taranto02_Fail"), 1) << "once per flight";
    EXPECT_EQ(Events("PLAY:ResultsReplay:Mission:TAR_taranto02_Replay"), 1);
}

TEST_F(LevelPagesTest, FreeFlightByMouseAloneWinsOnExitAndRestarts) {
    FixtureLevel& level = Open("0102a");
    WorldLoaded();
    Seconds(0.1f);
    ASSERT_EQ(Page(), "Start");
    Click("BtnEasy");
    EXPECT_EQ(StateManager::ActiveStateManager->ControlMode, 0);
    Click("BtnStart");
    ASSERT_EQ(Page(), "GameIntro");
    Click("BtnSkip");
    UntilPlaying();
    ASSERT_EQ(Page(), "InGame");

    // The cast relies on the assertion above that the open page is InGame.
    auto& page = static_cast<MenuViewInGame&>(*MenuMaster::instance->ActiveMenuView);
    Press("BtnView", true);
    Press("BtnView", false);
    EXPECT_EQ(page.viewSteps, 1) << "a short press steps the view";
    EXPECT_EQ(page.viewResets, 0);
    Press("BtnView", true);
    // The reset is checked while the button is still down: it comes from the length of the hold,
    // not from the release.
    Seconds(0.4f);
    EXPECT_EQ(page.viewResets, 1) << "a long press returns to the external view";
    Press("BtnView", false);
    EXPECT_EQ(page.viewSteps, 1) << "and its release does nothing more";

    Click("BtnPause");
    ASSERT_EQ(Page(), "Pause");
    Click("BtnExit", 0.1f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "leaving a free flight wins it";
    // The win page does not open at once, so frames run until it does, with a limit.
    for (int i = 0; i < 300 && Page() != "Win"; ++i) rt.Frame(kStep);
    ASSERT_EQ(Page(), "Win");
    SceneObject* summary = MenuMaster::instance->ActiveMenuView->sceneObject().FindInDescendants("Summary");
    // 1.9 s and then 0.3 s more bracket the moment the summary appears, at about 2 s.
    Seconds(1.9f);
    EXPECT_FALSE(summary->activeSelf());
    Seconds(0.3f);
    EXPECT_TRUE(summary->activeSelf());
    EXPECT_TRUE(summary->FindInDescendants("MissionResult")->activeSelf()) << "a free flight shows the plain summary";
    EXPECT_FALSE(summary->FindInDescendants("ChallengeResult")->activeSelf());
    EXPECT_EQ(Events("PLAY:Results:PlayWinType:FreeFlight:" + Master::AnalyticsMissionID() + "_Win"), 1);

    // No settling time is given, as the checks below want the new level right after the first
    // frame.
    Click("BtnRestart", 0);
    rt.Frame(kStep);
    ASSERT_NE(Current(), nullptr);
    // The old level is used only for its address, which is compared and not read through.
    EXPECT_NE(Current(), &level) << "the scene loads afresh";
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0102a");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the new level waits at its start";
}

}  // namespace
