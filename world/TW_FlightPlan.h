// A flight plan: the targets the player chose and the route points between them, stored
// under "FlyPlan" as the targets' identifiers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/TW_Waypoint.h"
#include "world/TW_Weather.h"

class TW_FlightPlan {
public:
    float TotalDistance = 0;                   // km, over consecutive targets
    float MinimumOrthodromicKmDistance = 300;  // longest leg that is not split

    const std::vector<std::shared_ptr<TW_Waypoint>>& Points() const { return points; }
    const std::vector<std::shared_ptr<TW_Waypoint>>& Targets() const { return targets; }

    // Nothing for a null target; else appends it and extends the route to it.
    void AddTarget(std::shared_ptr<TW_Waypoint> target);
    // Removes the first target of that identifier and rebuilds the route; false when none has it.
    bool RemoveAirport(std::string_view ident);
    // The route rebuilt from the targets (generated points made and numbered anew).
    void ReRouteAll();
    void Reset();
    // Each target's Ident followed by ';'.
    std::string SerializeData() const;
    // Writes the stored form under "FlyPlan" (the store commits every write at once).
    void SaveData() const;
    // The plan stored under "FlyPlan"; false (plan unchanged) when none is stored.
    bool LoadData();
    // False (plan unchanged) for empty data; else the plan of the listed airports,
    // identifiers that are not airports skipped.
    bool LoadData(std::string_view data);

    // Ident, a blank and the report of the first (last) route point when it is an airport with a
    // report weather; else empty.
    std::string GetOriginMetar() const;
    std::string GetDestinationMetar() const;
    // The report weather of the first (last) route point when it is an airport with one, else
    // the weather of the settings.
    TW_Weather GetOriginWeather() const;
    TW_Weather GetDestinationWeather() const;

    // The great-circle midpoint of two points (x longitude, y latitude, degrees); the longitude
    // stays within -180..180 across the antimeridian.
    static TW_Coordinate CalculateOrthodromicMidPoint(engine::Vec2 a, engine::Vec2 b);

    static constexpr std::string_view PrefsKey = "FlyPlan";
    static constexpr std::string_view GeneratedUidPrefix = "GPSROUTE__";
    static constexpr float SnapKm = 100;  // a midpoint takes a navigation point nearer than this

private:
    void recalculateDistance();
    // Splits the legs to the target at their midpoints while they are that long, then appends it.
    void AddTargetToRoutePoints(std::shared_ptr<TW_Waypoint> target);
    // Generated points take their identity from the index they get here.
    void addRoutePoint(std::shared_ptr<TW_Waypoint> point);
    // The nearest navigation point of the coordinate's tile within SnapKm, else a generated one.
    std::shared_ptr<TW_Waypoint> GetNearestRoutePoint(const TW_Coordinate& coordinate) const;

    std::vector<std::shared_ptr<TW_Waypoint>> points;
    std::vector<std::shared_ptr<TW_Waypoint>> targets;
};
