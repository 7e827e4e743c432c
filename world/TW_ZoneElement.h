// One line of a high-detail zone's element set: what stands where in the zone.
//   kind;name;latitude;longitude;heading;length;width
// kinds: "target" (an airport's named target, with its runway's length and width), "pier" (a
// quay of length x width metres along the heading, its deck 2.5 m above the sea), "dock" (a
// mooring point "DK…" on a pier, facing along the berth) and "model" (a building template by name).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TW_ZoneElement {
    enum class Kind { Target, Pier, Dock, Model };
    Kind kind = Kind::Model;
    std::string name;
    float latitude = 0, longitude = 0;
    float heading = 0;  // degrees from north
    float length = 0, width = 0;  // metres

    static constexpr float PierDeck = 2.5f;  // metres above the sea

    // Null (logged) for a line it cannot read; comments ('#') and empty lines give null silently.
    static std::optional<TW_ZoneElement> Parse(std::string_view line);
};
