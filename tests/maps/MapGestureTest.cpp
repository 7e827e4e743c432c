// Pan and zoom through the real input path: synthetic mouse, wheel and touch events on a map rig,
// and the animated zoom on real time while the game is paused.
#include "MapRigFixture.h"
#include "engine/Time.h"

using namespace engine;
using maptest::MapRigTest;

namespace {

// Counts the rig's move messages.
class MoveListener : public Behaviour {
public:
    int ends = 0, starts = 0;
    void Awake() override {
        AnswerMessage("Map_EndMove", [this] { ++ends; });
        AnswerMessage("Map_StartMove", [this] { ++starts; });
    }
};

// Each test starts with the map centred on 40 N 15 E at camera size 0.2, and the expected numbers
// below are worked out from that size.
class MapGestureTest : public MapRigTest {
protected:
    void SetUp() override {
        MapRigTest::SetUp();
        // Added after the base SetUp, which provides the manager. It sits on the manager's own
        // object because the move messages are sent there.
        listener = &manager->sceneObject().AddComponent<MoveListener>();
        Centre(40, 15, 0.2f);
        rt.Frame(kStep);
    }
    float MapX() const { return move->Map1->transform().localPosition().x; }
    MoveListener* listener = nullptr;
};

TEST_F(MapGestureTest, LeftDragPansByTheDragAndASlowReleaseEndsTheMove) {
    const Vec2 c = ScreenCentre();
    const Vec2 under = manager->CalculateCoordinates(c);
    Mouse(c, 0, true);
    const float x0 = MapX(), y0 = move->Map1->transform().localPosition().y;
    MoveMouse(c + Vec2(128, 72));  // a tenth of the screen each way
    const float o = 0.2f, a = 1280.0f / 720;
    // The view is 2 * 0.2 * 1.778 = 0.711 units wide, so a tenth of the screen moves the map
    // 0.0711.
    EXPECT_NEAR(MapX() - x0, 0.1f * a * 2 * o, 1e-4f);
    // Up and down the factor is 0.75 instead of 2: the map moves 0.015 units while the pointer
    // crosses 0.04. That is why only x is compared with the pointer below.
    EXPECT_NEAR(move->Map1->transform().localPosition().y - y0, 0.1f * 0.75f * o, 1e-4f);
    // Across the screen the map follows the pointer exactly.
    EXPECT_NEAR(manager->CalculateCoordinates(c + Vec2(128, 0)).x, under.x, 1e-3f);
    EXPECT_GT(listener->starts, 0);
    MoveMouse(c + Vec2(128, 72));  // held still for a frame: no step left to coast with
    const int ends = listener->ends;
    Mouse(c + Vec2(128, 72), 0, false);
    EXPECT_EQ(listener->ends, ends + 1);
    const float x1 = MapX();
    rt.Frames(10, kStep);
    EXPECT_FLOAT_EQ(MapX(), x1);
}

TEST_F(MapGestureTest, AFastReleaseCoastsAndEndsOnceTheStepHasDecayed) {
    const Vec2 c = ScreenCentre();
    Mouse(c, 0, true);
    MoveMouse(c - Vec2(64, 0));
    const int ends = listener->ends;
    // No still frame comes between the drag and the release, so the 64 pixel step is left to coast
    // on.
    Mouse(c - Vec2(64, 0), 0, false);
    EXPECT_EQ(listener->ends, ends);  // still moving
    const float x1 = MapX();
    rt.Frame(kStep);
    EXPECT_LT(MapX(), x1);  // the map drifts on the way it was thrown
    // The limit of 300 frames turns a coast that never ends into a failed check instead of a hang.
    for (int i = 0; i < 300 && listener->ends == ends; ++i) rt.Frame(kStep);
    EXPECT_EQ(listener->ends, ends + 1);
    // Compared exactly, since any remainder would keep the map creeping after its end message.
    EXPECT_EQ(move->deltaPos, Vec2(0));
    const float x2 = MapX();
    rt.Frames(5, kStep);
    EXPECT_FLOAT_EQ(MapX(), x2);
}

TEST_F(MapGestureTest, RightDragZoomsWithinTheSizeRange) {
    const Vec2 c = ScreenCentre();
    Mouse(c, 1, true);
    // The size grows by the share of the width dragged left: 0.2 + 0.3 = 0.5. At 1.3 widths it
    // would be 1.5, so it stops at 1.
    MoveMouse(c - Vec2(1280 * 0.3f, 0));
    EXPECT_NEAR(camera->orthographicSize, 0.5f, 1e-4f);
    MoveMouse(c - Vec2(1280 * 1.3f, 0));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
    MoveMouse(c + Vec2(1280 * 2.0f, 0));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.025f);
    const int ends = listener->ends;
    Mouse(c, 1, false);
    EXPECT_EQ(listener->ends, ends + 1);
}

TEST_F(MapGestureTest, WheelZoomsAboutThePointer) {
    // Off centre on purpose: at the middle of the screen a zoom that ignored the pointer would
    // pass as well.
    const Vec2 at = ScreenCentre() + Vec2(200, -100);
    const Vec2 under = manager->CalculateCoordinates(at);
    Input::SetMousePosition(at);
    Input::AddMouseScroll(2);
    rt.Frame(kStep);
    // Each notch divides the size by 1.15, so two give about 0.151.
    EXPECT_NEAR(camera->orthographicSize, 0.2f / (1.15f * 1.15f), 1e-4f);
    const Vec2 after = manager->CalculateCoordinates(at);
    EXPECT_NEAR(after.x, under.x, 1e-3f);
    EXPECT_NEAR(after.y, under.y, 1e-3f);
    // About 14 notches lead from 0.151 to 1; these 120 push well past the limit.
    for (int i = 0; i < 40; ++i) {
        Input::AddMouseScroll(-3);
        rt.Frame(kStep);
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
}

TEST_F(MapGestureTest, TwoFingersSpreadToTwiceTheirDistanceHalveTheSize) {
    const Vec2 c = ScreenCentre();
    auto touches = [](Vec2 a, Vec2 b, TouchPhase pa, TouchPhase pb, Vec2 da = Vec2(0), Vec2 db = Vec2(0)) {
        Touch t0{1, a, da, pa}, t1{2, b, db, pb};
        Input::SetTouches({t0, t1});
    };
    // The fingers land one after the other, and each keeps its id through the gesture.
    Input::SetTouches({Touch{1, c - Vec2(100, 0), Vec2(0), TouchPhase::Began}});
    rt.Frame(kStep);
    touches(c - Vec2(100, 0), c + Vec2(100, 0), TouchPhase::Stationary, TouchPhase::Began);
    rt.Frame(kStep);
    // The distance goes from 200 to 400 pixels, so the size is 0.2 * 200 / 400 = 0.1.
    touches(c - Vec2(200, 0), c + Vec2(200, 0), TouchPhase::Moved, TouchPhase::Moved, Vec2(-100, 0), Vec2(100, 0));
    rt.Frame(kStep);
    EXPECT_NEAR(camera->orthographicSize, 0.1f, 1e-4f);
    // Five times further apart would give 0.02, below the smallest size of 0.025.
    touches(c - Vec2(1000, 0), c + Vec2(1000, 0), TouchPhase::Moved, TouchPhase::Moved, Vec2(-800, 0), Vec2(800, 0));
    rt.Frame(kStep);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.025f);
    const int ends = listener->ends;
    // Lifting one finger is enough to end the move, though the other still rests.
    touches(c - Vec2(1000, 0), c + Vec2(1000, 0), TouchPhase::Ended, TouchPhase::Stationary);
    rt.Frame(kStep);
    EXPECT_EQ(listener->ends, ends + 1);
    Input::SetTouches({});
    rt.Frame(kStep);
}

TEST_F(MapGestureTest, AnimatedZoomEndsAtItsTargetWhileTheGameIsPaused) {
    // At scale 0 game time stands still, so the zoom can only advance on real time.
    Time::SetTimeScale(0);
    const int ends = listener->ends;
    manager->Zoom(40.5f, 16, 0.1f);
    EXPECT_FALSE(move->enabled());  // no gestures while it runs
    rt.Frames(10, kStep);
    EXPECT_GT(camera->orthographicSize, 0.1f);  // still on its way
    rt.Frames(30, kStep);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f);
    EXPECT_TRUE(move->enabled());
    EXPECT_FALSE(zoom->enabled());
    EXPECT_EQ(listener->ends, ends + 1);
    // The position holds longitude in x and latitude in y, the reverse of Zoom's argument order.
    EXPECT_NEAR(move->CurrentPosition.x, 16, 1e-3f);
    EXPECT_NEAR(move->CurrentPosition.y, 40.5f, 1e-3f);
    // ZoomAndReset gives the map back to the aircraft pin at the end.
    manager->FirstMoved = true;
    // FirstMoved is set by hand beforehand, so finding it false afterwards shows that the finished
    // zoom cleared it.
    manager->ZoomAndReset(40, 15);
    rt.Frames(40, kStep);
    EXPECT_FALSE(manager->FirstMoved);
}

}  // namespace
