// Report-line reading: one pass for clouds and wind, then the phenomena passes in the order
// fog, rain or snow, storm, so that a later class overrides an earlier one.
#include "world/TW_MetarParser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/NumberParse.h"
#include "engine/Random.h"
#include "world/TW_Weather.h"

namespace {

constexpr float kFeetToMetres = 30.48f;  // per hundred feet
constexpr float kKnotsToMetresPerSecond = 0.5144445f;

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperOrDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); }
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// Report groups hold plain decimal numbers: a sign, digits and a point at most, never blanks
// or an exponent ("1e3" is not a direction of 1000 degrees).
std::optional<float> Number(std::string_view s) {
    for (char c : s)
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+') return std::nullopt;
    return engine::NumberParse::ParseFloat(s);
}

// Every two-letter code of present weather: descriptors, precipitation, obscurations and
// other phenomena.
constexpr std::array<std::string_view, 30> kCodes = {
    "MI", "PR", "BC", "DR", "BL", "SH", "TS", "FZ",                    // descriptors
    "DZ", "RA", "SN", "SG", "IC", "PL", "GR", "GS", "UP",              // precipitation
    "BR", "FG", "FU", "VA", "DU", "SA", "HZ", "PY",                    // obscurations
    "PO", "SQ", "FC", "SS", "DS"};                                      // other phenomena

bool IsCode(std::string_view pair) {
    return std::find(kCodes.begin(), kCodes.end(), pair) != kCodes.end();
}

// The codes part of a weather group, without intensity and "VC" or "RE".
std::string_view CodePart(std::string_view g) {
    if (!g.empty() && (g[0] == '+' || g[0] == '-')) g.remove_prefix(1);
    if (StartsWith(g, "VC") || StartsWith(g, "RE")) g.remove_prefix(2);
    return g;
}

struct CloudLayer {
    float base = 0;
    TW_CloudType kind = TW_CloudType::None;
};

std::optional<CloudLayer> ReadCloudGroup(std::string_view g) {
    if (g == "CAVOK") return CloudLayer{3000, TW_CloudType::None};
    if (g.size() < 3) return std::nullopt;
    CloudLayer layer;
    const std::string_view cover = g.substr(0, 3);
    if (cover == "FEW") layer.kind = TW_CloudType::Few;
    else if (cover == "SCT") layer.kind = TW_CloudType::Scattered;
    else if (cover == "BKN") layer.kind = TW_CloudType::Broken;
    else if (cover == "OVC") layer.kind = TW_CloudType::Overcast;
    else return std::nullopt;
    // "FEW///" and other unreadable heights give a layer at 0 m, which never wins.
    if (g.size() >= 6)
        if (std::optional<float> hundreds = Number(g.substr(3, 3))) layer.base = *hundreds * kFeetToMetres;
    return layer;
}

bool IsWindGroup(std::string_view g) { return g.size() >= 7 && (EndsWith(g, "KT") || EndsWith(g, "MPS")); }

// A wind whose speed is missing ("/////KT") is unknown: the report's calm defaults stay,
// rather than a made-up wind. A variable or unreadable direction with a known speed blows
// from a random direction.
void ReadWindGroup(std::string_view g, TW_Weather& w, engine::Random& random) {
    // Two digits of speed only; a gust part is not read.
    const std::optional<float> speed = Number(g.substr(3, 2));
    if (!speed) return;
    const std::string_view direction = g.substr(0, 3);
    std::optional<float> degrees = direction == "VRB" ? std::nullopt : Number(direction);
    w.WindDirection = degrees ? *degrees : random.Range(0.0f, 359.0f);
    w.Wind = g.find("KT") != std::string_view::npos ? *speed * kKnotsToMetresPerSecond : *speed;
}

// Remarks carry upper winds, distant clouds and words such as "MISG" (missing) that are not
// the weather at the field; they are never read.
bool StartsRemarks(std::string_view g) { return g == "RMK"; }
// A trend says what the weather may become: its wind and clouds are not the observed ones.
bool StartsTrend(std::string_view g) { return g == "TEMPO" || g == "BECMG" || g == "NOSIG"; }

bool IsDayTimeGroup(std::string_view g) { return g.size() == 7 && g[6] == 'Z' && AllDigits(g.substr(0, 6)); }

}  // namespace

std::string_view TW_MetarParser::Identifier(std::string_view record) { return record.substr(0, record.find(' ')); }

std::string_view TW_MetarParser::Report(std::string_view record) {
    const size_t blank = record.find(' ');
    return blank == std::string_view::npos ? std::string_view() : record.substr(blank);
}

std::vector<std::string_view> TW_MetarParser::Groups(std::string_view record) {
    std::vector<std::string_view> groups;
    groups.reserve(16);
    std::string_view rest = Report(record);
    bool autoDropped = false;
    while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        const std::string_view g = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        if (g.empty()) continue;
        if (!autoDropped && g == "AUTO") {
            autoDropped = true;
            continue;
        }
        groups.push_back(g);
    }
    return groups;
}

bool TW_MetarParser::IsWeatherGroup(std::string_view group) {
    const std::string_view codes = CodePart(group);
    if (codes.empty() || codes.size() % 2 != 0) return false;
    for (size_t i = 0; i < codes.size(); i += 2)
        if (!IsCode(codes.substr(i, 2))) return false;
    return true;
}

bool TW_MetarParser::HasCode(std::string_view group, std::initializer_list<std::string_view> codes) {
    const std::string_view part = CodePart(group);
    for (size_t i = 0; i + 1 < part.size(); i += 2)
        if (std::find(codes.begin(), codes.end(), part.substr(i, 2)) != codes.end()) return true;
    return false;
}

void TW_MetarParser::Parse(std::string_view record, TW_Weather& w, engine::Random& random) {
    const std::vector<std::string_view> groups = Groups(record);
    w.WeatherType = TW_WeatherType::Clear;
    w.CloudType = TW_CloudType::None;
    w.CloudsBase = w.Wind = w.WindDirection = w.WindDuration = w.WindStrenght = 0;

    // The highest layer sets both the base and the cover; CAVOK counts as a layer at
    // 3000 m with no cover. Only the observation itself counts.
    for (std::string_view g : groups) {
        if (StartsRemarks(g) || StartsTrend(g)) break;
        if (std::optional<CloudLayer> layer = ReadCloudGroup(g); layer && layer->base > w.CloudsBase) {
            w.CloudsBase = layer->base;
            w.CloudType = layer->kind;
        }
        if (IsWindGroup(g)) ReadWindGroup(g, w, random);  // a later wind group wins
    }
    if (w.CloudsBase == 0) w.CloudsBase = 3000;

    std::vector<std::string_view> phenomena;
    // Weather expected in a trend still counts; remarks do not.
    for (std::string_view g : groups) {
        if (StartsRemarks(g)) break;
        if (IsWeatherGroup(g)) phenomena.push_back(g);
    }

    for (std::string_view g : phenomena)
        if (HasCode(g, {"BR", "FG", "FU", "VA", "SA", "HZ", "PO", "SS", "DS", "DU"})) w.WeatherType = TW_WeatherType::Fog;
    for (std::string_view g : phenomena) {
        if (HasCode(g, {"DZ", "RA"}))
            w.WeatherType = w.CloudType == TW_CloudType::Overcast ? TW_WeatherType::Storm : TW_WeatherType::Rain;
        if (HasCode(g, {"SN", "SG", "PL", "GR", "GS", "IC"})) w.WeatherType = TW_WeatherType::Snow;
    }
    for (std::string_view g : phenomena)
        if (HasCode(g, {"SH", "TS", "FC", "SQ"})) w.WeatherType = TW_WeatherType::Storm;

    w.WindDuration = w.Wind / 30 + 0.5f;
    w.WindStrenght = random.Range(w.Wind / 200 + 0.015f, w.Wind / 200 + 0.025f);
    if (w.WeatherType == TW_WeatherType::Storm) {
        w.WindDuration *= 2;
        w.WindStrenght *= 2;
    }
}

bool TW_MetarParser::IsReportLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    const std::string_view ident = Identifier(line);
    if (ident.size() < 3 || ident.size() > 4 || !std::all_of(ident.begin(), ident.end(), IsUpperOrDigit) ||
        AllDigits(ident))
        return false;
    for (std::string_view g : Groups(line)) {
        if (IsDayTimeGroup(g) || g == "CAVOK") return true;
        if (IsWindGroup(g) && (g.substr(0, 3) == "VRB" || AllDigits(g.substr(0, 3))) && AllDigits(g.substr(3, 2)))
            return true;
        if (std::optional<CloudLayer> layer = ReadCloudGroup(g); layer && layer->base > 0) return true;
    }
    return false;
}

bool TW_MetarParser::HasReportLine(std::string_view text) {
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        if (IsReportLine(text.substr(0, feed))) return true;
        text = feed == std::string_view::npos ? std::string_view() : text.substr(feed + 1);
    }
    return false;
}
