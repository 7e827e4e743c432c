// Where the Catania levels happen: real places of the port of Catania, the gulf of Catania east
// of it and the approaches to Fontanarossa ("LICC"), placed by hand from the map to within a
// hundred metres or so.
#pragma once

#include "missions/levels/MissionPattern.h"

namespace CataniaPlaces {

// The port's naval pier inside the eastern breakwater ("DK1" is its first dock point, brought by
// the harbour as it loads) and the way a ship moored there points.
inline constexpr WorldPlace kNavalBerth{"DK1", 37.4960f, 15.0950f, 0};
inline constexpr float kNavalBerthHeading = 90;

// Out in the Ionian sea east of the gulf: the carrier's station, and the course that keeps its
// long run in open water, away from Etna's coast and the Augusta peninsula.
inline constexpr WorldPlace kCarrierStation{"CarrierStation", 37.420f, 15.180f, 0};
inline constexpr float kCarrierCourse = 110;  // degrees: east-south-east, out to sea

// The way out of the port for a ship leaving the naval pier, in order: across the basin, through
// the harbour mouth at the breakwater's end, out into the gulf.
inline constexpr WorldPlace kHarbourExit[] = {
    {"Basin", 37.4930f, 15.0960f, 0},
    {"Mouth", 37.4890f, 15.1000f, 0},
    {"Outside", 37.4830f, 15.1150f, 0},
    {"Gulf", 37.4700f, 15.1400f, 0},
    {"Offshore", 37.4500f, 15.1700f, 0},
};

// Fontanarossa's helicopter apron north of the runway.
inline constexpr WorldPlace kAirfieldApron{"Apron", 37.4700f, 15.0620f, 0};

}  // namespace CataniaPlaces
