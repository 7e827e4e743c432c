// Building records: the buildings text line.
#include "world/TW_Building.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "world/TW_WorldText.h"

// Reads a building line into a resource name and coordinates, and prints such a record for logs.
// Parse accepts a line only whole, returning nothing after a warning otherwise.
std::string TW_Building::ToString() const {
    return engine::Format("[TW_Building] {0} {1} {2}", ResourceName, Latitude, Longitude);
}

std::optional<TW_Building> TW_Building::Parse(std::string_view value) {
    const std::vector<std::string_view> f = TW_WorldText::Fields(value);
    std::optional<float> latitude, longitude;
    if (f.size() >= 3) {
        latitude = TW_WorldText::Float(f[1]);
        longitude = TW_WorldText::Float(f[2]);
    }
    // A line with fewer than three fields leaves both coordinates empty, so the test stops before
    // it reads f[0].
    if (!latitude || !longitude || f[0].empty()) {
        engine::Log::Warning(std::string("building line not understood: ") + std::string(value));
        return std::nullopt;
    }
    TW_Building b;
    b.ResourceName = std::string(f[0]);
    b.Latitude = *latitude;
    b.Longitude = *longitude;
    return b;
}
