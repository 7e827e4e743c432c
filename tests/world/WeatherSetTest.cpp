// The scene weather: the load tables, the sea's wave height, fades and their end, the cloud
// boundary, the night switch, turbulence, the report follow-up and the precipitation effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/quality/QualitySet.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "vehicles/Aircraft.h"
#include "world/TW_SkyDome.h"
#include "world/TW_SolarZenith.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherEvents.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"
#include "world/TamvexCloudsMove.h"
#include "world/WeatherWorld.h"
#include "world/lights/LightsGroup.h"

using namespace engine;

namespace {

// Tests turn seconds into frame counts by dividing by this, for example 6 s into about 300 frames.
// The cast to int truncates and may lose a frame, so timed checks leave some slack.
constexpr float kFrame = 0.02f;  // 50 frames a second

// Fixes the arguments that no test here varies. Tests that need another date or a windless weather
// change the returned object before loading it.
TW_Weather Make(TW_WeatherType type, TW_CloudType clouds, TW_OceanType sea, float base = 3000, float wind = 0) {
    return TW_Weather(12, type, clouds, base, wind, 0, sea);
}

// A scene with a sky (its clock held), the weather with its effects, and a vehicle the world follows.
struct WeatherScene : ::testing::Test {
    // Declared first, so it is destroyed last of the members; the raw pointers below refer to
    // objects living in its scene and own nothing. The fixture's destructor body runs before that,
    // while the scene still exists.
    Runtime rt;
    Sky* sky = nullptr;
    TW_WeatherSet* weather = nullptr;
    TW_WeatherEvents* events = nullptr;
    ParticleSystem *rain = nullptr, *snow = nullptr, *storm = nullptr;
    Aircraft* jet = nullptr;
    TW_WorldManager* world = nullptr;

    // Shared state is reset before any object is made, then sky, effects, weather, world and
    // vehicle are built and linked in that order, since the later ones are handed references to
    // the earlier ones.
    WeatherScene() {
        weathertest::UseTestWorld();
        Shader::ResetGlobals();
        RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
        SceneObject& skyObject = rt.CreateObject("Sky");
        sky = &skyObject.AddComponent<Sky>();
        // With the clock held, the sun stays where a test's date puts it, however many frames run.
        sky->timeProgression = 0;
        SceneObject& fx = skyObject.CreateChild("WeatherEvents");
        auto emitter = [&](const char* name) {
            auto& ps = fx.CreateChild(name).AddComponent<ParticleSystem>();
            // Stopped from the outset, so an emitter found playing later was started by the
            // effects code.
            ps.Stop();
            return &ps;
        };
        rain = emitter("Rain");
        snow = emitter("Snow");
        storm = emitter("Lightning");
        // The object is inactive while the component is added and its emitters are linked, so it
        // only becomes active with all of them in place.
        fx.SetActive(false);
        events = &fx.AddComponent<TW_WeatherEvents>();
        events->rainParticleSystem.Reset(rain);
        events->snowParticleSystem.Reset(snow);
        events->stormParticleEmitters.emplace_back(storm);
        fx.SetActive(true);
        weather = &skyObject.AddComponent<TW_WeatherSet>();
        weather->AttachSky(*sky);
        weather->WeatherEvents.Reset(events);
        world = &TW_WorldManager::CreateWorld(rt.scene());
        SceneObject& v = rt.CreateObject("Jet");
        jet = &v.AddComponent<Aircraft>();
        // Disabled, the aircraft does not overwrite the Altitude, Velocita and position that the
        // tests write by hand.
        jet->SetEnabled(false);  // a marker at a chosen height, not a flight
        world->Vehicle.Reset(&v);
    }
    // The selected exercise, the scene's night state and the shader keywords are static and would
    // otherwise carry over into the next test.
    ~WeatherScene() override {
        Master::SetSelectedPlayBox(nullptr);
        LightsGroup::SetSceneNight(false, true);
        Shader::ResetGlobals();
        weathertest::LeaveTestWorld();
    }

    // Sets only the altitude field that the cloud boundary is judged by; the transform does not
    // move. Tests that check positions set the transform themselves.
    void At(float altitude) { jet->Altitude = altitude; }
    // A date on which the sky over (45, 0) has the sun at a zenith angle between lo and hi.
    static DateTime WithZenith(float lo, float hi) {
        // Walks the default date in five-minute steps, 288 tries in all, and returns the first
        // time whose zenith angle lies strictly between the bounds.
        DateTime t = TW_Weather::DefaultDate();
        for (int m = 0; m < 24 * 60; m += 5) {
            DateTime at = t.AddSeconds(m * 60.0);
            const float z = TW_SolarZenith::ComputeSolarZenith(45, 0, at);
            if (z > lo && z < hi) return at;
        }
        // A non-fatal failure, because the fatal ASSERT macros cannot be used in a function that
        // returns a value. The caller goes on with the default date and the test is still marked
        // as failed.
        ADD_FAILURE() << "no such hour";
        return t;
    }
};

// The rows load one after another into the same component, so a value left behind by the previous
// weather would show up in the next row.
TEST_F(WeatherScene, ImmediateLoadAppliesTheTablesAtOnce) {
    struct Case {
        TW_WeatherType type;
        TW_CloudType clouds;
        TW_OceanType sea;
        float brightness, haze, density, sharpness;
        // In the order of the array now below: frequency, x motion and y motion of the first
        // train, the same three for the second, then the amplitude factor.
        float sea7[7];
    };
    // The two rows with Broken and Medium differ only in the weather type. Density 0.7, sharpness
    // 0.5 and the sea are the same, while rain gives brightness 0.3 and haze 0.4 against 0.7 and
    // 0.2 for clear.
    const Case cases[] = {
        {TW_WeatherType::Clear, TW_CloudType::Overcast, TW_OceanType::Heavy, 0.5f, 0.5f, 1, 0.1f, {7, 2.0f, 1.0f, 8, 3.0f, 0.9f, 2.0f}},
        // The cloud cover caps the brightness but never raises it; the haze only goes up.
        {TW_WeatherType::Fog, TW_CloudType::Scattered, TW_OceanType::Calm, 0.4f, 0.9f, 0.5f, 1, {22, 0.8f, 0.1f, 18, 0.7f, 0.09f, 0.5f}},
        {TW_WeatherType::Rain, TW_CloudType::Broken, TW_OceanType::Medium, 0.3f, 0.4f, 0.7f, 0.5f, {15, 1.6f, 0.3f, 13, 1.5f, 0.4f, 1.0f}},
        {TW_WeatherType::Clear, TW_CloudType::Broken, TW_OceanType::Medium, 0.7f, 0.2f, 0.7f, 0.5f, {15, 1.6f, 0.3f, 13, 1.5f, 0.4f, 1.0f}},
        {TW_WeatherType::Storm, TW_CloudType::Few, TW_OceanType::Heavy, 0.2f, 0.8f, 0.3f, 3, {7, 2.0f, 1.0f, 8, 3.0f, 0.9f, 2.0f}},
        {TW_WeatherType::Snow, TW_CloudType::None, TW_OceanType::Calm, 0.4f, 1.0f, 0, 1, {22, 0.8f, 0.1f, 18, 0.7f, 0.09f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + "/" + ToString(c.clouds) + "/" + ToString(c.sea));
        weather->LoadWeather(Make(c.type, c.clouds, c.sea, 1800), true);
        EXPECT_FLOAT_EQ(weather->cloudBrightness, c.brightness);
        EXPECT_FLOAT_EQ(weather->atmosphereFog, c.haze);
        EXPECT_FLOAT_EQ(weather->cloudDensity, c.density);
        EXPECT_FLOAT_EQ(weather->cloudSharpness, c.sharpness);
        // Haze is scaled down onto a floor of 0.0001: the fog row's 0.9 gives 0.00009 + 0.0001 =
        // 0.00019.
        EXPECT_FLOAT_EQ(weather->fog, c.haze / 10000 + 0.0001f);
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity, weather->fog);
        EXPECT_FLOAT_EQ(weather->cloudBase, 1800);
        // The sky takes the targets at once, and so does the sea.
        EXPECT_FLOAT_EQ(sky->cloudCover, c.density);
        EXPECT_FLOAT_EQ(sky->cloudBrightness, c.brightness);
        EXPECT_FLOAT_EQ(sky->haze, c.haze);
        EXPECT_FLOAT_EQ(sky->cloudSharpness, c.sharpness);
        const float now[7] = {weather->waveFreq1, weather->waveXMotion1, weather->waveYMotion1, weather->waveFreq2,
                              weather->waveXMotion2, weather->waveYMotion2, weather->waveAmplitudeFactor};
        for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(now[i], c.sea7[i]) << "sea value " << i;
    }
    // Relies on the snow row being the last one loaded: haze 1.0 gives 0.0001 + 0.0001.
    EXPECT_FLOAT_EQ(weather->fog, 0.0002f) << "the snow's full haze";
}

// The first train runs along x and the second along z. Each one's y motion is its height, and its
// phase advances by x motion times frequency times time. The amplitude factor, 2.0 for this sea,
// does not enter the height.
TEST_F(WeatherScene, WaveHeightIsTheSumOfTwoSineTrains) {
    // Before any weather: the default sea.
    EXPECT_NEAR(weather->WaveHeight(0.5f, 1.2f, 2), 0.25f * std::sin(0.5f + 8 * 2) + 0.15f * std::sin(1.2f + 3.25f * 2), 1e-5);
    weather->LoadWeather(Make(TW_WeatherType::Clear, TW_CloudType::None, TW_OceanType::Heavy), true);
    struct Case {
        float x, z, t;
    };
    // The first two rows hold time at zero and check place alone; the others add time. For (3, -2,
    // 1.25) the phases are 3 + 14 * 1.25 = 20.5 and -2 + 24 * 1.25 = 28.
    for (const Case& c : {Case{0, 0, 0}, Case{1.5707963f, 0, 0}, Case{3, -2, 1.25f}, Case{100, 250, 30}}) {
        const float expected = 1.0f * std::sin(c.x + 2.0f * 7 * c.t) + 0.9f * std::sin(c.z + 3.0f * 8 * c.t);
        EXPECT_NEAR(weather->WaveHeight(c.x, c.z, c.t), expected, 1e-4) << c.x << "," << c.z << "," << c.t;
        // The static call must find the current weather component and give the same sea as asking
        // it directly.
        EXPECT_NEAR(TW_WeatherSet::WaveHeightAt(c.x, c.z, c.t), expected, 1e-4) << "through the instance";
    }
    EXPECT_NEAR(weather->WaveHeight(1.5707963f, 0, 0), 1.0f, 1e-5) << "the first train's crest along x";
}

// Each frame closes 0.004 of the distance still left to the target, which is the 0.02 s frame
// divided by five. The approach slows as it goes and stops where it is when the fade time runs
// out.
TEST_F(WeatherScene, FadeClosesAFiftiethOfAFifthPerFrameAndFreezesWhenDeactivated) {
    At(500);
    weather->LoadWeather(Make(TW_WeatherType::Clear, TW_CloudType::None, TW_OceanType::Calm, 1000), true);
    rt.Frames(300, kFrame);  // past the first-frame fade end
    ASSERT_FALSE(weather->transaction);
    // Base, cover, sea and fog all get new targets here, but nothing may move before the next
    // frame.
    weather->LoadWeather(Make(TW_WeatherType::Rain, TW_CloudType::Overcast, TW_OceanType::Heavy, 2000), false);
    EXPECT_TRUE(weather->transaction);
    EXPECT_FLOAT_EQ(weather->cloudBase, 1000) << "a fade starts from where things are";
    EXPECT_FLOAT_EQ(weather->waveYMotion1, 0.1f);
    rt.Frame(kFrame);
    // One frame covers 1000 * 0.004 = 4 m of the way from 1000 to 2000, giving 1004.
    EXPECT_NEAR(weather->cloudBase, 1000 + 1000 * 0.004f, 1e-3);
    EXPECT_NEAR(sky->cloudCover, 0 + 1 * 0.004f, 1e-6);
    EXPECT_NEAR(weather->waveYMotion1, 0.1f + 0.9f * 0.004f, 1e-6);
    // The target 0.00015 comes from the overcast's haze of 0.5, which is higher than the rain's
    // own 0.4.
    EXPECT_NEAR(RenderSettings::fogDensity, 0.0001f + (0.00015f - 0.0001f) * 0.004f, 1e-9);
    rt.Frame(kFrame);
    // After two frames 0.996 * 0.996 = 0.992016 of the way remains, so the base is at about
    // 1007.98 and not at 1008.
    EXPECT_NEAR(weather->cloudBase, 1000 + 1000 * (1 - 0.996f * 0.996f), 1e-3) << "of the remaining distance";
    EXPECT_TRUE(rain->isPlaying()) << "below the new base the rain starts with the fade";

    // With the two frames already run this stops at about 24.84 s, just short of the end; the next
    // 20 frames add 0.4 s and cross it.
    rt.Frames(static_cast<int>(24.8f / kFrame), kFrame);
    EXPECT_TRUE(weather->transaction);
    rt.Frames(20, kFrame);
    EXPECT_FALSE(weather->transaction) << "25 s after the load";
    // After about 1250 frames some 0.7 percent of the distance is left, so the base stands roughly
    // 7 m below 2000. It is not snapped to the target when the fade ends.
    const float frozen = weather->cloudBase;
    EXPECT_LT(frozen, 2000);
    rt.Frames(50, kFrame);
    EXPECT_FLOAT_EQ(weather->cloudBase, frozen);
}

// Leaving the layer upwards takes more than base plus 100 m, coming back under takes less than the
// base itself, and between the two the current side is kept. With a base of 1000, an altitude of
// 1050 therefore counts as under on the way up and as above on the way down.
TEST_F(WeatherScene, CloudBoundaryHasAHundredMetreMargin) {
    weather->LoadWeather(Make(TW_WeatherType::Rain, TW_CloudType::Broken, TW_OceanType::Medium, 1000), true);
    ASSERT_TRUE(events->IsRaining);
    At(1050);
    weather->RefreshWeather();
    EXPECT_TRUE(weather->isUnder) << "50 m above the base is still in the layer";
    EXPECT_TRUE(weather->isRaining());

    At(1101);
    weather->RefreshWeather();
    EXPECT_FALSE(weather->isUnder);
    EXPECT_FALSE(weather->isRaining());
    EXPECT_FALSE(events->IsRaining);
    EXPECT_FALSE(rain->isPlaying());
    // Crossing the boundary starts a new fade, towards a clear sky seen from above: no cover and
    // brightness 0.8. The rain does not fade but stops at once.
    EXPECT_TRUE(weather->transaction);
    EXPECT_FLOAT_EQ(weather->cloudDensity, 0);
    EXPECT_FLOAT_EQ(weather->cloudBrightness, 0.8f);
    EXPECT_FLOAT_EQ(weather->fog, 0.0001f) << "the sky is not yet above 0.8 cover";

    At(1050);
    weather->RefreshWeather();
    EXPECT_FALSE(weather->isUnder) << "coming down, the margin does not count";
    At(999);
    weather->RefreshWeather();
    EXPECT_TRUE(weather->isUnder);
    EXPECT_TRUE(events->IsRaining);
    // Back under the layer, the targets are taken again from the loaded weather, here the 0.7 of
    // broken cloud, without a new LoadWeather call.
    EXPECT_FLOAT_EQ(weather->cloudDensity, 0.7f) << "the weather's own targets again";
    EXPECT_TRUE(weather->transaction);
}

// The fog rule looks at the cover the sky shows at that moment, not at the new target of zero. The
// immediate load left it at 1, past the 0.8 limit, so the fog becomes 0.001, ten times the value
// above thinner cloud.
TEST_F(WeatherScene, AboveThickCloudTheFogThickens) {
    weather->LoadWeather(Make(TW_WeatherType::Clear, TW_CloudType::Overcast, TW_OceanType::Medium, 1000), true);
    At(2000);
    weather->RefreshWeather();
    EXPECT_FLOAT_EQ(weather->fog, 0.001f);
}

// A zenith between 75 and 85 falls between the two limits, so the same sun is night for
// LoadWeather and day for RefreshWeather.
TEST_F(WeatherScene, NightSwitchesAt70OnLoadAnd90InFlightAndTheLightsFollow) {
    SceneObject& runway = rt.CreateObject("RunwayLights");
    auto& group = runway.AddComponent<LightsGroup>();
    group.LightQualityLevel = 0;  // lit on every tier
    // The lamp sits on the group's own object, and its enabled state shows that the group switches
    // real lights and not just its own flag.
    auto& lamp = runway.AddComponent<Light>();
    rt.Frame(kFrame);  // the group registers at its first frame
    ASSERT_FALSE(group.lit());

    TW_Weather dusk = Make(TW_WeatherType::Clear, TW_CloudType::None, TW_OceanType::Medium);
    dusk.UpdateDateTimeTo(WithZenith(75, 85));
    weather->LoadWeather(dusk, true);
    EXPECT_TRUE(weather->isNight) << "past 70 a starting level is lit";
    // The two keywords are a pair of which just one may be on, so both are checked after each
    // switch.
    EXPECT_TRUE(Shader::IsKeywordEnabled("NIGHTON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("NIGHTOFF"));
    EXPECT_TRUE(group.lit());
    EXPECT_TRUE(lamp.enabled());

    // In flight the same sun is day again: only a zenith past 90 is night.
    weather->RefreshWeather();
    EXPECT_FALSE(weather->isNight);
    EXPECT_TRUE(Shader::IsKeywordEnabled("NIGHTOFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("NIGHTON"));
    EXPECT_FALSE(group.lit());
    EXPECT_FALSE(LightsGroup::SceneNight());

    // Set on the sky itself, because a refresh takes the time from the sky's clock and not from
    // the weather's date.
    sky->utc = WithZenith(95, 120);
    weather->RefreshWeather();
    EXPECT_TRUE(weather->isNight);
    EXPECT_TRUE(group.lit());
    EXPECT_TRUE(LightsGroup::SceneNight());
    // A group switched off stays dark through the night's refreshes.
    group.setIsOn(false);
    weather->RefreshWeather();
    EXPECT_FALSE(group.lit());
}

// Three parts: a windless weather draws only zeros, a storm's draws stay within its strength, and
// the same seed gives the same draw.
TEST_F(WeatherScene, TurbulenceIsDrawnWithinTheWeathersStrengthAndHeld) {
    rt.Frame(kFrame);
    EXPECT_EQ(weather->turbolenceX, 0) << "no draw before a weather";
    TW_Weather still = Make(TW_WeatherType::Clear, TW_CloudType::None, TW_OceanType::Medium, 3000, 0);
    still.WindStrenght = 0;
    still.WindDuration = 0;  // a draw every frame, each of them 0
    weather->LoadWeather(still, true);
    rt.Frames(20, kFrame);
    EXPECT_EQ(weather->turbolenceX, 0) << "no wind, no turbulence";
    EXPECT_EQ(weather->turbolenceY, 0);

    // The storm's own strength is read from the object, so the limits below follow whatever the
    // constructor makes of a wind of 15.
    TW_Weather gusty = Make(TW_WeatherType::Storm, TW_CloudType::Broken, TW_OceanType::Heavy, 3000, 15);
    const float strength = gusty.WindStrenght;
    ASSERT_GT(strength, 0);
    weather->LoadWeather(gusty, true);
    // Seeded after the load, so the 2000 frames see the same sequence of draws on every run.
    weather->random.Seed(42);
    int changes = 0;
    float lastX = weather->turbolenceX, maxX = 0, maxY = 0;
    for (int i = 0; i < 2000; ++i) {
        rt.Frame(kFrame);
        maxX = std::max(maxX, std::abs(weather->turbolenceX));
        maxY = std::max(maxY, std::abs(weather->turbolenceY));
        if (weather->turbolenceX != lastX) ++changes;
        lastX = weather->turbolenceX;
    }
    // The y limit is half the x limit. The lower bound on x shows that the draws really spread
    // over the range, which a value stuck near zero would not.
    EXPECT_LE(maxX, strength);
    EXPECT_LE(maxY, strength * 0.5f);
    EXPECT_GT(maxX, strength * 0.5f);
    // Draws come at most WindDuration apart, so a 40 s flight sees many but far fewer than frames.
    EXPECT_GT(changes, 40 / gusty.WindDuration / 2);
    // Held values keep the changes below half of the 2000 frames; a draw on every frame would go
    // past this.
    EXPECT_LT(changes, 1000);

    weather->random.Seed(42);
    // Clearing the time left forces a draw on the next frame. Without it the old value could still
    // be held, and the two readings would agree whatever the seed.
    weather->turbolenceTimeLeft = 0;
    rt.Frame(kFrame);
    const float first = weather->turbolenceX;
    weather->random.Seed(42);
    // Both the seed and the time left are put back, so this frame draws from the same start as the
    // first one.
    weather->turbolenceTimeLeft = 0;
    rt.Frame(kFrame);
    EXPECT_EQ(weather->turbolenceX, first) << "a seeded draw repeats";
}

// Follows reports from load to load: the first is applied at once, the same one again changes
// nothing, a different one fades in, and with another weather engine none is followed.
TEST_F(WeatherScene, FollowingTheNearestReportSetsTheCloudStateOnlyWhenTheReportChanges) {
    auto item = std::make_shared<PlayBox>("FS", "TARANTO", "", "", "sceneTAR", "LIBG", 0, 1, "fs", "", "",
                                          PlayBoxType::FlightSimulator, PlayBoxWeather{}, ChallengerType::Score, 0, 0, 0, "");
    Master::SetSelectedPlayBox(item);
    Master::SetWeatherEngine("real");
    auto libg = std::make_shared<TW_Weather>(40.5175f, 17.4032f, "LIBG 271150Z 31010KT 9999 BKN015 12/08 Q1015");
    auto licc = std::make_shared<TW_Weather>(37.4668f, 15.0664f, "LICC 271150Z 09005KT 9999 FEW040 16/09 Q1018");
    // The farther report comes first in the list, so taking the first entry instead of the nearest
    // would fail.
    world->Weathers = {licc, libg};
    world->CurrentLatitude = 40.4f;
    world->CurrentLongitude = 17.3f;
    // BKN015 is a broken layer at 1500 ft, about 457 m, so 300 m lies under it.
    At(300);

    weather->RefreshWeather();
    ASSERT_EQ(weather->currentWeather, libg) << "the nearer report";
    EXPECT_FALSE(weather->transaction) << "the first report loads at once";
    EXPECT_TRUE(weather->isUnder);

    rt.Frames(static_cast<int>(6 / kFrame), kFrame);  // two more refreshes over the same report
    EXPECT_FALSE(weather->transaction) << "an unchanged report does not restart the fade";
    EXPECT_TRUE(weather->isUnder);

    world->CurrentLatitude = 37.5f;
    world->CurrentLongitude = 15.1f;
    weather->RefreshWeather();
    EXPECT_EQ(weather->currentWeather, licc);
    EXPECT_TRUE(weather->transaction) << "a later report fades in";
    // The refresh writes the time into the report object shared with the world's list, so it shows
    // through the test's own pointer.
    EXPECT_EQ(licc->Date, sky->utc) << "at the sky's own time";

    // Outside the simulator exercises the reports are not followed.
    Master::SetWeatherEngine("settings");
    // Back beside LIBG, where the nearest report would win if reports were still followed; the
    // weather staying on LICC shows they are not.
    world->CurrentLatitude = 40.4f;
    world->CurrentLongitude = 17.3f;
    weather->RefreshWeather();
    EXPECT_EQ(weather->currentWeather, licc);
}

// The same scene under another suite name, for tests that mostly drive the effects component
// directly.
struct WeatherEffects : WeatherScene {};

// Rain and snow exclude each other, while a storm ends the snow and runs the rain together with
// the lightning emitter. The first flash is a delayed call that falls 6 to 14 s after the start.
TEST_F(WeatherEffects, EachStartEndsTheOthersAndAStormStartsOnce) {
    events->RainStart();
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_EQ(rain->shapeBox, Vec3(100, 100, 1));
    events->SnowStart();
    EXPECT_FALSE(events->IsRaining);
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_TRUE(snow->isPlaying());

    events->StormStart();
    EXPECT_FALSE(snow->isPlaying());
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_TRUE(storm->isPlaying());
    ASSERT_TRUE(events->IsInvoking("startThunder"));
    double firstFlash = -1;
    // The 15 s limit lies beyond the latest flash, so the loop always ends; if none came,
    // firstFlash stays -1 and the lower bound fails.
    for (int i = 1; i <= static_cast<int>(15 / kFrame) && firstFlash < 0; ++i) {
        rt.Frame(kFrame);
        // Placed just before the earliest possible flash. A second start that set a new delay
        // could put the flash as late as 19.9 s, outside the bounds below.
        if (i == static_cast<int>(5.9f / kFrame)) events->StormStart();  // again: must not push the flash back
        if (events->thunder) firstFlash = i * kFrame;
    }
    EXPECT_GE(firstFlash, 6 - 1e-3);
    // The extra frame allows for a flash that falls due between two frames and is seen only at the
    // next.
    EXPECT_LE(firstFlash, 14 + kFrame + 1e-3);

    events->EventsEnd();
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(storm->isPlaying());
    // The pending flash has to be cancelled too, or it would light the scene after the storm is
    // over.
    EXPECT_FALSE(events->IsInvoking("startThunder"));
}

TEST_F(WeatherEffects, AFlashFlickersAndEndingItRestoresTheAmbientLight) {
    // With the sky's own ambient update off, a restored colour can only come from the effects
    // component.
    sky->driveAmbient = false;  // nothing else puts the day's light back
    RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    events->StormStart();
    const Color day = RenderSettings::ambientLight;
    // Called directly to avoid waiting 6 to 14 s for the scheduled flash.
    events->startThunder();
    EXPECT_TRUE(events->thunder);
    EXPECT_GE(events->thunderTime, 0.5f);
    EXPECT_LE(events->thunderTime, 0.8f);
    rt.Frame(kFrame);
    EXPECT_NE(RenderSettings::ambientLight, day) << "the flash lights the scene";
    // With the frame above this makes 46 frames or 0.92 s, past the longest flash of 0.8 s.
    rt.Frames(45, kFrame);
    EXPECT_FALSE(events->thunder) << "over within 0.8 s";
    EXPECT_EQ(RenderSettings::ambientLight, day);
    EXPECT_TRUE(events->IsInvoking("startThunder")) << "the next one is on its way";

    // Ending the weather in the middle of a flash.
    events->startThunder();
    rt.Frame(kFrame);
    ASSERT_NE(RenderSettings::ambientLight, day);
    events->EventsEnd();
    EXPECT_EQ(RenderSettings::ambientLight, day);
    // One more frame shows that no remainder of the flash lights the scene again after the end.
    rt.Frame(kFrame);
    EXPECT_EQ(RenderSettings::ambientLight, day);
}

// The vehicle is turned 90 degrees, so ahead is +x. The effects stand 50 above it, and their lead
// grows with speed: 30 at rest and 60 at 150.
TEST_F(WeatherEffects, EffectsTravelAheadOfAndAboveTheVehicleAndLeanWithSpeed) {
    jet->sceneObject().transform().SetPosition(Vec3(100, 400, -50));
    jet->sceneObject().transform().SetEulerAngles(Vec3(0, 90, 0));
    jet->Velocita = 150;
    events->RainStart();
    rt.Frame(kFrame);
    const Transform& t = events->sceneObject().transform();
    EXPECT_NEAR(t.position().x, 100 + 60, 1e-2);
    EXPECT_NEAR(t.position().y, 450, 1e-2);
    EXPECT_NEAR(t.position().z, -50, 1e-2);
    // Pitched down past the vertical: the streaks fall back toward the oncoming vehicle.
    EXPECT_NEAR(t.forward().x, -std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(t.forward().y, -std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(t.forward().z, 0, 1e-3);
    jet->Velocita = 0;
    rt.Frame(kFrame);
    EXPECT_NEAR(t.forward().y, -1, 1e-3) << "straight down at rest";
    EXPECT_NEAR(t.position().x, 100 + 30, 1e-2);
}

// InitReplay stops the live rain at once, and a later RainStart goes to the replay emitter instead
// of the live one.
TEST_F(WeatherEffects, ReplayUsesTheReplayEmitters) {
    auto& replayRain = rt.CreateObject("ReplayRain").AddComponent<ParticleSystem>();
    // Stopped first, so that it plays only once RainStart has chosen it.
    replayRain.Stop();
    events->rainReplayParticleSystem.Reset(&replayRain);
    weather->LoadWeather(Make(TW_WeatherType::Rain, TW_CloudType::Broken, TW_OceanType::Medium), true);
    ASSERT_TRUE(rain->isPlaying());
    weather->InitReplay();
    EXPECT_FALSE(rain->isPlaying());
    events->RainStart();
    EXPECT_TRUE(replayRain.isPlaying());
    EXPECT_FALSE(rain->isPlaying());
}

}  // namespace

namespace {

// The sky reflection's timer by tier and the sun flare rule; the cloud layer's drift.
struct SkyDomeTest : WeatherScene {
    // Null until Tier is called and replaced by each call. After a test destroys the dome, the
    // pointer must not be used before the next Tier.
    TW_SkyDome* dome = nullptr;
    // The quality tier is static, so it is cleared before and after each test.
    SkyDomeTest() { QualitySet::ResetForTests(); }
    ~SkyDomeTest() override { QualitySet::ResetForTests(); }
    // The order matters: the old tier is cleared, the preference is written, Init reads it, and
    // only then is the dome created, so that it starts under the chosen tier.
    void Tier(const char* name) {
        QualitySet::ResetForTests();
        Prefs::SetString("DetailLevel", name);
        QualitySet::Init();
        dome = &rt.CreateObject("Dome").AddComponent<TW_SkyDome>();
        dome->probe.Reset(sky);
    }
};

// Each tier's redraws are counted over 61 s and must stay at zero for the low tier; the same
// stretch is then run with the time scale at zero.
TEST_F(SkyDomeTest, TheReflectionIsRedrawnByTierOnRealTimeAndNeverWhilePaused) {
    struct Case {
        const char* tier;
        float interval;  // 0: never
    };
    for (const Case& c : {Case{QualitySet::kMedium, 20}, Case{QualitySet::kFull, 10}, Case{QualitySet::kLow, 0}}) {
        SCOPED_TRACE(c.tier);
        Tier(c.tier);
        rt.Frame(kFrame);
        // Taken after the first frame, so a picture drawn at start-up is not counted with the
        // timed ones.
        const int before = dome->probeRenders;
        rt.Frames(static_cast<int>(61 / kFrame), kFrame);
        // Each interval ends on a frame and so may run one frame long: 61 / 20.02 gives 3 redraws
        // and 61 / 10.02 gives 6. The tolerance of one allows for where the timer stood at the
        // start.
        const int expected = c.interval > 0 ? static_cast<int>(61 / (c.interval + kFrame)) : 0;
        EXPECT_NEAR(dome->probeRenders - before, expected, 1);
        const int afterRefresh = dome->probeRenders;
        rt.SetTimeScale(0);
        rt.Frames(static_cast<int>(61 / kFrame), kFrame);
        EXPECT_EQ(dome->probeRenders, afterRefresh) << "a paused game does not redraw";
        rt.SetTimeScale(1);
        // The dome is removed and a frame is run before the next row adds its own, so that no two
        // tiers have a dome at work together.
        rt.Destroy(&dome->sceneObject());
        rt.Frame(kFrame);
    }
}

TEST_F(SkyDomeTest, TerrainReloadsRedrawFromTheMiddleTierUpAndTheFlareHidesUnderOvercastOrAtNight) {
    Tier(QualitySet::kLow);
    dome->refreshSkyboxCube();
    EXPECT_EQ(dome->probeRenders, 0) << "the low tier keeps its first picture";
    rt.Destroy(&dome->sceneObject());
    rt.Frame(kFrame);
    Tier(QualitySet::kMedium);
    // The sky's count may already hold earlier requests, so only its increase is checked.
    const int requests = sky->reflectionRequests;
    dome->refreshSkyboxCube();
    EXPECT_EQ(dome->probeRenders, 1);
    EXPECT_GT(sky->reflectionRequests, requests);

    sky->lensFlare = true;
    weather->LoadWeather(Make(TW_WeatherType::Clear, TW_CloudType::Overcast, TW_OceanType::Medium), true);
    // Set by hand after each load, because loading works out night from the weather's date and
    // this test wants the flare rule apart from the sun.
    weather->isNight = false;
    dome->SunFlareRule();
    EXPECT_FALSE(sky->lensFlare) << "under an overcast";
    weather->isUnder = false;
    dome->SunFlareRule();
    EXPECT_TRUE(sky->lensFlare) << "above it the sun shows again";
    // Night hides the flare even above the cloud, where it was showing a moment ago.
    weather->isNight = true;
    dome->SunFlareRule();
    EXPECT_FALSE(sky->lensFlare);
    // Rain with broken cloud leaves the flare on: rain alone does not hide it.
    weather->LoadWeather(Make(TW_WeatherType::Rain, TW_CloudType::Broken, TW_OceanType::Medium), true);
    weather->isNight = false;
    dome->SunFlareRule();
    EXPECT_TRUE(sky->lensFlare);
}

// Drift is measured from the change in the vehicle's position between frames, so the first frame
// has nothing to compare with and leaves the offsets at zero.
TEST_F(WeatherScene, CloudLayerDriftsWithTheVehicleAndStaysWrapped) {
    SceneObject& layer = rt.CreateObject("CloudLayer");
    auto& move = layer.AddComponent<TamvexCloudsMove>();
    // The offsets are passed on through this material, and the test reads them back from it.
    move.mat = std::make_shared<Material>();
    SceneObject& v = jet->sceneObject();
    v.transform().SetPosition(Vec3(1000, 500, -2000));
    rt.Frame(kFrame);  // the first step only takes the position
    EXPECT_EQ(move.offset4, Vec4(0));
    // 200 m/s east and 100 m/s north for one step: (4, 2) m, a 5000th of that in texture widths.
    v.transform().SetPosition(Vec3(1004, 500, -1998));
    rt.Frame(kFrame);
    // 4 / 5000 = 0.0008 of a texture width along x and 2 / 5000 = 0.0004 along y; the third
    // component repeats x.
    EXPECT_NEAR(move.offset4.x, 4.0f / 5000, 1e-6);
    EXPECT_NEAR(move.offset4.y, 2.0f / 5000, 1e-6);
    EXPECT_NEAR(move.offset4.z, move.offset4.x, 1e-7);
    // The offset is stored as a colour, so its y part is read from the green channel.
    EXPECT_EQ(move.mat->GetColor("_WaveOffset").g, move.offset4.y);
    // A floating-origin shift moves the vehicle by a tile without any drift.
    v.transform().SetPosition(Vec3(1004 - 20000, 500, -1998));
    TW_WorldManager::VehicleShifted.Invoke(Vec3(-20000, 0, 0));
    rt.Frame(kFrame);
    EXPECT_NEAR(move.offset4.x, 4.0f / 5000, 1e-6);
    // Long flights keep the offsets in [0, 1): westward they wrap below 0 to just under 1.
    for (int i = 1; i <= 4000; ++i) {
        // Steps of 4 m west on from the shifted place, 16000 m in all or 3.2 texture widths, so
        // the offset has to wrap several times.
        v.transform().SetPosition(Vec3(1004 - 20000 - i * 4.0f, 500, -1998));
        rt.Frame(kFrame);
    }
    EXPECT_GE(move.offset4.x, 0);
    EXPECT_LT(move.offset4.x, 1);
    // 0.0008 - 3.2 + 10 = 6.8008, whose fraction is 0.8008. The 10 keeps the value positive,
    // because fmod keeps the sign of its first argument. The tolerance covers the rounding of 4000
    // small additions.
    EXPECT_NEAR(move.offset4.x, std::fmod(4.0f / 5000 - 4000 * 4.0f / 5000 + 10, 1.0f), 1e-3);
    // The layer keeps over the vehicle at the cloud base.
    weather->LoadWeather(Make(TW_WeatherType::Clear, TW_CloudType::Broken, TW_OceanType::Medium, 1500), true);
    rt.Frame(kFrame);
    // The height comes from the cloud base of 1500 and not from the vehicle, which is at 500; only
    // the horizontal position follows it.
    EXPECT_NEAR(layer.transform().position().y, 1500, 1e-3);
    EXPECT_NEAR(layer.transform().position().x, v.transform().position().x, 1e-3);
}

}  // namespace
