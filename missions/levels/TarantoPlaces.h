// Where the Taranto levels happen: real places of the Mar Grande and Mar Piccolo naval base, the
// gulf outside them and the approaches to Grottaglie ("LIBG"), placed by hand from the map to
// within a hundred metres or so.
#pragma once

#include "missions/levels/MissionPattern.h"

namespace TarantoPlaces {

// The naval station's first dock point "DK1" on its pier in the Mar Grande (the harbour's ground
// brings the pier and the point itself as it loads), and the way a ship moored there points.
inline constexpr WorldPlace kNavalBerth{"DK1", 40.447906f, 17.198386f, 0};
inline constexpr float kNavalBerthHeading = 205;

// Outside the Mar Grande, past the breakwaters between Capo San Vito and the Cheradi islands:
// the carrier's station in the gulf, and the course that keeps its long run in open water.
inline constexpr WorldPlace kCarrierStation{"CarrierStation", 40.385f, 17.125f, 0};
inline constexpr float kCarrierCourse = 200;  // degrees: south-south-west, down the gulf

// The way out of the Mar Grande for a ship leaving the naval pier, in order: across the
// anchorage, through the channel by Capo San Vito, into the gulf.
inline constexpr WorldPlace kHarbourExit[] = {
    {"Anchorage", 40.4400f, 17.1930f, 0},
    {"Channel", 40.4230f, 17.1850f, 0},
    {"Outside", 40.4050f, 17.1600f, 0},
    {"Gulf", 40.3850f, 17.1300f, 0},
    {"Offshore", 40.3600f, 17.0950f, 0},
};

// The naval arsenal's helicopter pad on the southern shore of the Mar Piccolo.
inline constexpr WorldPlace kArsenalPad{"LND", 40.4780f, 17.2470f, 0};
// Over the Mar Piccolo, the first turning point of a flight from Grottaglie to the gulf.
inline constexpr WorldPlace kMarPiccolo{"WP1", 40.4880f, 17.2750f, 500};

}  // namespace TarantoPlaces
