// A flight plan: the targets the player chose and the route points between them, stored
// under "FlyPlan" as the targets' identifiers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/TW_Waypoint.h"

class TW_FlightPlan {
public:
    float TotalDistance = 0;                   // km, over consecutive targets
    float MinimumOrthodromicKmDistance = 300;  // longest leg that is not split

    const std::vector<std::shared_ptr<TW_Waypoint>>& Points() const { return points; }
    const std::vector<std::shared_ptr<TW_Waypoint>>& Targets() const { return targets; }

    // Nothing for a null target; else appends it and extends the route to it.
    void AddTarget(std::shared_ptr<TW_Waypoint> target);
    void Reset();
    // Each target's Ident followed by ';'.
    std::string SerializeData() const;
    void SaveData() const;
    // The plan stored under "FlyPlan"; false (plan unchanged) when none is stored.
    bool LoadData();
    // False (plan unchanged) for empty data; else the plan of the listed airports,
    // identifiers that are not airports skipped.
    bool LoadData(std::string_view data);

    static constexpr std::string_view PrefsKey = "FlyPlan";

private:
    void recalculateDistance();
    void addRoutePoint(std::shared_ptr<TW_Waypoint> point);

    std::vector<std::shared_ptr<TW_Waypoint>> points;
    std::vector<std::shared_ptr<TW_Waypoint>> targets;
};
