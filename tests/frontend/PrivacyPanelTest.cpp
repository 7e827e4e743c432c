// The privacy scene: straight on to the next scene when the terms need no consent, the panel
// in the player's language when they do, acceptance that holds (also for an empty version),
// and the privacy link through the one opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/LinkOpener.h"
#include "frontend/PrivacyPanelScript.h"

using namespace engine;

namespace {

// Registers the privacy scene and an empty scene to follow it, and records links instead of
// opening them. Preferences belong to the fixture and not to the runtime, so an acceptance
// survives a second Start.
class PrivacyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        // The builder runs when the scene is loaded, so preferences a test writes before Start are
        // already there for the panel.
        Scenes::Register("privacy-test", [](Scene& s) { PrivacyPanelScript::BuildScene(s, "after-privacy"); });
        Scenes::Register("after-privacy", [](Scene&) {});
        // argv[1] is the link handed to the launcher. Returning true reports a successful start
        // although no program runs.
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture, so it is removed before the fixture goes.
        LinkOpener::SetLauncher(nullptr);
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // A start of the privacy scene; the panel, or null once the next scene has loaded.
    PrivacyPanelScript* Start() {
        // Assigning from make_unique alone would build the new runtime while the old one still
        // exists.
        rt.reset();  // runtimes nest: the old one goes first
        rt = std::make_unique<Runtime>();
        rt->LoadSceneImmediate("privacy-test");
        // A few frames let the panel start and, when there is nothing to ask, let the change of
        // scene take effect.
        rt->Frames(3, 0.02f);
        if (rt->scene().name() != "privacy-test") return nullptr;
        return rt->FindObjectOfType<PrivacyPanelScript>(true);
    }
    std::unique_ptr<Runtime> rt;
    std::vector<std::string> opened;
};

TEST_F(PrivacyPanelTest, WhenToAsk) {
    struct Case {
        const char* show;
        const char* remote;    // null: missing
        const char* accepted;  // null: never accepted
        bool asks;
    };
    // Only the exact word "YES" asks. After that the accepted version must equal the remote one,
    // with a missing remote version read as empty: an accepted "" then matches, while a missing
    // acceptance still asks.
    const Case cases[] = {
        {nullptr, "1", nullptr, false}, {"NO", "1", nullptr, false}, {"yes", "1", nullptr, false},
        {"YES", "1", nullptr, true},    {"YES", "4", "3", true},     {"YES", "4", "4", false},
        {"YES", nullptr, nullptr, true}, {"YES", nullptr, "", false},  // an empty version, once accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.show ? c.show : "-") + " " + (c.remote ? c.remote : "-") + " " +
                     (c.accepted ? c.accepted : "-"));
        // Clears the case before, so that null really means a missing key.
        Prefs::DeleteAll();
        if (c.show) Prefs::SetString("PRIVACY_SHOW", c.show);
        if (c.remote) Prefs::SetString("PRIVACY_REMOTE_VER", c.remote);
        if (c.accepted) Prefs::SetString(PrivacyPanelScript::kAcceptedKey, c.accepted);
        EXPECT_EQ(PrivacyPanelScript::ConsentNeeded(), c.asks);
    }
}

TEST_F(PrivacyPanelTest, NothingToAskGoesStraightOn) {
    EXPECT_EQ(Start(), nullptr);
    EXPECT_EQ(rt->scene().name(), "after-privacy");
}

TEST_F(PrivacyPanelTest, ThePanelShowsTheConfiguredTermsAndAcceptanceHolds) {
    Prefs::SetString("PRIVACY_SHOW", "YES");
    // The title is set for English and the text for Italian only. The panel runs in English, so it
    // takes the title from the settings and falls back to its own text.
    Prefs::SetString("PRIVACY_TITLE_EN", "Terms");
    Prefs::SetString("PRIVACY_TEXT_IT", "Testo");
    PrivacyPanelScript* panel = Start();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sceneObject().activeInHierarchy());
    EXPECT_EQ(panel->titleText->text(), "Terms");
    EXPECT_FALSE(panel->messageText->text().empty()) << "the game's own text where the file has none";
    // With no link configured the default one opens. The second click finds "../x", which is
    // refused without falling back to the default, so a single link is recorded.
    panel->GoToPrivacyLink();
    Prefs::SetString("PRIVACY_LINK", "../x");
    panel->GoToPrivacyLink();
    EXPECT_EQ(opened, std::vector<std::string>{PrivacyPanelScript::kDefaultLink}) << "only https links open";
    // Accepting leads on to the next scene, so panel must not be used after this.
    panel->AcceptPrivacyConditions();
    rt->Frames(2, 0.02f);
    EXPECT_EQ(rt->scene().name(), "after-privacy");
    // The fallback "missing" tells a stored empty version from no stored version at all.
    EXPECT_EQ(Prefs::GetString(PrivacyPanelScript::kAcceptedKey, "missing"), "");
    EXPECT_EQ(Start(), nullptr) << "accepted once, even with no version";
}

TEST(PrivacyLanguage, CodesOfTheLanguages) {
    EXPECT_EQ(PrivacyPanelScript::LanguageCode("english"), "EN");
    // Upper and lower case make no difference.
    EXPECT_EQ(PrivacyPanelScript::LanguageCode("Italian"), "IT");
    EXPECT_EQ(PrivacyPanelScript::LanguageCode("korean"), "KR");
    // An unknown language falls back to English.
    EXPECT_EQ(PrivacyPanelScript::LanguageCode("klingon"), "EN");
}

}  // namespace
