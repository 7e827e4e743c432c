// Where the Catania levels happen: real places of the port of Catania, the gulf of Catania east
// of it and the approaches to Fontanarossa ("LICC"), placed by hand from the map to within a
// hundred metres or so.
#pragma once

#include "missions/levels/MissionPattern.h"
#include "missions/levels/SeaScenery.h"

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

// Where a ship coming home starts: in the gulf 1.5 km south-east of the harbour mouth, heading
// for it.
inline constexpr SeaScenery::Place kHomecomingStart{37.4830, 15.1150, 297};

// Fontanarossa's helicopter apron north of the runway.
inline constexpr WorldPlace kAirfieldApron{"Apron", 37.4700f, 15.0620f, 0};

// The reconnaissance flight's two points: the Cyclops' sea stacks off Aci Trezza, north along
// the coast, and the mouth of the roads of Augusta to the south.
inline constexpr WorldPlace kCyclopsStacks{"WP1", 37.5600f, 15.1700f, 0};
inline constexpr WorldPlace kAugustaRoads{"WP2", 37.2050f, 15.2350f, 0};

// The anti-submarine drops in the gulf, east of Fontanarossa's runway, a few kilometres apart.
inline constexpr WorldPlace kAntiSubDrops[] = {
    {"WP1", 37.4550f, 15.1200f, 0},
    {"WP2", 37.4300f, 15.1400f, 0},
    {"WP3", 37.4050f, 15.1200f, 0},
};

// The gulf crossing of the ship the destroyer intercepts, from off the port south toward
// Augusta, and where the destroyer starts: outside the harbour mouth.
inline constexpr WorldPlace kInterceptRoute[] = {
    {"Leg0", 37.4600f, 15.1700f, 0},
    {"Leg1", 37.4300f, 15.1750f, 0},
    {"Leg2", 37.4000f, 15.1950f, 0},
    {"Leg3", 37.3500f, 15.2100f, 0},
};
inline constexpr WorldPlace kOffTheMouth{"OffTheMouth", 37.4840f, 15.1120f, 0};
inline constexpr float kOffTheMouthHeading = 120;

// The inflatable boat's run: from the port basin by the naval pier to a point off the Plaia.
inline constexpr WorldPlace kPortBasin{"PortBasin", 37.4935f, 15.0955f, 0};
inline constexpr float kPortBasinHeading = 160;
inline constexpr WorldPlace kOffThePlaia{"WP1", 37.4680f, 15.1100f, 0};

// The spot "LND" on the apron a helicopter from the gulf lands on.
inline constexpr WorldPlace kApronSpot{"LND", kAirfieldApron.latitude, kAirfieldApron.longitude, 0};

// The destroyer's station as a helicopter deck, 6 km off the beaches south of the port, and its
// course out to sea.
inline constexpr WorldPlace kDestroyerStation{"DestroyerStation", 37.4550f, 15.1300f, 0};
inline constexpr float kDestroyerCourse = 110;

// A carrier landing's start: in flight over the gulf 7 km west-north-west of the carrier's
// station, off the beaches south of the port.
inline constexpr WorldPlace kCarrierApproach{"CarrierApproach", 37.4400f, 15.1000f, 500};

}  // namespace CataniaPlaces
