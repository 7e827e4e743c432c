// The chase camera in the real level scene: the blend-in at mission start ends on the in-flight
// page in the saved view, and the mouse look reaches the rig through the input hub.
#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/InputManager.h"
#include "core/LevelFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/ScriptedInput.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Runs the chase camera inside an opened level, from the blend at mission start to mouse look and
// view switching. CameraSmooth and CameraTouch both sit on the level's CameraGroup; the input hub
// turns a drag into PanAngle, which the rig follows as AngleX and currentX. Each test must call
// Fly after Open, and the look tests first wait 2.1 s for the blend to end. Input and screen size
// are global, so SetUp fixes them.
struct ChaseCameraLevelTest : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Input::Reset();
        // The drags below are given in pixels but judged as a share of the width, so their
        // expected pan holds only at 1280.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
    }
    void TearDown() override {
        engine::Input::Reset();
        LevelFixture::TearDown();
    }
    static CameraSmooth& Chase(Level& level) { return *level.CameraGroup->GetComponent<CameraSmooth>(); }
    static CameraTouch& Touch(Level& level) { return *level.CameraGroup->GetComponent<CameraTouch>(); }
};

TEST_F(ChaseCameraLevelTest, SmoothInEndsOnTheInGamePageInTheSavedView) {
    // View 0 is also the view used during the blend, so only the run with 2 shows that the saved
    // view is really restored at the end.
    for (int saved : {0, 2}) {
        SCOPED_TRACE(saved);
        Master::SetCameraView(saved);
        FixtureLevel& level = Open("0102");
        EXPECT_FALSE(Touch(level).enabled());
        Fly(level);
        CameraSmooth& chase = Chase(level);
        EXPECT_TRUE(chase.smoothin);
        EXPECT_FALSE(Touch(level).enabled()) << "no look-around during the blend";
        EXPECT_EQ(level.CameraView, 0);
        MenuMaster::instance->LoadViewImmediate("Pause");  // any other page: the end brings InGame back
        Seconds(2.1f);
        EXPECT_FALSE(chase.smoothin);
        EXPECT_EQ(Page(), "InGame");
        EXPECT_EQ(level.CameraView, saved);
        EXPECT_EQ(level.currentView, saved);
        EXPECT_TRUE(Touch(level).enabled());
        EXPECT_EQ(level.MainCamera->GetComponent<engine::Camera>()->fieldOfView, 60);
    }
}

TEST_F(ChaseCameraLevelTest, MouseDragPansTheRigThroughTheHubAndATapBringsItBack) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    Seconds(2.1f);
    CameraSmooth& chase = Chase(level);
    ScriptedInput script(rt);
    // The pointer moves 768 - 640 = 128 pixels, and 128 / 1280 is 0.1 of the width. That yields a
    // pan of -0.5, which the rig shows as about -90 in currentX.
    script.Drag(0.1, Vec2(640, 360), Vec2(768, 360), 0.3);  // 0.1 of the width: half a pan
    script.Run(2);
    EXPECT_NEAR(InputManager::ActiveInputManager->PanAngle.x, -0.5f, 1e-3);
    EXPECT_NEAR(chase.AngleX, -0.5f, 1e-3);
    EXPECT_NEAR(chase.currentX, -90, 2);
    EXPECT_NE(level.MainCamera->transform().localPosition(), Vec3(0));
    // While the catapult shakes the cameras the pan holds still.
    level.Shake();
    const float held = chase.currentX;
    // Press and release are 0.04 s apart at the same point, which makes a tap and not a drag. It
    // falls within the shake, so the return to rest may show only after the shaking ends.
    script.Mouse(2.02, Vec2(640, 360), 0, true).Mouse(2.06, Vec2(640, 360), 0, false);
    script.Run(0.3);
    ASSERT_TRUE(level.IsShacking);
    EXPECT_EQ(chase.currentX, held);
    script.Run(6);
    EXPECT_NEAR(chase.AngleX, 0, 1e-3);
    EXPECT_EQ(level.MainCamera->transform().localPosition(), Vec3(0));
}

TEST_F(ChaseCameraLevelTest, AViewSwitchStartsTheNextViewsLookAtRest) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    Seconds(2.1f);
    ScriptedInput script(rt);
    script.Drag(0.1, Vec2(640, 360), Vec2(768, 360), 0.3);
    script.Run(2);
    // Without a pan in place first, the zero checks after the switch would pass without proving
    // anything.
    ASSERT_NEAR(InputManager::ActiveInputManager->PanAngle.x, -0.5f, 1e-3);
    level.NextCameraView();
    // Checked with no frame run in between: the switch itself must clear the pan.
    EXPECT_EQ(InputManager::ActiveInputManager->PanAngle, Vec2(0));
    InputManager::ActiveInputManager->SetViewBase();  // back outside
    Seconds(0.5f);
    EXPECT_EQ(Chase(level).AngleX, 0);
    EXPECT_EQ(level.MainCamera->transform().localPosition(), Vec3(0));
}

}  // namespace
