// The settings page: what leaving it with Home stores and a new run shows, the landing
// statistics, the quality slider and its late re-initialisation, the panels and their fade,
// the slide to reset, and the links through the one opener.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"
#include "frontend/MenuViewHome.h"
#include "frontend/MenuViewSettings.h"

using namespace engine;

namespace {

// Plays complete runs of the menu on a store file in a temporary folder. Stop followed by Start
// acts as quitting and launching again: what was in memory is dropped, and only what reached the
// file comes back.
class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string that ends
        // with them.
        std::string pattern = (std::filesystem::temp_directory_path() / "ondavar-settings-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        previousRoot = Resources::Root();
        Resources::SetRoot(ONDAVAR_DATA_DIR);  // the page sprites
        // Records the second argument, which is the address, instead of starting a program, and
        // reports success. The tests can then compare what would have been opened.
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
        // Comes last, because building the menu needs the resource root and the launcher in place.
        Start();
    }
    void TearDown() override {
        // The run has to end first: it closes the store file, which lies in the folder deleted
        // below.
        Stop();
        LinkOpener::SetLauncher(nullptr);
        Prefs::Use(nullptr);
        std::filesystem::remove_all(dir);
        Resources::SetRoot(previousRoot);
    }
    // A run of the game on the store file, up to its menu's start page.
    void Start() {
        // The store comes first, since Master and QualitySet take their values from it. Each Start
        // within a test opens the same file again.
        Prefs::Use(PreferencesStore::OpenFile(dir + "/prefs.sqlite"));
        Master::ResetForTests();
        // Has to be set before EnsureStarted, so that the start-up finds it.
        Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
        Master::EnsureStarted();
        QualitySet::Init();
        rt = std::make_unique<Runtime>();
        MenuPages::Build(rt->CreateObject("UI"));
        // 40 frames at 1/60 s are about 0.67 s, which brings the menu to its start page. The tests
        // use the same count to let a page change finish.
        Frames(40);
    }
    void Stop() {
        // The runtime goes before the state its components use: Master and the PlayBoxes are
        // cleared only after the pages are gone.
        rt.reset();
        Master::SetPlayBoxLoadHook(nullptr);
        Master::ResetForTests();
        PlayBox::PlayBoxes.clear();
        Prefs::Use(PreferencesStore::OpenInMemory());  // lets go of the file
    }
    void Frames(int n) { rt->Frames(n, 1 / 60.0f); }
    // Goes to the page without a fade, so it is active when the call returns and no frames are
    // needed in between.
    MenuViewSettings& Open() {
        MenuMaster::instance->LoadViewImmediate("Home/Settings");
        auto* page = dynamic_cast<MenuViewSettings*>(MenuMaster::instance->ActiveMenuView.get());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The name of the page's own object, so "Settings" and not the path "Home/Settings". It is
    // empty while no page is active.
    std::string ActivePage() {
        MenuView* v = MenuMaster::instance->ActiveMenuView.get();
        return v ? v->sceneObject().name() : "";
    }

    std::string dir, previousRoot;
    std::unique_ptr<Runtime> rt;
    std::vector<std::string> opened;
};

// The controls only hold their values until Home is pressed. The second half restarts the game to
// show that the values come from the file and not from memory.
TEST_F(SettingsPageTest, ChangedValuesGoThroughHomeAndANewRunShowsThem) {
    MenuViewSettings& page = Open();
    EXPECT_FLOAT_EQ(page.SldMaster->value(), 1);
    page.SldMaster->SetValue(0);
    page.SldRadio->SetValue(0);
    page.SldMusic->SetValue(0);
    page.SldMusicVolume->SetValue(0.8f);
    page.SldSensitivity->SetValue(0.2f);
    page.InpPilot->SetValue("Marlin");
    EXPECT_TRUE(Master::SoundOn()) << "nothing is stored before Home";
    page.Home();
    Frames(40);
    EXPECT_EQ(ActivePage(), "Home");
    EXPECT_FALSE(Master::SoundOn());
    EXPECT_FALSE(Master::AudioRadioEnabled());
    EXPECT_EQ(Prefs::GetString("AudioRadioEnabled"), "0");
    EXPECT_EQ(Master::Username(), "Marlin");

    Stop();
    Start();
    MenuViewSettings& again = Open();
    EXPECT_FLOAT_EQ(again.SldMaster->value(), 0);
    EXPECT_FLOAT_EQ(again.SldRadio->value(), 0);
    EXPECT_FLOAT_EQ(again.SldMusic->value(), 0);
    // The fractions have been through the store, so they are compared with a small tolerance. The
    // switches are whole numbers and match directly.
    EXPECT_NEAR(again.SldMusicVolume->value(), 0.8f, 1e-5f);
    EXPECT_NEAR(again.SldSensitivity->value(), 0.2f, 1e-5f);
    EXPECT_EQ(again.InpPilot->value(), "Marlin");
}

// Loading another page directly bypasses Home(), the step that stores the controls. The quality is
// the exception, as its slider writes the preference whenever it moves.
TEST_F(SettingsPageTest, LeavingAnotherWayDropsTheChangesButKeepsTheQuality) {
    MenuViewSettings& page = Open();
    page.SldMaster->SetValue(0);
    page.SldQuality->SetValue(1);
    MenuMaster::instance->LoadViewImmediate("Home");
    EXPECT_TRUE(Master::SoundOn());
    EXPECT_EQ(Prefs::GetString("DetailLevel"), "Details Full");
}

// The text has eight lines: the share of good landings in percent, their number, the remaining
// landings, the four wires and the airbase landings. Good ones are the airbase landings plus those
// on a wire.
TEST_F(SettingsPageTest, StatisticsLines) {
    struct Case {
        int total, airbase, w1, w2, w3, w4;
        const char* culture;
        const char* text;
    };
    // In the last case 1500 + 100 + 1 = 1601 landings are good, 2000 - 1601 = 399 are not, and
    // 1601 / 2000 gives 80.05. The culture changes the grouping of the counts, as in 1.601, but
    // the percentage keeps its point. With no landings the share is 0 and nothing is divided by
    // zero.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, "en-US", "0\n0\n0\n0\n0\n0\n0\n0"},
        {3, 1, 0, 1, 0, 0, "en-US", "66.67\n2\n1\n0\n1\n0\n0\n1"},
        {2000, 1500, 100, 0, 0, 1, "it-IT", "80.05\n1.601\n399\n100\n0\n0\n1\n1.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs::SetInt("StatTotalLandings", c.total);
        Prefs::SetInt("StatLandingsAirbase", c.airbase);
        const int wires[] = {c.w1, c.w2, c.w3, c.w4};
        for (int i = 0; i < 4; ++i) Prefs::SetInt("StatLandingsWire" + std::to_string(i + 1), wires[i]);
        EXPECT_EQ(MenuViewSettings::StatisticsText(Culture::Get(c.culture)), c.text);
    }
    Open();
    // The page must show the same text, built from the counts of the last case in the culture of
    // the app.
    EXPECT_EQ(Open().LabelResult->text(), MenuViewSettings::StatisticsText(Master::AppCulture()));
}

TEST_F(SettingsPageTest, QualitySliderStoresAtOnceAndHomeAppliesIt) {
    // The three positions lie at 0, 0.5 and 1. Values halfway between go to the even position:
    // 0.25 doubled is 0.5 and becomes 0, while 0.75 doubled is 1.5 and becomes 2.
    for (auto [value, position] : {std::pair{0.25f, 0}, {0.75f, 2}, {0.5f, 1}, {0.0f, 0}, {1.0f, 2}})
        EXPECT_EQ(MenuViewSettings::QualityPosition(value), position) << value;
    Prefs::SetString("DetailLevel", "Details Low");
    // The level is taken from the preference by Init, so changing the string alone would leave the
    // old level in force.
    QualitySet::Init();
    ASSERT_EQ(QualitySet::GlobalLevel(), 1);
    MenuViewSettings& page = Open();
    EXPECT_FLOAT_EQ(page.SldQuality->value(), 0);
    page.SldQuality->SetValue(1);
    EXPECT_EQ(Prefs::GetString("DetailLevel"), "Details Full");
    EXPECT_EQ(page.LblQuality->text(), "Details Full");
    EXPECT_EQ(QualitySet::GlobalLevel(), 1) << "the tier changes when the page is left";
    page.Home();
    EXPECT_EQ(QualitySet::GlobalLevel(), 3);
}

// A panel change is not immediate: the old panel stays active until the middle of the fade. The
// page can be opened in two ways, and they differ in the panel they start with.
TEST_F(SettingsPageTest, PanelsFadeAndTheLastOneIsRemembered) {
    MenuViewSettings& page = Open();
    ASSERT_EQ(page.Panels.size(), 5u);
    EXPECT_EQ(page.ActivePanel->name(), "Profile");
    page.Audio();
    EXPECT_EQ(page.ActivePanel->name(), "Profile") << "until the middle of the fade";
    // Half a second, long enough to pass the middle of the fade.
    Frames(30);
    EXPECT_EQ(page.ActivePanel->name(), "Audio");
    EXPECT_EQ(Prefs::GetString("LastSettings"), "Audio");
    // Counts the active panels, so one left on behind the new one would be noticed.
    int shown = 0;
    for (const auto& p : page.Panels) shown += p->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Open().ActivePanel->name(), "Audio") << "reopened on the panel shown last";
    MenuMaster::instance->LoadViewImmediate("Home");
    // Uses Home's own button method, since loading the page directly, as Open does, would bring
    // back the last panel. The page reference from the start is used again below, so the test
    // relies on the menu keeping its pages between visits.
    dynamic_cast<MenuViewHome*>(MenuMaster::instance->ActiveMenuView.get())->Settings();
    Frames(40);
    ASSERT_EQ(ActivePage(), "Settings");
    EXPECT_EQ(page.ActivePanel->name(), "Profile") << "from Home it opens on the first panel";
}

// The slider guards the reset page: 0.99 must not be enough, even after the time a page change
// would take.
TEST_F(SettingsPageTest, OnlyTheFullSlideOpensTheResetPage) {
    MenuViewSettings& page = Open();
    page.SldReset->SetValue(0.99f);
    Frames(40);
    EXPECT_EQ(ActivePage(), "Settings");
    page.SldReset->SetValue(1);
    Frames(40);
    EXPECT_EQ(ActivePage(), "Reset");
}

// Four calls give three openings. Without a stored link the default is used, a stored https link
// replaces it, and the file link opens nothing at all, not even the default.
TEST_F(SettingsPageTest, LinksGoThroughTheOpener) {
    MenuViewSettings& page = Open();
    page.Privacy();
    Prefs::SetString("PRIVACY_LINK", "https://example.org/terms");
    page.Privacy();
    Prefs::SetString("PRIVACY_LINK", "file:///etc/passwd");
    page.Privacy();
    page.Web();
    EXPECT_EQ(opened, (std::vector<std::string>{MenuViewSettings::kDefaultPrivacyLink, "https://example.org/terms",
                                                MenuViewSettings::kWebLink.address}));
}

}  // namespace
