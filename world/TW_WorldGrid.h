// The Mercator pixel grid of the whole world (16384 x 10752 pixels, quadros of 256 x 256)
// and the metres-per-degree rules that terrain placement uses.
#pragma once

class TW_WorldGrid {
public:
    static constexpr int WidthPixels = 16384;
    static constexpr int HeightPixels = 10752;
    static constexpr int EquatorRow = 5376;
    static constexpr int QuadroPixels = 256;
    static constexpr int QuadroColumns = 64;
    static constexpr int QuadroRows = 42;
    static constexpr int TilePixels = 16;
    static constexpr float QuadroDegrees = 5.625f;
    // 16384 / (2 pi) with the single-precision pi: the forward formula uses the float value,
    // the inverse the double one, so a round trip drifts by well under a pixel.
    static constexpr float PixelsPerRadian = 2607.5945f;
    static constexpr double PixelsPerRadianInverse = 2607.594515054685;
    static constexpr float DegToRad = 0.017453292f;
    static constexpr float EarthRadiusKm = 6371.0f;

    // Pixel row of a latitude in degrees; rows grow northwards, the equator is row 5376.
    static float PixelFromLatitude(float latitude);
    // Pixel column of a longitude in degrees; -180 is column 0.
    static float PixelFromLongitude(float longitude);
    static float LatitudeFromPixel(float py);
    // With wrap, the result is brought into -180..180 by one turn; the per-tile form of
    // the terrain asks for the raw value.
    static float LongitudeFromPixel(float px, bool wrap = true);

    // Quadro column (wrapping at the date line only through the longitude itself) and row;
    // both truncate towards zero.
    static int QuadroX(float longitude);
    static int QuadroY(float latitude);

    // Metres per degree along a meridian and along a parallel at a latitude in degrees.
    static float MetresPerDegreeLatitude(float latitude);
    static float MetresPerDegreeLongitude(float latitude);

    // Great-circle distance in kilometres by the haversine formula, in single precision.
    static float GreatCircleKm(float latitude1, float longitude1, float latitude2, float longitude2);
};
