// A weather: sky, sea and wind at one place and time, from the settings page, a random draw,
// a play item's fixed values or an airport's report line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "world/TW_CloudType.h"
#include "world/TW_Coordinate.h"
#include "world/TW_OceanType.h"
#include "world/TW_WeatherType.h"

class TW_Weather : public TW_Coordinate {
public:
    // The wind of a full settings slider and of the strongest random weather (m/s).
    static constexpr float MAX_WIND = 15;

    TW_WeatherType WeatherType = TW_WeatherType::Clear;
    TW_CloudType CloudType = TW_CloudType::None;
    TW_OceanType OceanType = TW_OceanType::Medium;
    float CloudsBase = 3000;    // m
    float Wind = 0;             // m/s
    float WindDirection = 0;    // degrees, where the wind comes from
    float WindDuration = 0;     // s, scale of the interval between turbulence changes
    float WindStrenght = 0;     // scale of the turbulence values
    engine::DateTime Date = DefaultDate();  // UTC
    float TimeUTC = 16;         // hour of day that Date was built from
    std::string Metar;          // report text from its first blank on (a report weather only)
    int WeatherTemplate = 0;    // stored only
    float initialSolarZenith = 0;  // degrees, at Latitude, Longitude, Date

    // Defaults only.
    TW_Weather();
    // A fixed weather at latitude 45, longitude 0 on 2015-05-01, TimeUTC hours after midnight.
    TW_Weather(float _TimeUTC, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase, float _Wind,
               float _WindDirection);
    TW_Weather(float _TimeUTC, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase, float _Wind,
               float _WindDirection, TW_OceanType _OceanType);
    // An airport's weather at a local hour, turned into UTC by a whole-hour zone estimate
    // from the airport's longitude. An unknown identifier is logged and gives the position
    // (45, 0) with the local hour taken as UTC.
    TW_Weather(float _TimeLocal, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
               float _Wind, float _WindDirection, std::string_view AirportIdent, int _WeatherTemplate);
    // The same on a given day (Date = _date + TimeUTC hours).
    TW_Weather(float _TimeLocal, TW_WeatherType _WeatherType, TW_CloudType _CloudType, float _CloudsBase,
               float _Wind, float _WindDirection, std::string_view AirportIdent, int _WeatherTemplate,
               const engine::DateTime& _date);
    // A report weather: one line of the report file, "IDENT report...", read by
    // TW_MetarParser at the given position, dated now (UTC).
    TW_Weather(float latitude, float longitude, std::string_view metar);

    // A new weather with the sky, sea, wind, place and date copied (not the report text
    // nor the template) and its zenith recomputed.
    TW_Weather Clone() const;
    // Date = _date and the zenith recomputed.
    void UpdateDateTimeTo(const engine::DateTime& _date);

    // The weather of the settings page ("weathertime", "weatherwind", "weatherclouds",
    // "weathertype", each 0..1).
    static TW_Weather GetFromSettings();
    // A random weather, mostly clear and light.
    static TW_Weather GetRandom();

    // Sea state from the wind: below 0.4 of MAX_WIND calm, below 0.8 medium, else heavy.
    static TW_OceanType OceanFromWind(float wind);

    // The picture key: "day" or "night", then "_fog", "_rain", "_snow" or, for a clear sky
    // with scattered or more clouds, "_clouds".
    std::string getMeteoIcon() const;
    // "{HH:mm} UTC", a line feed, and the localised "meteo_..." caption.
    std::string getMeteoDescription() const;

    // One line of key=value pairs for logs and the command line's state output.
    std::string Describe() const;

    // The scene's time-of-day sky, when one runs, gives its sun zenith here; without a
    // source (or when it gives nothing) the icon uses initialSolarZenith.
    static void SetSkyZenithSource(std::function<std::optional<float>()> source);

    // 2015-05-01 00:00 UTC.
    static engine::DateTime DefaultDate();

private:
    // The sky and wind fields, and the turbulence scales that follow from the wind.
    void SetSky(TW_WeatherType type, TW_CloudType clouds, float base, float wind, float direction);
    void SetDateFromTimeUTC(const engine::DateTime& day);
    void ComputeZenith();
    static std::function<std::optional<float>()>& SkyZenithSource();
};
