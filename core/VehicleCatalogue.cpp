// The vehicle table: ids, names, masses and fuel capacities.
#include "core/VehicleCatalogue.h"

namespace {

// Builds the vehicle table from constants: Make fills one record, Build lists eight of them, and
// AvailableIds returns the same eight ids as plain strings. The two lists are kept by hand and
// their orders differ, so a position in one is not a position in the other: index 5 is "BRAMEL" in
// Build but "ZODIAC" in AvailableIds. Match entries by id, and add a new vehicle to both.
const char* const kHarrierDetails =
    "[228B22][b]VERTICAL VECTOR\n[/b][ffffff]Length: 46 ft (14.12 m)\nWingspan: 30 ft (9.25 m)\n"
    "Empty weight: 13,968 lb (6,340 kg)\nPowerplant: 1 x Rolls-Royce F402 vectored-thust turbofan\n"
    "Thrust: 23,500 lbf (105 kN)\nMaximum speed: Mach 1.0 (1,083 km/h)";

const char* const kLightningDetails =
    "[228B22][b]VERTICAL VECTOR\n[/b][ffffff]Length: 51.4 ft (15.67 m)\nWingspan: 35 ft (10.7 m)\n"
    "Empty weight: 49,540 lb (22,470 kg)\nPowerplant: 1 x Pratt&Whitney F135 vectored-thust turbofan\n"
    "Thrust: 43,000 lbf (191 kN)\nMaximum speed: Mach 1.6 (1,930 km/h)";

// The helicopters' own sheets: a Harrier's page under a helicopter's name would mislead.
const char* const kAB212Details =
    "[228B22][b]ROTARY WING\n[/b][ffffff]Length: 42 ft (12.92 m)\nRotor diameter: 48 ft (14.69 m)\n"
    "Empty weight: 5,997 lb (2,720 kg)\nPowerplant: 2 x coupled turboshafts\n"
    "Power: 1,800 shp (1,342 kW)\nMaximum speed: 140 kn (259 km/h)";

const char* const kEH101Details =
    "[228B22][b]ROTARY WING\n[/b][ffffff]Length: 64 ft (19.53 m)\nRotor diameter: 61 ft (18.59 m)\n"
    "Empty weight: 23,149 lb (10,500 kg)\nPowerplant: 3 x turboshafts\n"
    "Power: 3 x 2,100 shp (3 x 1,566 kW)\nMaximum speed: 167 kn (309 km/h)";

// The three floats are empty weight, internal fuel and external fuel, in that order; swapping two
// of them still compiles.
std::shared_ptr<AircraftItem> Make(const char* id, const char* name, bool ship, float empty, float internal,
                                   float external, const char* details) {
    auto a = std::make_shared<AircraftItem>();
    a->ID = id;
    a->Name = name;
    a->Description = name;
    a->Details = details;
    // This flag and Vertical are set for ships too, so only isShip tells a ship from an aircraft
    // here.
    a->CarrierEnabled = true;
    a->Vertical = true;
    a->isShip = ship;
    a->EmptyWeight = empty;
    a->InternalFuel = internal;
    a->ExternalFuel = external;
    return a;
}

}  // namespace

// Each call allocates new records, so a change made through one returned list does not show in
// another.
AircraftList VehicleCatalogue::Build() {
    // The ships show the first jet's sheet until they get their own.
    return {
        Make("HAR", "AV-8B HARRIER II PLUS", false, 7000, 3500, 3600, kHarrierDetails),
        Make("F35", "F-35B LIGHTNING II", false, 13200, 4000, 0, kLightningDetails),
        Make("AB212", "AB 212", false, 7000, 3500, 3600, kAB212Details),
        Make("EH101", "EH101", false, 7000, 3500, 3600, kEH101Details),
        Make("TIRNA", "DESTROYER", true, 7000, 3500, 3600, kHarrierDetails),
        Make("BRAMEL", "CARRIER", true, 7000, 3500, 3600, kHarrierDetails),
        Make("ZODIAC", "HURRICANE 753", true, 15000, 100, 0, kHarrierDetails),
        Make("LINDORMA", "SAILBOAT SCHOOL", true, 7000, 3500, 3600, kHarrierDetails),
    };
}

// The vector is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& VehicleCatalogue::AvailableIds() {
    static const std::vector<std::string> ids{"HAR", "F35", "AB212", "EH101", "TIRNA", "ZODIAC", "BRAMEL", "LINDORMA"};
    return ids;
}
