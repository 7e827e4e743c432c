// `ondavar --state`: the application state after start-up, one key=value pair a line.
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/Startup.h"
#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_Weather.h"

namespace app {
namespace {

// Starts the application as the other commands do, then prints what Master, the quality settings
// and the default airport report. Lists of vehicles and scenarios become one comma-separated
// value, and an empty list leaves the value empty. The weather arrives as one space-separated text
// and is split into lines of its own.
template <class List>
std::string JoinIds(const List& list) {
    std::string out;
    for (const auto& item : list) {
        if (!out.empty()) out += ',';
        out += item->ID;
    }
    return out;
}

void Print(const char* key, const std::string& value) { std::printf("%s=%s\n", key, value.c_str()); }

// The weather's own key=value pairs, each on a line of its own under "weather_".
void PrintWeather(const TW_Weather* w) {
    if (!w) {
        Print("weather", "none");
        return;
    }
    std::string pairs = w->Describe();
    size_t start = 0;
    while (start < pairs.size()) {
        size_t end = pairs.find(' ', start);
        std::string pair = pairs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The leading weather pair keeps its key and the others gain the prefix: "weather=rain
        // wind=5" prints weather=rain and weather_wind=5. Doubled spaces give empty pairs, which
        // are skipped.
        if (!pair.empty()) std::printf("%s%s\n", pair.rfind("weather=", 0) == 0 ? "" : "weather_", pair.c_str());
        // The last pair has no space after it, so there is no next start to move to.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

int RunState(const Options& o) {
    if (!Startup(o)) return 1;
    // Needs the hooks set by Startup, and must precede the reads below, which report the started
    // state.
    Master::EnsureStarted();
    Print("language", Master::CurrentLanguage());
    Print("sys_culture", Master::SysCulture().name());
    Print("app_culture", Master::AppCulture().name());
    Print("game_state", GameStateName(Master::GameState()));
    Print("vehicle", Master::SelectedAircraftItem()->ID);
    Print("scenario", Master::Scenario());
    Print("vehicle_count", std::to_string(Master::Aircrafts().size()));
    Print("vehicles", JoinIds(Master::Aircrafts()));
    Print("vehicles_available", JoinIds(Master::AircraftsAvailable()));
    Print("scenario_count", std::to_string(Master::Scenarios().size()));
    Print("scenarios", JoinIds(Master::Scenarios()));
    Print("scenarios_available", JoinIds(Master::ScenariosAvailable()));
    Print("quality_tier", std::to_string(QualitySet::GlobalLevel()));
    Print("tablet", Master::IsTablet() ? "true" : "false");
    Print("airport", TW_Main::DefaultAirport);
    // If the default airport is not found, its name prints as unknown and no weather line appears.
    if (auto airport = TW_Main::getAirport(TW_Main::DefaultAirport)) {
        Print("airport_name", airport->Name);
        PrintWeather(airport->CurrentWeather.get());
    } else {
        Print("airport_name", "unknown");
    }
    return 0;
}

}  // namespace app
