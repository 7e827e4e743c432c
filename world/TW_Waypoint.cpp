// Waypoint records: type table, key and tile-line parsing.
#include "world/TW_Waypoint.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "world/TW_WorldText.h"

namespace {

// Reads waypoint tile lines into records, writes them back, and maps type codes to icons and
// descriptions through one constant table. Parse fills a record field by field and builds the uid
// last, so an incomplete line leaves it empty. ToString writes the four fields in the order Parse
// reads them.
struct WaypointKind {
    std::string_view code;
    std::string_view description;
    int icon;
};

// The size is written out, so a new row needs it raised as well. Several codes may share an icon,
// but each code must be unique because the first match wins.
constexpr std::array<WaypointKind, 22> kKinds{{
    {"L", "COORDN-FIX", 1},  {"B", "AWY-INTXN", 1}, {"1", "REP-PT", 1},    {"6", "MIL-REP-PT", 1},
    {"9", "NRS-WAYPOINT", 1}, {"D", "GPS-WP", 2},   {"2", "RNAV-WP", 2},   {"7", "VFR-WP", 2},
    {"8", "WAYPOINT", 2},    {"C", "MIL-WAYPOINT", 2}, {"A", "VORTAC", 4}, {"J", "VOR/TACAN", 4},
    {"E", "VOR", 5},         {"I", "VOT", 5},       {"M", "TVOR", 5},      {"O", "TVOR/DME", 5},
    {"5", "VOR/DME", 5},     {"4", "NDB", 6},       {"Q", "UHF/NDB", 6},   {"G", "NDB/DME", 6},
    {"F", "TACAN", 7},       {"X", "AIRPORT", 8},
}};

// Exact, case-sensitive match; the pointer refers to the constant table and stays valid for the
// whole run.
const WaypointKind* FindKind(std::string_view type) {
    for (const WaypointKind& kind : kKinds) {
        if (kind.code == type) return &kind;
    }
    return nullptr;
}

}  // namespace

// The uid is taken as given, not built from the other arguments.
TW_Waypoint::TW_Waypoint(std::string uid_, std::string ident, std::string type, const TW_Coordinate& coordinate)
    : TW_Coordinate(coordinate.Longitude, coordinate.Latitude),
      Ident(std::move(ident)),
      Type(std::move(type)),
      uid(std::move(uid_)) {}

int TW_Waypoint::IconId() const { return IconIdOf(Type); }

std::string TW_Waypoint::Description() const { return std::string(DescriptionOf(Type)); }

int TW_Waypoint::IconIdOf(std::string_view type) {
    const WaypointKind* kind = FindKind(type);
    return kind ? kind->icon : 999;
}

std::string_view TW_Waypoint::DescriptionOf(std::string_view type) {
    const WaypointKind* kind = FindKind(type);
    return kind ? kind->description : "-";
}

std::string TW_Waypoint::ToString() const {
    return engine::Format("{0};{1};{2};{3}\n", Latitude, Longitude, Type, Ident);
}

std::string TW_Waypoint::MakeUid(std::string_view type, std::string_view ident, float longitude, float latitude) {
    std::string key = "WP";
    key += type;
    key += ident;
    key += TW_WorldText::FloatText(longitude);
    // Separates the numbers: without it, 1 and 23 would run together into the same digits as 12
    // and 3.
    key += 'X';
    key += TW_WorldText::FloatText(latitude);
    return key;
}

TW_Waypoint TW_Waypoint::Parse(std::string_view value) {
    TW_Waypoint wp;
    const std::vector<std::string_view> f = TW_WorldText::Fields(value);
    // Captures wp by reference, so it returns whatever has been filled by the time it is called.
    const auto fail = [&] {
        engine::Log::Warning(std::string("value:") + std::string(value));
        return wp;
    };
    if (f.size() < 1) return fail();
    const std::optional<float> latitude = TW_WorldText::Float(f[0]);
    if (!latitude) return fail();
    wp.Latitude = *latitude;
    // The length is checked just before each field, so a line with nothing but a latitude still
    // keeps that latitude.
    if (f.size() < 2) return fail();
    const std::optional<float> longitude = TW_WorldText::Float(f[1]);
    if (!longitude) return fail();
    wp.Longitude = *longitude;
    if (f.size() < 3) return fail();
    wp.Type = std::string(f[2]);
    if (f.size() < 4) return fail();
    wp.Ident = std::string(f[3]);
    // Built from the parsed numbers, not the line's text, so "45" and "45.0" give the same key.
    wp.uid = MakeUid(wp.Type, wp.Ident, wp.Longitude, wp.Latitude);
    return wp;
}
