// The world database: start-up, loading of the world texts, lookups and nearest queries.
#include "world/TW_Main.h"

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "world/BundleCache.h"
#include "world/TW_AdditionalLevelObject.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_ILS.h"
#include "world/TW_ReferencePoint.h"
#include "world/TW_Weather.h"
#include "world/TW_WorldPart.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"
#include "world/TW_WorldText.h"

namespace {

// In metres, so 1000 km: the search radius, and also the distance reported when no airport lies
// within it.
constexpr float kNearestLimit = 1000000.0f;

// The whole text of a world resource, or empty (logged by the resource layer).
std::string WorldText(std::string_view name) { return engine::Resources::LoadText(name).value_or(std::string()); }

// A line that Record::Parse rejects is dropped and the rest still load. The lines are views into
// the text, so a record must own its strings by the time it reaches the sink.
template <class Record, class Sink>
void ParseLines(std::string_view text, Sink&& sink) {
    for (std::string_view line : TW_WorldText::Lines(text)) {
        if (line.empty()) continue;
        if (std::optional<Record> record = Record::Parse(line)) sink(std::move(*record));
    }
}

}  // namespace

// The order matters: LoadWeathers attaches reports to the entries of Airports, so the airports
// must be there first. A second call does nothing until Reset clears the flag.
void TW_Main::Init() {
    if (initialized) return;
    Cities = LoadCities();
    // The copied list shares its airport objects with the cached one, so weather set through
    // Airports is also seen on airports returned by getAirport.
    Airports = LoadAirports();
    Buildings = LoadBuildings();
    LoadWeathers();
    LoadZoneHDs();

    UserFlightPlan = std::make_shared<TW_FlightPlan>();
    if (!UserFlightPlan->LoadData()) {
        UserFlightPlan->Reset();
        // The default plan starts at LIPX; without that airport the plan stays empty and
        // nothing is stored, so a null target can never be saved.
        if (std::shared_ptr<TW_Airport> start = getAirport("LIPX")) {
            UserFlightPlan->AddTarget(start);
            UserFlightPlan->SaveData();
        } else {
            engine::Log::Warning("default flight plan: airport LIPX not found");
        }
    }
    // Both names refer to one plan object, so a change through either is seen by both.
    FlightPlan = UserFlightPlan;
    DefaultAirport = engine::Prefs::GetString(DefaultAirportKey, "LIBG");
    initialized = true;
}

// Nothing is cached here, unlike for airports and buildings: each call reads and parses the text
// again.
std::vector<TW_City> TW_Main::LoadCities() {
    std::vector<TW_City> cities;
    ParseLines<TW_City>(WorldText("tworld/data/cities"), [&](TW_City c) { cities.push_back(std::move(c)); });
    return cities;
}

const TW_AirportList& TW_Main::LoadAirports() {
    // The optional is filled before parsing, so an empty or missing text counts as loaded and is
    // not read again until Reset.
    if (!airports) {
        airports.emplace();
        ParseLines<TW_Airport>(WorldText("tworld/data/airports"),
                               [&](TW_Airport a) { airports->push_back(std::make_shared<TW_Airport>(std::move(a))); });
    }
    return *airports;
}

const std::vector<std::shared_ptr<TW_Building>>& TW_Main::LoadBuildings() {
    if (!buildings) {
        buildings.emplace();
        ParseLines<TW_Building>(WorldText("tworld/data/buildings"), [&](TW_Building b) {
            engine::Log::Info(b.ToString());
            buildings->push_back(std::make_shared<TW_Building>(std::move(b)));
        });
    }
    return *buildings;
}

// Each airport ends with a weather: the last report line that begins with its identifier, or a
// random one. Weathers holds only the reported ones.
void TW_Main::LoadWeathers() {
    // The shipped reports are copied into the preferences only when the key does not exist;
    // reports stored there, even empty ones, are kept.
    if (!engine::Prefs::HasKey(ReportsKey) && engine::Resources::Exists(ReportsResource)) {
        if (std::optional<std::string> seed = engine::Resources::LoadText(ReportsResource)) {
            engine::Prefs::SetString(ReportsKey, *seed);
        }
    }
    Weathers.clear();
    // Old weathers are dropped first, because the last loop gives a random one only to airports
    // that have none.
    for (const std::shared_ptr<TW_Airport>& airport : Airports) airport->CurrentWeather.reset();

    // This string must outlive the loop, since the lines and identifiers below are views into it.
    // The map's keys likewise point into the airports' Ident strings.
    const std::string reports = engine::Prefs::GetString(ReportsKey, "");
    std::unordered_map<std::string_view, TW_Airport*> byIdent;
    byIdent.reserve(Airports.size());
    for (const std::shared_ptr<TW_Airport>& airport : Airports) byIdent.emplace(airport->Ident, airport.get());

    // One report per airport: a later line for the same airport replaces the earlier one.
    std::unordered_map<const TW_Airport*, size_t> reportOf;
    for (std::string_view line : TW_WorldText::Lines(reports)) {
        // The identifier runs to the first blank, or is the whole line when there is none. A line
        // starting with a blank gives an empty identifier and is skipped.
        const std::string_view ident = line.substr(0, line.find(' '));
        // emplace above keeps the first airport of an identifier, as a first-match scan would.
        const auto found = byIdent.find(ident);
        if (ident.empty() || found == byIdent.end()) continue;
        TW_Airport& airport = *found->second;
        auto weather = std::make_shared<TW_Weather>(airport.Latitude, airport.Longitude,
                                                    std::string(TW_WorldText::Trim(line)));
        airport.CurrentWeather = weather;
        // The map remembers each airport's place in Weathers. If LIBG's first report went to index
        // 0, its second finds that entry and overwrites Weathers[0], so the list keeps one entry
        // per airport.
        if (const auto [at, added] = reportOf.emplace(&airport, Weathers.size()); !added)
            Weathers[at->second] = std::move(weather);
        else
            Weathers.push_back(std::move(weather));
    }
    for (const std::shared_ptr<TW_Airport>& airport : Airports) {
        if (!airport->CurrentWeather) airport->CurrentWeather = std::make_shared<TW_Weather>(TW_Weather::GetRandom());
    }
}

void TW_Main::LoadZoneHDs() {
    // Clearing first keeps a repeated call from doubling the entries.
    ZoneHDs.clear();
    ZoneHDs.emplace_back("LIQW_HD", 44.08889f, 9.98889f, 25, 40000.0f, 45000.0f);
    ZoneHDs.emplace_back("LIBG_HD", 40.51617f, 17.404785f, 25, 40000.0f, 45000.0f);
    ZoneHDs.emplace_back("LICC_HD", 37.46678f, 15.0639f, 25, 40000.0f, 45000.0f);
}

// Each call builds new waypoint objects, so callers asking for the same quadro do not share them.
TW_WaypointList TW_Main::LoadWaypoints(int qx, int qy) {
    TW_WaypointList waypoints;
    // Numbers are padded to two digits: column 33 and row 7 give waypoint_33_07.
    const std::string name = engine::Format("waypoint_{0:00}_{1:00}", qx, qy);
    // Tiles ship among the built-in resources or in the world bundle; a quadro with neither
    // simply has no waypoints (the loader notes its attempts, nothing more).
    const std::optional<std::string> text = BundleCache::LoadText("tworld/waypoints", name, TW_WorldPart::Bundle);
    if (!text) return waypoints;
    for (std::string_view line : TW_WorldText::Lines(*text)) {
        if (line.empty()) continue;
        waypoints.push_back(std::make_shared<TW_Waypoint>(TW_Waypoint::Parse(TW_WorldText::Trim(line))));
    }
    return waypoints;
}

// Identifiers that are not found are cached too, as null, so asking again costs no scan; the
// answer stands until Reset. It loads the airports itself and so does not depend on Init.
std::shared_ptr<TW_Airport> TW_Main::getAirport(std::string_view airportIdent) {
    const std::string key(airportIdent);
    if (const auto cached = airportCache.find(key); cached != airportCache.end()) return cached->second;
    // Counts only real passes over the list, not answers from the cache.
    ++airportScans;
    std::shared_ptr<TW_Airport> found;
    for (const std::shared_ptr<TW_Airport>& airport : LoadAirports()) {
        if (airport->Ident == airportIdent) {
            found = airport;
            break;
        }
    }
    airportCache.emplace(key, found);
    return found;
}

// The identifier is stored without checking that such an airport exists.
void TW_Main::SetDefaultAirport(std::string_view ident) {
    DefaultAirport = std::string(ident);
    engine::Prefs::SetString(DefaultAirportKey, DefaultAirport);
}

float TW_Main::Distance(float lat1, float lon1, float lat2, float lon2) {
    // The great-circle result is in kilometres; the factor turns it into metres.
    return TW_WorldGrid::GreatCircleKm(lat1, lon1, lat2, lon2) * 1000.0f;
}

float TW_Main::GetNearestAirportDistance(float latitude, float longitude) {
    return Nearest(latitude, longitude, nullptr).second;
}

std::shared_ptr<TW_Airport> TW_Main::GetNearestAirport(float latitude, float longitude) {
    return Nearest(latitude, longitude, nullptr).first;
}

// The airport is left out by its identifier, not its address, so a copy works as well and others
// with the same identifier are skipped too.
std::shared_ptr<TW_Airport> TW_Main::GetNearestAirport(const TW_Airport& from) {
    return Nearest(from.Latitude, from.Longitude, &from.Ident).first;
}

// With nothing within the limit, or with Airports still empty, the result is null and the limit
// itself. At equal distances the earlier airport wins.
std::pair<std::shared_ptr<TW_Airport>, float> TW_Main::Nearest(float latitude, float longitude,
                                                               const std::string* skipIdent) {
    float best = kNearestLimit;
    std::shared_ptr<TW_Airport> nearest;
    for (const std::shared_ptr<TW_Airport>& airport : Airports) {
        if (skipIdent && airport->Ident == *skipIdent) continue;
        const float d = Distance(latitude, longitude, airport->Latitude, airport->Longitude);
        if (d < best) {
            best = d;
            nearest = airport;
        }
    }
    return {nearest, best};
}

int TW_Main::AirportScans() { return airportScans; }

// The cached lists and the lookup cache are dropped along with the public ones, so the next Init
// reads the texts again. Stored preferences are left as they are.
void TW_Main::Reset() {
    initialized = false;
    Cities.clear();
    Airports.clear();
    Buildings.clear();
    Weathers.clear();
    ZoneHDs.clear();
    DefaultAirport = "LIBG";
    FlightPlan.reset();
    UserFlightPlan.reset();
    airports.reset();
    buildings.reset();
    airportCache.clear();
    airportScans = 0;
}

// Records for this airport are picked first, then each is placed on the aid of its runway end. A
// record that fails is logged and skipped, and the others go on.
void TW_Main::LoadAdditionalObjecs(const std::string& AirportIdent, engine::Transform& airportTR) {
    Level* level = Level::ActiveLevel.get();
    if (!level || level->worldAdditionalObjects.empty()) return;
    TW_WorldManager* world = TW_WorldManager::instance();
    // Without a world manager there is no air node to search, so permanent records are then chosen
    // like the others.
    engine::SceneObject* airs = world ? world->Airs.get() : nullptr;
    std::vector<const TW_AdditionalLevelObject*> chosen;
    for (const auto& record : level->worldAdditionalObjects) {
        if (!record || record->ident != AirportIdent) continue;
        // A permanent object already made in this scene hangs under the air node by its id.
        if (record->isPermanentElement && airs && airs->FindChild(record->id)) continue;
        // These plain pointers stay owned by the level's list, which must not change until the
        // loop below is done.
        chosen.push_back(record.get());
    }
    if (chosen.empty()) return;
    const std::vector<TW_ILS*> markers = airportTR.sceneObject().GetComponentsInChildren<TW_ILS>(false);
    engine::Runtime& rt = engine::Runtime::Current();
    for (const TW_AdditionalLevelObject* record : chosen) {
        TW_ILS* marker = nullptr;
        for (TW_ILS* ils : markers)
            if (ils->runwayIndex == record->runway && (ils->runwayOrder % 2 != 0) == record->reverse) {
                marker = ils;
                break;
            }
        if (!marker) {
            engine::Log::Warning("extra object " + record->resourcePath + ": airport " + AirportIdent + " has no aid on runway " +
                                 std::to_string(record->runway) + (record->reverse ? " (reverse)" : ""));
            continue;
        }
        engine::Log::Info(record->resourcePath);
        engine::Transform& aid = marker->transform();
        engine::SceneObject* o = rt.Instantiate(record->resourcePath, aid.position(), aid.rotation(), &aid);
        if (!o) {
            engine::Log::Warning("extra object: no template " + record->resourcePath);
            continue;
        }
        // The record's position and angles are relative to the aid, so they are set while the
        // object is still its child, before any change of parent below.
        o->transform().SetLocalPosition(record->localPosition);
        o->transform().SetLocalEulerAngles(record->localEuler);
        // The object moves up to the aid's grandparent; if there is none, it stays under the aid.
        if (record->noAntiZFighting)
            if (engine::Transform* up = aid.parent() ? aid.parent()->parent() : nullptr) o->transform().SetParent(up, true);
        if (!record->id.empty()) o->SetName(record->id);
        if (!record->isPermanentElement) continue;
        // Without an id, a later call could not recognise the object as already made, so it is not
        // detached from the airport.
        if (record->id.empty()) {
            engine::Log::Warning("permanent extra object " + record->resourcePath + " has no id: it stays with the airport");
            continue;
        }
        engine::Transform* point = TW_ReferencePoint::CreateLinkedToILS(record->ident, record->runway, record->reverse,
                                                                        engine::Vec3(0), engine::Vec3(0), record->id);
        if (!point) {
            engine::Log::Warning("permanent extra object " + record->id + ": no reference point on runway " +
                                 std::to_string(record->runway) + " of " + record->ident);
            continue;
        }
        // The id becomes the point's name because the check at the top searches the air node's
        // children for it.
        point->sceneObject().SetName(record->id);
        o->transform().SetParent(point, true);
    }
}
