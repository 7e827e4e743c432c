// Where the sun and the moon stand in the sky of a place at a moment: the standard low-precision
// almanac formulas (about 0.01° for the sun, a fraction of a degree for the moon).
#pragma once

#include "engine/DateTime.h"
#include "engine/Math.h"

namespace engine {

struct SkyPosition {
    double elevation = 0;  // degrees above the horizon (negative below)
    double azimuth = 0;    // degrees from north, clockwise (90 east)

    // The unit vector towards the body in the world frame: y up, +z north, +x east.
    Vec3 Direction() const;
};

namespace Celestial {

// Days since 2000-01-01 12:00 UTC (the J2000 epoch) for a date and time taken as UTC.
double DaysSinceJ2000(const DateTime& utc);
// The sun's declination in degrees.
double SolarDeclination(const DateTime& utc);
// Latitude in degrees north, longitude in degrees east.
SkyPosition Sun(const DateTime& utc, double latitude, double longitude);
SkyPosition Moon(const DateTime& utc, double latitude, double longitude);
// The lit fraction of the moon's disc, 0 (new) .. 1 (full).
double MoonIllumination(const DateTime& utc);

}  // namespace Celestial
}  // namespace engine
