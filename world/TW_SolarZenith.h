// The sun's zenith angle for a place and a UTC time (the general solar position formula
// of the NOAA Global Monitoring Division), and days since 2000-01-01.
#pragma once

#include "engine/DateTime.h"

class TW_SolarZenith {
public:
    TW_SolarZenith() = delete;

    // Degrees: 0 with the sun overhead, 90 on the horizon, above 90 below it. The date is
    // read as UTC whatever its kind.
    static float ComputeSolarZenith(float Latitude, float Longitude, const engine::DateTime& date);
    // The same for the current UTC time.
    static float ComputeSolarZenith(float Latitude, float Longitude);
    // Days since 2000-01-01 00:00 counted from the date's whole hour.
    static float ConvertToJulian2000(const engine::DateTime& Date);
};
