// City records: the cities text line.
#include "world/TW_City.h"

#include "engine/Log.h"
#include "world/TW_WorldText.h"

// All three numbers must parse before a city is built, so no half-filled record gets out; f[0] is
// skipped and fields after the fifth are ignored.
std::optional<TW_City> TW_City::Parse(std::string_view value) {
    const std::vector<std::string_view> f = TW_WorldText::Fields(value);
    std::optional<float> latitude, longitude;
    std::optional<int> population;
    if (f.size() >= 5) {
        latitude = TW_WorldText::Float(f[2]);
        longitude = TW_WorldText::Float(f[3]);
        population = TW_WorldText::Int(f[4]);
    }
    // A short line leaves all three empty, so this one test covers it and bad numbers alike.
    if (!latitude || !longitude || !population) {
        engine::Log::Warning(std::string("city line not understood: ") + std::string(value));
        return std::nullopt;
    }
    TW_City c;
    c.Name = std::string(f[1]);
    c.Latitude = *latitude;
    c.Longitude = *longitude;
    c.Population = *population;
    return c;
}
