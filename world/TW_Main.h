// The world database: airports, cities, buildings, report weathers, high-detail zones and
// flight plans, loaded once from the world texts and read everywhere.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "world/TW_Airport.h"
#include "world/TW_Building.h"
#include "world/TW_City.h"
#include "world/TW_Coordinate.h"
#include "world/TW_Waypoint.h"
#include "world/TW_ZoneHD.h"

class TW_Weather;     // world/TW_Weather.h
class TW_FlightPlan;  // world/TW_FlightPlan.h

namespace engine {
class Transform;
}

using TW_AirportList = std::vector<std::shared_ptr<TW_Airport>>;
using TW_WaypointList = std::vector<std::shared_ptr<TW_Waypoint>>;

// All members are static; the database lives for the whole run.
class TW_Main {
public:
    TW_Main() = delete;

    static inline bool initialized = false;
    static inline std::vector<TW_City> Cities;
    static inline TW_AirportList Airports;
    static inline std::vector<std::shared_ptr<TW_Building>> Buildings;
    // The report weathers, in the order of the stored report list (a later line for the
    // same airport adds a record and replaces that airport's CurrentWeather).
    static inline std::vector<std::shared_ptr<TW_Weather>> Weathers;
    static inline std::vector<TW_ZoneHD> ZoneHDs;
    // The airport last chosen for free flight (preference "TW_Airport").
    static inline std::string DefaultAirport = "LIBG";
    // The active plan; the user's plan after Init.
    static inline std::shared_ptr<TW_FlightPlan> FlightPlan;
    static inline std::shared_ptr<TW_FlightPlan> UserFlightPlan;

    // Starts the database once: cities, airports, buildings, weathers, zones, the user's
    // flight plan, the default airport. Later calls return at once.
    static void Init();

    // Parsed anew on each call (only Init calls it).
    static std::vector<TW_City> LoadCities();
    // Parsed on the first call only; later calls return the kept list.
    static const TW_AirportList& LoadAirports();
    static const std::vector<std::shared_ptr<TW_Building>>& LoadBuildings();
    // (Re)builds Weathers and every airport's CurrentWeather from the preference
    // "airportmetars", seeded once from "tworld/data/airportmetars". Called by Init and
    // after a successful report download.
    static void LoadWeathers();
    static void LoadZoneHDs();
    // The waypoints of one quadro's tile "tworld/waypoints/waypoint_{qx:00}_{qy:00}",
    // parsed on every call; empty when the tile does not exist.
    static TW_WaypointList LoadWaypoints(int qx, int qy);

    // The airport with exactly that identifier (case-sensitive), or null. Answers, null
    // included, are cached: a miss is not searched for again.
    static std::shared_ptr<TW_Airport> getAirport(std::string_view airportIdent);
    // Sets DefaultAirport and stores it under "TW_Airport" at once.
    static void SetDefaultAirport(std::string_view ident);

    // The active level's extra objects for that airport, created under its container: each at
    // the landing aid of its runway end; permanent ones once per scene, under the air node.
    static void LoadAdditionalObjecs(const std::string& AirportIdent, engine::Transform& airportTR);

    // Great-circle distance in metres.
    static float Distance(float lat1, float lon1, float lat2, float lon2);
    // Nearest-airport queries over all airports, within 1000000 m (strictly nearer);
    // 1000000 or null when none is that near. The airport form skips its own identifier.
    static float GetNearestAirportDistance(float latitude, float longitude);
    static std::shared_ptr<TW_Airport> GetNearestAirport(float latitude, float longitude);
    static std::shared_ptr<TW_Airport> GetNearestAirport(const TW_Airport& from);

    // How many times getAirport has scanned the airport list (a cached answer does not).
    static int AirportScans();
    // Back to the state before the first Init (tests, and a change of data folder).
    static void Reset();

    static constexpr std::string_view DefaultAirportKey = "TW_Airport";
    static constexpr std::string_view ReportsKey = "airportmetars";
    static constexpr std::string_view ReportsResource = "tworld/data/airportmetars";

private:
    // The strictly nearest airport within 1000000 m and its distance, skipping an identifier.
    static std::pair<std::shared_ptr<TW_Airport>, float> Nearest(float latitude, float longitude,
                                                                 const std::string* skipIdent);

    static inline std::optional<TW_AirportList> airports;
    static inline std::optional<std::vector<std::shared_ptr<TW_Building>>> buildings;
    static inline std::unordered_map<std::string, std::shared_ptr<TW_Airport>> airportCache;
    static inline int airportScans = 0;
};
