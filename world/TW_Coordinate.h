// A geographic point in degrees, the base of waypoints, airports, buildings and weathers,
// with the great-circle maths every part of the world uses.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "world/TW_Rect.h"

namespace engine {
class Culture;
}

class TW_Coordinate {
public:
    float Latitude = 0;   // degrees, north positive
    float Longitude = 0;  // degrees, east positive

    TW_Coordinate() = default;
    // x longitude, y latitude.
    explicit TW_Coordinate(engine::Vec2 coordinate);
    // Longitude first, as the 2-vector has it.
    TW_Coordinate(float longitude, float latitude);
    // The south-west corner of a quadro (column, row) of the world grid.
    static TW_Coordinate FromQuadro(int column, int row);

    virtual ~TW_Coordinate() = default;
    TW_Coordinate(const TW_Coordinate&) = default;
    TW_Coordinate& operator=(const TW_Coordinate&) = default;

    // x longitude, y latitude.
    engine::Vec2 Coordinate() const { return {Longitude, Latitude}; }
    void SetCoordinate(engine::Vec2 coordinate);

    int QuadroX() const;
    int QuadroY() const;

    // Metres to the world manager's current position; 100000 while no world manager runs.
    float Distance() const;
    // The world manager installs its current position (latitude, longitude) here while it
    // runs, and clears it when it goes.
    static void SetCurrentPositionSource(std::function<std::optional<engine::Vec2>()> source);

    // "{0:0.0000},{1:0.0000}" of latitude and longitude in the player's culture: for display
    // only, never parsed or stored.
    virtual std::string ToString() const;
    std::string ToString(const engine::Culture& culture) const;
    // "{0:0.0000}, {1:0.0000}" in the player's culture.
    std::string ToDecimalGradeString() const;
    // The culture the display texts use; en-US until the application state connects the
    // player's culture.
    static void SetDisplayCulture(std::function<const engine::Culture&()> culture);
    static const engine::Culture& DisplayCulture();

    // Rectangle spanned by two points: x, y the smaller longitude and latitude.
    static TW_Rect GetArea(const TW_Coordinate& start, const TW_Coordinate& end);
    // Initial great-circle bearing in degrees, -180..180, 0 north, 90 east.
    static float TargetHeading(const TW_Coordinate& from, const TW_Coordinate& to);
    // "45.1N 9.2E" in en-US; the equator reads S and the zero meridian W.
    static std::string FormatCoordinate(float latitude, float longitude);
};

// Great-circle distance in kilometres (sphere of 6371 km, single precision).
float operator-(const TW_Coordinate& start, const TW_Coordinate& end);
