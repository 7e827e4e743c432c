// Flight plans: targets, the stored form and the route points.
#include "world/TW_FlightPlan.h"

#include <utility>

#include "engine/Prefs.h"
#include "world/TW_Main.h"

void TW_FlightPlan::AddTarget(std::shared_ptr<TW_Waypoint> target) {
    if (!target) return;
    targets.push_back(target);
    addRoutePoint(std::move(target));
    recalculateDistance();
}

void TW_FlightPlan::Reset() {
    points.clear();
    targets.clear();
    TotalDistance = 0;
}

std::string TW_FlightPlan::SerializeData() const {
    std::string data;
    for (const std::shared_ptr<TW_Waypoint>& target : targets) {
        data += target->Ident;
        data += ';';
    }
    return data;
}

void TW_FlightPlan::SaveData() const { engine::Prefs::SetString(PrefsKey, SerializeData()); }

bool TW_FlightPlan::LoadData() {
    if (!engine::Prefs::HasKey(PrefsKey)) return false;
    return LoadData(engine::Prefs::GetString(PrefsKey));
}

bool TW_FlightPlan::LoadData(std::string_view data) {
    if (data.empty()) return false;
    Reset();
    size_t start = 0;
    while (start <= data.size()) {
        size_t end = data.find(';', start);
        if (end == std::string_view::npos) end = data.size();
        const std::string_view ident = data.substr(start, end - start);
        if (!ident.empty()) AddTarget(TW_Main::getAirport(ident));
        start = end + 1;
    }
    return true;
}

void TW_FlightPlan::recalculateDistance() {
    TotalDistance = 0;
    for (size_t i = 1; i < targets.size(); ++i) TotalDistance += *targets[i - 1] - *targets[i];
}

void TW_FlightPlan::addRoutePoint(std::shared_ptr<TW_Waypoint> point) { points.push_back(std::move(point)); }
