// The flight instruments: readout texts, the periodic refresh on scaled time, needle and tape
// tables, the head-up pieces, the fuel, landing-light and deviation tables, and the engine label.
#include <gtest/gtest.h>

#include <string>

#include "cockpit/CockpitInstruments.h"
#include "cockpit/GUIFuel.h"
#include "cockpit/instruments/AnalogicAlt.h"
#include "cockpit/instruments/AnalogicSpeed.h"
#include "cockpit/instruments/GUIIflols.h"
#include "cockpit/instruments/GUIIls.h"
#include "cockpit/instruments/hudfpm.h"
#include "engine/render/Camera.h"
#include "cockpit/instruments/GUIRadarHeading.h"
#include "cockpit/instruments/GUISpeed.h"
#include "cockpit/instruments/GUI_Compass_Target_Heading.h"
#include "cockpit/instruments/GUI_CurrentAltidute_Label.h"
#include "cockpit/instruments/GUI_CurrentSpeed_Label.h"
#include "cockpit/instruments/GUI_CurrentTime_Label.h"
#include "cockpit/instruments/GUI_CurrentUTCTime_Label.h"
#include "cockpit/instruments/GUI_Engine_Label.h"
#include "cockpit/instruments/GUI_HUD.h"
#include "cockpit/instruments/GUI_HUD_Bank.h"
#include "cockpit/instruments/GUI_HUD_Compass.h"
#include "cockpit/instruments/GUI_HorizontalHudTexture.h"
#include "cockpit/instruments/GUI_Ruler.h"
#include "cockpit/instruments/GUI_Score_Label.h"
#include "cockpit/instruments/GUI_Target_Distance_Label.h"
#include "cockpit/instruments/gEffectTexture.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Culture.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Sky.h"
#include "engine/ui/Ui.h"
#include "vehicles/AircraftBase.h"

using namespace engine;

namespace {

// Metres in a foot. Altitudes are supplied in metres, so the tests write feet and convert.
constexpr float kFoot = 0.3048f;

// A smaller setup than the cockpit fixture: preferences, Master and a telemetry object, with no
// input hub or UI root. Instruments read what the test writes into telemetry.
struct InstrumentsTest : ::testing::Test {
    Runtime rt;
    StateManager* telemetry = nullptr;
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        telemetry = &rt.CreateObject("StateManager").AddComponent<StateManager>();
    }
    void TearDown() override {
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    void Seconds(float s) { rt.Frames(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    // The label is added before the readout, so the readout finds its text target on the same
    // object as soon as it starts.
    template <class T>
    T& OnLabel(const char* name = "Readout") {
        SceneObject& o = rt.CreateObject(name);
        o.AddComponent<Label>();
        return o.AddComponent<T>();
    }
};

// Kilo and Kilo_Part are two halves of one number shown side by side: 12 and 345. The second half
// keeps its leading zeros, or 1,005 ft would read as 1 and 5. The fractions show that feet are cut
// and not rounded, since 12345.6 stays 12345.
TEST(ReadoutText, AltitudeInItsThreeModes) {
    struct Case {
        float feet;
        AltitudeMode mode;
        const char* text;
    } cases[] = {
        {12345.6f, AltitudeMode::Total, "12345"}, {12345.6f, AltitudeMode::Kilo, "12"},
        {12345.6f, AltitudeMode::Kilo_Part, "345"}, {1005.2f, AltitudeMode::Kilo_Part, "005"},
        {-30.5f, AltitudeMode::Total, "-30"},  // below the sea: truncated toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUI_CurrentAltidute_Label::Text(c.feet * kFoot, c.mode), c.text) << c.feet;
    // A mode outside the enumeration gives an empty text.
    EXPECT_EQ(GUI_CurrentAltidute_Label::Text(100, static_cast<AltitudeMode>(7)), "");
}

// The first argument is the limit, with 0 meaning none, and the second the elapsed time. 300 -
// 61.5 = 238.5 s reads 03:58, with the half second dropped. The last two cases differ in the flag
// alone, so a score time is ignored unless the flag is set.
TEST(ReadoutText, MissionClockCountsDownAgainstTheLimitOrUpWithout) {
    EXPECT_EQ(GUI_CurrentTime_Label::Text(300, 61.5f, 0, false), "03:58");
    EXPECT_EQ(GUI_CurrentTime_Label::Text(0, 61.5f, 0, false), "01:01");
    EXPECT_EQ(GUI_CurrentTime_Label::Text(300, 301, 0, false), "") << "past the limit";
    EXPECT_EQ(GUI_CurrentTime_Label::Text(0, 10, 75, true), "00:10\n01:15") << "a ship's score time";
    EXPECT_EQ(GUI_CurrentTime_Label::Text(0, 10, 75, false), "00:10");
}

// 9260 m / 1852 m = 5 nautical miles. The culture is passed in, so the decimal mark doesn't depend
// on the machine's settings.
TEST(ReadoutText, DistanceInNauticalMilesInTheCulture) {
    EXPECT_EQ(GUI_Target_Distance_Label::Text(9260, Culture::Get("en-US")), "5.0");
    EXPECT_EQ(GUI_Target_Distance_Label::Text(9260, Culture::Get("it-IT")), "5,0");
}

// A change of zero counts as not gained and shows red without a plus sign.
TEST_F(InstrumentsTest, ScoreChangeIsGreenOnlyWhenGainedAndFadesInASecond) {
    SceneObject& o = rt.CreateObject("Score");
    auto& score = o.AddComponent<GUI_Score_Label>();
    auto& delta = o.CreateChild("Delta").AddComponent<Label>();
    score.ScoreLabel.Reset(&o.CreateChild("Value").AddComponent<Label>());
    score.DeltaLabel.Reset(&delta);
    struct Case {
        int change;
        const char* text;
        bool green;
    } cases[] = {{1500, "+1,500", true}, {0, "0", false}, {-20, "-20", false}};
    for (const Case& c : cases) {
        // Every call replaces the text and colour of the one before. No frame runs inside the
        // loop, so the fade checked afterwards starts with the last change.
        score.AddedScore(c.change);
        EXPECT_EQ(delta.text(), c.text);
        EXPECT_EQ(delta.color.g, c.green ? 1 : 0) << c.change;
        EXPECT_EQ(delta.color.r, c.green ? 0 : 1) << c.change;
    }
    // The fade is linear: about half the alpha is left after 0.5 s. By 1.1 s the label is switched
    // off entirely and not merely transparent.
    Seconds(0.5f);
    EXPECT_NEAR(delta.alpha, 0.5f, 0.05f);
    EXPECT_TRUE(delta.enabled());
    Seconds(0.6f);
    EXPECT_FALSE(score.added);
    EXPECT_FALSE(delta.enabled());
}

TEST_F(InstrumentsTest, SkyClockReadsDashesWithoutASky) {
    auto& clock = OnLabel<GUI_CurrentUTCTime_Label>();
    clock.UpdateNow();
    EXPECT_EQ(clock.text(), "--:--");
    // The sky appears after the clock has already failed to find one, so the clock must look again
    // on a later update and not remember the miss.
    auto& sky = rt.CreateObject("Sky").AddComponent<Sky>();
    sky.utc = DateTime{2026, 6, 1, 13, 40, 0, 0, 0, DateTimeKind::Utc};
    clock.UpdateNow();
    EXPECT_EQ(clock.text(), "13:40");
}

TEST_F(InstrumentsTest, ReadoutsRefreshFiveTimesASecondOnScaledTime) {
    auto knots = [](float kt) { return (kt + 0.5f) * 0.514444f; };  // clear of the truncation
    telemetry->Speed = knots(100);
    auto& speed = OnLabel<GUI_CurrentSpeed_Label>();
    rt.Frame(0.02f);
    EXPECT_EQ(speed.text(), "100") << "refreshed as soon as enabled";
    telemetry->Speed = knots(250);
    // Still inside the 0.2 s interval, so the old number has to stay. The next wait brings the
    // total to 0.22 s and crosses it.
    Seconds(0.1f);
    EXPECT_EQ(speed.text(), "100");
    Seconds(0.12f);
    EXPECT_EQ(speed.text(), "250");
    rt.SetTimeScale(0);  // paused
    telemetry->Speed = knots(300);
    // A full second of frames at time scale 0 adds nothing to the interval, so the readout keeps
    // its number until the scale is restored.
    Seconds(1);
    EXPECT_EQ(speed.text(), "250");
    rt.SetTimeScale(1);
    Seconds(0.22f);
    EXPECT_EQ(speed.text(), "300");
}

TEST_F(InstrumentsTest, CockpitPanelReadoutsShowTheTelemetryOnTextMeshes) {
    telemetry->Altitude = 1000.4f * kFoot;
    telemetry->Speed = 250.2f * 0.514444f;
    SceneObject& cockpit = rt.CreateObject("Cockpit");
    // Build looks for the panel by name below the cockpit and adds the readouts as its children.
    // The frame after it is needed for them to fill in their texts.
    SceneObject& panel = cockpit.CreateChild("View").CreateChild("Panel");
    CockpitInstruments::Build(cockpit);
    rt.Frame(0.02f);
    auto text = [&](const char* name) { return panel.FindChild(name)->GetComponent<TextMesh>()->label().text(); };
    EXPECT_EQ(text("AltitudeText"), "1000");
    EXPECT_EQ(text("SpeedText"), "250");
    EXPECT_EQ(text("DistanceText"), "") << "no navigation target";

    SceneObject& bare = rt.CreateObject("Bare cockpit");
    CockpitInstruments::Build(bare);
    EXPECT_TRUE(bare.children().empty()) << "a cockpit without a panel gets no readouts";
}

// The margin lies between 1.05 and 1.2 times the stall speed, here between 63 and 72. The third
// case repeats the slow speed and changes the state alone, so being in flight is a separate
// condition.
TEST(Gauges, SpeedShowsRedOnlyWhenFlyingNearTheStall) {
    AircraftBase v;
    v.StallSpeed = 60;
    v.Stato = eAereoState::INVOLO;
    v.Velocita = 1.05f * 60;
    EXPECT_TRUE(GUISpeed::LowSpeed(v));
    v.Velocita = 1.2f * 60;
    EXPECT_FALSE(GUISpeed::LowSpeed(v));
    v.Velocita = 1.05f * 60;
    v.Stato = eAereoState::ATERRA;
    EXPECT_FALSE(GUISpeed::LowSpeed(v)) << "on the ground the speed stays green";
}

// The speed dial is not linear: the needle rests at 0 up to 20 knots, then reaches 90° at 180,
// 180° at 500 and 315° at 1400. Anything beyond the scale parks it at -35°, so a single knot past
// 1400 makes it jump.
TEST(Gauges, NeedleTables) {
    struct Case {
        float knots, angle;
    } speed[] = {{15, 0}, {20, 0}, {180, 90}, {500, 180}, {1400, 315}, {1401, -35}};
    for (const Case& c : speed) EXPECT_NEAR(AnalogicSpeed::NeedleAngle(c.knots), c.angle, 1e-3f) << c.knots;
    EXPECT_FLOAT_EQ(AnalogicAlt::NeedleAngle(1000, false), 36) << "thousands: 36 degrees per 1,000 ft";
    EXPECT_FLOAT_EQ(AnalogicAlt::NeedleAngle(1000, true), 360) << "hundreds: a turn per 1,000 ft";
}

// A tape whose value and target the test sets.
struct TestTape : GUI_Ruler {
    // Plain fields, so a test can move the value and the target between two steps without any
    // telemetry.
    float value = 0, target = 0;
    float getValue() override { return value; }
    float getTargetValue() override { return target; }
};

TEST_F(InstrumentsTest, TapeRenumbersEveryStepAndClampsTheTargetMarker) {
    SceneObject& o = rt.CreateObject("Tape");
    o.AddComponent<UiTexture>();
    SceneObject& ticks = o.CreateChild("Ticks");
    for (int i = 0; i < 4; ++i) ticks.CreateChild("Tick").AddComponent<Label>();
    SceneObject& bug = o.CreateChild("Bug");
    bug.AddComponent<Widget>();
    // The tape collects its tick labels when it is activated, so the ticks, the marker and the
    // values have to be ready before the object is switched on.
    o.SetActive(false);
    auto& tape = o.AddComponent<TestTape>();
    tape.value = 1234;
    tape.target = 1334;
    tape.targetValue.Reset(&bug);
    o.SetActive(true);
    ASSERT_EQ(tape.labels.size(), 4u);
    tape.Step(0);
    auto shown = [&] {
        std::string s;
        for (auto& l : tape.labels) s += l->text() + " ";
        return s;
    };
    EXPECT_EQ(shown(), "1270 1250 1230 1210 ");
    EXPECT_FLOAT_EQ(bug.GetComponent<Widget>()->position.y, 72) << "100 ft above: held at the clamp";
    // Six feet are enough here to shift every label by a whole 20, because the numbering moves in
    // steps and not continuously with the value.
    tape.value = 1240;
    tape.Step(1);
    EXPECT_EQ(shown(), "1290 1270 1250 1230 ");
    // 10 ft above at 1.6 units a foot gives 16. The earlier 100 ft would have given 160, and the
    // clamp at 72 is reached from 45 ft on.
    tape.target = 1250;
    tape.Step(1);
    EXPECT_FLOAT_EQ(bug.GetComponent<Widget>()->position.y, 16) << "1.6 units per foot above";
    EXPECT_FLOAT_EQ(o.GetComponent<UiTexture>()->uvRect().y, 0) << "124 tenths: a whole turn of the texture";
}

// Angles past half a turn are folded first: 190 - 360 = -170, and at 24 units a degree that is
// -4080. The bank pointer turns against the bank and stops at 45°, so 300 is read as -60 and held
// at 45. The heading tape moves -20 units a degree, and 370 equals 10.
TEST(HeadUp, LadderBankAndHeadingTables) {
    EXPECT_FLOAT_EQ(GUI_HUD::LadderOffset(190, 24), -4080) << "190 reads as -170";
    EXPECT_FLOAT_EQ(GUI_HUD::LadderOffset(10, 24), 240);
    EXPECT_FLOAT_EQ(GUI_HUD_Bank::PointerAngle(60), -45);
    EXPECT_FLOAT_EQ(GUI_HUD_Bank::PointerAngle(300), 45);
    EXPECT_FLOAT_EQ(GUI_HUD_Bank::PointerAngle(20), -20);
    EXPECT_FLOAT_EQ(GUI_HUD_Compass::TapeOffset(370), -200);
    EXPECT_FLOAT_EQ(GUI_HUD_Compass::TapeOffset(10), -200);
    EXPECT_FLOAT_EQ(GUI_HorizontalHudTexture::UvRect(90).y, 0.5f);
}

TEST(HeadUp, LoadOverlayBuildsAboveEightGAndRecovers) {
    // At a normal load the accumulated value drains in proportion to itself: 10 - 0.15 = 9.85
    // after a hundredth of a second. Above 8 g it grows in the direction of the load, so negative
    // g builds up below zero.
    EXPECT_NEAR(gEffectTexture::Accumulate(10, 1, 0.01f), 10 - 10 * 1.5f * 0.01f, 1e-4f) << "1.5 times its value a second";
    EXPECT_GT(gEffectTexture::Accumulate(0, 9, 0.1f), 0);
    EXPECT_LT(gEffectTexture::Accumulate(0, -9, 0.1f), 0);
    EXPECT_FLOAT_EQ(gEffectTexture::Accumulate(0, 7.9f, 0.1f), 0) << "nothing builds up below 8 g";
    EXPECT_EQ(gEffectTexture::LoadText(-0.04f), "+0.0") << "rounded before the sign";
    EXPECT_EQ(gEffectTexture::LoadText(-2.26f), "-2.3");

    // The overlay works here without a runtime or scene object; Step needs nothing more than the
    // label it writes to.
    gEffectTexture overlay;
    Label label;
    overlay.gLabel.Reset(&label);
    overlay.Step(1.02f, 0.02f, 0);
    EXPECT_EQ(label.text(), "+1.0");
    // A marker text exposes an unwanted write: 1.02 and 0.98 both round to +1.0, so the second
    // step must leave the label alone.
    label.SetText("kept");
    overlay.Step(0.98f, 0.02f, 0);
    EXPECT_EQ(label.text(), "kept") << "the same rounded load is not rewritten";
}

// A limit belongs to the lower image: 0.81 shows 6 but 0.8 shows 5. The smallest remainder still
// shows image 1, so image 0 means truly empty, and a negative reading counts as empty too.
TEST(Indicators, FuelImageTable) {
    struct Case {
        float fuel;
        int image;
    } cases[] = {{1, 6}, {0.81f, 6}, {0.8f, 5}, {0.5f, 4}, {0.48f, 3}, {0.2f, 2}, {0.001f, 1}, {0, 0}, {-0.1f, 0}};
    for (const Case& c : cases) EXPECT_EQ(GUIFuel::ImageIndex(c.fuel), c.image) << c.fuel;
}

TEST_F(InstrumentsTest, FuelGaugeFirstShowsAfterASecondThenEveryTwentyOrAtOnce) {
    telemetry->FuelLeft = 0.9f;
    SceneObject& o = rt.CreateObject("Fuel");
    auto& sprite = o.AddComponent<Sprite>();
    auto& gauge = o.AddComponent<GUIFuel>();
    Seconds(0.5f);
    // -1 means that no image has been chosen yet, which keeps it apart from image 0 for an empty
    // tank.
    EXPECT_EQ(gauge.Image, -1);
    Seconds(0.6f);
    EXPECT_EQ(gauge.Image, 6);
    EXPECT_EQ(sprite.spriteName(), "FUEL_6");
    telemetry->FuelLeft = 0.3f;
    // The interval runs from the first reading at about 1 s: at 16.1 s the old image remains, and
    // at 21.3 s the new one is in.
    Seconds(15);
    EXPECT_EQ(gauge.Image, 6) << "no refresh before 20 s";
    Seconds(5.2f);
    EXPECT_EQ(gauge.Image, 2);
    telemetry->FuelLeft = 0;
    // Bypasses the interval, which had just started over, so an empty tank can be shown without a
    // wait of up to 20 s.
    gauge.UpdateImmediate();
    EXPECT_EQ(sprite.spriteName(), "FUEL_0");
}

// The order of the rows matters. States 7 and -1 follow 3 and must leave its sprite in place, and
// the final 0 shows that the light still responds after unknown values.
TEST_F(InstrumentsTest, RadarExposureLightFollowsTheStateAndIgnoresUnknownOnes) {
    SceneObject& o = rt.CreateObject("Exposure");
    auto& sprite = o.AddComponent<Sprite>();
    o.AddComponent<GUIIls>();
    struct Case {
        int state;
        const char* sprite;
    } cases[] = {{1, "RADAR_1"}, {3, "RADAR_3"}, {7, "RADAR_3"}, {-1, "RADAR_3"}, {0, "RADAR_0"}};
    for (const Case& c : cases) {
        telemetry->ILSState = c.state;
        Seconds(0.42f);
        EXPECT_EQ(sprite.spriteName(), c.sprite) << c.state;
    }
}

// The result is an offset from the screen's centre, positive to the right and up, so flying
// straight ahead gives zero. Below some small speed, here 0.5, the direction isn't used and the
// marker stays centred, as it does without a camera.
TEST(HeadUp, FlightPathMarkerCentresWhenStillAndLeadsTheVelocity) {
    Runtime rt;
    auto& camera = rt.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(hudfpm::Goal(&camera, Vec3(0), Vec3(0, 0, 0.5f), 1280, 720), Vec2(0)) << "standing still";
    EXPECT_EQ(hudfpm::Goal(nullptr, Vec3(0), Vec3(0, 0, 100), 1280, 720), Vec2(0));
    Vec2 ahead = hudfpm::Goal(&camera, Vec3(0), Vec3(0, 0, 100), 1280, 720);
    EXPECT_NEAR(ahead.x, 0, 0.5f);
    EXPECT_NEAR(ahead.y, 0, 0.5f);
    Vec2 climbingRight = hudfpm::Goal(&camera, Vec3(0), Vec3(20, 20, 100), 1280, 720);
    EXPECT_GT(climbingRight.x, 50);
    EXPECT_GT(climbingRight.y, 50);
}

TEST(Indicators, LandingLightsTable) {
    // A good approach as the base: all conditions met, 3000 away, no sideways error and a vertical
    // angle of 3. A result of -1 means no light at all.
    GUIIflols::Approach on{true, true, true, 3000, 0, 3};
    EXPECT_EQ(GUIIflols::State(on), 1) << "on the path: IFLOLS_2";
    // Changes one field on a fresh copy of the base, so no case carries over into the next and
    // each result can be traced to a single condition.
    auto with = [on](auto change) {
        GUIIflols::Approach a = on;
        change(a);
        return GUIIflols::State(a);
    };
    EXPECT_EQ(with([](auto& a) { a.vAngle = 6; }), 0) << "high: IFLOLS_1";
    EXPECT_EQ(with([](auto& a) { a.vAngle = 2; }), 2) << "low: IFLOLS_3";
    EXPECT_EQ(with([](auto& a) { a.gearDown = false; }), -1);
    EXPECT_EQ(with([](auto& a) { a.distance = 6500; }), -1);
    EXPECT_EQ(with([](auto& a) { a.hasAid = false; }), -1);
    EXPECT_EQ(with([](auto& a) { a.inFlight = false; }), -1);
    EXPECT_EQ(with([](auto& a) { a.hAngle = -35; }), -1) << "far off to the left shows nothing either";
    EXPECT_EQ(with([](auto& a) { a.hAngle = -15; }), 1);
}

// Both bars move against the deviation, at 2 units and 0.1 units a degree, so -10 gives 20 and
// 1.0. At -35 they would reach 70 and 3.5 but stop at 40 and 2.0, which both scales hit at 20°.
TEST(Indicators, DeviationFoldsFromBehindAndClamps) {
    EXPECT_FLOAT_EQ(GUI_Compass_Target_Heading::BarOffset(170), 20) << "170 folds to -10";
    EXPECT_FLOAT_EQ(GUIRadarHeading::BarOffset(170), 1.0f);
    EXPECT_FLOAT_EQ(GUI_Compass_Target_Heading::BarOffset(-35), 40) << "held at the clamp";
    EXPECT_FLOAT_EQ(GUIRadarHeading::BarOffset(-35), 2.0f);
}

// The first argument is a share of the reading: 0.3 * 321 = 96.3, shown without decimals as 96.
TEST(Indicators, EngineLabelScalesTheReading) {
    EXPECT_EQ(GUI_Engine_Label::Text(0.3f, 321), "96");
    EXPECT_EQ(GUI_Engine_Label::Text(1, 321), "321");
}

}  // namespace
