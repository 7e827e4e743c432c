// The page switcher's path, the cross-fade on real time, the music player, analytics ids and
// the small page helpers (typewriter, key navigation, result arithmetic).
#include <gtest/gtest.h>

#include "core/Master.h"
#include "engine/Analytics.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewInGame.h"
#include "frontend/MenuViewReplay.h"
#include "frontend/MenuViewWinA.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/TAnalytics.h"
#include "frontend/UIButtonKeysE.h"
#include "frontend/UILabelWriter.h"

using namespace engine;

namespace {

// A page that counts its openings and closings.
class CountingPage : public MenuView {
public:
    // Both overrides call the base first, so the page really opens or closes and the count just
    // records it.
    void InitView() override {
        MenuView::InitView();
        ++opened;
    }
    void CloseView() override {
        MenuView::CloseView();
        ++closed;
    }
    int opened = 0, closed = 0;
};

// ui, master and pages are plain pointers to objects that live in rt, so a test must not use one
// after destroying its object. GoogleTest builds a new fixture for each test, and TearDown runs
// while rt still exists.
class PageFrameworkTest : public ::testing::Test {
protected:
    // The in-memory preferences go in before anything else, so a test neither reads nor leaves
    // saved settings.
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Input::Reset();
        ui = &rt.CreateObject("UI");
        ui->AddComponent<UiRoot>();
        // The object names double as page names: GetView and the path use them. The pages exist
        // before the MenuMaster is added and start inactive, so none is open until the master
        // opens one.
        for (const char* name : {"Home", "Scenarios", "Scenario1", "Sim"}) {
            SceneObject& o = ui->CreateChild(name);
            pages.push_back(&o.AddComponent<CountingPage>());
            o.SetActive(false);
        }
        master = &ui->AddComponent<MenuMaster>();
        // Home opens with the first frame, without a fade. Tests that need an open start page
        // therefore run one frame first.
        master->StartView = "Home";
        master->StartViewImmediate = true;
    }
    void TearDown() override {
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // The two modes rest differently. With ModeIn the object stays active and the component is
    // disabled; as an overlay the whole object is inactive. Target is the object that carries the
    // MenuMaster.
    MenuCrossFade& AddFade(bool modeIn) {
        SceneObject& o = ui->CreateChild("Fade");
        o.AddComponent<Panel>();
        auto& fade = o.AddComponent<MenuCrossFade>();
        fade.ModeIn = modeIn;
        fade.Target.Reset(ui);
        master->CrossFade.Reset(&fade);
        if (modeIn) fade.SetEnabled(false);
        else o.SetActive(false);
        return fade;
    }
    std::string Open() const { return master->ActiveMenuView ? master->ActiveMenuView->name() : ""; }
    // Valid for the four names made in SetUp. GetView returns null for an unknown name, and this
    // dereferences the result at once.
    CountingPage& Page(const char* name) { return *static_cast<CountingPage*>(master->GetView(name)); }
    void Frames(int n) { rt.Frames(n, 1 / 60.0f); }

    Runtime rt;
    SceneObject* ui = nullptr;
    MenuMaster* master = nullptr;
    std::vector<CountingPage*> pages;
};

TEST_F(PageFrameworkTest, PathGrowsCollapsesAndBackClimbsIt) {
    rt.Frame(1 / 60.0f);
    ASSERT_EQ(Open(), "Home");
    // Each row starts from the path the row before it left, so the order of the rows matters. For
    // instance "Home/Sim" is loaded at path "Home" and gives "Home/Sim", not "Home/Home/Sim": a
    // name with a slash is taken as a path.
    struct Step {
        enum { Load, Immediate, Back } how;
        const char* name;
        const char* path;
        const char* open;
    };
    const Step table[] = {
        {Step::Load, "Scenarios", "Home/Scenarios", "Scenarios"},
        {Step::Load, "Scenario1", "Home/Scenarios/Scenario1", "Scenario1"},
        {Step::Back, "", "Home/Scenarios", "Scenarios"},
        {Step::Back, "", "Home", "Home"},
        {Step::Back, "", "Home", "Home"},  // the top: the start page again
        {Step::Load, "Home/Sim", "Home/Sim", "Sim"},
        {Step::Load, "Scenarios", "Home/Sim/Scenarios", "Scenarios"},
        {Step::Load, "Sim", "Sim", "Sim"},  // already on the path: collapses to it
        {Step::Load, "Nowhere", "Sim/Nowhere", "Sim"},  // no such page: only the path moves
        {Step::Immediate, "", "Sim/Nowhere/", "Sim"},   // an empty name: every page closes
    };
    for (const Step& s : table) {
        SCOPED_TRACE(std::string(s.name) + " -> " + s.path);
        // This test sets no CrossFade, so a switch is complete when the call returns and can be
        // checked without running a frame.
        if (s.how == Step::Load) master->LoadView(s.name);
        else if (s.how == Step::Immediate) master->LoadViewImmediate(s.name);
        else master->Back();
        EXPECT_EQ(master->path, s.path);
        EXPECT_EQ(Open(), s.open);
    }
    // Open() still reports Sim after the last row, because ActiveMenuView keeps pointing at it.
    // Whether a page is closed has to be asked of the page itself.
    for (CountingPage* p : pages) EXPECT_FALSE(p->IsOpen()) << p->name();
    // The path is now "Sim/Nowhere/". IsInPath compares whole parts, so the beginning of a part,
    // "Nowher", does not count.
    EXPECT_TRUE(master->IsInPath("Nowhere"));
    EXPECT_FALSE(master->IsInPath("Nowher"));
    EXPECT_EQ(master->GetView("Nowhere"), nullptr);
}

TEST_F(PageFrameworkTest, ReopeningTheOpenPageOpensItAgainAndRemembersItself) {
    rt.Frame(1 / 60.0f);
    CountingPage& home = Page("Home");
    EXPECT_FALSE(home.firsttime);
    master->LoadViewImmediate("Home");
    // The first frame opened Home once and this load opens it again, hence 2.
    EXPECT_EQ(home.opened, 2);
    EXPECT_EQ(master->previousView, "Home");
    master->LoadViewImmediate("Sim");
    EXPECT_EQ(master->previousView, "Home");
    // One closing after both loads: reopening Home did not close it first, and only the switch to
    // Sim did.
    EXPECT_EQ(home.closed, 1);
    EXPECT_TRUE(Page("Scenarios").firsttime);
}

TEST_F(PageFrameworkTest, CrossFadeSwitchesAtItsMiddleOnRealTimeInBothModes) {
    for (bool modeIn : {true, false}) {
        SCOPED_TRACE(modeIn ? "in" : "overlay");
        MenuCrossFade& fade = AddFade(modeIn);
        rt.Frame(1 / 60.0f);
        Time::SetTimeScale(0);  // a paused game: the fade still runs
        master->LoadView("Home");
        master->LoadView("Sim");
        EXPECT_EQ(master->MenuViewToLoad->name(), "Sim") << "a second switch before the middle replaces the first";
        EXPECT_EQ(Open(), "Home");
        // frames runs on through both loops, so the switch gets at most 200 frames and the whole
        // fade 400. A fade that hangs fails the checks instead of blocking the test.
        int frames = 0;
        while (Open() != "Sim" && frames < 200) Frames(1), ++frames;
        // The switch must not come at once, and must come in under 60 frames, which is one second
        // at 1/60 s a frame.
        EXPECT_GT(frames, 2);
        EXPECT_LT(frames, 60);
        EXPECT_FALSE(Page("Home").IsOpen());
        while (fade.running() && frames < 400) Frames(1), ++frames;
        EXPECT_FALSE(fade.running());
        // With ModeIn the faded panel ends fully visible; the overlay ends fully transparent.
        EXPECT_FLOAT_EQ(fade.panel->alpha, modeIn ? 1.0f : 0.0f);
        EXPECT_EQ(modeIn ? fade.enabled() : fade.sceneObject().activeSelf(), false) << "idle again";
        Time::SetTimeScale(1);
        // The master lets go of the fade before its object is destroyed. Loading Home afterwards
        // then switches directly and gives the second pass the same starting page.
        ui->GetComponent<MenuMaster>()->CrossFade.Reset(nullptr);
        rt.Destroy(&fade.sceneObject());
        master->LoadViewImmediate("Home");
    }
}

TEST_F(PageFrameworkTest, KeyboardPlayerStartsOnThePagesFirstControl) {
    SceneObject& button = ui->GetComponent<MenuMaster>()->GetView("Sim")->sceneObject().CreateChild("Go");
    button.AddComponent<Sprite>();
    button.AddComponent<Button>();
    Page("Sim").FirstControlFocus.Reset(&button);
    ASSERT_TRUE(Master::InputKeyboard());
    // No frame has run yet, so the selection checked below is made during the opening itself.
    master->LoadViewImmediate("Sim");
    EXPECT_EQ(rt.System<UiSystem>().selected(), &button);
}

// Adds a music player with four clips to the page fixture. Clip 0 lasts 1 s and serves as an
// opening; the others last 60 s, longer than any test here runs.
class MusicTest : public PageFrameworkTest {
protected:
    void SetUp() override {
        // The base set-up resets Master, so the volume and the music switch are set after it.
        PageFrameworkTest::SetUp();
        Master::SetMusicVolume(1);
        Master::SetMusicEnabled(true);
        music = &rt.CreateObject("MenuMusic").AddComponent<MenuMusic>();
        for (float len : {1.0f, 60.0f, 60.0f, 60.0f}) music->AudioClips.push_back(AudioClip::Silence("clip", len));
    }
    AudioSource& src() { return music->source(); }
    MenuMusic* music = nullptr;
};

TEST_F(MusicTest, HandOverFadesOutThenInOverHalfASecondEach) {
    music->PlayClip(2);
    EXPECT_TRUE(src().isPlaying());
    EXPECT_TRUE(src().loop);
    // 30 frames of 1/60 s are exactly the 0.5 s of the fade in.
    rt.Frames(30, 1 / 60.0f);
    EXPECT_FLOAT_EQ(music->factor, 1) << "faded in after 0.5 s";
    music->PlayClip(3);
    // 15 frames are 0.25 s, half of the fade out, so the factor is near 0.5 and the old clip is
    // still the current one.
    rt.Frames(15, 1 / 60.0f);
    EXPECT_NEAR(music->factor, 0.5f, 0.05f);
    EXPECT_EQ(music->current(), 2);
    // 32 frames since the hand-over: 30 for the fade out and about 2 into the fade in, so the
    // factor is near 2/30 = 0.07.
    rt.Frames(17, 1 / 60.0f);
    EXPECT_EQ(music->current(), 3) << "the new clip starts once the old one has faded out";
    EXPECT_LT(music->factor, 0.2f);
    rt.Frames(40, 1 / 60.0f);
    EXPECT_FLOAT_EQ(src().volume, 1);
    EXPECT_FALSE(music->enabled()) << "idle at full volume";

    rt.Frame(0.5f);  // a stall changes nothing
    EXPECT_FLOAT_EQ(music->factor, 1);
}

TEST_F(MusicTest, OpeningClipThenTheLoopWithoutAFade) {
    music->PlayClips(0, 1);
    // The opening must not loop, or it would not end and make way for clip 1.
    EXPECT_FALSE(src().loop);
    rt.Frames(70, 1 / 60.0f);  // past the 1 s opening
    EXPECT_EQ(music->current(), 1);
    EXPECT_TRUE(src().loop);
    // 70 frames are 1.17 s, so clip 1 has played for about 0.17 s. With a half-second fade in the
    // factor would be near 0.33 here; 1 shows there was none.
    EXPECT_FLOAT_EQ(music->factor, 1);
}

TEST_F(MusicTest, BadClipNumbersAndMusicOffSettleQuietly) {
    // The valid numbers are 0 to 3.
    music->PlayClip(7);
    EXPECT_FALSE(src().isPlaying()) << "no clip 7: nothing starts";
    music->Stop();
    EXPECT_TRUE(music->playlist.empty());
    Master::SetMusicEnabled(false);
    music->PlayClip(1);
    // One second, twice the length of a fade, so the factor has had time to settle.
    rt.Frames(60, 1 / 60.0f);
    EXPECT_FLOAT_EQ(music->factor, 0);
    EXPECT_FLOAT_EQ(src().volume, 0);
    EXPECT_FALSE(music->enabled()) << "with the music off the fade stops at 0";
}

TEST(AnalyticsIds, PartsJoinWithColonsAndEmptyPartsKeepTheirs) {
    EXPECT_EQ(TAnalytics::EventId("PLAY", "ResultsMenu", "Mission", "TAR_taranto01_Menu"),
              "PLAY:ResultsMenu:Mission:TAR_taranto01_Menu");
    // A part given as an empty string keeps its place, hence the two colons. Parts left out at the
    // end add nothing.
    EXPECT_EQ(TAnalytics::EventId("A", "B", "", "D"), "A:B::D");
    EXPECT_EQ(TAnalytics::EventId("A", "B"), "A:B");
    Analytics::Clear();
    // std::nullopt in the middle drops the part together with its colon, unlike the empty string
    // above: "A:B:D", not "A:B::D".
    TAnalytics::DesignEvents("A", "B", std::nullopt, "D");
    ASSERT_TRUE(Analytics::Last(TAnalytics::kEventName));
    EXPECT_EQ(std::get<std::string>(Analytics::Last(TAnalytics::kEventName)->Find("id")->value), "A:B:D");
}

TEST(LabelWriter, TypesWholeTagsAndWholeCharacters) {
    const std::string text = "[FFCC00]Gold[-] and [b]bold[/b]";
    // Steps through the text in fortieths from nothing to all of it. Equal numbers of opening and
    // closing brackets mean no tag was cut, and the comparison shows that the result is a plain
    // beginning of the text.
    for (int i = 0; i <= 40; ++i) {
        const std::string shown = UILabelWriter::Typed(text, i / 40.0f);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '['), std::count(shown.begin(), shown.end(), ']')) << shown;
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0);
    }
    // The text has 31 characters with its tags, and 0.04 of that is 1.24, well inside the eight
    // characters of the colour tag.
    EXPECT_EQ(UILabelWriter::Typed(text, 0.04f), "[FFCC00]") << "the first character brings the whole tag";
    EXPECT_EQ(UILabelWriter::Typed("[b unclosed", 0.5f), "");
    // Five characters but six bytes in UTF-8. 0.4 of five characters is two, "hé"; 0.4 of the
    // bytes would end in the middle of the é.
    EXPECT_EQ(UILabelWriter::Typed("héllo", 0.4f), "hé") << "never half a character";
}

TEST_F(PageFrameworkTest, LabelWriterTypesOnRealTimeAtFortyCharactersASecond) {
    SceneObject& o = ui->CreateChild("Text");
    o.AddComponent<Label>();
    auto& writer = o.AddComponent<UILabelWriter>();
    Time::SetTimeScale(0);
    writer.setText("twenty characters !!", true);
    // 20 characters at 40 a second take 0.5 s.
    EXPECT_FLOAT_EQ(writer.timeToAnimate, 0.5f);
    // 15 frames are 0.25 s, so about 10 of the 20 characters; the bounds leave room for rounding.
    rt.Frames(15, 1 / 60.0f);
    const std::string half = o.GetComponent<Label>()->text();
    EXPECT_GT(half.size(), 5u);
    EXPECT_LT(half.size(), 15u);
    // 35 frames in all, 0.58 s, so the typing is over and the writer has cleared its animation
    // flag.
    rt.Frames(20, 1 / 60.0f);
    EXPECT_EQ(o.GetComponent<Label>()->text(), "twenty characters !!");
    EXPECT_FALSE(writer.animation);
    Time::SetTimeScale(1);
}

TEST_F(PageFrameworkTest, KeyNavigationSkipsHiddenControlsAndStopsInAHiddenRing) {
    // Makes a button at x with key navigation but no neighbours; the links are set by hand below.
    auto make = [&](const char* name, float x) -> UIButtonKeysE& {
        SceneObject& o = ui->CreateChild(name);
        auto& s = o.AddComponent<Sprite>();
        s.position = {x, 0};
        o.AddComponent<Button>();
        return o.AddComponent<UIButtonKeysE>();
    };
    UIButtonKeysE &a = make("A", -200), &b = make("B", 0), &c = make("C", 200), &d = make("D", 400);
    a.selectOnRight.Reset(&b.sceneObject());
    b.selectOnRight.Reset(&c.sceneObject());
    c.selectOnRight.Reset(&b.sceneObject());  // a ring of two
    b.sceneObject().SetActive(false);
    UiSystem& sys = rt.System<UiSystem>();
    sys.Select(&a.sceneObject());
    EXPECT_TRUE(UIButtonKeysE::SelectNextControl(a, "right"));
    EXPECT_EQ(sys.selected(), &c.sceneObject()) << "the hidden one is skipped";
    c.sceneObject().SetActive(false);
    sys.Select(&a.sceneObject());
    // From A the search goes to B, C and back to B, so it has to notice the ring to come to an
    // end. The selection then stays on A; the return value is left open here.
    UIButtonKeysE::SelectNextControl(a, "right");  // B and C both hidden and pointing at each other
    EXPECT_EQ(sys.selected(), &a.sceneObject());
    // No neighbour that way: the key goes to the named object.
    int heard = 0;
    auto& listener = d.sceneObject().AddComponent<Button>();
    // The handler holds heard by reference, so heard has to outlive the calls that reach it.
    listener.AnswerMessage("Edge", [&] { ++heard; });
    a.MessageOnKey.Reset(&d.sceneObject());
    a.MessageName = "Edge";
    // A has a neighbour on its right only, so "up" finds none and sends "Edge" to D. That counts
    // as handled, hence true.
    EXPECT_TRUE(UIButtonKeysE::SelectNextControl(a, "up"));
    EXPECT_EQ(heard, 1);
    // "x" is not a direction, so it is refused although A still has a message target.
    EXPECT_FALSE(UIButtonKeysE::SelectNextControl(a, "x"));
}

TEST(ResultArithmetic, WirePointsLessTenASecondNeverBelowZero) {
    EXPECT_EQ(MenuViewWinA::WirePoints(3, "0502"), 5000);
    EXPECT_EQ(MenuViewWinA::WirePoints(3, "9902"), 10000);
    EXPECT_EQ(MenuViewWinA::WirePoints(0, "0502"), 1750);
    EXPECT_EQ(MenuViewWinA::WirePoints(5, "0502"), 0);
    // Whole seconds count: 95.7 s becomes 95, and 5000 - 950 = 4050.
    EXPECT_EQ(MenuViewWinA::Points(5000, 95.7f), 4050);
    // 5000 - 6000 would be -1000, which is held at 0.
    EXPECT_EQ(MenuViewWinA::Points(5000, 600), 0);
}

TEST(WeatherButton, CyclesThroughFiveSkiesWithTheirCloudBases) {
    using Sky = PlayBoxWeather::Sky;
    using Clouds = PlayBoxWeather::Clouds;
    PlayBoxWeather w = PlayBoxWeather::Fixed(12, Sky::Clear, Clouds::Few, 3000, 0, 0);
    struct Expect {
        Sky sky;
        Clouds clouds;
        float base;
    };
    for (Expect e : {Expect{Sky::Clear, Clouds::Overcast, 3000}, Expect{Sky::Fog, Clouds::Broken, 3000},
                     Expect{Sky::Storm, Clouds::Overcast, 1500}, Expect{Sky::Snow, Clouds::Overcast, 2000},
                     Expect{Sky::Clear, Clouds::Few, 4000}}) {
        // Each result is the input of the next step, so the rows must follow the button's order.
        // The fifth brings back the clear sky with few clouds, but at a base of 4000 instead of
        // the 3000 it began with.
        w = MenuViewInGame::NextWeather(w);
        EXPECT_EQ(w.WeatherType, e.sky);
        EXPECT_EQ(w.CloudType, e.clouds);
        EXPECT_FLOAT_EQ(w.CloudsBase, e.base);
    }
}

TEST(WeatherPreview, WindSpritesByStrength) {
    EXPECT_STREQ(MenuWeatherManager::WindSprite(4.9f), "wind0");
    // The limits belong to the stronger sprite: exactly 5 is already wind1 and exactly 12 is
    // wind2.
    EXPECT_STREQ(MenuWeatherManager::WindSprite(5), "wind1");
    EXPECT_STREQ(MenuWeatherManager::WindSprite(11.9f), "wind1");
    EXPECT_STREQ(MenuWeatherManager::WindSprite(12), "wind2");
}

TEST(ReplayThumb, StartsAtTheLeftWithNoFramesAndSpansTheBar) {
    // On a bar 1000 wide the ends lie at -500 and 500 from the middle. The thumb stops 24 short of
    // both, so it travels from -476 to 476.
    EXPECT_FLOAT_EQ(MenuViewReplay::ThumbX(0, 1000), -476);
    EXPECT_FLOAT_EQ(MenuViewReplay::ThumbX(1, 1000), 476);
}

}  // namespace
