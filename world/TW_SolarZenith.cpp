// Solar zenith angle and the Julian day count of 2000.
#include "world/TW_SolarZenith.h"

#include <algorithm>
#include <cmath>

// Derives the sun's zenith angle from the day of the year, the UTC clock and the place, and counts
// days from 2000. The fractional year gives the equation of time in minutes and the declination in
// radians, which then feed the hour angle and the final cosine.
float TW_SolarZenith::ComputeSolarZenith(float Latitude, float Longitude, const engine::DateTime& date) {
    // Fractional year in radians.
    const float g = 0.017214207f * (static_cast<float>(date.DayOfYear() - 1) + (date.hour - 12) / 24.0f);
    const float eqtime = 229.18f * (0.000075f + 0.001868f * std::cos(g) - 0.032077f * std::sin(g) -
                                    0.014615f * std::cos(2 * g) - 0.040849f * std::sin(2 * g));
    const float decl = 0.006918f - 0.399912f * std::cos(g) + 0.070257f * std::sin(g) -
                       0.006758f * std::cos(2 * g) + 0.000907f * std::sin(2 * g) -
                       0.002697f * std::cos(3 * g) + 0.00148f * std::sin(3 * g);
    // True solar time in minutes; each degree east adds 4, so 15 degrees add an hour.
    const float tst = date.hour * 60.0f + date.minute + date.second / 60.0f + eqtime + 4.0f * Longitude;
    // 720 minutes, solar noon, gives 0. No wrapping is needed because only the cosine is used.
    const float ha = (tst / 4.0f - 180.0f) * 0.017453292f;
    const float lat = Latitude * 0.017453292f;
    const float c = std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::cos(ha);
    // Rounding can push the cosine a hair beyond ±1 at the poles; acos would give NaN.
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * 57.29578f;
}

float TW_SolarZenith::ComputeSolarZenith(float Latitude, float Longitude) {
    return ComputeSolarZenith(Latitude, Longitude, engine::DateTime::UtcNow());
}

float TW_SolarZenith::ConvertToJulian2000(const engine::DateTime& Date) {
    // January and February count as months 13 and 14 of the previous year, which puts the leap day
    // last.
    const int y = Date.month < 3 ? Date.year - 1 : Date.year;
    const int m = Date.month < 3 ? Date.month + 12 : Date.month;
    const int days = Date.day + (153 * m - 457) / 5 + 365 * y + y / 4 - y / 100 + y / 400 + 1721119 - 2451545;
    return Date.hour / 24.0f + static_cast<float>(days);
}
