// Flight plans: targets, the stored form and the route points.
#include "world/TW_FlightPlan.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"

namespace {
// "R" and the index with at least three digits.
std::string GeneratedIdent(size_t index) {
    // Index 7 gives R007 and 1234 gives R1234; longer numbers are not cut.
    std::string digits = std::to_string(index);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "R" + digits;
}

// A null point, a waypoint that is not an airport and an airport without weather all end as null,
// so callers need one test.
const TW_Airport* AirportWithReport(const std::shared_ptr<TW_Waypoint>& point) {
    const auto* airport = dynamic_cast<const TW_Airport*>(point.get());
    return airport && airport->CurrentWeather ? airport : nullptr;
}

std::string MetarOf(const std::shared_ptr<TW_Waypoint>& point) {
    const TW_Airport* airport = AirportWithReport(point);
    return airport ? airport->Ident + " " + airport->CurrentWeather->Metar : std::string();
}

TW_Weather WeatherOf(const std::shared_ptr<TW_Waypoint>& point) {
    const TW_Airport* airport = AirportWithReport(point);
    return airport ? *airport->CurrentWeather : TW_Weather::GetFromSettings();
}
}  // namespace

// The target is copied into targets before the pointer is moved into the route, so both lists
// share one object.
void TW_FlightPlan::AddTarget(std::shared_ptr<TW_Waypoint> target) {
    if (!target) return;
    targets.push_back(target);
    AddTargetToRoutePoints(std::move(target));
    recalculateDistance();
}

bool TW_FlightPlan::RemoveAirport(std::string_view ident) {
    for (auto it = targets.begin(); it != targets.end(); ++it)
        if ((*it)->Ident == ident) {
            // The erase invalidates the iterator, so the loop must be left here. The stored plan
            // keeps the airport until SaveData is called.
            targets.erase(it);
            ReRouteAll();
            return true;
        }
    return false;
}

void TW_FlightPlan::ReRouteAll() {
    points.clear();
    for (const std::shared_ptr<TW_Waypoint>& target : targets) AddTargetToRoutePoints(target);
    recalculateDistance();
}

void TW_FlightPlan::Reset() {
    points.clear();
    targets.clear();
    TotalDistance = 0;
}

// Only targets are written, for example LIPX;LIBG; because loading works out the points between
// them again.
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
    // This test comes before Reset, so empty data leaves the current plan alone. With any other
    // data the plan is replaced and the result is true, even when no identifier is found.
    if (data.empty()) return false;
    Reset();
    size_t start = 0;
    // After a closing ';' start equals the size: one more pass sees an empty identifier, skips it
    // and moves start past the end.
    while (start <= data.size()) {
        size_t end = data.find(';', start);
        if (end == std::string_view::npos) end = data.size();
        const std::string_view ident = data.substr(start, end - start);
        if (!ident.empty()) {
            std::shared_ptr<TW_Airport> airport = TW_Main::getAirport(ident);
            // An airport dropped from the database since the plan was stored is left out.
            if (!airport) engine::Log::Warning("flight plan: no airport " + std::string(ident) + " in the world database; skipped");
            // A null airport is ignored by AddTarget, so a missing one needs no branch of its own.
            AddTarget(std::move(airport));
        }
        start = end + 1;
    }
    return true;
}

// The sum runs over targets rather than points, so detours through snapped navigation points do
// not count.
void TW_FlightPlan::recalculateDistance() {
    TotalDistance = 0;
    for (size_t i = 1; i < targets.size(); ++i) TotalDistance += *targets[i - 1] - *targets[i];
}

// The first target is appended at once; later ones are reached by halving. For a 1000 km leg
// without snapping, the midpoint at 500 is itself split at 250, then the rest at 750, giving legs
// of 250 km.
void TW_FlightPlan::AddTargetToRoutePoints(std::shared_ptr<TW_Waypoint> target) {
    while (!points.empty()) {
        const TW_Waypoint& last = *points.back();
        // For the splitting to end, the minimum must stay above twice SnapKm: half a leg plus 100
        // km is shorter than the leg only beyond 200 km.
        if (last - *target < MinimumOrthodromicKmDistance) break;
        // Each midpoint point lies within SnapKm of the middle of a leg of at least 300 km, so
        // both halves are shorter and the splitting ends.
        const TW_Coordinate mid = CalculateOrthodromicMidPoint(last.Coordinate(), target->Coordinate());
        AddTargetToRoutePoints(GetNearestRoutePoint(mid));
    }
    addRoutePoint(std::move(target));
}

void TW_FlightPlan::addRoutePoint(std::shared_ptr<TW_Waypoint> point) {
    // A midpoint is made before the points that split the way to it, so its first number can be
    // too low. In the 1000 km case the middle is made as R001, but the quarter point takes index 1
    // and the middle becomes R002. Database waypoints keep their names.
    if (point->uid.rfind(GeneratedUidPrefix, 0) == 0) {
        point->uid = std::string(GeneratedUidPrefix) + std::to_string(points.size());
        point->Ident = GeneratedIdent(points.size());
    }
    points.push_back(std::move(point));
}

// The two points are added as vectors on the sphere and the sum's direction is the midpoint. For
// longitudes 170 and -160 on the equator, atan2 gives 15 degrees, the sum is 185 and the wrap
// below makes it -175.
TW_Coordinate TW_FlightPlan::CalculateOrthodromicMidPoint(engine::Vec2 a, engine::Vec2 b) {
    constexpr double kRad = 3.14159265358979323846 / 180;
    const double lat1 = a.y * kRad, lon1 = a.x * kRad, lat2 = b.y * kRad;
    const double dLon = (b.x - a.x) * kRad;
    const double bx = std::cos(lat2) * std::cos(dLon), by = std::cos(lat2) * std::sin(dLon);
    const double lat = std::atan2(std::sin(lat1) + std::sin(lat2),
                                  std::sqrt((std::cos(lat1) + bx) * (std::cos(lat1) + bx) + by * by));
    double lon = (lon1 + std::atan2(by, std::cos(lat1) + bx)) / kRad;
    if (lon < -180) lon += 360;
    if (lon > 180) lon -= 360;
    return TW_Coordinate(static_cast<float>(lon), static_cast<float>(lat / kRad));
}

std::shared_ptr<TW_Waypoint> TW_FlightPlan::GetNearestRoutePoint(const TW_Coordinate& coordinate) const {
    // The column is 5.625 degrees wide: longitude 9.2 gives 189.2 / 5.625, which truncates to 33.
    const int column = static_cast<int>((coordinate.Longitude + 180) / 5.625f);
    std::shared_ptr<TW_Waypoint> best;
    // Starting at SnapKm with a strict comparison makes the limit and the nearest search one test;
    // a point at exactly 100 km is not taken.
    float bestKm = SnapKm;
    for (const std::shared_ptr<TW_Waypoint>& w : TW_Main::LoadWaypoints(column, coordinate.QuadroY())) {
        const float km = *w - coordinate;
        if (km < bestKm) {
            bestKm = km;
            best = w;
        }
    }
    if (best) return best;
    const std::string index = std::to_string(points.size());
    return std::make_shared<TW_Waypoint>(std::string(GeneratedUidPrefix) + index, GeneratedIdent(points.size()), "D",
                                         coordinate);
}

// The first target enters the route unsplit and every later addition ends with its target, so the
// front and back of points are the first and last targets.
std::string TW_FlightPlan::GetOriginMetar() const { return points.empty() ? "" : MetarOf(points.front()); }
std::string TW_FlightPlan::GetDestinationMetar() const { return points.empty() ? "" : MetarOf(points.back()); }
TW_Weather TW_FlightPlan::GetOriginWeather() const {
    return points.empty() ? TW_Weather::GetFromSettings() : WeatherOf(points.front());
}
TW_Weather TW_FlightPlan::GetDestinationWeather() const {
    return points.empty() ? TW_Weather::GetFromSettings() : WeatherOf(points.back());
}
