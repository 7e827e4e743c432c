// The application state: first-run store, language and cultures, version change, settings
// written at once, the paused event, the name rules, reset, start-up hooks and helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Culture.h"
#include "engine/DeviceInfo.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using engine::DeviceInfo;
using engine::PrefType;
using engine::Prefs;

namespace {

// Drives the static Master state through its public calls and checks the answers against what lies
// in the Prefs store. The store is in memory and the device facts are faked, so neither the
// machine's language nor settings saved elsewhere reach these tests. Fresh drops Master's state
// and swaps in an empty store, while Restart drops the state but keeps the store; that difference
// separates a first run from a later one. Master starts lazily, so a test that looks at start-up
// results in Prefs must first call EnsureStarted or a getter that starts it.
struct MasterTest : ::testing::Test {
    void SetUp() override { Fresh("English"); }
    void TearDown() override {
        // Some hooks capture locals of the test body by reference. They have to go before another
        // test starts Master, or start-up would call into a dead stack frame.
        Master::SetWorldInitHook({});
        Master::SetPlayBoxLoadHook({});
        Master::ResetForTests();
        DeviceInfo::UseMachine();
    }
    // A new run of the game on an empty store.
    void Fresh(const std::string& language) {
        // Nothing here starts Master again. The first use in the test body does, and by then both
        // the new store and the faked language are in place.
        Master::ResetForTests();
        Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceFacts facts;
        facts.systemLanguage = language;
        DeviceInfo::UseFake(facts);
    }
    // The same store, a new run of the game.
    void Restart() { Master::ResetForTests(); }
};

TEST_F(MasterTest, FirstRunWritesExactlyTheFirstRunKeys) {
    Master::EnsureStarted();
    EXPECT_EQ(Prefs::GetString("Language"), "english");
    EXPECT_EQ(Prefs::GetString("Version"), Master::Version());
    EXPECT_EQ(Prefs::GetString("Aircraft"), "HAR");
    EXPECT_EQ(Prefs::GetString("AudioRadioEnabled"), "1");
    EXPECT_EQ(Prefs::GetString("MusicEnabled"), "1");
    // The type is checked beside the value, so a change from Int to another type is caught even
    // when the number stays 2.
    EXPECT_EQ(Prefs::TypeOf("ControlMode"), PrefType::Int);
    EXPECT_EQ(Prefs::GetInt("ControlMode"), 2);
    EXPECT_EQ(Prefs::TypeOf("MusicVolume"), PrefType::Float);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.3f);
    const std::pair<const char*, float> weather[] = {
        {"weathertime", 0.5f}, {"weatherclouds", 0.4f}, {"weathertype", 0}, {"weatherwind", 0}};
    for (auto [key, value] : weather) {
        EXPECT_EQ(Prefs::TypeOf(key), PrefType::Float) << key;
        // The fallback of -1 keeps a missing key from passing as weathertype or weatherwind, whose
        // stored value is 0.
        EXPECT_FLOAT_EQ(Prefs::GetFloat(key, -1), value) << key;
    }
    for (const char* key : {"SoundOn", "CameraView", "Sensitivity", "PilotName", "Remote_Banner"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;

    EXPECT_EQ(Master::GameState(), eGameState::MENU);
    EXPECT_EQ(Master::Aircraft(), "HAR");
    EXPECT_EQ(Master::Scenario(), "TARANTO");
    EXPECT_EQ(Master::Username(), "pilot");
    EXPECT_EQ(Master::ControlMode(), 2);
    EXPECT_FLOAT_EQ(Master::Sensitivity(), 0.5f);
    EXPECT_TRUE(Master::SoundOn());
    EXPECT_TRUE(Master::MusicEnabled());
    EXPECT_TRUE(Master::AudioRadioEnabled());
    EXPECT_EQ(Master::WeatherEngine(), "settings");
    EXPECT_TRUE(Master::InputKeyboard());
    EXPECT_FALSE(Master::IsMobile());
}

// Portuguese stands for a known system language the game has no text for: it ends as "english"
// with en-US. The application culture follows the language chosen, while the system culture stays
// en-US in these rows, so Italian gives it-IT for one and en-US for the other.
TEST_F(MasterTest, LanguageAndCulturesFollowTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* language;
        const char* culture;
    };
    const Case cases[] = {
        {"English", "english", "en-US"}, {"Italian", "italian", "it-IT"}, {"French", "french", "fr-FR"},
        {"German", "german", "de-DE"},   {"Spanish", "spanish", "es-ES"}, {"Portuguese", "english", "en-US"},
        {"", "english", "en-US"},
    };
    for (const Case& c : cases) {
        // Start-up stores the chosen language, so each row needs an empty store of its own;
        // otherwise the Language key of the row before would still be there.
        Fresh(c.system);
        // The Master calls come before the Prefs and Localization checks because they bring about
        // the start-up that fills both.
        EXPECT_EQ(Master::CurrentLanguage(), c.language) << c.system;
        EXPECT_EQ(Master::AppCulture().name(), c.culture) << c.system;
        EXPECT_EQ(Master::SysCulture().name(), "en-US") << c.system;
        EXPECT_EQ(Prefs::GetString("Language"), c.language) << c.system;
        EXPECT_EQ(engine::Localization::Language(), c.language) << c.system;
    }
}

// Needs no fixture, since LanguageFromEnvironment takes the variable lookup as an argument. The
// rows pin which variable wins: LC_MESSAGES, LC_ALL and LANGUAGE each override LANG, and LANGUAGE
// may be a list, where "fr:en" gives French. A LANGUAGE with no known entry falls through to LANG,
// but an LC_ALL of C does not: it decides the result and hides the Italian LANG.
TEST(SystemLanguage, ComesFromTheLocaleEnvironment) {
    using Env = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        Env env;
        const char* language;
    };
    const Case cases[] = {
        {{{"LANG", "it_IT.UTF-8"}}, "Italian"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "German"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_ALL", "es_ES"}}, "Spanish"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "fr:en"}}, "French"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_ALL", "C"}}, ""},        // C means untranslated
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "xx"}}, "Portuguese"},  // LANGUAGE names nothing known
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Behaves like the C function of that name, returning null for a variable that is not set.
        // The string_view matters: comparing two char pointers with == would compare addresses,
        // not text.
        auto getenv = [&](const char* name) -> const char* {
            for (auto [k, v] : c.env)
                if (std::string_view(k) == name) return v;
            return nullptr;
        };
        EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(getenv), c.language) << c.language;
    }
    // The language part alone decides, so the Austrian region still gives German, and a hyphen is
    // accepted as well as the underscore used in the rows above.
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("de-AT"), "German");
    EXPECT_EQ(DeviceInfo::LanguageFromLocale("POSIX"), "");
}

// Goes through three runs on one store. The first writes the current Version, the second finds it
// unchanged, and the third finds "0.9" and takes the version-change path, which drops the banner,
// writes the new version and leaves the player's settings alone.
TEST_F(MasterTest, VersionChangeDeletesOnlyTheBanner) {
    Master::EnsureStarted();
    Prefs::SetString("Remote_Banner", "banner");
    Restart();
    Master::EnsureStarted();
    EXPECT_TRUE(Prefs::HasKey("Remote_Banner")) << "same version keeps the banner";

    // These writes go round Master, whose loaded state does not see them; the Restart below makes
    // them count. The text "0.9" has to differ from Master::Version(), or no version change would
    // take place.
    Prefs::SetString("Version", "0.9");
    Prefs::SetString("Aircraft", "F35");
    Prefs::SetFloat("weathertime", 0.9f);
    Prefs::SetInt("CameraView", 1);
    Restart();
    Master::EnsureStarted();
    EXPECT_FALSE(Prefs::HasKey("Remote_Banner"));
    EXPECT_EQ(Prefs::GetString("Version"), Master::Version());
    EXPECT_EQ(Prefs::GetString("Aircraft"), "F35");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("weathertime"), 0.9f);
    EXPECT_EQ(Master::Aircraft(), "F35");
    EXPECT_EQ(Master::CameraView(), 1);
}

// The keys are stored before the first getter because settings are loaded during start-up. The
// current Version is stored too, so that this run is not taken for a version change.
TEST_F(MasterTest, StoredSettingsAreReadBack) {
    Prefs::SetString("Version", Master::Version());
    Prefs::SetInt("SoundOn", 0);
    Prefs::SetString("MusicEnabled", "");
    Prefs::SetString("AudioRadioEnabled", "0");
    Prefs::SetString("PilotName", "Maverick");
    Prefs::SetString("Scenario", "CATANIA");
    Prefs::SetString("weatherengine", "real");
    // A NaN fails every ordered comparison, so a clamp made of two such tests would let it
    // through. It has to be recognised as not a number.
    Prefs::SetFloat("Sensitivity", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(Master::SoundOn());
    EXPECT_FALSE(Master::MusicEnabled());
    EXPECT_FALSE(Master::AudioRadioEnabled());
    EXPECT_EQ(Master::Username(), "Maverick");
    EXPECT_EQ(Master::Scenario(), "CATANIA");
    EXPECT_EQ(Master::WeatherEngine(), "real");
    EXPECT_FLOAT_EQ(Master::Sensitivity(), 0.5f) << "a damaged value falls back to the default";
}

// Reads Prefs straight after the setters, with no save call between. The types differ by key and
// are part of the stored format: SoundOn is an Int, MusicEnabled a String, Sensitivity a Float.
TEST_F(MasterTest, SettersWriteTheirKeysAtOnceWithTheirTypes) {
    Master::SetControlMode(0);
    Master::SetCameraView(2);
    Master::SetSensitivity(0.75f);
    Master::SetMusicVolume(0.6f);
    Master::SetSoundOn(false);
    Master::SetMusicEnabled(false);
    EXPECT_EQ(Prefs::TypeOf("ControlMode"), PrefType::Int);
    EXPECT_EQ(Prefs::GetInt("ControlMode", -1), 0);
    EXPECT_EQ(Prefs::GetInt("CameraView"), 2);
    EXPECT_EQ(Prefs::TypeOf("Sensitivity"), PrefType::Float);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sensitivity"), 0.75f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.6f);
    EXPECT_EQ(Prefs::TypeOf("SoundOn"), PrefType::Int);
    EXPECT_EQ(Prefs::GetInt("SoundOn", -1), 0);
    EXPECT_EQ(Prefs::TypeOf("MusicEnabled"), PrefType::String);
    // The fallback "x" would show up here if the key had not been written.
    EXPECT_EQ(Prefs::GetString("MusicEnabled", "x"), "");

    // The setter compares with the value held in memory, not with the store. Master still holds 2,
    // so setting 2 again is no change and the deleted key stays away.
    Prefs::DeleteKey("CameraView");
    Master::SetCameraView(2);
    EXPECT_FALSE(Prefs::HasKey("CameraView")) << "an unchanged value writes nothing";
}

// The flag starts as false, so the first call changes nothing. Of the next two calls only the
// first raises the event, and the return to false raises the second.
TEST_F(MasterTest, PausedRaisesOneEventPerChange) {
    int raised = 0;
    Master::PausedChanged().Subscribe([&] { ++raised; });
    Master::SetPaused(false);
    EXPECT_EQ(raised, 0);
    Master::SetPaused(true);
    Master::SetPaused(true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Master::Paused());
    Master::SetPaused(false);
    EXPECT_EQ(raised, 2);
}

TEST_F(MasterTest, UsernameRules) {
    Master::SetUsername("");
    // A first run leaves PilotName absent, but setting a name stores the result even when that is
    // the default "pilot".
    EXPECT_EQ(Prefs::GetString("PilotName"), "pilot");
    EXPECT_EQ(Master::Username(), "pilot");

    Master::SetUsername("Ace");
    EXPECT_EQ(Master::Username(), "Ace");
    EXPECT_EQ(Prefs::GetString("PilotName"), "Ace");
    // The word is refused wherever it stands in the name and in upper, lower or mixed case. A
    // refused name does not fall back to the default: both the current name and its key keep
    // "Ace".
    for (const char* refused : {"tamvex", "The TaMvEx pilot", "TAMVEX1"}) {
        Master::SetUsername(refused);
        EXPECT_EQ(Master::Username(), "Ace") << refused;
        EXPECT_EQ(Prefs::GetString("PilotName"), "Ace") << refused;
    }
    // Deleting the key behind Master's back shows whether the setter wrote: had it stored "Ace"
    // again, the key would be back.
    Prefs::DeleteKey("PilotName");
    Master::SetUsername("Ace");
    EXPECT_FALSE(Prefs::HasKey("PilotName")) << "the current name again writes nothing";
}

// The setters reach the audio source through the object's name, "MenuMusic"; the test passes them
// no reference. What the source plays at is the set volume while music is on and 0 while it is
// off.
TEST_F(MasterTest, MusicFollowsVolumeAndEnabledOnTheMenuMusicObject) {
    engine::Runtime rt;
    auto& music = rt.CreateObject("MenuMusic").AddComponent<engine::AudioSource>();
    Master::SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
    Master::SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(music.volume, 0);
    // Set while music is off, 0.5 is kept for later: switching music on again gives 0.5 and not
    // the earlier 0.8.
    Master::SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(music.volume, 0) << "music off stays silent whatever the volume";
    EXPECT_EQ(Prefs::GetString("MusicEnabled", "x"), "");
    Master::SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
}

// There are two ways to silence. SetSoundOn(false) stores the choice and mutes interface sounds as
// well. SetSoundOff mutes the listener for now but leaves the stored 1 and the interface volume of
// 1, so the next run reads sound as on.
TEST_F(MasterTest, SoundOnDrivesTheListenerAndSoundOffWritesNothing) {
    engine::Runtime rt;
    Master::SetSoundOn(false);
    EXPECT_FLOAT_EQ(rt.System<engine::AudioSystem>().volume, 0);
    EXPECT_FLOAT_EQ(Master::UiSoundVolume(), 0);
    Master::SetSoundOn(true);
    EXPECT_FLOAT_EQ(rt.System<engine::AudioSystem>().volume, 1);
    EXPECT_EQ(Prefs::GetInt("SoundOn"), 1);

    Master::SetSoundOff();
    EXPECT_FALSE(Master::SoundOn());
    EXPECT_FLOAT_EQ(rt.System<engine::AudioSystem>().volume, 0);
    EXPECT_FLOAT_EQ(Master::UiSoundVolume(), 1);
    EXPECT_EQ(Prefs::GetInt("SoundOn"), 1);
}

TEST_F(MasterTest, ResetPrefsErasesEverythingAndStartsAgain) {
    int playBoxLoads = 0, worldInits = 0;
    // Installed before the first Master call that starts the game, so the counts include that
    // start-up: one load of each kind, then one more play-item load from ResetPrefs.
    Master::SetPlayBoxLoadHook([&] { ++playBoxLoads; });
    Master::SetWorldInitHook([&] { ++worldInits; });
    Master::SetAircraft("F35");
    // Stored by hand so that the check after the reset starts from a known "F35", whatever
    // SetAircraft itself writes.
    Prefs::SetString("Aircraft", "F35");
    Prefs::SetFloat("score_Level01", 42);
    Prefs::SetString("Remote_Banner", "b");
    Master::SetUsername("Ace");
    auto oldHarrier = Master::SelectedAircraftItem();

    Master::ResetPrefs();
    EXPECT_EQ(playBoxLoads, 2);
    EXPECT_EQ(worldInits, 1) << "the world database is not initialised again";
    EXPECT_FALSE(Prefs::HasKey("score_Level01"));
    EXPECT_FALSE(Prefs::HasKey("Remote_Banner"));
    EXPECT_FALSE(Prefs::HasKey("PilotName"));
    EXPECT_EQ(Master::Aircraft(), "HAR");
    EXPECT_EQ(Prefs::GetString("Aircraft"), "HAR");
    EXPECT_EQ(Master::Username(), "pilot");
    EXPECT_EQ(Prefs::GetString("Version"), Master::Version());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("weatherclouds"), 0.4f);
    EXPECT_NE(Master::SelectedAircraftItem(), oldHarrier) << "the catalogue is built anew";
}

// Asking Started and installing hooks do not start Master, but a plain getter such as GameState
// does. The hooks call back into Master while it is still starting, and exactly two entries in the
// list show that those calls do not begin a second start-up.
TEST_F(MasterTest, StartsOnFirstUseAndCallsTheHooksInOrder) {
    std::vector<std::string> seen;
    Master::SetWorldInitHook([&] {
        // After the catalogues, before the settings are read.
        seen.push_back("world aircrafts=" + std::to_string(Master::Aircrafts().size()) + " user=" +
                       Master::Username());
    });
    Master::SetPlayBoxLoadHook([&] { seen.push_back("playbox user=" + Master::Username()); });
    EXPECT_FALSE(Master::Started());
    EXPECT_EQ(Master::GameState(), eGameState::MENU);
    EXPECT_TRUE(Master::Started());
    // The world hook sees 8 aircraft but no name yet, so the catalogues are built before the
    // settings are read. The play-item hook already sees "pilot" and may rely on loaded settings.
    EXPECT_EQ(seen, (std::vector<std::string>{"world aircrafts=8 user=", "playbox user=pilot"}));
}

// The time is rounded to hundredths before it is split into minutes and seconds. So 59.999 becomes
// 6000 hundredths and shows 01:00.00 rather than 00:60.00, while 59.994 rounds to 5999. Minutes do
// not roll over into hours: 3600 s is 60:00.00.
TEST_F(MasterTest, FormatTime) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},           {-3, ""},           {75.5f, "01:15.50"}, {59.999f, "01:00.00"},
        {59.994f, "00:59.99"}, {0.004f, "00:00.00"}, {3600, "60:00.00"},
        {std::numeric_limits<float>::quiet_NaN(), ""}, {std::numeric_limits<float>::infinity(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Master::FormatTime(c.seconds), c.text) << c.seconds;

    // The culture is chosen at start-up, so the decimal comma needs a new run in Italian.
    Fresh("Italian");
    EXPECT_EQ(Master::FormatTime(75.5f), "01:15,50");
}

// FindGO tests the starting object itself and goes down through inactive branches, which is why
// Deep is found below Hidden. FindInChildrens stops after one level: it finds the inactive Hidden
// but not Grand.
TEST_F(MasterTest, FindGOSearchesTheWholeHierarchyFindInChildrensOnlyChildren) {
    engine::Runtime rt;
    auto& root = rt.CreateObject("Root");
    auto& child = root.CreateChild("Child");
    auto& grand = child.CreateChild("Grand");
    auto& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& deep = hidden.CreateChild("Deep");

    EXPECT_EQ(Master::FindGO(root, "Root"), &root);
    EXPECT_EQ(Master::FindGO(root, "Grand"), &grand);
    EXPECT_EQ(Master::FindGO(root, "Deep"), &deep);
    EXPECT_EQ(Master::FindGO(root, "None"), nullptr);
    EXPECT_EQ(Master::FindGO(root.transform(), "Grand"), &grand.transform());
    EXPECT_EQ(Master::FindInChildrens(root.transform(), "Child"), &child.transform());
    EXPECT_EQ(Master::FindInChildrens(root.transform(), "Hidden"), &hidden.transform());
    EXPECT_EQ(Master::FindInChildrens(root.transform(), "Grand"), nullptr);
}

// The first argument picks the form: 5 puts aircraft and scenario before the level, 0 only the
// scenario, and 2 leaves the level bare. Each prefix is the first three characters, so AB212 gives
// AB2 and LASPEZIA gives LAS.
TEST_F(MasterTest, AnalyticsMissionID) {
    Master::SetAircraft("AB212");
    Master::SetScenario("LASPEZIA");
    EXPECT_EQ(Master::AnalyticsMissionID(5, "Landing01"), "AB2_LAS_Landing01");
    EXPECT_EQ(Master::AnalyticsMissionID(0, "Mission03"), "LAS_Mission03");
    EXPECT_EQ(Master::AnalyticsMissionID(2, "Free"), "Free");
    Master::SetAircraft("X");
    Master::SetScenario("");
    EXPECT_EQ(Master::AnalyticsMissionID(5, "L"), "X__L") << "short names are taken whole";
}

// Without arguments the kind and the level come from the selected play item. The aircraft comes
// from Master, as nothing in the item built here mentions F35.
TEST_F(MasterTest, AnalyticsMissionIDOfTheSelectedItem) {
    // Has to come first, while no play item is selected; the loop below selects one.
    EXPECT_EQ(Master::AnalyticsMissionID(), "") << "nothing selected";
    Master::SetAircraft("F35");
    Master::SetScenario("CATANIA");
    auto item = [](PlayBoxType kind, const char* level) {
        return std::make_shared<PlayBox>("ID", "CATANIA", "", "", "sceneCAT", "LICC", 0, 1, level, "", "", kind,
                                         PlayBoxWeather{}, ChallengerType::Score, 0, 0, 0, "");
    };
    const std::pair<PlayBoxType, const char*> cases[] = {
        {PlayBoxType::FlightSimulator, "F35_CAT_fsrefuel"},
        {PlayBoxType::Mission, "CAT_fsrefuel"},
        {PlayBoxType::Competition, "fsrefuel"},
    };
    for (auto [kind, expected] : cases) {
        Master::SetSelectedPlayBox(item(kind, "fsrefuel"));
        EXPECT_EQ(Master::AnalyticsMissionID(), expected) << static_cast<int>(kind);
    }
}

}  // namespace
