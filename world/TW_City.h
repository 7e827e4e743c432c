// A city of the world database: name, population and position (not a coordinate record).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TW_City {
public:
    std::string Name;
    int32_t Population = 0;
    float Latitude = 0;
    float Longitude = 0;

    // One line of "tworld/data/cities": unused;name;latitude;longitude;population.
    // Nullopt, with a warning, for a short line or a bad number.
    static std::optional<TW_City> Parse(std::string_view value);
};
