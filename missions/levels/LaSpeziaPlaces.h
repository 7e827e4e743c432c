// Where the La Spezia levels happen: real places of the naval arsenal in the gulf of La Spezia,
// the breakwater across the gulf, the Ligurian sea outside it and the Luni airfield ("LIQW") in
// the Magra plain, placed by hand from the map to within a hundred metres or so.
#pragma once

#include "missions/levels/MissionPattern.h"

namespace LaSpeziaPlaces {

// The arsenal's naval pier in the north-west of the gulf ("DK1" is its first dock point, brought
// by the harbour as it loads) and the way a ship moored there points.
inline constexpr WorldPlace kNavalBerth{"DK1", 44.099186f, 9.829275f, 0};
inline constexpr float kNavalBerthHeading = 150;

// Out in the Ligurian sea south of Palmaria and Tino: the carrier's station, and the course that
// keeps its long run in open water.
inline constexpr WorldPlace kCarrierStation{"CarrierStation", 43.990f, 9.900f, 0};
inline constexpr float kCarrierCourse = 200;  // degrees: south-south-west, away from the coast

// The way out of the gulf for a ship leaving the arsenal, in order: ahead of the pier's end,
// down the gulf, through the western pass of the breakwater, past Palmaria into open sea.
inline constexpr WorldPlace kHarbourExit[] = {
    {"Basin", 44.0942f, 9.8324f, 0},
    {"Gulf", 44.0850f, 9.8400f, 0},
    {"Breakwater", 44.0740f, 9.8480f, 0},
    {"Outside", 44.0550f, 9.8650f, 0},
    {"Offshore", 44.0300f, 9.8800f, 0},
};

// The Luni airfield's helicopter apron by the runway's southern end.
inline constexpr WorldPlace kAirfieldApron{"Apron", 44.0855f, 9.9860f, 0};

// The helicopter pad "LND2" of the Varignano naval base, on the slope above Le Grazie.
inline constexpr WorldPlace kVarignanoPad{"LND2", 44.0735f, 9.8300f, 0};
// The spot "LND" on the airfield's helicopter apron where a flight from the sea ends.
inline constexpr WorldPlace kApronSpot{"LND", kAirfieldApron.latitude, kAirfieldApron.longitude, 0};
// The destroyer's station off Lerici, south of the gulf's eastern shore, and its course out to
// sea.
inline constexpr WorldPlace kDestroyerStation{"DestroyerStation", 44.040f, 9.930f, 0};
inline constexpr float kDestroyerCourse = 200;  // degrees: south-south-west
// Inside the breakwater: the mouth of the cove of Le Grazie where the boats lie, and the anchorage "CAR" in the
// middle of the gulf where a destroyer rides at anchor.
inline constexpr WorldPlace kLeGrazieCove{"LeGrazie", 44.0690f, 9.8530f, 0};
inline constexpr float kLeGrazieCoveHeading = 45;  // degrees: out of the cove towards the gulf
inline constexpr WorldPlace kGulfAnchorage{"CAR", 44.0850f, 9.8600f, 0};
inline constexpr float kGulfAnchorageHeading = 150;  // degrees: riding to the north-westerly breeze

}  // namespace LaSpeziaPlaces
