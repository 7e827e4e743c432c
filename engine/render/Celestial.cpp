// Solar position after the NOAA spreadsheet formulas; lunar position from the main periodic
// terms of the moon's longitude and latitude.
#include "engine/render/Celestial.h"

#include <cmath>

namespace engine {
namespace {
// Works out where the sun and the moon stand for an observer. A moment becomes days or centuries
// since J2000, SunEquatorial or MoonEquatorial turns that into right ascension and declination,
// and FromHourAngle turns declination, hour angle and latitude into elevation and azimuth. The sun
// gets its hour angle from the clock and the equation of time, the moon from sidereal time and its
// right ascension. Angles pass between the functions in degrees and are converted to radians for
// the trigonometry.
constexpr double kPiD = 3.14159265358979323846;
double Rad(double d) { return d * kPiD / 180; }
double Deg(double r) { return r * 180 / kPiD; }
double Wrap360(double d) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}

// Elevation and azimuth from declination and local hour angle (degrees).
SkyPosition FromHourAngle(double declination, double hourAngle, double latitude) {
    double lat = Rad(latitude), dec = Rad(declination), ha = Rad(hourAngle);
    double sinEl = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(ha);
    // Rounding can carry the sum slightly past 1 when the body is overhead, and asin would then
    // return NaN.
    sinEl = std::fmax(-1.0, std::fmin(1.0, sinEl));
    double el = std::asin(sinEl);
    // Azimuth from north through east: atan2 of the east and north components.
    double east = -std::cos(dec) * std::sin(ha);
    double north = std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(ha);
    // Latitude 50, declination 20 and hour angle 0 give elevation 60 and a negative north part, so
    // the azimuth is 180, due south. atan2 may return -180 there, which the wrap turns into 180.
    return {Deg(el), Wrap360(Deg(std::atan2(east, north)))};
}

double JulianCenturies(const DateTime& utc) { return Celestial::DaysSinceJ2000(utc) / 36525.0; }

// Greenwich mean sidereal time in degrees.
double SiderealGreenwich(double days) { return Wrap360(280.46061837 + 360.98564736629 * days); }

struct Equatorial {
    double rightAscension, declination;  // degrees
};

// t is in Julian centuries since J2000, not days. equationOfTime is in minutes and may be null
// when just the position is wanted.
Equatorial SunEquatorial(double t, double* equationOfTime) {
    double l0 = Wrap360(280.46646 + t * (36000.76983 + t * 0.0003032));
    double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    double c = std::sin(Rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
               std::sin(Rad(2 * m)) * (0.019993 - 0.000101 * t) + std::sin(Rad(3 * m)) * 0.000289;
    double omega = 125.04 - 1934.136 * t;
    // The apparent longitude: the mean longitude, the correction c for the uneven orbital speed,
    // then small shifts for aberration and nutation.
    double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(Rad(omega));
    // Nested degrees, minutes and seconds of arc: at t = 0 this is 23 degrees 26 minutes 21.448
    // seconds.
    double eps0 = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    double eps = eps0 + 0.00256 * std::cos(Rad(omega));
    double dec = Deg(std::asin(std::sin(Rad(eps)) * std::sin(Rad(lambda))));
    double ra = Deg(std::atan2(std::cos(Rad(eps)) * std::sin(Rad(lambda)), std::cos(Rad(lambda))));
    if (equationOfTime) {
        // The series gives an angle; the factor 4 below turns degrees into minutes of time, as
        // 1440 minutes make 360 degrees.
        double y = std::tan(Rad(eps / 2)) * std::tan(Rad(eps / 2));
        *equationOfTime = 4 * Deg(y * std::sin(2 * Rad(l0)) - 2 * e * std::sin(Rad(m)) +
                                  4 * e * y * std::sin(Rad(m)) * std::cos(2 * Rad(l0)) -
                                  0.5 * y * y * std::sin(4 * Rad(l0)) - 1.25 * e * e * std::sin(2 * Rad(m)));
    }
    return {Wrap360(ra), dec};
}

// d is in days since J2000, unlike the centuries SunEquatorial takes.
Equatorial MoonEquatorial(double d) {
    double l = Rad(218.316 + 13.176396 * d);  // mean longitude
    double m = Rad(134.963 + 13.064993 * d);  // mean anomaly
    double f = Rad(93.272 + 13.229350 * d);   // mean distance from the ascending node
    double ms = Rad(357.529 + 0.98560028 * d);  // the sun's mean anomaly
    double dm = Rad(297.850 + 12.190749 * d);   // mean elongation
    // The sum runs in radians, so the amplitudes, written in degrees, go through Rad one by one.
    double lon = l + Rad(6.289) * std::sin(m) + Rad(1.274) * std::sin(2 * dm - m) + Rad(0.658) * std::sin(2 * dm) -
                 Rad(0.186) * std::sin(ms) - Rad(0.059) * std::sin(2 * dm - 2 * m) + Rad(0.214) * std::sin(2 * m);
    double lat = Rad(5.128) * std::sin(f);
    double eps = Rad(23.4397);
    double ra = std::atan2(std::sin(lon) * std::cos(eps) - std::tan(lat) * std::sin(eps), std::cos(lon));
    double dec = std::asin(std::sin(lat) * std::cos(eps) + std::cos(lat) * std::sin(eps) * std::sin(lon));
    return {Wrap360(Deg(ra)), Deg(dec)};
}
}  // namespace

Vec3 SkyPosition::Direction() const {
    double el = Rad(elevation), az = Rad(azimuth);
    // Elevation 0 and azimuth 90 give (1, 0, 0), due east on the horizon.
    return Vec3(static_cast<float>(std::cos(el) * std::sin(az)), static_cast<float>(std::sin(el)),
                static_cast<float>(std::cos(el) * std::cos(az)));
}

namespace Celestial {

double DaysSinceJ2000(const DateTime& utc) {
    DateTime epoch{2000, 1, 1, 12, 0, 0};
    // The ticks are subtracted before the conversion to double, so a short span keeps its
    // precision. Midnight at the start of 2 January 2000 gives 0.5.
    return static_cast<double>(utc.Ticks() - epoch.Ticks()) / DateTime::kTicksPerDay;
}

double SolarDeclination(const DateTime& utc) { return SunEquatorial(JulianCenturies(utc), nullptr).declination; }

SkyPosition Sun(const DateTime& utc, double latitude, double longitude) {
    double eot = 0;
    Equatorial eq = SunEquatorial(JulianCenturies(utc), &eot);
    double minutes = utc.hour * 60 + utc.minute + (utc.second + utc.millisecond / 1000.0) / 60.0;
    // Four minutes per degree of longitude: 02:00 UTC at 90 west with no equation of time gives
    // 120 - 360 = -240. fmod leaves that negative, so a day is added and it becomes 1200.
    double trueSolar = std::fmod(minutes + eot + 4 * longitude, 1440.0);
    if (trueSolar < 0) trueSolar += 1440;
    // True solar noon, 720 minutes, is hour angle 0; 1200 minutes give 120 degrees, in the
    // evening.
    double hourAngle = trueSolar / 4 - 180;
    return FromHourAngle(eq.declination, hourAngle, latitude);
}

SkyPosition Moon(const DateTime& utc, double latitude, double longitude) {
    double d = DaysSinceJ2000(utc);
    Equatorial eq = MoonEquatorial(d);
    // This may lie outside 0..360; FromHourAngle takes just its sine and cosine, so no wrap is
    // needed.
    double hourAngle = SiderealGreenwich(d) + longitude - eq.rightAscension;
    return FromHourAngle(eq.declination, hourAngle, latitude);
}

double MoonIllumination(const DateTime& utc) {
    double d = DaysSinceJ2000(utc);
    Equatorial moon = MoonEquatorial(d), sun = SunEquatorial(d / 36525.0, nullptr);
    // The angle between sun and moon seen from the earth is the phase's elongation.
    double cosE = std::sin(Rad(sun.declination)) * std::sin(Rad(moon.declination)) +
                  std::cos(Rad(sun.declination)) * std::cos(Rad(moon.declination)) *
                      std::cos(Rad(sun.rightAscension - moon.rightAscension));
    // Elongation 0 gives 0, 90 degrees gives one half, 180 degrees gives 1.
    return (1 - cosE) / 2;
}

}  // namespace Celestial
}  // namespace engine
