// Weather records: the fixed, airport and report constructors, copies, the settings and
// random sources, icons and captions, and the solar zenith they carry.
#include <gtest/gtest.h>

#include <map>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "world/TW_SolarZenith.h"
#include "world/TW_Weather.h"
#include "world/WeatherWorld.h"

namespace {

using engine::DateTime;

// Fills the fields as given, with no range check and no carry, so callers must pass a real date:
// 26 hours after midnight on 28 February 2020 has to be written as Utc(2020, 2, 29, 2).
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    DateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.kind = engine::DateTimeKind::Utc;
    return t;
}

// Gives each test a new in-memory preferences store and the three airports of WeatherWorld.h. The
// random generator is not reset here, so tests that depend on its draws seed it themselves.
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override { weathertest::UseTestWorld(); }
    void TearDown() override {
        // The zenith source is static and would outlast the test that set it, deciding day or
        // night for later ones. TearDown also runs after a failed ASSERT, so clearing it here
        // covers tests that stop early.
        TW_Weather::SetSkyZenithSource(nullptr);
        weathertest::LeaveTestWorld();
    }
};

TEST_F(WeatherTest, FixedWeathersAreDatedOnTheDefaultDay) {
    const TW_Weather six(10.5f, TW_WeatherType::Rain, TW_CloudType::Broken, 1200, 8, 90);
    // The fraction of the hour becomes minutes: 10.5 gives 10:30 on 1 May 2015.
    EXPECT_EQ(six.Date, Utc(2015, 5, 1, 10, 30));
    EXPECT_EQ(six.Latitude, 45);
    EXPECT_EQ(six.Longitude, 0);
    EXPECT_EQ(six.OceanType, TW_OceanType::Medium);
    // For wind 8 the duration is 8 / 40 + 0.01 = 0.21 and the strength 8 / 100 + 0.02 = 0.10. By
    // these formulas calm air still gives values above zero.
    EXPECT_FLOAT_EQ(six.WindDuration, 8 / 40.0f + 0.01f);
    EXPECT_FLOAT_EQ(six.WindStrenght, 8 / 100.0f + 0.02f);
    EXPECT_FLOAT_EQ(six.initialSolarZenith, TW_SolarZenith::ComputeSolarZenith(45, 0, six.Date));

    // Wind 0 alone would mean a calm sea by OceanFromWind; the sea state passed as an argument
    // wins.
    const TW_Weather seven(16, TW_WeatherType::Clear, TW_CloudType::None, 3000, 0, 0, TW_OceanType::Heavy);
    EXPECT_EQ(seven.OceanType, TW_OceanType::Heavy);
    EXPECT_EQ(seven.Date, Utc(2015, 5, 1, 16));

    const TW_Weather defaults;
    EXPECT_EQ(defaults.WeatherType, TW_WeatherType::Clear);
    EXPECT_EQ(defaults.CloudsBase, 3000);
    EXPECT_EQ(defaults.TimeUTC, 16);
    // A default record holds hour 16 in TimeUTC but midnight in Date, so neither may be derived
    // from the other here.
    EXPECT_EQ(defaults.Date, Utc(2015, 5, 1));
}

TEST_F(WeatherTest, AirportWeathersTurnTheLocalHourIntoUtc) {
    // Longitude 17.4: zone estimate 17 / 15 = 1 hour east.
    const TW_Weather libg(12, TW_WeatherType::Clear, TW_CloudType::Few, 2000, 5, 180, "LIBG", 3);
    EXPECT_NEAR(libg.Latitude, 40.5175f, 1e-4);
    // Local hour 12 minus one zone hour is 11.
    EXPECT_FLOAT_EQ(libg.TimeUTC, 11);
    EXPECT_EQ(libg.WeatherTemplate, 3);
    EXPECT_EQ(libg.Date, Utc(2015, 5, 1, 11));
    // Longitude -73.8: -73 / 15 truncates to -4.
    const TW_Weather kjfk(22, TW_WeatherType::Clear, TW_CloudType::Few, 2000, 5, 180, "KJFK", 0, Utc(2020, 2, 28));
    // TimeUTC is not wrapped at 24: 22 - (-4) = 26. Date carries the extra two hours into the next
    // day, which is 29 February because 2020 is a leap year.
    EXPECT_FLOAT_EQ(kjfk.TimeUTC, 26);
    EXPECT_EQ(kjfk.Date, Utc(2020, 2, 29, 2));
    EXPECT_FLOAT_EQ(kjfk.initialSolarZenith,
                    TW_SolarZenith::ComputeSolarZenith(kjfk.Latitude, kjfk.Longitude, kjfk.Date));
}

TEST_F(WeatherTest, AnUnknownAirportGivesAUsableWeather) {
    // The airport lookup happens inside the constructor, so the capture has to start before the
    // record is built.
    engine::Log::StartCapture();
    const TW_Weather w(9, TW_WeatherType::Fog, TW_CloudType::Overcast, 300, 2, 10, "XXXX", 1);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(w.Latitude, 45);
    EXPECT_EQ(w.Longitude, 0);
    // The fallback longitude 0 gives a zone of 0 hours, so local hour 9 stays 9 in UTC.
    EXPECT_FLOAT_EQ(w.TimeUTC, 9);
    EXPECT_EQ(w.WeatherType, TW_WeatherType::Fog);
    bool warned = false;
    for (const auto& l : lines) warned |= l.level == engine::LogLevel::Warning && l.text.find("XXXX") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(WeatherTest, CloneCopiesTheSkyButNotTheReport) {
    TW_Weather w(37.5f, 15.1f, "LICC 261150Z 22015KT 3000 +TSRA BKN025 18/16 Q1006");
    w.WeatherTemplate = 4;
    // TimeUTC is changed without touching Date. The checks below expect both to be copied as they
    // stand, not one rebuilt from the other.
    w.TimeUTC = 7;
    w.OceanType = TW_OceanType::Heavy;
    w.initialSolarZenith = -1;  // stale: the copy computes its own
    const TW_Weather c = w.Clone();
    EXPECT_EQ(c.WeatherType, w.WeatherType);
    EXPECT_EQ(c.CloudType, w.CloudType);
    EXPECT_EQ(c.OceanType, TW_OceanType::Heavy);
    EXPECT_EQ(c.CloudsBase, w.CloudsBase);
    EXPECT_EQ(c.Wind, w.Wind);
    EXPECT_EQ(c.WindDirection, w.WindDirection);
    EXPECT_EQ(c.WindDuration, w.WindDuration);
    EXPECT_EQ(c.WindStrenght, w.WindStrenght);
    EXPECT_EQ(c.TimeUTC, 7);
    EXPECT_EQ(c.Latitude, w.Latitude);
    EXPECT_EQ(c.Date, w.Date);
    EXPECT_EQ(c.Metar, "");
    EXPECT_EQ(c.WeatherTemplate, 0);
    // The -1 set above must not come through: the zenith is worked out again from the position and
    // Date, and TimeUTC has no part in it.
    EXPECT_FLOAT_EQ(c.initialSolarZenith, TW_SolarZenith::ComputeSolarZenith(37.5f, 15.1f, w.Date));

    // The source still holds the -1 zenith, so a result above 90, a sun below the horizon, shows
    // that moving the date also recomputes the zenith.
    w.UpdateDateTimeTo(Utc(2021, 12, 21, 0));
    EXPECT_EQ(w.Date, Utc(2021, 12, 21, 0));
    EXPECT_GT(w.initialSolarZenith, 90);  // midnight in Sicily
}

TEST_F(WeatherTest, SettingsWeather) {
    // The blocks below share one store and run in order. The first needs an empty store, and later
    // ones still see keys set before them, such as weathertime.
    engine::Random::InitState(3);
    {
        SCOPED_TRACE("nothing stored");
        const TW_Weather w = TW_Weather::GetFromSettings();
        EXPECT_EQ(w.Date, Utc(2015, 5, 1, 12));
        EXPECT_FLOAT_EQ(w.Wind, 3);
        EXPECT_EQ(w.CloudType, TW_CloudType::Few);
        EXPECT_EQ(w.WeatherType, TW_WeatherType::Clear);
        EXPECT_EQ(w.CloudsBase, 4000);
        EXPECT_EQ(w.OceanType, TW_OceanType::Calm);
        EXPECT_GE(w.WindDirection, 0);
        EXPECT_LE(w.WindDirection, 360);
    }
    {
        SCOPED_TRACE("first-start values");
        // The stored values are slider positions from 0 to 1. Type and clouds are multiplied by 4
        // and rounded to pick the enumerator.
        engine::Prefs::SetFloat("weathertime", 0.5f);
        engine::Prefs::SetFloat("weatherclouds", 0.4f);
        engine::Prefs::SetFloat("weathertype", 0);
        engine::Prefs::SetFloat("weatherwind", 0);
        const TW_Weather w = TW_Weather::GetFromSettings();
        EXPECT_EQ(w.CloudType, TW_CloudType::Scattered);  // 1.6 to the nearest: 2
        EXPECT_EQ(w.Wind, 0);
        EXPECT_EQ(w.OceanType, TW_OceanType::Calm);
    }
    {
        SCOPED_TRACE("halves go to even, full wind is a heavy sea");
        // 0.625 and 0.875 are exact in binary, so the products are true halves and the tie rule
        // decides. Rounding halves up would give 3 for the type instead of 2.
        engine::Prefs::SetFloat("weathertype", 0.625f);  // 2.5 -> 2
        engine::Prefs::SetFloat("weatherclouds", 0.875f);  // 3.5 -> 4
        engine::Prefs::SetFloat("weatherwind", 1);
        const TW_Weather w = TW_Weather::GetFromSettings();
        EXPECT_EQ(w.WeatherType, TW_WeatherType::Rain);
        EXPECT_EQ(w.CloudType, TW_CloudType::Overcast);
        EXPECT_EQ(w.OceanType, TW_OceanType::Heavy);
    }
    {
        SCOPED_TRACE("values outside the sliders are brought back");
        // Unclamped, 7 * 4 = 28 and -3 * 4 = -12 would lie outside both enumerations; the result
        // must be the last type and the first cloud value.
        engine::Prefs::SetFloat("weathertype", 7);
        engine::Prefs::SetFloat("weatherclouds", -3);
        engine::Log::StartCapture();
        const TW_Weather w = TW_Weather::GetFromSettings();
        engine::Log::StopCapture();
        EXPECT_EQ(w.WeatherType, TW_WeatherType::Snow);
        EXPECT_EQ(w.CloudType, TW_CloudType::None);
    }
}

TEST_F(WeatherTest, RandomWeathersAreMostlyClearAndAlwaysValid) {
    // The fixed seed makes the counts repeatable. A change in the number or order of draws inside
    // GetRandom gives another sequence, so the limits after the loop compare sizes and not exact
    // counts.
    engine::Random::InitState(99);
    std::map<TW_WeatherType, int> types;
    for (int i = 0; i < 2000; ++i) {
        const TW_Weather w = TW_Weather::GetRandom();
        ++types[w.WeatherType];
        ASSERT_GE(static_cast<int>(w.WeatherType), 0);
        ASSERT_LE(static_cast<int>(w.WeatherType), 4);
        ASSERT_LE(static_cast<int>(w.CloudType), 4);
        if (w.WeatherType != TW_WeatherType::Clear && w.WeatherType != TW_WeatherType::Fog) {
            ASSERT_EQ(w.CloudType, TW_CloudType::Overcast);
        }
        ASSERT_GE(w.Wind, 0);
        ASSERT_LE(w.Wind, TW_Weather::MAX_WIND);
        ASSERT_EQ(w.OceanType, TW_Weather::OceanFromWind(w.Wind));
        ASSERT_EQ(w.CloudsBase, 4000);
        ASSERT_GE(w.Date, Utc(2015, 5, 1));
        // The upper bound is inclusive because an hour of 24 falls on midnight of the next day.
        ASSERT_LE(w.Date, Utc(2015, 5, 2));
    }
    EXPECT_GT(types[TW_WeatherType::Clear], types[TW_WeatherType::Fog]);
    EXPECT_GT(types[TW_WeatherType::Fog], types[TW_WeatherType::Storm]);
    // Looking up a type that was not drawn inserts a count of 0, so the comparisons also work for
    // missing types. Fewer than 10 in 2000 is under half a percent.
    EXPECT_LT(types[TW_WeatherType::Snow], 10);
}

TEST_F(WeatherTest, SeaStateFromWind) {
    EXPECT_EQ(TW_Weather::OceanFromWind(0), TW_OceanType::Calm);
    // The bands include their lower limit: 5.99 is still calm while 6 is medium, and 11.99 is
    // medium while 12 is heavy.
    EXPECT_EQ(TW_Weather::OceanFromWind(5.99f), TW_OceanType::Calm);
    EXPECT_EQ(TW_Weather::OceanFromWind(6), TW_OceanType::Medium);
    EXPECT_EQ(TW_Weather::OceanFromWind(11.99f), TW_OceanType::Medium);
    EXPECT_EQ(TW_Weather::OceanFromWind(12), TW_OceanType::Heavy);
}

TEST_F(WeatherTest, IconsAndCaptions) {
    ASSERT_TRUE(engine::Localization::LoadFile(ONDAVAR_DATA_DIR "/localization/strings.tsv"));
    engine::Localization::SetLanguage("english");
    struct Case {
        TW_WeatherType type;
        TW_CloudType clouds;
        float hourUtc;  // at 45, 0 in May: 12 is day, 0 is night
        const char* icon;
        const char* caption;
    };
    // For a clear type the cloud amount decides: Few still reads as clear, Broken becomes clouds.
    // For the other types the weather itself decides, so Snow stays snow under Scattered. Storm
    // shares the icon and caption of Rain.
    const Case cases[] = {
        {TW_WeatherType::Clear, TW_CloudType::None, 12, "day", "Clear"},
        {TW_WeatherType::Clear, TW_CloudType::Few, 12, "day", "Clear"},
        {TW_WeatherType::Clear, TW_CloudType::Broken, 0, "night_clouds", "Clouds"},
        {TW_WeatherType::Storm, TW_CloudType::Overcast, 12, "day_rain", "Rain"},
        {TW_WeatherType::Rain, TW_CloudType::Overcast, 0, "night_rain", "Rain"},
        {TW_WeatherType::Fog, TW_CloudType::Overcast, 12, "day_fog", "Fog"},
        {TW_WeatherType::Snow, TW_CloudType::Scattered, 0, "night_snow", "Snow"},
    };
    for (const Case& c : cases) {
        const TW_Weather w(c.hourUtc, c.type, c.clouds, 3000, 0, 0);
        EXPECT_EQ(w.getMeteoIcon(), c.icon);
        // The choice of time text relies on the table using no hours but 0 and 12; a new hour
        // needs its own text here.
        EXPECT_EQ(w.getMeteoDescription(), std::string(c.hourUtc == 0 ? "00:00" : "12:00") + " UTC\n" + c.caption);
    }
    // A running sky's sun decides over the weather's own zenith.
    TW_Weather::SetSkyZenithSource([] { return std::optional<float>(120); });
    EXPECT_EQ(TW_Weather(12, TW_WeatherType::Clear, TW_CloudType::None, 3000, 0, 0).getMeteoIcon(), "night");
    // A source that returns no value, as opposed to no source at all, also falls back to the
    // zenith of the weather itself.
    TW_Weather::SetSkyZenithSource([] { return std::optional<float>(); });
    EXPECT_EQ(TW_Weather(12, TW_WeatherType::Clear, TW_CloudType::None, 3000, 0, 0).getMeteoIcon(), "day");
}

TEST(SolarZenith, KnownPositionsOfTheSun) {
    struct Case {
        float lat, lon;
        DateTime when;
        float zenith;  // reference values of the NOAA solar calculator, to half a degree
    };
    // At the June solstice the sun stands about 23.4 degrees north, so noon at 45 N gives 45 -
    // 23.4 = 21.6 and midnight 180 - 45 - 23.4 = 111.6. In the last row 151.2 / 15 is about 10
    // hours, which makes 02:00 UTC close to local noon.
    const Case cases[] = {
        {45, 0, Utc(2015, 6, 21, 12), 21.6f},
        {45, 0, Utc(2015, 6, 21, 0), 111.6f},
        {0, 0, Utc(2015, 3, 20, 12), 2.3f},
        {40.5f, 17.4f, Utc(2015, 12, 21, 11), 64.0f},
        {-33.9f, 151.2f, Utc(2015, 12, 21, 2), 10.9f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TW_SolarZenith::ComputeSolarZenith(c.lat, c.lon, c.when), c.zenith, 0.5f)
            << c.lat << "," << c.lon << " " << c.when.month << "/" << c.when.day << " " << c.when.hour;
    // At the poles the cosine may round past 1: never NaN.
    for (float lat : {90.0f, -90.0f})
        EXPECT_TRUE(std::isfinite(TW_SolarZenith::ComputeSolarZenith(lat, 0, Utc(2015, 6, 21, 12))));
    const float now = TW_SolarZenith::ComputeSolarZenith(45, 0);
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 180);
}

TEST(SolarZenith, DaysSince2000) {
    EXPECT_EQ(TW_SolarZenith::ConvertToJulian2000(Utc(2000, 1, 1)), 0);
    // January has 31 days and February 29 in 2000, so 1 March is day 60.
    EXPECT_EQ(TW_SolarZenith::ConvertToJulian2000(Utc(2000, 3, 1)), 60);
    // The 15 years to 2015 hold 5479 days, four of them leap days, and 1 May is 120 days further:
    // 5599. Hour 12 adds 0.5, and the 45 minutes are dropped.
    EXPECT_EQ(TW_SolarZenith::ConvertToJulian2000(Utc(2015, 5, 1, 12, 45)), 5599.5f);  // whole hours only
    EXPECT_EQ(TW_SolarZenith::ConvertToJulian2000(Utc(1999, 12, 31)), -1);
}

}  // namespace
