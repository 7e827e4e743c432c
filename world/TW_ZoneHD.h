// A high-detail zone around a naval-base airport: its centre, piece count and the entry
// and exit rectangles (x latitude, y longitude).
#pragma once

#include <string>

#include "world/TW_Rect.h"

class TW_ZoneHD {
public:
    std::string ID;  // airport identifier + "_HD"; names the zone's pieces
    float Latitude = 0;
    float Longitude = 0;
    int Parts = 0;
    float RangeIn = 0;   // metres
    float RangeOut = 0;  // metres
    TW_Rect zoneRangeIn;
    TW_Rect zoneRangeOut;

    // Stores the values, computes both rectangles and logs them.
    TW_ZoneHD(std::string id, float latitude, float longitude, int parts, float rangeIn, float rangeOut);

    // The point lies in the entry rectangle (logged with "IN " and the distance).
    bool CheckIn(float latitude, float longitude) const;
    // The point lies outside the exit rectangle (logged with "OUT " and the distance).
    bool CheckOut(float latitude, float longitude) const;

    // Metres per degree the rectangles are sized with (latitude, longitude).
    static constexpr float MetresPerDegreeLatitude = 110901.43f;
    static constexpr float MetresPerDegreeLongitude = 93383.99f;
};
