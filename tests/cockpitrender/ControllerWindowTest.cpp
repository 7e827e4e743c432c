// A controller attached to the offscreen window works the Easy layout's throttle lever through
// the window's events and the layout's controller bindings.
#include <SDL2/SDL.h>

#include "cockpit/CockpitFixture.h"

#include "cockpit/ControlLayouts.h"
#include "engine/render/Window.h"
#include "engine/ui/Slider.h"

// The GL driver keeps allocations until the process ends; they are not ours to free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

class ControllerWindowTest : public CockpitFixture {};

TEST_F(ControllerWindowTest, TheRightTriggerMovesTheThrottleLever) {
    // The offscreen window never has the focus, which would hold controller events back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    auto window = engine::Window::Open("controller", 320, 240);
    if (!window) GTEST_SKIP() << "no offscreen window here";
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents();
            rt.Frame(0.02f);
        }
    };
    auto trigger = [&](Sint16 raw) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw);
        frames(3);
    };
    trigger(SDL_JOYSTICK_AXIS_MIN);  // released
    engine::SceneObject& root = uiObject->CreateChild("Controls0");
    ControlLayouts::BuildEasy(root);
    auto& lever = *root.FindChild("Throttle")->GetComponent<engine::Slider>();
    frames(3);
    EXPECT_FLOAT_EQ(lever.value(), 0) << "a released trigger leaves the lever where it was";
    trigger(SDL_JOYSTICK_AXIS_MAX);
    EXPECT_FLOAT_EQ(lever.value(), 1);
    trigger(0);
    EXPECT_NEAR(lever.value(), 0.5f, 0.01f);
    frames(100);
    EXPECT_NEAR(hub->Potenza, 0.25f, 0.01f) << "the hub's throttle glides to the exponential lever";
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
}
