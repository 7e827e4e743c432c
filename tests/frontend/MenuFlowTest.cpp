// The menu scene played as a player would, once by the mouse alone and once by the keys alone:
// home, the scenario carousel, a scenario's mission page with its progression lock, and the
// two-tap start that loads the level of the chosen mission.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "frontend/MenuViewHome.h"
#include "frontend/MenuViewScenario.h"
#include "frontend/MenuViewScenarios.h"
#include "frontend/MissionBox.h"
#include "frontend/UILabelWriter.h"
#include "tests/frontend/MenuFixture.h"

namespace {

// Walks the menu scene from page to page and checks what is selected, shown, locked or loaded.
// SetUp loads the scene and waits for the home page; from there a test sends mouse, key or
// controller input, lets the cross-fade settle and asserts the page name. ByNavigation holds one
// route for both keyboard and controller, with pad choosing the input. The routes that start a
// mission end in ExpectLevelOf, which waits for the scene to change and checks that the level
// belongs to the chosen item.
struct MenuFlowTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        ASSERT_EQ(Settled(), "Home");
    }
    // GetView finds the page by name, so this also works while another page is open.
    MenuViewScenarios* Carousel() {
        return dynamic_cast<MenuViewScenarios*>(MenuMaster::instance->GetView("Scenarios"));
    }
    // The mission page's lock: the start button gives way to the notice.
    bool Locked() { return Shown("ToUnlock") && !Shown("BtnStart"); }
    void ByNavigation();
    bool pad = false;
    void ExpectLevelOf(const char* id) {
        // Loading takes some frames; the limit of 120, or 2 s at the fixture's frame time, stops a
        // start that does not happen.
        for (int i = 0; i < 120 && rt.scene().name() == kMenuSceneName; ++i) Frames(1);
        EXPECT_EQ(rt.scene().name(), "sceneSPE");
        ASSERT_TRUE(Master::SelectedPlayBox());
        EXPECT_EQ(Master::SelectedPlayBox()->ID, id);
        EXPECT_TRUE(Level::ActiveLevel);
    }
};

TEST_F(MenuFlowTest, ByMouseFromHomeToTheSecondScenariosFirstMission) {
    EXPECT_FALSE(Shown("BtnPlay")) << "no quick-play item in the table";
    Click("BtnScenarios");
    ASSERT_EQ(Settled(), "Scenarios");
    MenuViewScenarios* carousel = Carousel();
    EXPECT_EQ(carousel->currentPanel, 0);
    // A drag of 0.36 of half the screen towards the next card turns the carousel.
    Drag({900, 360}, {900 - 0.36f * 640, 360});
    // The turn is animated, so the panel is checked after it has come to rest, with position back
    // at 0.
    Wait(1.5f);
    EXPECT_EQ(carousel->currentPanel, 1);
    EXPECT_FLOAT_EQ(carousel->position, 0);
    EXPECT_EQ(engine::Prefs::GetInt(MenuViewScenarios::kPanelPref), 1);
    Click("BtnStart");
    ASSERT_EQ(Settled(), "Scenario2");
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0201") << "the scenario's first mission";
    EXPECT_FALSE(Locked());

    Click("Tile 0202");
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0202");
    EXPECT_TRUE(Locked()) << "0201 has not been flown";
    // A tap on the tile already selected is the one that starts a level, so this second tap puts
    // the lock to the test.
    Click("Tile 0202");
    EXPECT_EQ(rt.scene().name(), kMenuSceneName) << "a locked mission does not start";

    // Selection had moved to 0202, so 0201 needs two taps again: one to select it and one to start
    // it.
    Click("Tile 0201");
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0201");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Page(), "Scenario2") << "the first tap only selects";
    Click("Tile 0201");
    ExpectLevelOf("0201");
    EXPECT_EQ(Master::Aircraft(), "BRAMEL");
}

// The same way by navigation alone: the keyboard's keys, or a controller's d-pad and A button.
void MenuFlowTest::ByNavigation() {
    // Stands in for Key on both devices. Anything other than return or left becomes UI Right, so a
    // route that uses another key needs its own action here first.
    auto press = [this](const char* key) {
        if (!pad) return Key(key);
        const std::string action = std::string(key) == "return" ? "UI Submit"
                                   : std::string(key) == "left"  ? "UI Left"
                                                                 : "UI Right";
        engine::Input::SetButton(action, true);
        Frames(1);
        engine::Input::SetButton(action, false);
        Frames(1);
    };
    EXPECT_EQ(Selected(), "BtnScenarios");
    press("return");
    ASSERT_EQ(Settled(), "Scenarios");
    EXPECT_EQ(Selected(), "BtnStart");
    press("right");
    EXPECT_EQ(Selected(), "BtnNext");
    press("return");
    Wait(1.5f);
    EXPECT_EQ(Carousel()->currentPanel, 1);
    // Focus is on the next button after the turn; one step left returns it to the start button.
    press("left");
    press("return");
    ASSERT_EQ(Settled(), "Scenario2");
    EXPECT_EQ(Selected(), "Tile 0201");
    press("right");
    EXPECT_EQ(Selected(), "Tile 0202");
    // The first return selects the focused tile, as a first tap does, and the lock notice follows
    // the selection rather than the focus.
    press("return");
    EXPECT_TRUE(Locked());
    press("left");
    press("return");
    EXPECT_FALSE(Locked());
    press("return");
    ExpectLevelOf("0201");
}

TEST_F(MenuFlowTest, ByKeysFromHomeToTheSecondScenariosFirstMission) { ByNavigation(); }

TEST_F(MenuFlowTest, ByControllerFromHomeToTheSecondScenariosFirstMission) {
    // Must be set before the route starts, since press reads it at each call.
    pad = true;
    ByNavigation();
}

TEST_F(MenuFlowTest, PlayingAMissionOnceOpensTheNextAndTheMenuComesBackToItsPage) {
    // Having been played is enough to open the next mission; no score is saved here.
    PlayBox::Find("0201")->SavePlayedFor(42);
    // The selection is made before the page opens, because the page restores it on opening. One
    // click then starts the level, as the tile is already selected.
    Master::SetSelectedPlayBox(PlayBox::Find("0202a"));
    MenuMaster::instance->LoadView("Home/Scenarios/Scenario2");
    ASSERT_EQ(Settled(), "Scenario2");
    EXPECT_FALSE(Locked()) << "a free flight shares its mission's lock, open once 0201 was played";
    auto* tile = OnPage("Tile 0202a")->GetComponent<MissionBox>();
    EXPECT_TRUE(tile->Selected) << "the selection is restored";
    Click("Tile 0202a");
    ExpectLevelOf("0202a");
}

TEST_F(MenuFlowTest, EscapeGoesBackAndOnHomeAsksBeforeLeaving) {
    MenuMaster::instance->LoadView("Scenarios");
    ASSERT_EQ(Settled(), "Scenarios");
    Key("escape");
    ASSERT_EQ(Settled(), "Home");
    Key("escape");
    ASSERT_EQ(Settled(), "Exit");
    Click("BtnBack");
    ASSERT_EQ(Settled(), "Home");
    Key("escape");
    ASSERT_EQ(Settled(), "Exit");
    // The flag is static: it is cleared first so that only this click can set it, and cleared
    // afterwards for later tests.
    MenuUtils::QuitRequested = false;
    Click("BtnExit");
    EXPECT_TRUE(MenuUtils::QuitRequested);
    MenuUtils::QuitRequested = false;
}

// Rounding would turn 59.9999 into a full minute, so the digits are cut off instead. Minutes run
// on past 59: 3600 s is 60:00, not one hour.
TEST(ScenarioTime, TruncatedMinutesSecondsAndMilliseconds) {
    EXPECT_EQ(MenuViewScenarios::FormatScenarioTime(125.5f), "02:05.500");
    EXPECT_EQ(MenuViewScenarios::FormatScenarioTime(59.9999f), "00:59.999");
    EXPECT_EQ(MenuViewScenarios::FormatScenarioTime(3600), "60:00.000");
}

TEST_F(MenuFlowTest, CarouselShowsTheScenariosTimeAndStars) {
    // The expected time and stars fit eight missions: 8 x 15.6875 = 125.5 s, shown as 02:05.500,
    // and 8 x 3 = 24 stars. The value is exact in binary, so the sum brings no rounding error.
    for (const auto& p : PlayBox::PlayBoxes)
        if (p->ScenarioName == "TARANTO" && p->playBoxType == PlayBoxType::Mission) {
            p->SaveScore(15.6875f);
            // Reads the saved score back into the item, which the page then adds up.
            p->LoadRecord();
        }
    MenuMaster::instance->LoadView("Scenarios");
    ASSERT_EQ(Settled(), "Scenarios");
    Wait(2);  // the labels type themselves
    MenuViewScenarios* carousel = Carousel();
    EXPECT_EQ(carousel->LblScenarioTime->text, "TIME\n02:05.500");
    EXPECT_EQ(carousel->LblScenarioStars->text, "SCENARIO\n24/24");
    EXPECT_EQ(carousel->LblCareerStars->text, "CAREER\n24/72");
    // Fills the labels for the second scenario directly, without turning the carousel; with no
    // saved scores there it has no total time.
    carousel->SetupPanel(1);
    EXPECT_EQ(carousel->LblScenarioTime->text, "TIME\nINCOMPLETE");
    EXPECT_EQ(carousel->LblTitle->text, "LA SPEZIA");
}

}  // namespace
