// Graphics tiers over device cases, tablet and resolution rules, the tier-driven components,
// build codes and version numbers, the safe area and the random music.
#include <gtest/gtest.h>

#include "core/DynamicBuildCode.h"
#include "core/DynamicBuildCodeWgtLabel.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "core/Master.h"
#include "core/RandomMusic.h"
#include "core/SafeAreaConf.h"
#include "core/quality/QualitySet.h"
#include "core/quality/QualitySetDestroy.h"
#include "core/quality/QualitySetInstantiate.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

using engine::DeviceFacts;
using engine::DeviceInfo;
using engine::Prefs;

namespace {

// Runs each test against a fake device, preferences held in memory and freshly reset statics, so
// neither the host machine nor an earlier test decides a tier. Tests that loop over cases call
// SetUp again to start each case as a new run.
struct QualityTest : ::testing::Test {
    void SetUp() override {
        Master::ResetForTests();
        QualitySet::ResetForTests();
        Prefs::Use(engine::PreferencesStore::OpenInMemory());
        // A device with default facts hides the real machine until a test installs its own, so a
        // test's Device call has to come after SetUp.
        Device({});
        // Screen size and quality level are engine globals that QualitySet::Init writes. They are
        // kept here for TearDown to put back.
        screen = {engine::Screen::width, engine::Screen::height};
        level = engine::QualitySettings::level;
    }
    void TearDown() override {
        engine::Screen::width = screen.first;
        engine::Screen::height = screen.second;
        engine::QualitySettings::level = level;
        Master::ResetForTests();
        QualitySet::ResetForTests();
        DeviceInfo::UseMachine();
        engine::Resources::ClearMemory();
        DynamicBuildCode::ResetForTests();
    }
    static void Device(DeviceFacts f) { DeviceInfo::UseFake(std::move(f)); }
    // The safe area equals the whole screen, which means no notch. A dpi of 0 stands for a density
    // the device does not report, and the tablet rule then falls back to pixels.
    static DeviceFacts Phone(std::string model, int cores, int w = 1280, int h = 720, float dpi = 0) {
        DeviceFacts f;
        f.model = std::move(model);
        f.processorCount = cores;
        f.screenWidth = w;
        f.screenHeight = h;
        f.safeWidth = static_cast<float>(w);
        f.safeHeight = static_cast<float>(h);
        f.dpi = dpi;
        f.isMobile = true;
        return f;
    }
    std::pair<int, int> screen;
    int level = 0;
};

TEST_F(QualityTest, FirstRunTierFromTheDevice) {
    struct Case {
        const char* model;
        int cores;
        bool shadows;
        const char* stored;
        int tier;
    };
    // Without a list match the processor count decides: one core gives Low, two give Medium, five
    // or eight give Full. Missing shadow support does not lower the tier, as the second Pixel row
    // shows.
    const Case cases[] = {
        {"Amazon KFTT", 4, true, "Details Low", 1},    // a list match beats the processor rule
        {"kfsowi", 1, true, "Details Full", 3},        // model names compare in upper case
        {"Pixel 8", 8, true, "Details Full", 3},       {"Pixel 8", 8, false, "Details Full", 3},
        {"Moto", 5, true, "Details Full", 3},          {"Moto", 2, true, "Details Medium", 2},
        {"Moto", 1, true, "Details Low", 1},
    };
    for (const Case& c : cases) {
        // Empties the preferences as well. The text stored by the previous case would otherwise be
        // read back and the device never asked.
        SetUp();
        DeviceFacts f = Phone(c.model, c.cores);
        f.supportsShadows = c.shadows;
        Device(f);
        QualitySet::Init();
        EXPECT_EQ(Prefs::GetString("DetailLevel"), c.stored) << c.model << " " << c.cores;
        EXPECT_EQ(QualitySet::GlobalLevel(), c.tier) << c.model << " " << c.cores;
        EXPECT_EQ(engine::QualitySettings::level, c.tier) << c.model;
        // Realtime shadows need both a tier above 1 and support by the device. The KFTT row fails
        // the first condition, the second Pixel row the other.
        EXPECT_EQ(QualitySet::RealtimeShadows(), c.tier > 1 && c.shadows) << c.model << " " << c.cores;
    }
}

// Here the tier comes from the stored text, not from the device.
TEST_F(QualityTest, TierValues) {
    using QL = QualitySet::QualityLevel;
    struct Row {
        const char* stored;
        int global, blob;
        QL ocean;
        int materials, trees, lights;
        bool release;
        int timeMultiply;
    };
    const Row rows[] = {
        {"Details Low", 1, 0, QL::LOW, 0, 0, 1, true, 3},
        {"Details Medium", 2, 1, QL::LOW, 1, 0, 2, false, 4},
        {"Details Full", 3, 1, QL::MEDIUM, 1, 7500, 2, false, 5},
    };
    // There is no reset between the rows, so every Init has to overwrite the values the previous
    // tier left behind.
    for (const Row& r : rows) {
        Prefs::SetString("DetailLevel", r.stored);
        QualitySet::Init();
        EXPECT_EQ(QualitySet::GlobalLevel(), r.global) << r.stored;
        EXPECT_EQ(QualitySet::BlobShadowLevel(), r.blob) << r.stored;
        EXPECT_EQ(QualitySet::OceanLevelHD(), r.ocean) << r.stored;
        EXPECT_EQ(QualitySet::OceanLevelSD(), r.ocean) << r.stored;
        EXPECT_EQ(QualitySet::MaterialsLevel(), r.materials) << r.stored;
        EXPECT_EQ(QualitySet::TreeDistance(), r.trees) << r.stored;
        EXPECT_EQ(QualitySet::Lights(), r.lights) << r.stored;
        EXPECT_EQ(QualitySet::forceMemoryRelease(), r.release) << r.stored;
        EXPECT_EQ(QualitySet::TimeMultiply(), r.timeMultiply) << r.stored;
        EXPECT_TRUE(QualitySet::CockpitRain());
    }
    EXPECT_EQ(engine::QualitySettings::targetFrameRate, 30);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);

    // An unknown text selects tier 0. Tree distance drops from 7500 to 0 and the time multiplier
    // from 5 back to 3, but the light count stays at the 2 set by Details Full.
    Prefs::SetString("DetailLevel", "Details Ultra");
    QualitySet::Init();
    EXPECT_EQ(QualitySet::GlobalLevel(), 0);
    EXPECT_EQ(QualitySet::BlobShadowLevel(), 0);
    EXPECT_EQ(QualitySet::TreeDistance(), 0);
    EXPECT_EQ(QualitySet::TimeMultiply(), 3);
    EXPECT_EQ(QualitySet::Lights(), 2) << "lights keep the last tier's value";
    EXPECT_EQ(Prefs::GetString("DetailLevel"), "Details Ultra") << "the stored text is left alone";
}

// The same eight-core Pixel gets Details Full in the first-run test. With this market no tier is
// chosen and nothing is written to the preferences.
TEST_F(QualityTest, OtherFlavoursKeepTheResetValues) {
    Master::SetMarket(eMarket::APPLE);
    Device(Phone("Pixel", 8));
    EXPECT_EQ(QualitySet::GlobalLevel(), 0);
    EXPECT_FALSE(Prefs::HasKey("DetailLevel"));
}

TEST_F(QualityTest, TabletIsDecidedAfterTheFirstTierChoice) {
    Device(Phone("Tab", 1, 2000, 1200, 320));  // 6.25 in wide
    // With one core the first choice is Low, because the tier is picked before the tablet flag is
    // set.
    QualitySet::Init();
    EXPECT_TRUE(Master::IsTablet());
    EXPECT_EQ(QualitySet::GlobalLevel(), 1) << "the first Init of a run does not know the tablet yet";
    // Without this the stored "Details Low" would win again. Once it is gone, the second Init
    // chooses anew, now knows it is a tablet and moves the same one-core device up to tier 2.
    Prefs::DeleteKey("DetailLevel");
    QualitySet::Init();
    EXPECT_EQ(QualitySet::GlobalLevel(), 2);
}

TEST_F(QualityTest, TabletRule) {
    struct Case {
        int width;
        float dpi;
        bool tablet;
    };
    // With a known dpi the width in inches counts: 2000 / 320 is 6.25 and makes a tablet, 1500 /
    // 320 is about 4.7 and does not. With dpi 0 the width in pixels counts, and 1024 is the first
    // value that passes.
    const Case cases[] = {{2000, 320, true}, {1500, 320, false}, {1024, 0, true}, {1023, 0, false}};
    for (const Case& c : cases) {
        SetUp();
        Device(Phone("X", 4, c.width, 600, c.dpi));
        QualitySet::Init();
        EXPECT_EQ(Master::IsTablet(), c.tablet) << c.width << " " << c.dpi;
    }
}

TEST_F(QualityTest, LargeScreensAreCapped) {
    struct Case {
        int w, h, toW, toH;
        bool switched;
    };
    // 2560x1440 is reduced to three quarters and 2048x1536 to half, each keeping its proportions.
    // Width alone does not decide, since 2400x1080 is wider than 2048 and stays. Portrait
    // 1440x2560 stays too.
    const Case cases[] = {
        {2560, 1440, 1920, 1080, true}, {2048, 1536, 1024, 768, true}, {2400, 1080, 0, 0, false}, {1440, 2560, 0, 0, false}};
    for (const Case& c : cases) {
        SetUp();
        // A known starting size, different from every target, lets an untouched screen be told
        // from a capped one.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        Device(Phone("X", 4, c.w, c.h));
        QualitySet::Init();
        EXPECT_EQ(QualitySet::FullScreenRequested(), c.switched) << c.w << "x" << c.h;
        if (c.switched) {
            EXPECT_EQ(engine::Screen::width, c.toW);
            EXPECT_EQ(engine::Screen::height, c.toH);
        } else {
            EXPECT_EQ(engine::Screen::width, 1280) << c.w << "x" << c.h;
        }
    }
}

TEST_F(QualityTest, DestroyComponentActsBelowOrAboveItsThreshold) {
    struct Case {
        int threshold, tier;
        bool acts;
    };
    // A positive threshold acts on tiers below it, a negative one on tiers above its absolute
    // value: 2 acts on tier 1, -2 acts on tier 3, and neither acts on tier 2 itself. Zero behaves
    // like the negative kind, acting on tier 1 but not on 0.
    const Case cases[] = {{2, 1, true}, {2, 2, false}, {2, 3, false}, {-2, 3, true}, {-2, 2, false}, {0, 1, true}, {0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(QualitySetDestroy::Acts(c.tier, c.threshold), c.acts) << c.threshold << " " << c.tier;

    // Low is tier 1, which is low enough for the components' default threshold to act.
    Prefs::SetString("DetailLevel", "Details Low");
    engine::Runtime rt;
    auto& hidden = rt.CreateObject("Hidden");
    // With the default mode the object is switched off but continues to exist.
    hidden.AddComponent<QualitySetDestroy>();
    auto& drawn = rt.CreateObject("Drawn");
    auto& renderer = drawn.AddComponent<engine::MeshRenderer>();
    // The mode and material are set after the component is added, so the component must not act
    // before the first frame runs.
    auto& simpler = drawn.AddComponent<QualitySetDestroy>();
    simpler.disableMode = QualitySetDestroy::QualitySetDisableMode::Material;
    simpler.lowerMaterial = std::make_shared<engine::Material>();
    auto& gone = rt.CreateObject("Gone");
    gone.AddComponent<QualitySetDestroy>().disableMode = QualitySetDestroy::QualitySetDisableMode::Destroy;
    // The Ref turns false once the object is destroyed. The plain reference above must not be used
    // after the frames have run.
    engine::Ref<engine::SceneObject> goneRef(&gone);
    rt.Frames(2, 0.02f);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(renderer.sharedMaterial(), simpler.lowerMaterial);
    EXPECT_FALSE(goneRef);
}

TEST_F(QualityTest, InstantiateComponentAddsItsResourceAboveItsThreshold) {
    Prefs::SetString("DetailLevel", "Details Full");
    // The template's builder adds nothing, since only the created child matters. The child is
    // named after the last part of the path, "Extra".
    engine::Templates::Register("Test/Extra", [](engine::SceneObject&) {});
    engine::Runtime rt;
    auto& host = rt.CreateObject("Host");
    // A position away from the origin shows that the new child is placed at its host.
    host.transform().SetPosition({5, 0, 0});
    host.AddComponent<QualitySetInstantiate>().ResourceName = "Test/Extra";
    auto& broken = rt.CreateObject("Broken");
    // A resource that cannot be found is logged as an error, and the other objects still get
    // theirs.
    broken.AddComponent<QualitySetInstantiate>().ResourceName = "Test/Missing";
    auto& low = rt.CreateObject("Low");
    auto& lowOnly = low.AddComponent<QualitySetInstantiate>();
    lowOnly.ResourceName = "Test/Extra";
    // "Above" is strict: at Details Full the tier is 3, so a limit of 3 adds nothing.
    lowOnly.InstantiateIfQualityGlobalLevelAbove = 3;
    engine::Log::StartCapture();
    rt.Frame(0.02f);
    EXPECT_TRUE(engine::Log::CapturedContains("Error on QualitySetInstantiate: ResourceName=Test/Missing Error= ",
                                              engine::LogLevel::Error));
    engine::Log::StopCapture();
    ASSERT_NE(host.FindChild("Extra"), nullptr);
    EXPECT_EQ(host.FindChild("Extra")->transform().position(), engine::Vec3(5, 0, 0));
    EXPECT_EQ(low.FindChild("Extra"), nullptr);
    // The template registry outlives this test's runtime, so the entry has to be removed by hand.
    engine::Templates::Unregister("Test/Extra");
}

TEST_F(QualityTest, BuildCodesFromTheResource) {
    // The fields are build code, version and native code, separated by semicolons. The line break
    // at the end must not become part of "77".
    engine::Resources::AddMemoryText("buildcode", "412;2.1.0;77\n");
    EXPECT_EQ(DynamicBuildCode::BuildCode(), "412");
    EXPECT_EQ(DynamicBuildCode::VersionCode(), "2.1.0");
    EXPECT_EQ(DynamicBuildCode::NativeBuildCode(), "77");

    // Drops the codes already read, so that the next text is parsed.
    DynamicBuildCode::ResetForTests();
    engine::Resources::AddMemoryText("buildcode", "412;2.1.0");
    engine::Log::StartCapture();
    // Two fields are not enough, and even the build code that is present is not taken over.
    EXPECT_EQ(DynamicBuildCode::BuildCode(), std::nullopt) << "a short file sets nothing";
    EXPECT_EQ(DynamicBuildCode::NativeBuildCode(), std::nullopt);
    EXPECT_TRUE(engine::Log::CapturedContains("buildcode", engine::LogLevel::Warning));
    engine::Log::StopCapture();
}

TEST_F(QualityTest, MissingBuildCodeIsLookedForAgainOnTheNextRead) {
    // TearDown clears the texts in memory but leaves the root folder as it is, so the test has to
    // restore it.
    const std::string root = engine::Resources::Root();
    // A folder that does not exist keeps the packaged buildcode from being found.
    engine::Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/no-such-folder");
    EXPECT_EQ(DynamicBuildCode::BuildCode(), std::nullopt);
    EXPECT_EQ(DynamicBuildCode::NativeBuildCode(), std::nullopt);
    // The earlier failure must not be remembered: a text that appears later is picked up without a
    // reset.
    engine::Resources::AddMemoryText("buildcode", "500;3.0.0;9");
    EXPECT_EQ(DynamicBuildCode::BuildCode(), "500");
    EXPECT_EQ(DynamicBuildCode::NativeBuildCode(), "9");
    engine::Resources::SetRoot(root);
}

TEST_F(QualityTest, TheBuildCodeLabelShowsTheNativeCodeThenTheBuildCode) {
    struct Case {
        const char* resource;  // null: none
        const char* shown;
    };
    const std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/no-such-folder");
    // The second resource ends in a semicolon, so it has three fields and is accepted, with the
    // last one empty. The label then shows "412" without a leading space.
    for (const Case c : {Case{"412;2.1.0;77", "77 412"}, Case{"412;2.1.0;", "412"}, Case{nullptr, ""}}) {
        SCOPED_TRACE(c.resource ? c.resource : "no resource");
        DynamicBuildCode::ResetForTests();
        engine::Resources::ClearMemory();
        if (c.resource) engine::Resources::AddMemoryText("buildcode", c.resource);
        engine::Runtime rt;
        engine::SceneObject& o = rt.CreateObject("BuildCode");
        auto& label = o.AddComponent<engine::Label>();
        // The starting text proves that a missing resource clears the label instead of leaving it
        // alone.
        label.SetText("placeholder");
        o.AddComponent<DynamicBuildCodeWgtLabel>();
        rt.Frame(0.02f);
        EXPECT_EQ(label.text(), c.shown);
    }
    engine::Resources::ClearMemory();
    engine::Resources::SetRoot(root);
}

TEST_F(QualityTest, PackagedBuildCodeMatchesTheVersion) {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    // The shipped buildcode and Master::Version() hold the same version in two places. Changing
    // just one of them fails here.
    EXPECT_EQ(DynamicBuildCode::VersionCode(), Master::Version());
    EXPECT_TRUE(DynamicBuildCode::BuildCode().has_value());
}

TEST(DynamicBuildCodeNumbers, VersionToNumber) {
    // The first three parts weigh 100000, 1000 and 10, so 1.2.3 gives 100000 + 2000 + 30 = 102030.
    // A fourth part is ignored. Empty parts are skipped, not counted as zero: "1..2" reads like
    // 1.2 and gives 102000.
    const std::pair<const char*, int> cases[] = {
        {"1.2.3", 102030}, {"2.10", 210000}, {"1.2.3.4", 102030}, {"", 0}, {"1..2", 102000}, {"3", 300000},
    };
    for (auto [text, number] : cases) EXPECT_EQ(DynamicBuildCode::VersionToNumber(text), number) << text;
    // Letters, a sign or a part too large for an int make the whole result 0 and log an error; the
    // parts that were readable do not count.
    for (const char* bad : {"a.1", "1.2b", "1.-2", "99999999999.1"}) {
        engine::Log::StartCapture();
        EXPECT_EQ(DynamicBuildCode::VersionToNumber(bad), 0) << bad;
        EXPECT_TRUE(engine::Log::CapturedContains("VersionToNumber", engine::LogLevel::Error)) << bad;
        engine::Log::StopCapture();
    }
}

TEST_F(QualityTest, SafeArea) {
    struct Case {
        int w, h;
        float safeW, safeH;
        engine::Vec2 size;
        float scale;
    };
    // A wide screen without a side notch gives up 5% of its width: 2340 * 0.95 = 2223. A safe
    // width of 2200 is already narrower and is used as it is. In the third row 1000 / 1080 is
    // 0.9259 and the expected scale is 0.92, where rounding would give 0.93. The zero rows require
    // a scale of 1, not the result of a division by zero.
    const Case cases[] = {
        {2340, 1080, 2340, 1080, {2223, 1080}, 0.95f},  // wide, no notch: a margin
        {2340, 1080, 2200, 1080, {2200, 1080}, 1},      // the notch is the margin
        {2340, 1080, 2340, 1000, {2223, 1080}, 0.92f},  // the size keeps the full height
        {1920, 1080, 1920, 1080, {1920, 1080}, 1},      // 16:9 is not wide
        {2340, 1080, 2340, 0, {2223, 1080}, 1},         // no safe height reported
        {0, 0, 0, 0, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        DeviceFacts f = Phone("X", 4, c.w, c.h);
        f.safeWidth = c.safeW;
        f.safeHeight = c.safeH;
        Device(f);
        engine::Vec2 size = SafeAreaConf::GetSafeSize();
        engine::Vec3 scale = SafeAreaConf::GetSafeScale();
        // The tolerance is needed because 0.95 has no exact float value.
        EXPECT_NEAR(size.x, c.size.x, 1e-3) << c.w << "x" << c.h << " safe " << c.safeW << "x" << c.safeH;
        EXPECT_NEAR(size.y, c.size.y, 1e-3);
        EXPECT_NEAR(scale.x, c.scale, 1e-5) << c.w << "x" << c.h << " safe " << c.safeW << "x" << c.safeH;
        // The scale is the same in both directions, so the picture is not distorted, and depth is
        // left alone.
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.z, 1);
    }
}

// A mono 16-bit WAV of silence.
std::string TinyWav(int samples) {
    // Writes the low byte first, as WAV headers require, whatever the byte order of the host.
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::string w = "RIFF";
    // The RIFF size counts everything after its own eight bytes: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data header, then two bytes per sample.
    le(w, 36 + samples * 2, 4);
    w += "WAVEfmt ";
    // In order: chunk size 16, PCM, one channel, 22050 samples per second, 44100 bytes per second,
    // 2 bytes per frame and 16 bits per sample. The byte rate must remain the sample rate times
    // the frame size.
    le(w, 16, 4), le(w, 1, 2), le(w, 1, 2), le(w, 22050, 4), le(w, 44100, 4), le(w, 2, 2), le(w, 16, 2);
    w += "data";
    le(w, samples * 2, 4);
    w.append(samples * 2, '\0');
    return w;
}

TEST(RandomMusicTest, PlaysOneOfItsClips) {
    engine::Runtime rt;
    auto& o = rt.CreateObject("Music");
    auto& source = o.AddComponent<engine::AudioSource>();
    auto& music = o.AddComponent<RandomMusic>();
    music.Play();
    EXPECT_FALSE(source.isPlaying()) << "no clips: nothing plays";

    music.ClipResources = {"Music/missing-a", "Music/missing-b"};
    engine::Log::StartCapture();
    // An index past the two entries is reported as a warning and must not reach the list.
    music.PlayClip(5);
    music.Play();
    EXPECT_TRUE(engine::Log::CapturedContains("no clip 5", engine::LogLevel::Warning));
    engine::Log::StopCapture();
    EXPECT_FALSE(source.isPlaying()) << "missing clips are logged, not played";

    engine::Resources::AddMemoryText("Music/theme", TinyWav(22050));
    // With a single entry the random choice can only be index 0, which makes the checks below
    // repeatable.
    music.ClipResources = {"Music/theme"};
    music.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(music.index, 0);
    // Stops the test before the clip's name is read through a null pointer.
    ASSERT_NE(source.clip, nullptr);
    EXPECT_EQ(source.clip->name, "Music/theme");
    engine::Resources::ClearMemory();
    // This test runs without the fixture, so it removes its text and the cached clip itself.
    engine::AudioClip::ClearCache();
}

}  // namespace
