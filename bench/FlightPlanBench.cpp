// Cost of routing a flight plan: each inserted route point parses one waypoint tile, so a long
// leg costs a tile parse per generated point.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

namespace {

// Two shipped airports far apart (LIBG to LIPX, about 800 km), and a three-target plan
// rerouted after a removal, on the shipped world data with its waypoint tiles.
void BM_FlightPlanRoute(benchmark::State& state) {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    TW_Main::Reset();
    auto libg = TW_Main::getAirport("LIBG"), lipx = TW_Main::getAirport("LIPX"), licc = TW_Main::getAirport("LICC");
    if (!libg || !lipx || !licc) {
        state.SkipWithError("shipped airports missing");
        return;
    }
    size_t points = 0;
    for (auto _ : state) {
        TW_FlightPlan plan;
        plan.AddTarget(licc);
        plan.AddTarget(libg);
        plan.AddTarget(lipx);
        plan.RemoveAirport("LIBG");
        points = plan.Points().size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
    TW_Main::Reset();
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_FlightPlanRoute)->Unit(benchmark::kMicrosecond);

}  // namespace
