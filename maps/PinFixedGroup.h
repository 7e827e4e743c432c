// The pins a tap can select, and the search for the one under a tap: the nearest, or, when
// several lie close together, each of them in turn on repeated taps at the same spot.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "world/TW_Coordinate.h"

class MapPin;

class PinFixedGroup {
public:
    struct MapPinSearch {
        std::shared_ptr<MapPin> pin;
        float distance = 0;  // km
    };
    std::vector<std::shared_ptr<MapPin>> lists;
    // The tap-cycling state, shared by every map.
    static inline int cicles = 0;
    static inline TW_Coordinate lastPoint{-180.0f, -180.0f};
    static inline float lastGroupDistance = -1;

    // The pin for a tap at the coordinate (x longitude, y latitude) within minDistance km, or null.
    std::shared_ptr<MapPin> nearAt(engine::Vec2 coordinate, float minDistance);
    // Taps start over at the nearest pin (a map that loads new pins calls it).
    static void ResetCycling();
};
