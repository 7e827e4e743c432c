// The HAR takes off from LIBG's runway on scripted keys and the mouse alone, through the input
// hub and the Easy layout, as a player at the window would fly it.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/ScriptedInput.h"
#include "app/FlightControls.h"
#include "app/FreeFlight.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Ui.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"

namespace {

struct KeyboardTakeOffTest : ::testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Log::SetQuiet(false);
    }
};

// The window pixel of a lever's track at a fraction of its travel (0 bottom, 1 top).
engine::Vec2 LeverPixel(const engine::Widget& track, float travel) {
    const engine::UiRect& r = track.rect();
    return track.toPixels().Apply(engine::Vec2(r.center().x, r.min.y + travel * r.height()));
}

}  // namespace

TEST_F(KeyboardTakeOffTest, TheHarTakesOffFromTheRunwayOnKeysAndTheMouse) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.airport = "LIBG";
    setup.onRunway = true;
    ASSERT_EQ(flight.Start(setup), "");
    engine::SceneObject* layout = app::AddFlightControls(flight);
    ASSERT_NE(layout, nullptr);
    Aircraft& har = *flight.vehicle();
    InputManager& hub = *flight.hub();
    ASSERT_EQ(har.Stato, eAereoState::ATERRA);
    ASSERT_EQ(har.LandingGearState, eGearState::DOWN);

    ScriptedInput script(flight.runtime());
    // No accelerometer here: the window tips the stand-in from the arrow keys after its events.
    script.EachFrame([] { engine::Input::TiltFromAxes(); });
    script.Run(0.1);  // the layout is laid out on the screen

    engine::SceneObject* flaps = layout->FindChild("Flaps");
    ASSERT_NE(flaps, nullptr);
    auto* track = flaps->GetComponent<engine::Widget>();
    ASSERT_TRUE(track && track->visible());

    const std::string throttleUp = std::string(engine::KeyCode::KeyName(InputKeys::KeyThrottleUp()));
    const std::string gear = std::string(engine::KeyCode::KeyName(InputKeys::KeyGear()));
    ASSERT_EQ(throttleUp, "s");
    ASSERT_EQ(gear, "g");
    script.Key(0.5, throttleUp, true)
        .Key(2.0, throttleUp, false)  // the lever's whole travel takes a second of the key
        // Flaps from up to the second detent, 10 degrees, for the roll: pressed on the track
        // just under the thumb at the top (the thumb itself catches no press).
        .Drag(3.0, LeverPixel(*track, 0.95f), LeverPixel(*track, 0.75f), 0.6)
        // The arrow keys are the stick: down pulls it back, nose up, once past the rotation speed.
        .Key(21.0, "down", true)
        .Key(23.0, "down", false)
        .Tap(30.0, gear);
    script.Run(36.0);

    ASSERT_FALSE(flight.Crashed()) << AereoStateName(har.Stato);
    EXPECT_EQ(har.LandingGearState, eGearState::UP) << "raised by the gear key";
    EXPECT_EQ(hub.Potenza, 1) << "the keyboard throttle at full";
    EXPECT_EQ(har.Potenza, 1);
    EXPECT_EQ(hub.Flaps, 10) << "the dragged lever's detent";
    EXPECT_EQ(har.Flaps, 10);
    EXPECT_EQ(har.Stato, eAereoState::INVOLO);
    EXPECT_GT(har.Altitude, 100);
    EXPECT_GT(har.Velocity.y, 0) << "climbing";
}
