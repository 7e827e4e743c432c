// The input facade: edges last one frame, keys drive the named axes, touches end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
class KeyWatcher : public Behaviour {
public:
    void Update() override {
        downs += Input::GetKeyDown("g");
        held += Input::GetKey("g");
        actions += Input::GetButtonDown("Gear Down");
    }
    int downs = 0, held = 0, actions = 0;
};
}  // namespace

TEST(Input, EdgesLastOneFrameAndHeldKeysStay) {
    Input::Reset();
    Runtime rt;
    auto& w = rt.CreateObject("W").AddComponent<KeyWatcher>();
    Input::SetKey("g", true);
    Input::SetButton("Gear Down", true);
    rt.Frames(3, 0.02f);
    EXPECT_EQ(w.downs, 1);
    EXPECT_EQ(w.actions, 1);
    EXPECT_EQ(w.held, 3);
    Input::SetKey("g", false);
    EXPECT_TRUE(Input::GetKeyUp("g"));
    rt.Frame(0.02f);
    EXPECT_FALSE(Input::GetKeyUp("g"));
    EXPECT_EQ(w.held, 3);
}

TEST(Input, KeysDriveTheAxesUnlessAnAxisIsSet) {
    Input::Reset();
    Input::SetKey("left", true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    Input::SetKey("d", true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    Input::SetAxis("Horizontal", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    Input::SetAxis("Vertical", 7);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    Input::SetKey("d", false);
    Input::SetAxis("Horizontal", std::nanf(""));  // a broken device reads as the centre, keys still steer
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
}

TEST(Input, EndedTouchesGoAtTheFrameEnd) {
    Input::Reset();
    Input::SetTouches({{1, {10, 10}, {2, 0}, TouchPhase::Moved}, {2, {5, 5}, {0, 0}, TouchPhase::Ended}});
    EXPECT_EQ(Input::touchCount(), 2);
    Input::EndFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(0));
}
