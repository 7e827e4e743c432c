// Mercator pixel grid conversions and metres per degree.
#include "world/TW_WorldGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// Truncation towards zero that stays defined: a NaN (a pole, a broken position) reads 0 and
// values past the range of an int saturate instead of being undefined.
int Truncate(float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f)); }
}  // namespace

float TW_WorldGrid::PixelFromLatitude(float latitude) {
    const float phi = latitude * DegToRad;
    return std::log((1.0f + std::sin(phi)) / std::cos(phi)) * PixelsPerRadian + static_cast<float>(EquatorRow);
}

float TW_WorldGrid::PixelFromLongitude(float longitude) {
    return (longitude + 180.0f) / 360.0f * static_cast<float>(WidthPixels);
}

float TW_WorldGrid::LatitudeFromPixel(float py) {
    const double phi = std::asin(std::tanh((static_cast<double>(py) - EquatorRow) / PixelsPerRadianInverse));
    return static_cast<float>(phi * 180.0 / 3.1415927);
}

float TW_WorldGrid::LongitudeFromPixel(float px, bool wrap) {
    float longitude = px / static_cast<float>(WidthPixels) * 360.0f - 180.0f;
    if (wrap) {
        if (longitude < -180.0f) {
            longitude += 360.0f;
        } else if (longitude > 180.0f) {
            longitude -= 360.0f;
        }
    }
    return longitude;
}

int TW_WorldGrid::QuadroX(float longitude) {
    return Truncate((longitude + 180.0f) / QuadroDegrees);
}

int TW_WorldGrid::QuadroY(float latitude) {
    return Truncate(PixelFromLatitude(latitude) / static_cast<float>(QuadroPixels));
}

float TW_WorldGrid::MetresPerDegreeLatitude(float latitude) {
    const float phi = latitude * DegToRad;
    return 111132.95f - 559.822f * std::cos(2.0f * phi) + 1.175f * std::cos(4.0f * phi);
}

float TW_WorldGrid::MetresPerDegreeLongitude(float latitude) {
    return 111132.95f * std::cos(latitude * DegToRad);
}

float TW_WorldGrid::GreatCircleKm(float latitude1, float longitude1, float latitude2, float longitude2) {
    const float phi1 = latitude1 * DegToRad;
    const float phi2 = latitude2 * DegToRad;
    const float sinHalfDPhi = std::sin((latitude2 - latitude1) * DegToRad / 2.0f);
    const float sinHalfDLambda = std::sin((longitude2 - longitude1) * DegToRad / 2.0f);
    const float a = sinHalfDPhi * sinHalfDPhi + std::cos(phi1) * std::cos(phi2) * sinHalfDLambda * sinHalfDLambda;
    // Rounding can push a a hair past 1 for antipodes; sqrt of a negative would be NaN.
    const float clamped = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
    const float c = 2.0f * std::atan2(std::sqrt(clamped), std::sqrt(1.0f - clamped));
    return c * EarthRadiusKm;
}
