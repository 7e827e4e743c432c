// Cost of the world database's start-up work: reading and parsing the whole airports file,
// and the cached airport lookup every level and page makes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_WorldText.h"

namespace {

void UseShippedData() {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
}

// File read, line split and every line parsed into the kept list, as the first
// LoadAirports does.
void BM_LoadAirportsFile(benchmark::State& state) {
    UseShippedData();
    size_t count = 0;
    for (auto _ : state) {
        TW_Main::Reset();
        count = TW_Main::LoadAirports().size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["airports"] = static_cast<double>(count);
    TW_Main::Reset();
}
BENCHMARK(BM_LoadAirportsFile)->Unit(benchmark::kMillisecond);

// The parse alone, from text already in memory.
void BM_ParseAirportsText(benchmark::State& state) {
    UseShippedData();
    const std::string text = engine::Resources::LoadText("tworld/data/airports").value_or("");
    for (auto _ : state) {
        size_t count = 0;
        for (std::string_view line : TW_WorldText::Lines(text)) {
            if (line.empty()) continue;
            if (std::optional<TW_Airport> a = TW_Airport::Parse(line)) ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseAirportsText)->Unit(benchmark::kMillisecond);

// A cached hit: the lookup levels and map pages repeat.
void BM_GetAirportHit(benchmark::State& state) {
    UseShippedData();
    TW_Main::Reset();
    TW_Main::getAirport("LIBG");
    for (auto _ : state) benchmark::DoNotOptimize(TW_Main::getAirport("LIBG"));
    TW_Main::Reset();
}
BENCHMARK(BM_GetAirportHit);

// The first lookup of an identifier scans the whole list (a miss is the worst case).
void BM_GetAirportFirstMiss(benchmark::State& state) {
    UseShippedData();
    TW_Main::Reset();
    TW_Main::LoadAirports();
    int n = 0;
    for (auto _ : state) {
        std::string ident = std::to_string(n++);
        ident.insert(ident.begin(), 'Q');
        benchmark::DoNotOptimize(TW_Main::getAirport(ident));
    }
    TW_Main::Reset();
}
BENCHMARK(BM_GetAirportFirstMiss);

}  // namespace
