// The input facade: edges last one frame, keys drive the named axes, touches end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

using namespace engine;

namespace {
// Update adds the bool results to ints, so each counter is the number of frames in which that
// query was true.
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
    // The input state is static and outlives a test, so it is cleared before the first key is set.
    Input::Reset();
    Runtime rt;
    auto& w = rt.CreateObject("W").AddComponent<KeyWatcher>();
    Input::SetKey("g", true);
    Input::SetButton("Gear Down", true);
    // Key and button are set before the first frame. Frame 1 sees both edges, frames 2 and 3 see
    // the key as held without an edge, hence downs 1, actions 1 and held 3.
    rt.Frames(3, 0.02f);
    EXPECT_EQ(w.downs, 1);
    EXPECT_EQ(w.actions, 1);
    EXPECT_EQ(w.held, 3);
    Input::SetKey("g", false);
    // The release edge can be read straight after SetKey, before a frame has run. The frame that
    // follows ends it.
    EXPECT_TRUE(Input::GetKeyUp("g"));
    rt.Frame(0.02f);
    EXPECT_FALSE(Input::GetKeyUp("g"));
    EXPECT_EQ(w.held, 3);
}

TEST(Input, KeysDriveTheAxesUnlessAnAxisIsSet) {
    Input::Reset();
    Input::SetKey("left", true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    Input::SetKey("right", true);
    // Opposite keys cancel: left gives -1 and right +1, which add up to 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    Input::SetKey("s", true);  // a throttle key, not a stick key
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    // Both arrow keys are still down and would give 0, so reading 0.4 shows that a set axis wins
    // over the keys.
    Input::SetAxis("Horizontal", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    // Values beyond the range are clamped, so 7 reads as 1.
    Input::SetAxis("Vertical", 7);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    // With right released, left alone is held. The keys then answer -1, which differs from the 0
    // of both keys and from the 0.4 set earlier.
    Input::SetKey("right", false);
    Input::SetAxis("Horizontal", std::nanf(""));  // a broken device reads as the centre, keys still steer
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
}

TEST(Input, EndedTouchesGoAtTheFrameEnd) {
    Input::Reset();
    Input::SetTouches({{1, {10, 10}, {2, 0}, TouchPhase::Moved}, {2, {5, 5}, {0, 0}, TouchPhase::Ended}});
    EXPECT_EQ(Input::touchCount(), 2);
    Input::EndFrame();
    // Finger 2 was still counted in the frame it ended and goes afterwards. Finger 1 stays, but
    // its movement of (2, 0) belonged to the old frame, so it turns Stationary with no delta.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(0));
}

TEST(Input, KeyCodesNameKeysMouseAndControllerButtons) {
    struct Case {
        int code;
        const char* name;
        const char* key;
    } cases[] = {{0, "None", ""}, {115, "S", "s"}, {9, "Tab", "tab"}, {13, "Return", "return"}, {27, "Escape", "escape"},
                 {273, "UpArrow", "up"}, {276, "LeftArrow", "left"}, {308, "LeftAlt", "left alt"},
                 {310, "LeftCommand", "left gui"}, {323, "Mouse0", ""}, {330, "JoystickButton0", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCode::Name(c.code), c.name) << c.code;
        EXPECT_EQ(KeyCode::KeyName(c.code), c.key) << c.code;
        // None, Mouse0 and JoystickButton0 share the empty key name, so a lookup back from the
        // name could not tell them apart and is left out.
        if (*c.key) {
            EXPECT_EQ(KeyCode::FromKeyName(c.key), c.code);
        }
    }
    Input::Reset();
    Input::SetKey("left alt", true);
    Input::SetMouseButton(0, true);
    Input::SetJoystickButton(0, true);
    // Keyboard, mouse and controller are set through three different calls but are all read
    // through the same code-based queries.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftCommand));
    Input::EndFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
}

TEST(Input, BoundKeysWorkTheirActionsBesideTheControllerButton) {
    Input::Reset();
    Input::BindActionKeys("Gear Down", {"g"});
    Input::SetKey("g", true);
    EXPECT_TRUE(Input::GetButtonDown("Gear Down"));
    EXPECT_TRUE(Input::GetButton("Gear Down"));
    Input::EndFrame();
    // The key is still down, so the action is still held, but its edge ended with the frame.
    EXPECT_FALSE(Input::GetButtonDown("Gear Down"));
    Input::SetButton("Gear Down", true);  // the pad too, while the key is still held
    Input::SetKey("g", false);
    // An action is held while either source holds it: the key has gone up, the pad button keeps it
    // down.
    EXPECT_TRUE(Input::GetButton("Gear Down"));
    Input::BindActionKeys("Gear Down", {"h"});  // rebinding drops the old key
    // The pad button is released and the frame ended, so nothing holds the action any more. A
    // press of g could then raise it only through the old binding.
    Input::SetButton("Gear Down", false);
    Input::EndFrame();
    Input::SetKey("g", true);
    EXPECT_FALSE(Input::GetButton("Gear Down"));
}

TEST(Input, TheMouseIsATouchWhileItsButtonIsHeld) {
    Input::Reset();
    // The position is set before the press, so the touch begins at (10, 10) and later movement is
    // measured from there.
    Input::SetMousePosition({10, 10});
    Input::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, Touch::kMouseFinger);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::touches()[0].pressure, 1);
    Input::EndFrame();
    // The frame had to end first, or the touch would still be in its Began phase. Moving from x 10
    // to 15 gives a delta of 5.
    Input::SetMousePosition({15, 10});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::touches()[0].deltaPosition.x, 5);
    Input::SetTouches({Touch{3, {1, 1}}});  // a finger beside the mouse keeps both
    EXPECT_EQ(Input::touchCount(), 2);
    Input::SetMouseButton(0, false);
    // The released mouse touch leaves at the frame end, and the empty list then removes finger 3,
    // so nothing is left.
    Input::EndFrame();
    Input::SetTouches({});
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TheSticksTiltTheStandInDevice) {
    Input::Reset();
    Input::TiltFromAxes(-55);
    Vec3 a = Input::acceleration();
    // With the sticks centred the angle in the y/z plane is the rest angle that was passed in;
    // 57.29578 turns radians into degrees.
    EXPECT_NEAR(std::atan2(a.y, -a.z) * 57.29578f, -55, 1e-3);
    EXPECT_NEAR(a.x, 0, 1e-6);
    Input::SetKey("up", true);
    Input::SetKey("right", true);
    Input::TiltFromAxes(-55);
    a = Input::acceleration();
    // Full up moves the angle by 30 degrees, from -55 to -25. Full right gives x = 0.5, the sine
    // of 30 degrees, and y and z shrink together to keep the length 1, which leaves their angle
    // unchanged.
    EXPECT_NEAR(std::atan2(a.y, -a.z) * 57.29578f, -25, 1e-3);
    EXPECT_NEAR(a.x, 0.5f, 1e-6);
    EXPECT_NEAR(glm::length(a), 1, 1e-5) << "one gravity whatever the tilt";
}
