// The strips that follow the finger: the paged menu strip, the wrapping vehicle strip, the free
// strip with inertia, the carousel page and the list entry that reports its selection.
#include <gtest/gtest.h>

#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/DeviceInfo.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewPageScroll.h"
#include "frontend/SlideBox.h"
#include "frontend/SlideMenu.h"
#include "frontend/SlideVehicles.h"
#include "frontend/SlideView.h"

using namespace engine;

namespace {

// Fixed steps of a sixtieth of a second make the easing repeatable: 120 frames are two seconds,
// 300 are five. The strips are built in a bare Runtime, dragged by a mouse whose state is set by
// hand, and checked by the page they settle on and by the position of the object that moves. For
// the paged menu that object is the camera, for the vehicle and free strips it is the strip
// itself.
constexpr float kFrame = 1.0f / 60;

// Notes the page at each report, whether it has changed or not, so a test can count the reports as
// well as read the page.
struct CountingMenu : SlideMenu {
    std::vector<int> reported;
    void OnPageChanged() override {
        SlideMenu::OnPageChanged();
        reported.push_back(page);
    }
};

class SlideStripTest : public ::testing::Test {
protected:
    // The fake device and the in-memory preferences go in before Master starts, so that it starts
    // against them and not against the machine's own.
    void SetUp() override {
        DeviceInfo::UseFake(DeviceFacts{});  // a desktop: the strips follow the mouse
        Input::Reset();
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Master::EnsureStarted();
    }
    void TearDown() override {
        Input::Reset();
        Master::ResetForTests();
        Prefs::Use(nullptr);
        DeviceInfo::UseMachine();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(kFrame);
            Input::EndFrame();
        }
    }
    // A strip with its camera object, made on a page of the given count.
    template <class Strip>
    Strip& Make(int pages) {
        SceneObject& camera = rt.CreateObject("PanelCamera");
        SceneObject& o = rt.CreateObject("Strip");
        // The object stays inactive while the component is added, so the camera and the page count
        // are in place by the time the strip wakes.
        o.SetActive(false);
        Strip& s = o.AddComponent<Strip>();
        s.PanelCamera.Reset(&camera);
        // A strip without a pages member skips the assignment at compile time, and the count
        // passed for it has no effect.
        if constexpr (requires { s.pages; }) s.pages = pages;
        o.SetActive(true);
        return s;
    }
    // Presses in the strip's band, moves by `fraction` of the screen's width, and holds.
    void Press(Vec2 at) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, true);
        Frames(1);
    }
    // The offset is measured from the press point and not from the last move: 0.1 and then -0.1
    // ends 128 pixels left of it.
    void MoveBy(Vec2 at, float fraction) {
        Input::SetMousePosition(at + Vec2(fraction * 1280, 0));
        Frames(1);
    }
    void Release() {
        Input::SetMouseButton(0, false);
        Frames(1);
    }
    Runtime rt;
};

TEST_F(SlideStripTest, MenuTurnsOnlyPastAFifthOfTheScreenAndStopsAtItsEnds) {
    struct Case {
        float drag;
        int startPage, endPage;
    } cases[] = {
        {0.3f, 0, 0},   // right on the first page: clamped, still reported
        {-0.3f, 0, 1},  // left: the next page
        {-0.2f, 0, 0},  // exactly a fifth changes nothing
        {0.3f, 2, 1},
        {-0.3f, 2, 2},
    };
    // A turn needs more than a fifth of the 1280 pixels: 0.3 is 384 and enough, 0.2 is 256 and
    // not. One report is expected per drag even where the page stays.
    for (const Case& c : cases) {
        Master::SetHomeMenuSlide(c.startPage);
        auto& menu = Make<CountingMenu>(3);
        // Drops the reports made while the strip came up, so that the count covers the drag alone.
        menu.reported.clear();
        const Vec2 at(600, 100);  // the lower band of the screen
        Press(at);
        MoveBy(at, c.drag);
        Release();
        EXPECT_EQ(menu.page, c.endPage) << c.drag << " from " << c.startPage;
        ASSERT_EQ(menu.reported.size(), 1u) << c.drag << " from " << c.startPage;
        EXPECT_EQ(Master::HomeMenuSlide(), c.endPage);
        EXPECT_FLOAT_EQ(menu.deltaX, 0);
        rt.Destroy(&menu.sceneObject());
        rt.Destroy(menu.PanelCamera.get());
        // The destroyed objects get a frame to go before the next case makes new ones under the
        // same names.
        Frames(1);
    }
}

TEST_F(SlideStripTest, MenuPulledPastItsFirstPageFollowsAtAQuarter) {
    auto& menu = Make<SlideMenu>(3);
    const float w = menu.virtualWidth;
    const Vec2 at(600, 100);
    Press(at);
    MoveBy(at, 0.1f);
    // Right of page 0 there is nothing to show, so the pull counts a quarter: 0.1 / 4 = 0.025 of
    // virtualWidth.
    EXPECT_NEAR(SlideStrip::XOf(*menu.PanelCamera), menu.PanelnitPos.x + w * 0.025f, 1e-3);
    MoveBy(at, -0.1f);
    EXPECT_NEAR(SlideStrip::XOf(*menu.PanelCamera), menu.PanelnitPos.x - w * 0.1f, 1e-3) << "inside, it follows fully";
    Release();
}

TEST_F(SlideStripTest, MenuIgnoresADragBeginningOutsideItsBand) {
    auto& menu = Make<SlideMenu>(3);
    const Vec2 at(600, 600);  // the upper half of the screen
    Press(at);
    MoveBy(at, -0.3f);
    Release();
    EXPECT_EQ(menu.page, 0);
}

TEST_F(SlideStripTest, VehicleStripWrapsAndJumpsByAllItsPagesToKeepSliding) {
    auto& strip = Make<SlideVehicles>(3);
    strip.Scenarios = {"HAR", "AB212", "TIRNA"};
    const Vec2 at(600, 500);  // the strip's band in the upper half
    Press(at);
    MoveBy(at, 0.3f);
    EXPECT_NEAR(SlideStrip::XOf(strip.sceneObject()), 0.3f, 1e-4);
    Release();
    EXPECT_EQ(strip.page, 2);
    EXPECT_EQ(Master::Aircraft(), "TIRNA");
    EXPECT_EQ(Prefs::GetString("Aircraft"), "TIRNA");
    // Shifted by three pages, it eases on to the right, towards page 2.
    const float x = SlideStrip::XOf(strip.sceneObject());
    // Page 2 rests at -2. From 0.3 the way there would run left, against the finger; three pages
    // back, at -2.7, it runs right. The tolerance covers the easing already done in the release
    // frame.
    EXPECT_NEAR(x, 0.3f - 3, 0.05f);
    Frames(1);
    EXPECT_GT(SlideStrip::XOf(strip.sceneObject()), x);
    Frames(120);
    EXPECT_NEAR(SlideStrip::XOf(strip.sceneObject()), -2, 1e-3);
    strip.NextPage();
    EXPECT_EQ(strip.page, 0);
    EXPECT_EQ(Master::Aircraft(), "HAR");
    // From -2 the jump of three pages gives 1, and from there the strip has one page to slide
    // left, to page 0 at 0.
    EXPECT_NEAR(SlideStrip::XOf(strip.sceneObject()), 1, 1e-3) << "from the last page the strip jumps ahead";
}

TEST_F(SlideStripTest, FreeStripGlidesAfterTheReleaseAndComesBackInsideItsLimits) {
    auto& view = Make<SlideView>(0);
    view.RightLimit = -1000;
    const Vec2 at(600, 360);
    Press(at);
    MoveBy(at, -0.05f);
    Release();
    const float released = SlideStrip::XOf(view.sceneObject());
    EXPECT_LT(released, 0);
    Frames(1);
    EXPECT_LT(SlideStrip::XOf(view.sceneObject()), released) << "it glides on";
    Frames(300);
    const float rest = SlideStrip::XOf(view.sceneObject());
    EXPECT_LT(rest, released);
    // The strip's x is in widths and RightLimit in virtual units, hence the product; the one unit
    // to spare allows for easing that has not quite ended.
    EXPECT_GE(rest * view.virtualWidth, view.RightLimit - 1);
    // Dragged right past the start, it eases back to the origin.
    Press(at);
    MoveBy(at, 0.3f);
    Release();
    Frames(300);
    EXPECT_NEAR(SlideStrip::XOf(view.sceneObject()), 0, 1e-3);
    EXPECT_NEAR(SlideStrip::XOf(*view.PanelCamera), 0, 0.1f);
}

TEST_F(SlideStripTest, ListEntrySelectedTwiceSendsItsMessageOnce) {
    SceneObject& ui = rt.CreateObject("UI");
    auto& pages = ui.AddComponent<MenuMaster>();
    SceneObject& pageObject = ui.CreateChild("List");
    auto& page = pageObject.AddComponent<MenuView>();
    std::vector<std::string> heard;
    // any_cast throws unless the message carries exactly a std::string, so the type of the
    // argument is tested too.
    page.AnswerMessage("VehicleChosen", [&](const MessageArg& arg) { heard.push_back(std::any_cast<std::string>(arg)); });
    pages.ActiveMenuView.Reset(&page);
    SceneObject& list = pageObject.CreateChild("Entries");
    auto& a = list.CreateChild("A").AddComponent<SlideBox>();
    auto& b = list.CreateChild("B").AddComponent<SlideBox>();
    for (SlideBox* box : {&a, &b}) box->MessageName = "VehicleChosen";
    a.ID = "HAR";
    b.ID = "F35";
    a.SetSelected(true);
    a.SetSelected(true);
    EXPECT_EQ(heard, std::vector<std::string>{"HAR"});
    b.OnSelectx();
    EXPECT_FALSE(a.Selected());
    EXPECT_TRUE(b.Selected());
    a.SetSelected(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"HAR", "F35"})) << "deselecting says nothing";
}

struct ThreePanels : MenuViewPageScroll {
    std::vector<int> setups;
    int numOfPanel() const override { return 3; }
    void SetupPanel(int panel) override {
        MenuViewPageScroll::SetupPanel(panel);
        setups.push_back(panel);
    }
};

TEST_F(SlideStripTest, CarouselDraggedPastAThirdOfHalfTheScreenComesInFromTheOtherSide) {
    SceneObject& o = rt.CreateObject("Carousel");
    auto& page = o.AddComponent<ThreePanels>();
    page.InitView();
    Frames(120);
    ASSERT_FLOAT_EQ(page.position, 0);
    Press({900, 360});
    // The drag is measured against half the width: 0.36 * 640 is about 230 pixels, just over the
    // limit of 0.35.
    Input::SetMousePosition({900 - 0.36f * 640, 360});
    Frames(1);
    EXPECT_TRUE(page.play) << "past 0.35 the drag hands over to the animation";
    EXPECT_FLOAT_EQ(page.targetPosition, 1);
    Release();
    // The jump to the other side lasts a moment, so the lowest position is gathered frame by frame
    // once panel 1 is current.
    float lowest = 1;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (page.currentPanel == 1) lowest = std::min(lowest, page.position);
    }
    EXPECT_EQ(page.currentPanel, 1);
    EXPECT_FLOAT_EQ(lowest, -0.25f) << "the next panel comes in from a quarter page back";
    EXPECT_FLOAT_EQ(page.position, 0);
    EXPECT_FALSE(page.play);
    // The buttons do nothing past the ends.
    page.currentPanel = 2;
    page.nextPage();
    EXPECT_FALSE(page.play);
    page.currentPanel = 0;
    page.prevPage();
    EXPECT_FALSE(page.play);
}

}  // namespace
