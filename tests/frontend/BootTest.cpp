// The boot scene: the fade, the version check against the remote configuration's requirement
// and the way on to the menu scene, with and without an update page.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "frontend/MenuViewUpdate.h"
#include "tests/frontend/MenuFixture.h"

namespace {

TEST(VersionCheck, ComparesComponentByComponentAndIgnoresWhatIsNoVersion) {
    struct Case {
        const char *required, *running;
        bool update;
    } cases[] = {
        {"1.2.10", "1.3.1", false},  // 1.3.1 is the newer, whatever the digits say
        {"1.3.1", "1.2.10", true},
        {"1.2.10", "1.2.9", true},
        {"1.0", "1.0.0", false},  // a missing component counts as 0
        {"1.0.0.1", "1.0", true},
        {"abc", "1.0.0", false},  // no requirement at all
        {"", "1.0.0", false},
        {"1..2", "1.0.0", false},
        {"2.0.", "1.0.0", false},
        {"2.0-beta", "1.0.0", false},
        {"2.0.0", "dev", false},  // a running build without a version is never held up
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuViewIntro::UpdateRequired(c.required, c.running), c.update) << c.required << " vs " << c.running;
}

// Preferences that steer the version check must be set before Boot(), as the tests below do.
struct BootTest : MenuFixture {
    void Boot() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // to its own checks.
        ASSERT_TRUE(rt.LoadSceneImmediate(kBootSceneName));
        Frames(1);
    }
    // Gives null when there is no MenuMaster, when another page is active, or when the update page
    // is not open, so one null check covers these cases.
    MenuViewUpdate* Update() {
        MenuMaster* pages = MenuMaster::instance.get();
        auto* page = pages ? dynamic_cast<MenuViewUpdate*>(pages->ActiveMenuView.get()) : nullptr;
        return page && page->IsOpen() ? page : nullptr;
    }
};

TEST_F(BootTest, WithoutARequirementTheMenuOpensAfterTheFadeAndTheShownSecond) {
    Boot();
    // 1.4 s falls just short of the 1.5 s the intro takes, and the 0.2 s added later passes it, so
    // the two checks enclose the moment of the change.
    Wait(1.4f);
    EXPECT_EQ(rt.scene().name(), kBootSceneName) << "0.5 s of fade and 1 s shown";
    auto* intro = dynamic_cast<MenuViewIntro*>(MenuMaster::instance->ActiveMenuView.get());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->state, 1);
    Wait(0.2f);
    EXPECT_EQ(rt.scene().name(), kMenuSceneName);
    // The menu scene is loaded by now, but its page gets more time to open before it is checked.
    Wait(0.8f);
    EXPECT_EQ(Page(), "Home");
    EXPECT_FALSE(MenuUtils::ActivityIndicatorRunning) << "the menu stops the indicator";
}

TEST_F(BootTest, AnOlderVersionShowsTheOptionalUpdateWithAWayOn) {
    // The second pass boots again from the menu scene in which the first one ended.
    for (const char* mandatory : {"NO", "yes"}) {  // only exactly "YES" is mandatory
        engine::Prefs::SetString("REQUIRED_VERSION", "1.0.10");
        engine::Prefs::SetString("REQUIRED_VERSION_MANDATORY", mandatory);
        Boot();
        // 1.6 s is past the moment when a boot without a requirement moves on, so still being in
        // the boot scene means the page holds it there.
        Wait(1.6f);
        MenuViewUpdate* update = Update();
        ASSERT_NE(update, nullptr) << mandatory;
        EXPECT_EQ(rt.scene().name(), kBootSceneName);
        EXPECT_TRUE(update->noMandatoryGO->activeSelf()) << mandatory;
        EXPECT_FALSE(update->mandatoryGO->activeSelf()) << mandatory;
        Click("BtnLater");
        Frames(1);
        EXPECT_EQ(rt.scene().name(), kMenuSceneName) << mandatory;
    }
}

// The wait is the same as in the tests that end on the update page, so reaching the menu here
// shows that nothing held the boot up.
TEST_F(BootTest, RequirementThatIsNoVersionAsksForNothing) {
    engine::Prefs::SetString("REQUIRED_VERSION", "abc");
    Boot();
    Wait(1.6f);
    EXPECT_EQ(rt.scene().name(), kMenuSceneName);
}

TEST_F(BootTest, MandatoryUpdateOnTheDesktopShowsTheVersionsAndStillLetsThePlayerOn) {
    // The test relies on the running version being below 9.0.
    engine::Prefs::SetString("REQUIRED_VERSION", "9.0");
    engine::Prefs::SetString("REQUIRED_VERSION_MANDATORY", "YES");
    engine::Prefs::SetString("MarketUrl", "store:refused");  // no browser from a test
    Boot();
    Wait(1.6f);
    MenuViewUpdate* update = Update();
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(update->mandatoryGO->activeSelf());
    EXPECT_FALSE(update->noMandatoryGO->activeSelf());
    // The mandatory panel is shown, but on the desktop it comes with a button to continue.
    EXPECT_TRUE(update->continueGO->activeSelf());
    EXPECT_NE(update->LblVersion->text().find("9.0"), std::string::npos);
    EXPECT_NE(update->LblVersion->text().find(Master::Version()), std::string::npos);
    update->Confirm();
    Frames(2);
    // Comparing pointers shows that it is the same page, still active and open, and not one opened
    // anew.
    EXPECT_EQ(Update(), update) << "the store page opens beside the game; the page stays";
    Click("BtnContinue");
    Frames(1);
    EXPECT_EQ(rt.scene().name(), kMenuSceneName);
}

TEST_F(BootTest, MandatoryUpdateOnAPhoneHasNoWayOn) {
    engine::DeviceFacts phone;
    phone.isMobile = true;
    engine::DeviceInfo::UseFake(phone);
    // The preferences are loaded again once the fake device is in place, and both steps come
    // before the boot that depends on them.
    Master::LoadPrefs();
    engine::Prefs::SetString("REQUIRED_VERSION", "9.0");
    engine::Prefs::SetString("REQUIRED_VERSION_MANDATORY", "YES");
    Boot();
    Wait(1.6f);
    MenuViewUpdate* update = Update();
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->continueGO->activeSelf());
    // Cancel is called directly because the page shows no button for going on; even so, it must
    // not lead to the menu.
    update->Cancel();
    Wait(0.5f);
    EXPECT_EQ(rt.scene().name(), kBootSceneName);
}

}  // namespace
