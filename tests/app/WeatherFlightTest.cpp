// The scene weather in the window's free flight: the HAR flown through the input hub in a storm
// is thrown off its heading by the turbulence while the same flight in still air holds it; the
// free flight takes the start airport's report and rains under a storm's cloud base.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/FreeFlight.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherEvents.h"
#include "world/TW_WeatherSet.h"
#include "tests/support/WorldFlightTest.h"

namespace {

struct WeatherFlightTest : test::WorldFlightTest {

    struct Drift {
        float heading = 0, bank = 0;  // the largest departures, degrees either way
    };
    // How far a hands-off flight of the given seconds strays from its start heading and wings level.
    static Drift HandsOff(const TW_Weather& weather, float seconds) {
        app::FreeFlight flight;
        app::FreeFlight::Setup setup;
        setup.utc = engine::DateTime{2026, 6, 21, 10, 0, 0, 0, 0, engine::DateTimeKind::Utc};
        setup.height = 1500;
        setup.weather = weather;
        setup.turbulenceSeed = 7;
        EXPECT_EQ(flight.Start(setup), "");
        Drift d;
        if (!flight.vehicle()) return d;
        const float start = flight.vehicle()->transform().eulerAngles().y;
        for (float t = 0; t < seconds; t += 1) {
            flight.Run(1);
            const engine::Vec3 e = flight.vehicle()->transform().eulerAngles();
            d.heading = std::max(d.heading, std::abs(std::remainder(e.y - start, 360.0f)));
            d.bank = std::max(d.bank, std::abs(std::remainder(e.z, 360.0f)));
        }
        EXPECT_FALSE(flight.Crashed());
        return d;
    }
};

TEST_F(WeatherFlightTest, AStormThrowsAHandsOffJetOffItsHeadingAndStillAirDoesNot) {
    // Clouds well above the flight, so the storm's gusts are the only difference.
    TW_Weather still(10, TW_WeatherType::Clear, TW_CloudType::Few, 4000, 0, 0);
    still.WindStrenght = 0;
    TW_Weather storm(10, TW_WeatherType::Storm, TW_CloudType::Broken, 4000, TW_Weather::MAX_WIND, 0);
    const Drift calm = HandsOff(still, 60), rough = HandsOff(storm, 60);
    EXPECT_LT(calm.heading, 0.1f);
    EXPECT_LT(calm.bank, 0.1f);
    EXPECT_GT(rough.heading, 1.0f);
    EXPECT_GT(rough.bank, 3.0f);
}

TEST_F(WeatherFlightTest, TheFreeFlightFliesTheAirportsReportAndRainsBelowAStormsBase) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.utc = engine::DateTime{2026, 6, 21, 10, 0, 0, 0, 0, engine::DateTimeKind::Utc};
    ASSERT_EQ(flight.Start(setup), "");
    TW_WeatherSet* weather = flight.weather();
    ASSERT_NE(weather, nullptr);
    ASSERT_TRUE(weather->currentWeather);
    const auto airport = TW_Main::getAirport(TW_Main::DefaultAirport);
    ASSERT_TRUE(airport && airport->CurrentWeather);
    EXPECT_EQ(weather->currentWeather->Metar, airport->CurrentWeather->Metar) << "the start airport's report";
    EXPECT_EQ(weather->currentWeather->CloudType, airport->CurrentWeather->CloudType);
    EXPECT_EQ(weather->currentWeather->Date, *setup.utc) << "at the chosen time";

    app::FreeFlight wet;
    setup.weather = TW_Weather(10, TW_WeatherType::Storm, TW_CloudType::Overcast, 2500, 10, 0);
    ASSERT_EQ(wet.Start(setup), "");
    wet.Run(4);
    TW_WeatherEvents* events = wet.weather()->WeatherEvents.get();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->IsStorming);
    EXPECT_TRUE(wet.weather()->isRaining());
    EXPECT_GT(events->rainPS->particleCount(), 0);
    EXPECT_TRUE(events->ThunderAudio) << "the shipped thunder clip";
}

}  // namespace
