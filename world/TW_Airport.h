// An airport of the world database: a waypoint of type "X" with its name, place, main
// runway and current weather.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "world/TW_Waypoint.h"

class TW_Weather;  // world/TW_Weather.h

class TW_Airport : public TW_Waypoint {
public:
    std::string Name;
    std::string Continent;
    std::string Country;
    std::string City;
    float Lenght = 0;       // longest runway, as the data gives it (feet)
    float Orientation = 0;  // runway orientation in degrees, as the data gives it
    // Set by TW_Main::LoadWeathers: the report weather of the airport, or a random one.
    std::shared_ptr<TW_Weather> CurrentWeather;

    // Ident, City and Country upper-cased, joined by blanks.
    std::string MenuDescription() const;
    // "[TW_Airport uid ident continent country city name latitude longitude]".
    std::string ToString() const override;

    // One line of "tworld/data/airports" (ten ';' fields). Nullopt, with a warning, for a
    // line with fewer fields or a coordinate that is not a number.
    static std::optional<TW_Airport> Parse(std::string_view value);
    // Names over 35 characters lose, step by step and only while still too long, the
    // blanks around " - " and " / ", then every " Airport".
    static std::string ShortenName(std::string name);
};
