// Weather records: the constructors of the four sources, the settings and random draws,
// icons and captions.
#include "world/TW_Weather.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_MetarParser.h"
#include "world/TW_SolarZenith.h"

// Builds weather records from fixed values, settings, random draws or an airport report, and turns
// them into icons, captions and log text. The fixed-value constructors go through SetSky, which
// derives the turbulence from the wind, and set the position before the date, because the zenith
// is computed from both. GetFromSettings and GetRandom only choose values and end in the
// constructor that places the weather at 45, 0. A static zenith source, shared by all records,
// takes precedence over the stored zenith when an icon is chosen.
engine::DateTime TW_Weather::DefaultDate() {
    engine::DateTime d;
    d.year = 2015;
    d.month = 5;
    d.day = 1;
    d.kind = engine::DateTimeKind::Utc;
    return d;
}

TW_Weather::TW_Weather() = default;

TW_Weather::TW_Weather(float _TimeUTC, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
                       float _Wind, float _WindDirection)
    : TW_Weather(_TimeUTC, _WeatherType, _CloudType, _CloudsBase, _Wind, _WindDirection, TW_OceanType::Medium) {}

TW_Weather::TW_Weather(float _TimeUTC, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
                       float _Wind, float _WindDirection, TW_OceanType _OceanType) {
    TimeUTC = _TimeUTC;
    OceanType = _OceanType;
    SetSky(_WeatherType, _CloudType, _CloudsBase, _Wind, _WindDirection);
    Latitude = 45;
    Longitude = 0;
    SetDateFromTimeUTC(DefaultDate());
}

TW_Weather::TW_Weather(float _TimeLocal, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
                       float _Wind, float _WindDirection, std::string_view AirportIdent, int _WeatherTemplate)
    : TW_Weather(_TimeLocal, _WeatherType, _CloudType, _CloudsBase, _Wind, _WindDirection, AirportIdent,
                 _WeatherTemplate, DefaultDate()) {}

TW_Weather::TW_Weather(float _TimeLocal, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
                       float _Wind, float _WindDirection, std::string_view AirportIdent, int _WeatherTemplate,
                       const engine::DateTime& _date) {
    // OceanType is not an argument here, so it keeps its default of Medium whatever the wind.
    WeatherTemplate = _WeatherTemplate;
    SetSky(_WeatherType, _CloudType, _CloudsBase, _Wind, _WindDirection);
    if (std::shared_ptr<TW_Airport> airport = TW_Main::getAirport(AirportIdent)) {
        Latitude = airport->Latitude;
        Longitude = airport->Longitude;
    } else {
        // A play item may name an airport the data lacks: keep a usable weather instead.
        engine::Log::Warning("weather: no airport \"" + std::string(AirportIdent) +
                             "\"; the weather is placed at 45, 0 with its local hour as UTC");
        Latitude = 45;
        Longitude = 0;
    }
    // A whole-hour zone estimate: truncated longitude, truncated fifteenths.
    TimeUTC = _TimeLocal - static_cast<float>(static_cast<int>(Longitude) / 15);
    // TimeUTC may leave 0..24, and AddHours then changes the day. Local 22 at longitude -73.8
    // gives -73 / 15 = -4, so 26, which is 02:00 on the next day; local 5 at longitude 135 gives
    // -4, which is 20:00 on the day before.
    SetDateFromTimeUTC(_date);
}

TW_Weather::TW_Weather(float latitude, float longitude, std::string_view metar) {
    Latitude = latitude;
    Longitude = longitude;
    Metar = std::string(TW_MetarParser::Report(metar));
    Date = engine::DateTime::UtcNow();
    ComputeZenith();
    // The parser gets the whole line, not the shortened Metar, and the position, date and zenith
    // are already set when it receives the record.
    TW_MetarParser::Parse(metar, *this, engine::Random::Global());
}

// Copies field by field, so a field added to the class must be added here too or the clone
// silently keeps its default.
TW_Weather TW_Weather::Clone() const {
    TW_Weather w;
    w.TimeUTC = TimeUTC;
    w.WeatherType = WeatherType;
    w.OceanType = OceanType;
    w.CloudType = CloudType;
    w.CloudsBase = CloudsBase;
    w.Wind = Wind;
    w.WindDirection = WindDirection;
    w.WindDuration = WindDuration;
    w.WindStrenght = WindStrenght;
    w.Latitude = Latitude;
    w.Longitude = Longitude;
    w.Date = Date;
    w.ComputeZenith();
    return w;
}

void TW_Weather::UpdateDateTimeTo(const engine::DateTime& _date) {
    Date = _date;
    ComputeZenith();
}

TW_OceanType TW_Weather::OceanFromWind(float wind) {
    // With MAX_WIND at 15 the sea is calm below 6 m/s, medium from 6 and heavy from 12.
    const float r = wind / MAX_WIND;
    if (r < 0.4f) return TW_OceanType::Calm;
    if (r < 0.8f) return TW_OceanType::Medium;
    return TW_OceanType::Heavy;
}

namespace {

// A weather-page slider: 0..1. A stored value outside that range (or not a number) would
// give an enumeration value no table has, so it is brought back and logged.
float Slider(std::string_view key, float def) {
    const float v = engine::Prefs::GetFloat(key, def);
    // Tested before the range, because NaN fails both comparisons below and would pass through as
    // valid. An infinite value also gives the default instead of being clamped.
    if (!std::isfinite(v)) {
        engine::Log::Warning("weather: setting \"" + std::string(key) + "\" is not a number; using the default");
        return def;
    }
    if (v < 0 || v > 1) {
        engine::Log::Warning("weather: setting \"" + std::string(key) + "\" is outside 0..1; clamped");
        return engine::Clamp01(v);
    }
    return v;
}

}  // namespace

TW_Weather TW_Weather::GetFromSettings() {
    const float time = Slider("weathertime", 0.5f);
    const float wind = Slider("weatherwind", 0.2f) * MAX_WIND;
    // Multiplied by 4 and rounded further down, so the slider picks one of five values: 0.2 gives
    // 0.8, hence 1, and the full slider gives 4. The weather type works the same way.
    const float clouds = Slider("weatherclouds", 0.2f);
    const float type = Slider("weathertype", 0);
    engine::Random& random = engine::Random::Global();
    // Not a setting: two calls with the same sliders give different wind directions.
    const float direction = random.Range(0.0f, 360.0f);
    // The end of the hour slider is 23:00 of the same day, not 24:00.
    return TW_Weather(std::min(time * 24, 23.0f), static_cast<TW_WeatherType>(engine::RoundToInt(type * 4)),
                      static_cast<TW_CloudType>(engine::RoundToInt(clouds * 4)), 4000, wind, direction,
                      OceanFromWind(wind));
}

TW_Weather TW_Weather::GetRandom() {
    engine::Random& random = engine::Random::Global();
    // Each draw is a separate initialiser, which fixes their order; as arguments of one call they
    // could be evaluated in any order and a seed would not give a repeatable weather.
    const float a = random.Value(), b = random.Value(), c = random.Value();
    // A product of three draws leans strongly to light wind: the average is one eighth of the
    // maximum, about 1.9 m/s.
    const float wind = a * b * c * MAX_WIND;
    const float direction = random.Range(0.0f, 360.0f);
    const float e = random.Value(), f = random.Value();
    // Truncation favours the low values: 0.7 × 0.8 × 4 = 2.24 gives 2, while products below 0.25,
    // about 60% of even draws, give 0.
    const auto type = static_cast<TW_WeatherType>(static_cast<int>(e * f * 4));
    // Drawn even when the sky turns out overcast, so the hour below always uses the same place in
    // the random sequence.
    const float g = random.Value(), h = random.Value();
    const auto clouds = type == TW_WeatherType::Clear || type == TW_WeatherType::Fog
                            ? static_cast<TW_CloudType>(static_cast<int>(g * h * 4))
                            : TW_CloudType::Overcast;
    const float hour = random.Range(0.0f, 24.0f);
    return TW_Weather(hour, type, clouds, 4000, wind, direction, OceanFromWind(wind));
}

std::string TW_Weather::getMeteoIcon() const {
    std::optional<float> sky;
    // Calling an empty std::function throws, so the source is tested first; it may also run and
    // give no value.
    if (SkyZenithSource()) sky = SkyZenithSource()();
    const float zenith = sky ? *sky : initialSolarZenith;
    // Above 90 degrees the sun is below the horizon; exactly 90 still counts as day.
    std::string icon = zenith > 90 ? "night" : "day";
    switch (WeatherType) {
        case TW_WeatherType::Fog: icon += "_fog"; break;
        case TW_WeatherType::Rain:
        case TW_WeatherType::Storm: icon += "_rain"; break;
        case TW_WeatherType::Snow: icon += "_snow"; break;
        case TW_WeatherType::Clear:
            // Any other cloud type adds nothing, which leaves plain "day" or "night".
            if (CloudType == TW_CloudType::Scattered || CloudType == TW_CloudType::Broken ||
                CloudType == TW_CloudType::Overcast)
                icon += "_clouds";
            break;
    }
    return icon;
}

std::string TW_Weather::getMeteoDescription() const {
    const char* key = "NORMAL";
    switch (WeatherType) {
        case TW_WeatherType::Rain:
        case TW_WeatherType::Storm: key = "RAIN"; break;
        case TW_WeatherType::Fog: key = "FOG"; break;
        case TW_WeatherType::Snow: key = "SNOW"; break;
        case TW_WeatherType::Clear:
            // The same cloud test as in getMeteoIcon; change both together, or picture and caption
            // disagree.
            if (CloudType == TW_CloudType::Scattered || CloudType == TW_CloudType::Broken ||
                CloudType == TW_CloudType::Overcast)
                key = "CLOUDS";
            break;
    }
    return engine::Format(DisplayCulture(), "{0:HH:mm} UTC", Date) + "\n" +
           engine::Localization::Get(std::string("meteo_") + key);
}

std::string TW_Weather::Describe() const {
    // The leading :: reaches the free ToString functions of the enumerations; a plain ToString
    // would find the member inherited from TW_Coordinate.
    return engine::Format("weather={0} clouds={1} clouds_base_m={2:0.#} wind_ms={3:0.##} wind_dir={4:0} ocean={5} "
                          "date={6:yyyy-MM-ddTHH:mm}Z zenith={7:0.#}",
                          ::ToString(WeatherType), ::ToString(CloudType), CloudsBase, Wind, WindDirection,
                          ::ToString(OceanType), Date, initialSolarZenith);
}

// Replaces the earlier source for every weather; passing an empty function removes it.
void TW_Weather::SetSkyZenithSource(std::function<std::optional<float>()> source) {
    SkyZenithSource() = std::move(source);
}

std::function<std::optional<float>()>& TW_Weather::SkyZenithSource() {
    // A local static is created at first use, so setting the source does not depend on the
    // initialisation order of other files.
    static std::function<std::optional<float>()> source;
    return source;
}

void TW_Weather::SetSky(TW_WeatherType type, TW_CloudType clouds, float base, float wind, float direction) {
    WeatherType = type;
    CloudType = clouds;
    CloudsBase = base;
    Wind = wind;
    WindDirection = direction;
    // Fixed weathers have a gentler turbulence than report weathers.
    WindDuration = Wind / 40 + 0.01f;
    WindStrenght = Wind / 100 + 0.02f;
}

void TW_Weather::SetDateFromTimeUTC(const engine::DateTime& day) {
    Date = day.AddHours(TimeUTC);
    ComputeZenith();
}

// The fields are public and nothing recomputes the zenith on assignment, so this has to run after
// each change of position or date.
void TW_Weather::ComputeZenith() { initialSolarZenith = TW_SolarZenith::ComputeSolarZenith(Latitude, Longitude, Date); }
