// Cost of the composite formatter on the number formats shown every frame.
#include <benchmark/benchmark.h>

#include "engine/Culture.h"
#include "engine/NumberParse.h"
#include "engine/TextFormat.h"

namespace {

// Times two composite formats and one number parse, passing each result to DoNotOptimize so that
// the compiler cannot drop the work. The value grows by 0.01 a pass, so the digits keep changing;
// the string's creation and destruction are counted too.
void BM_FormatGroupedTwoDecimals(benchmark::State& state) {
    const engine::Culture& culture = engine::Culture::Get("it-IT");
    double value = 1234567.891;
    for (auto _ : state) {
        std::string text = engine::Format(culture, "{0:#,##0.00}", value);
        benchmark::DoNotOptimize(text);
        value += 0.01;
    }
}
BENCHMARK(BM_FormatGroupedTwoDecimals);

// The seconds are not wrapped at 60: from 15.5, about 4450 passes take the text past 01:60.
void BM_FormatLapTime(benchmark::State& state) {
    float seconds = 15.5f;
    for (auto _ : state) {
        std::string text = engine::Format("{0:00}:{1:00.00}", 1, seconds);
        benchmark::DoNotOptimize(text);
        seconds += 0.01f;
    }
}
BENCHMARK(BM_FormatLapTime);

void BM_ParseDouble(benchmark::State& state) {
    for (auto _ : state) {
        auto v = engine::NumberParse::ParseDouble("44.83456");
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ParseDouble);

}  // namespace
