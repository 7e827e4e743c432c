// The target markers' placement (symbol, distance, name, edge arrow in front and behind), the
// screen rectangle and the inset camera following a resized window.
#include <gtest/gtest.h>

#include <cmath>

#include "cockpit/GUITargetCamera.h"
#include "cockpit/GUITargetMark.h"
#include "core/Master.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using Symbol = GUITargetMark::Symbol;
constexpr float kW = 1280, kH = 720;

// A sight of the current target in a 1280 × 720 window. The screen position is in pixels, with z
// as the depth, negative behind the camera; the distance is given apart from it. At 1000 a target
// is inside the onDistance of 1500 and counts as reached, while at 5000 it does not.
GUITargetMark::Sight Current(float x, float y, float z, float distance, bool air = false) {
    GUITargetMark::Sight s;
    s.screen = engine::Vec3(x, y, z);
    s.width = kW;
    s.height = kH;
    s.distance = distance;
    s.current = true;
    s.airTarget = air;
    s.onDistance = 1500;
    return s;
}

TEST(TargetMarkPlace, CurrentTargetOnScreenShowsItsSymbolAndDistance) {
    // The distance is shown in nautical miles of 1852 m: 9260 / 1852 = 5.0. The position is
    // measured from the window's centre, so (700, 400) becomes (700 - 640, 400 - 360) = (60, 40).
    GUITargetMark::View v = GUITargetMark::Place(Current(700, 400, 9260, 9260));
    EXPECT_EQ(v.symbol, Symbol::Waypoint);
    EXPECT_EQ(v.text, "5.0");
    EXPECT_FLOAT_EQ(v.position.x, 60);
    EXPECT_FLOAT_EQ(v.position.y, 40);
    EXPECT_FLOAT_EQ(v.rotation, 0);

    v = GUITargetMark::Place(Current(700, 400, 1000, 1000));
    EXPECT_EQ(v.symbol, Symbol::None) << "a reached waypoint shows nothing";
    EXPECT_TRUE(v.text.empty());
    v = GUITargetMark::Place(Current(700, 400, 1000, 1000, true));
    EXPECT_EQ(v.symbol, Symbol::Target) << "a close air target shows the target symbol";
    EXPECT_TRUE(v.text.empty());
}

// The arrow sits at 90 % of the half size: 0.45 × 1280 = 576 sideways or 0.45 × 720 = 324 up. Its
// rotation is 0 pointing right and grows anticlockwise, so up is 90 and left is 180.
TEST(TargetMarkPlace, OffScreenOrBehindGivesTheEdgeArrowAtNinetyPercent) {
    struct Case {
        const char* what;
        engine::Vec3 screen;
        float x, y, rotation;
    } cases[] = {
        {"right, level with the centre", {3000, kH / 2, 100}, 0.45f * kW, 0, 0},
        {"above", {kW / 2, 2000, 100}, 0, 0.45f * kH, 90},
        {"left", {-500, kH / 2, 100}, -0.45f * kW, 0, 180},
        // Behind the camera the projection mirrors; the arrow turns a half turn back.
        {"behind, projected right", {3000, kH / 2, -100}, -0.45f * kW, 0, 180},
    };
    for (const Case& c : cases) {
        GUITargetMark::View v = GUITargetMark::Place(Current(c.screen.x, c.screen.y, c.screen.z, 20000));
        EXPECT_EQ(v.symbol, Symbol::Arrow) << c.what;
        EXPECT_NEAR(v.position.x, c.x, 0.5f) << c.what;
        EXPECT_NEAR(v.position.y, c.y, 0.5f) << c.what;
        // The remainder brings the difference into -180 to 180, so equal directions such as 180
        // and -180 compare as the same.
        EXPECT_NEAR(std::remainder(v.rotation - c.rotation, 360.0f), 0, 0.01f) << c.what;
        EXPECT_TRUE(v.text.empty()) << c.what;
    }
    EXPECT_EQ(GUITargetMark::Place(Current(3000, kH / 2, 100, 1000)).symbol, Symbol::None)
        << "a reached ground target off-screen shows nothing";
    // Being close does not hide an air target's arrow, unlike the ground target just above.
    EXPECT_EQ(GUITargetMark::Place(Current(3000, kH / 2, 100, 1000, true)).symbol, Symbol::Arrow);
}

TEST(TargetMarkPlace, OtherMainTargetsShowTheirNameInViewAndInRange) {
    GUITargetMark::Sight s = Current(700, 400, 5000, 5000);
    // From here on the sight is no longer the current target, so only the name can be shown, and
    // each step below changes one condition at a time.
    s.current = false;
    s.name = "Carrier";
    s.nameDistance = 10000;
    EXPECT_EQ(GUITargetMark::Place(s).text, "") << "not a main target";
    s.mainTarget = true;
    GUITargetMark::View v = GUITargetMark::Place(s);
    EXPECT_EQ(v.text, "Carrier");
    EXPECT_EQ(v.symbol, Symbol::None);
    s.distance = 12000;
    EXPECT_EQ(GUITargetMark::Place(s).text, "") << "beyond its range";
    // Back in range, so that only the negative depth can hide the name; x and y still lie inside
    // the window.
    s.distance = 5000;
    s.screen.z = -5;
    EXPECT_EQ(GUITargetMark::Place(s).text, "") << "behind the camera";
}

struct ResizeTest : ::testing::Test {
    engine::Runtime rt;
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        engine::Screen::width = 1280;  // whatever an earlier test left
        engine::Screen::height = 720;
    }
    // The window size and the preferences are shared by later tests, so both are put back. Master
    // is reset before the store it was set up with is removed.
    void TearDown() override {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        Master::ResetForTests();
        engine::Prefs::Use(nullptr);
    }
};

TEST_F(ResizeTest, MarkerRectangleAndInsetFollowTheWindowSize) {
    auto& mark = rt.CreateObject("Mark").AddComponent<GUITargetMark>();
    engine::SceneObject& inset = rt.CreateObject("TargetCamera");
    auto& camera = inset.AddComponent<engine::Camera>();
    inset.AddComponent<GUITargetCamera>();
    // The marker and the inset get frames both before and after the resize, as both are expected
    // to pick up the new size while running.
    rt.Frames(2, 0.02f);
    EXPECT_EQ(mark.screenEdgeRect, engine::Vec4(0, 0, 1280, 720));
    // The camera's rectangle is in fractions of the window, so width and height are turned into
    // pixels before they are compared.
    EXPECT_NEAR(camera.rect.height * 720, camera.rect.width * 1280, 1e-3f) << "a square inset";
    engine::Screen::width = 1000;
    engine::Screen::height = 1000;
    rt.Frames(2, 0.02f);
    EXPECT_EQ(mark.screenEdgeRect, engine::Vec4(0, 0, 1000, 1000));
    // The window is square now, so a square inset has equal fractions: 0.15 high means 0.15 wide,
    // and 1 - 0.84 - 0.15 leaves 0.01 free at the right.
    EXPECT_FLOAT_EQ(camera.rect.x, 0.84f);
    EXPECT_FLOAT_EQ(camera.rect.height, 0.15f);
}

}  // namespace
