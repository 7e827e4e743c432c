// Zone element lines.
#include "world/TW_ZoneElement.h"

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "world/TW_WorldText.h"

// Turns one line into a checked element in steps: trim, skip blanks and comments, split, match the
// kind, then read the numbers. The first four fields are required and the last three may be left
// out. A refusal goes through one helper that logs the trimmed line, and no half-filled element
// gets out.
std::optional<TW_ZoneElement> TW_ZoneElement::Parse(std::string_view line) {
    line = TW_WorldText::Trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    const std::vector<std::string_view> f = TW_WorldText::Fields(line);
    auto bad = [&] {
        engine::Log::Warning("zone element line not understood: " + std::string(line));
        return std::nullopt;
    };
    if (f.size() < 4) return bad();
    TW_ZoneElement e;
    const std::string_view kind = TW_WorldText::Trim(f[0]);
    if (kind == "target") e.kind = Kind::Target;
    else if (kind == "pier") e.kind = Kind::Pier;
    else if (kind == "dock") e.kind = Kind::Dock;
    else if (kind == "model") e.kind = Kind::Model;
    else return bad();
    e.name = std::string(TW_WorldText::Trim(f[1]));
    const auto lat = TW_WorldText::Float(TW_WorldText::Trim(f[2])), lon = TW_WorldText::Float(TW_WorldText::Trim(f[3]));
    if (e.name.empty() || !lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return bad();
    e.latitude = *lat;
    e.longitude = *lon;
    auto number = [&](size_t i) -> std::optional<float> {
        // A missing or blank field counts as 0, so "target;A;10;20" is valid. Null is kept for
        // text that is present but not a finite number, which rejects the line.
        if (i >= f.size() || TW_WorldText::Trim(f[i]).empty()) return 0.0f;
        auto v = TW_WorldText::Float(TW_WorldText::Trim(f[i]));
        return v && std::isfinite(*v) ? v : std::nullopt;
    };
    const auto heading = number(4), length = number(5), width = number(6);
    if (!heading || !length || !width || *length < 0 || *width < 0 || *length > 20000 || *width > 2000) return bad();
    e.heading = *heading;
    e.length = *length;
    e.width = *width;
    return e;
}
