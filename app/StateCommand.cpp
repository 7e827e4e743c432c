// `ondavar --state`: the application state after start-up, one key=value pair a line.
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/Startup.h"
#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"

namespace app {
namespace {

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

}  // namespace

int RunState(const Options& o) {
    if (!Startup(o, true)) return 1;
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
    return 0;
}

}  // namespace app
