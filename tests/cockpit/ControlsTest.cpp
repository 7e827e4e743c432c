// On-screen controls: show state, highlight, lever bindings, switches, keys and controller axes.
#include "cockpit/CockpitFixture.h"

#include "cockpit/ControlLayouts.h"
#include "cockpit/InputKeyText.h"
#include "cockpit/JoyBinder.h"
#include "cockpit/bindings/GUI_BrakeSlider_Wgt.h"
#include "cockpit/bindings/GUI_FlapsSlider_Wgt.h"
#include "cockpit/bindings/GUI_ThrottleShipSlider_Wgt.h"
#include "cockpit/bindings/GUI_ThrottleSlider_Wgt.h"
#include "cockpit/bindings/GUI_Vertical_Wgt.h"
#include "cockpit/controls/SingleControlManager_Slider.h"
#include "cockpit/controls/SingleControlManager_SwitchGear.h"
#include "core/StateManager.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "vehicles/Aircraft.h"

using engine::Input;
using engine::SceneObject;
using engine::Slider;

// Adds lever building to the shared runtime. Tests either press a control directly, drive its
// slider, or feed buttons and axes through Input and let frames carry them to the binding and the
// hub.
class ControlsTest : public CockpitFixture {
protected:
    // A lever of the binding's kind: slider, control and binding on one object.
    template <class Binding>
    Binding& Lever(float start = 0) {
        SceneObject& o = uiObject->CreateChild("Lever");
        o.AddComponent<engine::Widget>().size = {60, 240};
        o.CreateChild("Background").AddComponent<engine::Sprite>().size = {60, 240};
        // The start value is set before the binding exists, so the start position doesn't pass
        // through the binding as a lever movement.
        o.AddComponent<Slider>().SetValue(start);
        o.AddComponent<SingleControlManager_Slider>();
        return o.AddComponent<Binding>();
    }
    static Slider& SliderOf(engine::Behaviour& b) { return *b.sceneObject().GetComponent<Slider>(); }
};

// Walks one control through its brightness cycle: resting at 0.3, full while pressed, full for a
// sustain after release, then a fade back to 0.3. The visibility ratio is 0 at rest, so it is
// measured from the resting alpha and not from a fully transparent control.
TEST_F(ControlsTest, ATouchedControlBrightensStaysAfterReleaseThenFadesBack) {
    auto& lever = Lever<GUI_BrakeSlider_Wgt>();
    auto& c = *lever.sceneObject().GetComponent<SingleControlManager_Slider>();
    EXPECT_FLOAT_EQ(c.currentAlpha, 0.3f);
    c.OnPress(true);
    Seconds(0.5f);
    EXPECT_EQ(c.currentAlpha, 1);
    c.OnPress(false);
    EXPECT_EQ(c.showState, ShowState::Sustain);
    // The sustain is pinned from both sides: 0.46 s after release the control is still full, and
    // 0.1 s later it has started to fade. The 2 s of pause between the two checks must not count,
    // or the fade would already be over.
    Seconds(0.46f);
    EXPECT_EQ(c.currentAlpha, 1) << "bright for the sustain";
    Master::SetPaused(true);
    Seconds(2);
    EXPECT_EQ(c.currentAlpha, 1) << "paused: frozen";
    Master::SetPaused(false);
    Seconds(0.1f);
    EXPECT_LT(c.currentAlpha, 1);
    Seconds(3);
    EXPECT_FLOAT_EQ(c.currentAlpha, 0.3f);
    EXPECT_FLOAT_EQ(c.getVisibilityRatio(), 0);
    // Forcing takes effect within a single frame and skips the fade, starting from a control that
    // has gone fully back to rest.
    c.ForceShow = true;
    Seconds(0.02f);
    EXPECT_EQ(c.currentAlpha, 1);
    EXPECT_EQ(c.showState, ShowState::Solid);
}

// Repeated requests for the same highlight must not reset its start time, or code that asks for it
// every frame would hold the pulse at its beginning. A different verb is a new highlight and does
// restart it.
TEST_F(ControlsTest, EvidenceTwiceWithOneVerbKeepsThePulseAnotherVerbRestartsIt) {
    auto& lever = Lever<GUI_BrakeSlider_Wgt>();
    auto& c = *lever.sceneObject().GetComponent<SingleControlManager_Slider>();
    c.StopEvidence();  // outside a highlight: nothing
    EXPECT_EQ(c.showState, ShowState::Dynamics);
    c.Evidence("up");
    // The clock has to move between the calls. Without this wait a restarted pulse would carry the
    // same start time as the first one, and neither the equality nor the greater-than check below
    // would prove anything.
    Seconds(0.1f);
    const double start = c.timeOfLastEvidenceStart;
    c.Evidence("up");
    EXPECT_EQ(c.timeOfLastEvidenceStart, start);
    c.Evidence("down");
    EXPECT_GT(c.timeOfLastEvidenceStart, start);
    EXPECT_EQ(c.evidenceVerb, "down");
    c.StopEvidence();
    EXPECT_EQ(c.showState, ShowState::Dynamics);
    engine::Log::StartCapture();
    // The qualified name runs the base class's version and bypasses an override in the slider
    // control. An unknown verb must leave exactly one log line that names it.
    c.SingleControlManager::showEvidenceVerb("clickNothing");
    auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("'clickNothing', non è stato trovato"), std::string::npos);
}

// Checks the conversion between lever position and command for three kinds of lever, by moving the
// slider and reading what the binding makes of it.
TEST_F(ControlsTest, LeverBindingsMapTheirTravel) {
    auto& throttle = Lever<GUI_ThrottleSlider_Wgt>();
    Seconds(0.02f);
    EXPECT_TRUE(throttle.ExponentialAction) << "no level: exponential";
    // On the exponential lever the command is the square of the travel: 0.5 * 0.5 = 0.25, which
    // leaves finer control at the low end.
    SliderOf(throttle).SetValue(0.5f);
    EXPECT_FLOAT_EQ(throttle.Potenza, 0.25f);
    // The other direction: the hub's value is written directly and the lever is told to follow it.
    // The expected position is 1 - (1 - 0.25)² = 0.4375, which is not the 0.5 that gave this same
    // command above, so the two directions don't undo each other.
    hub->Potenza = 0.25f;
    throttle.setByCurrentState();
    EXPECT_FLOAT_EQ(SliderOf(throttle).value(), 0.4375f);

    auto& ship = Lever<GUI_ThrottleShipSlider_Wgt>();
    // The ship lever has its zero in the middle and runs from -1 to 1: 2 * 0.25 - 1 = -0.5, and
    // 0.5 gives 0.
    SliderOf(ship).SetValue(0.25f);
    EXPECT_FLOAT_EQ(ship.Potenza, -0.5f);
    SliderOf(ship).SetValue(0.5f);
    EXPECT_FLOAT_EQ(ship.Potenza, 0);

    // The first five rows are the detents, with the lever fully up meaning flaps in. The last
    // three lie between detents and go to the nearest one: 0.89 is above the midpoint 0.875 and
    // stays at 0°, while 0.12 is just under 0.125 and already gives 40°.
    struct Flap {
        float lever, angle;
    } flaps[] = {{1, 0}, {0.75f, 10}, {0.5f, 15}, {0.25f, 25}, {0, 40}, {0.89f, 0}, {0.2f, 25}, {0.12f, 40}};
    for (const Flap& f : flaps) EXPECT_EQ(GUI_FlapsSlider_Wgt::AngleOf(f.lever), f.angle) << f.lever;
}

// Five presses cover four detents, so 15° shows up twice. Lever positions 0.8, 0.6, 0.4, 0.2 and 0
// produce this row, because 0.6 and 0.4 are both nearest to the 0.5 detent.
TEST_F(ControlsTest, FlapsDownStepsReachEveryDetentAndTheHubGlides) {
    auto& flaps = Lever<GUI_FlapsSlider_Wgt>(1);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        // One frame down and one frame up make a complete press. Without the released frame the
        // next round would look like the same button still being held.
        Input::SetButton("Flaps Down", true);
        Seconds(0.02f);
        Input::SetButton("Flaps Down", false);
        Seconds(0.02f);
        seen.push_back(flaps.requestedFlapsAngle);
    }
    EXPECT_EQ(seen, (std::vector<float>{10, 15, 15, 25, 40}));
    // The requested angle jumps with the press but the hub's angle glides after it, so it needs
    // time to arrive. The exact comparison relies on the glide ending on the target itself.
    Seconds(6);
    EXPECT_EQ(hub->Flaps, 40);
}

// The button cycles: after 90° the next press wraps round to 0°, which puts the lever back at the
// top where it started.
TEST_F(ControlsTest, WingsStepsTheNozzlesThroughTheirDetents) {
    auto& nozzle = Lever<GUI_Vertical_Wgt>(1);
    // Gives the new binding a frame before the first press is sent.
    Seconds(0.02f);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        Input::SetButton("Wings", true);
        Seconds(0.02f);
        Input::SetButton("Wings", false);
        Seconds(0.02f);
        seen.push_back(hub->Vertical);
    }
    EXPECT_EQ(seen, (std::vector<float>{45, 90, 0}));
    EXPECT_FLOAT_EQ(SliderOf(nozzle).value(), 1);
}

// The request goes to full at once while the hub's value closes the gap gradually: 0.02 / 0.1 =
// 0.2 of what is left in a frame.
TEST_F(ControlsTest, SpoilersDownPullsTheBrakeWithATenthOfASecondTimeConstant) {
    auto& brake = Lever<GUI_BrakeSlider_Wgt>();
    Input::SetButton("Spoilers Down", true);
    Seconds(0.02f);
    EXPECT_EQ(brake.requestedAirBrakeValue, 1);
    EXPECT_NEAR(hub->Airbrake, 0.2f, 1e-4);  // a fifth of the gap in a fiftieth of a second
    // After 26 frames the plain approach would still be short by 0.8^26, about 0.003. The exact 1
    // below therefore needs a final snap to the target.
    Seconds(0.5f);
    EXPECT_EQ(hub->Airbrake, 1);
}

// Lowering is refused at 190 and accepted at 170, so the limit lies between them. Raising is tried
// at the refused speed to show that the limit works in one direction.
TEST_F(ControlsTest, SimGearSwitchRefusesLoweringAtSpeedAndWarnsForTwoSeconds) {
    // The mode is set in Master and again on the telemetry object, so both agree on Sim before the
    // layout is built.
    Master::SetControlMode(2);
    auto& telemetry = rt.CreateObject("StateManager").AddComponent<StateManager>();
    telemetry.ControlMode = 2;
    SceneObject& root = uiObject->CreateChild("Controls1");
    ControlLayouts::BuildSim(root);
    auto& gear = *root.FindChild("Gear")->GetComponent<SingleControlManager_SwitchGear>();
    SceneObject* warning = root.FindInDescendants("speedEvidence");
    telemetry.Speed = 190;
    gear.OnSwitchClick();
    EXPECT_FALSE(gear.Checked());
    EXPECT_TRUE(warning->activeSelf());
    // The two waits bracket the warning's life: still visible at 1.9 s, gone by 2.1 s.
    Seconds(1.9f);
    EXPECT_TRUE(warning->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(warning->activeSelf());
    telemetry.Speed = 170;
    gear.OnSwitchClick();
    EXPECT_TRUE(gear.Checked()) << "toggled, and the binding lowered the gear";
    telemetry.Speed = 190;
    // Puts the gear fully down by hand, so the click counts as a request to raise it and doesn't
    // depend on how long the lowering takes.
    hub->StatoLandingGear = eGearState::DOWN;
    gear.OnSwitchClick();
    EXPECT_FALSE(gear.Checked()) << "raising is always allowed";
}

TEST_F(ControlsTest, FreshInstallStoresTheDefaultKeysAndAStoredZeroShowsNone) {
    InputKeys::Load();
    // The fallback of -1 tells a missing entry from a stored one, so the loop proves that Load
    // wrote the defaults to the store and didn't just use them in memory.
    for (const auto& b : InputKeys::Bindings()) EXPECT_EQ(engine::Prefs::GetInt(b.pref, -1), b.defaultCode) << b.pref;
    // Zero is a real setting that means no key. Loading again must keep it and not replace it with
    // the default as if nothing were stored.
    engine::Prefs::SetInt("KeyRadar", 0);
    InputKeys::Load();
    EXPECT_EQ(InputKeys::KeyRadar(), 0);
    engine::Label& label = uiObject->CreateChild("Key").AddComponent<engine::Label>();
    SceneObject& row = rt.CreateObject("Row");
    // The row stays inactive while the component is added and filled, so the preference name and
    // label are in place when activation makes it show the key.
    row.SetActive(false);
    auto& text = row.AddComponent<InputKeyText>();
    text.KeyPrefCode = "KeyRadar";
    text.LblKey.Reset(&label);
    row.SetActive(true);
    EXPECT_EQ(label.text(), "[ None ]");
}

// Times in the script count from its start, and a second Run carries on where the first stopped:
// 0.7 s, then up to 0.9 s. After the first part the capture must still be waiting, despite the
// reserved keys, the mouse press and the controller button.
TEST_F(ControlsTest, KeyCaptureTakesTheFirstNewKeyAndIgnoresReservedKeysAndTheMouse) {
    engine::Label& label = uiObject->CreateChild("Key").AddComponent<engine::Label>();
    auto& text = rt.CreateObject("Row").AddComponent<InputKeyText>();
    text.KeyPrefCode = "KeyGear";
    text.LblKey.Reset(&label);
    ScriptedInput script(rt);
    script.Key(0, "z", true)  // held before the click: not new
        .Call(0.05, [&] { text.changeClick(); })
        .Tap(0.1, "escape").Tap(0.2, "up").Tap(0.3, "tab").Tap(0.4, "return")
        .Mouse(0.5, {10, 10}, 0, true)
        .Call(0.55, [&] { Input::SetJoystickButton(3, true); });
    script.Run(0.7);
    EXPECT_TRUE(text.changing);
    EXPECT_EQ(label.text(), "PRESS...");
    // Both keys go down at the same moment and x is scripted first, yet s wins because its code
    // 115 is lower than 120.
    script.Key(0.8, "x", true).Key(0.8, "s", true);
    script.Run(0.2);
    EXPECT_FALSE(text.changing);
    EXPECT_EQ(engine::Prefs::GetInt("KeyGear"), 115) << "the first of the new keys in code order";
    EXPECT_EQ(label.text(), "[ S ]");
    // The s key is still held from the capture. It has to be released and the frame closed before
    // pressing it again, or there would be no fresh press for GetButtonDown to report.
    Input::SetKey("s", false);
    Input::EndFrame();
    Input::SetKey("s", true);
    EXPECT_TRUE(Input::GetButtonDown("Gear Down")) << "the new key works the gear at once";
}

TEST_F(ControlsTest, ARestingControllerAxisLeavesTheLeverUntilMoved) {
    auto& throttle = Lever<GUI_ThrottleSlider_Wgt>(0.3f);
    // The trigger's resting value is in place before the binder exists, so the first reading the
    // binder sees is the rest position and not a movement.
    Input::SetAxis("Right Trigger", -1);
    auto& binder = rt.CreateObject("Binder").AddComponent<JoyBinder>();
    JoyMapping m;
    m.AxisName = "Right Trigger";
    m.target.Reset(&throttle.sceneObject());
    binder.JoyMappings = {m};
    Seconds(0.02f);
    // The reference is taken after the binder's first frame. What matters is that half a second of
    // an unmoving axis leaves the lever there.
    const float rest = SliderOf(throttle).value();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(SliderOf(throttle).value(), rest);
    // The axis runs from -1 to 1 and the lever from 0 to 1: (0.5 + 1) / 2 = 0.75. Squared that is
    // 0.5625, exactly halfway between two thousandths, and the tie goes to the even 0.562.
    Input::SetAxis("Right Trigger", 0.5f);
    Seconds(0.02f);
    EXPECT_FLOAT_EQ(SliderOf(throttle).value(), 0.75f);
    EXPECT_FLOAT_EQ(throttle.Potenza, 0.562f);  // exponential lever, quantised half to even
}

TEST_F(ControlsTest, EasyThrottleBandsSetTheAirbrake) {
    auto& jet = rt.CreateObject("Jet").AddComponent<Aircraft>();
    hub->FreeFlightVehicle.Reset(&jet);
    Master::SetControlMode(0);
    // The rows sit on both sides of the limits: below 0.1 the airbrake is full, from 0.1 up to
    // just under 0.4 it is half, and from 0.4 it is off. The limits themselves belong to the upper
    // band.
    struct Band {
        float throttle, airbrake;
    } bands[] = {{0, 1}, {0.099f, 1}, {0.1f, 0.5f}, {0.399f, 0.5f}, {0.4f, 0}, {1, 0}};
    for (const Band& b : bands) {
        // A starting value that no band produces, so a call that fails to set the airbrake can't
        // pass by leaving the previous row's result.
        hub->setAirbrake(0.25f);
        hub->setPotenza(b.throttle);
        EXPECT_EQ(hub->Airbrake, b.airbrake) << b.throttle;
        EXPECT_EQ(jet.AirBrake, b.airbrake) << "reaches the vehicle";
    }
    Master::SetControlMode(2);
    hub->setAirbrake(0.25f);
    hub->setPotenza(0);
    EXPECT_EQ(hub->Airbrake, 0.25f) << "Sim: the airbrake has its own lever";
    Master::SetControlMode(0);
    // Easy mode again, where zero throttle with a vehicle would give full airbrake. Without one
    // the 0.25 left from the Sim step has to survive.
    hub->FreeFlightVehicle.Reset();
    hub->setPotenza(0);
    EXPECT_EQ(hub->Airbrake, 0.25f) << "no vehicle: only the throttle is stored";
    EXPECT_EQ(hub->Potenza, 0);
}

TEST_F(ControlsTest, EasyLayoutAnchorsOnAFullHdScreen) {
    // Replaces the machine's own screen facts, so the layout doesn't depend on where the test
    // runs. The safe area equals the whole screen, which leaves no inset to account for.
    engine::DeviceFacts facts;
    facts.screenWidth = 1920;
    facts.screenHeight = 1080;
    facts.safeWidth = 1920;
    facts.safeHeight = 1080;
    engine::DeviceInfo::UseFake(facts);
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    SceneObject& root = uiObject->CreateChild("Controls0");
    ControlLayouts::BuildEasy(root);
    Seconds(0.04f);
    // The virtual screen is 768 high and 768 * 16 / 9 wide, centred; a desktop uses the tablet heights.
    const float halfWidth = 768.0f * 1920 / 1080 / 2;
    // Positions are measured from the screen's centre, and the margin to the edge is multiplied by
    // the control's scale. For the throttle, 0.32 * 768 / 240 = 1.024, so x = -682.67 + 61.44 =
    // -621.23 and y = -384 + 153.6 = -230.4.
    struct Anchor {
        const char* name;
        engine::Vec2 position;
        float scale;
    } anchors[] = {
        {"Throttle", {-halfWidth + 60 * 1.024f, -384 + 150 * 1.024f}, 1.024f},   // 0.32 of 768 over a 240 track
        {"Flaps", {-halfWidth + 170 * 0.768f, -384 + 150 * 0.768f}, 0.768f},     // 0.24 of 768
        {"Gear", {halfWidth - 70 * 0.9984f, -384 + 70 * 0.9984f}, 0.9984f},      // 0.13 of 768 over a 100 face
        {"Radar", {halfWidth - 70 * 0.8448f, 384 - 70 * 0.8448f}, 0.8448f},      // 0.11 of 768
        {"Vertical", {halfWidth - 200 * 0.768f, -384 + 180 * 0.768f}, 0.768f},   // the nozzle lever, as the flaps
    };
    for (const Anchor& a : anchors) {
        SceneObject* o = root.FindChild(a.name);
        ASSERT_NE(o, nullptr) << a.name;
        auto* w = o->GetComponent<engine::Widget>();
        EXPECT_NEAR(w->position.x, a.position.x, 0.01f) << a.name;
        EXPECT_NEAR(w->position.y, a.position.y, 0.01f) << a.name;
        EXPECT_NEAR(w->scale.x, a.scale, 1e-4f) << a.name;
        // This rectangle is in real screen pixels, unlike the positions above, which is why it is
        // compared with 1920 and 1080.
        const engine::UiRect px = o->FindChild("Background")->GetComponent<engine::Widget>()->screenRect();
        EXPECT_GE(px.min.x, 0) << a.name << " inside the screen";
        EXPECT_GE(px.min.y, 0) << a.name;
        EXPECT_LE(px.max.x, 1920) << a.name;
        EXPECT_LE(px.max.y, 1080) << a.name;
    }
    engine::DeviceInfo::UseMachine();
}

// The switch starts checked with the gear down, so an accepted tap would uncheck it. The last tap
// is the control case: it works, which shows the two earlier ones were refused for the deck and
// the moving gear and not because the switch was dead.
TEST_F(ControlsTest, EasyGearIgnoresTapsOnTheDeckAndWhileMoving) {
    Master::SetControlMode(0);
    SceneObject& root = uiObject->CreateChild("Controls0");
    ControlLayouts::BuildEasy(root);
    Seconds(0.02f);
    auto& gear = *root.FindChild("Gear")->GetComponent<SingleControlManager_SwitchGear>();
    SceneObject* warning = root.FindInDescendants("speedEvidence");
    hub->StatoLandingGear = eGearState::DOWN;
    gear.SetChecked(true);
    hub->StatoAereo = eAereoState::INPONTE;
    gear.OnSwitchClick();
    EXPECT_TRUE(gear.Checked()) << "on the deck";
    EXPECT_FALSE(warning->activeSelf()) << "Easy refuses without the speed warning";
    hub->StatoAereo = eAereoState::INVOLO;
    hub->StatoLandingGear = eGearState::TODOWN;
    gear.OnSwitchClick();
    EXPECT_TRUE(gear.Checked()) << "while the gear moves";
    hub->StatoLandingGear = eGearState::DOWN;
    gear.OnSwitchClick();
    EXPECT_FALSE(gear.Checked()) << "in flight it raises";
}

// The aircraft name is set before each lever is made and decides its kind: the first moves freely,
// the second has fixed detents.
TEST_F(ControlsTest, TheShipsOrderFollowsItsLeverAndTheTelegraphStepsADetentAPress) {
    Master::SetAircraft("TIRNA");
    auto& ship = Lever<GUI_ThrottleShipSlider_Wgt>(0.5f);
    Seconds(0.02f);
    SliderOf(ship).SetValue(1);
    EXPECT_FLOAT_EQ(ship.Potenza, 1);
    Seconds(0.1f);
    EXPECT_GT(hub->Potenza, 0.05f);
    EXPECT_LT(hub->Potenza, 0.5f) << "followed a share of the way each frame";
    Seconds(3);
    EXPECT_FLOAT_EQ(hub->Potenza, 1) << "taken at once within 0.01";
    // 2 * 0.33333 - 1 = -0.33334, stored as -0.333.
    SliderOf(ship).SetValue(0.33333f);
    EXPECT_FLOAT_EQ(ship.Potenza, -0.333f) << "to the thousandth";

    // Takes the first lever out of play and returns the order to zero, so the presses below act on
    // the telegraph alone, starting from the middle.
    ship.SetEnabled(false);
    hub->Potenza = 0;
    Master::SetAircraft("LINDORMA");
    auto& telegraph = Lever<GUI_ThrottleShipSlider_Wgt>(0.5f);
    Seconds(0.02f);
    EXPECT_EQ(SliderOf(telegraph).steps(), GUI_ThrottleShipSlider_Wgt::kTelegraphDetents);
    std::vector<float> orders;
    for (int i = 0; i < 4; ++i) {
        Input::SetButton("Throttle Up", true);
        Seconds(0.02f);
        Input::SetButton("Throttle Up", false);
        Seconds(0.02f);
        orders.push_back(telegraph.Potenza);
    }
    // A press moves the order by a third, rounded to the thousandth. The fourth press finds the
    // lever at its end and must stay at 1 without wrapping round.
    EXPECT_EQ(orders, (std::vector<float>{0.333f, 0.667f, 1, 1}));
}
