// A navigation point of the world database: identifier, one-character type code and a
// run-unique key, with the 22 type codes, their icons and descriptions.
#pragma once

#include <string>
#include <string_view>

#include "world/TW_Coordinate.h"

class TW_Waypoint : public TW_Coordinate {
public:
    std::string Ident;  // as published: ICAO code, fix name, navaid code
    std::string Type;   // one-character type code; "X" is an airport
    // "WP" + Type + Ident + longitude text + "X" + latitude text: compared for equality
    // only, never parsed or stored.
    std::string uid;

    TW_Waypoint() = default;
    // The coordinate's values are copied.
    TW_Waypoint(std::string uid, std::string ident, std::string type, const TW_Coordinate& coordinate);

    bool isAirport() const { return Type == "X"; }
    // Icon number of the type code; 999 for an unknown code.
    int IconId() const;
    // Text of the type code; "-" for an unknown code.
    std::string Description() const;

    // The tile line: "{lat};{lon};{type};{ident}" and a line feed.
    std::string ToString() const override;

    // One waypoint tile line: latitude;longitude;type;ident. A line that stops early or
    // holds a bad number logs "value:" and the line, and gives the record as far as it
    // was filled (no uid then).
    static TW_Waypoint Parse(std::string_view value);

    static std::string MakeUid(std::string_view type, std::string_view ident, float longitude, float latitude);
    static int IconIdOf(std::string_view type);
    static std::string_view DescriptionOf(std::string_view type);
};
