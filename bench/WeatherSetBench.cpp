// Per-frame cost of the scene weather while a weather fades in (sky, fog, cloud base, sea and the
// cloud tint), against the same frame with the fade over; and the sea's wave height per sample.
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

namespace {

void Fading(benchmark::State& state, bool fade) {
    engine::Runtime rt;
    TW_WeatherSet& weather = TW_WeatherSet::CreateInScene(rt.scene());
    weather.LoadWeather(TW_Weather(12, TW_WeatherType::Clear, TW_CloudType::None, 3000, 2, 0, TW_OceanType::Calm), true);
    rt.Frame(0.02f);
    weather.LoadWeather(TW_Weather(12, TW_WeatherType::Snow, TW_CloudType::Overcast, 800, 12, 0, TW_OceanType::Heavy), false);
    for (auto _ : state) {
        weather.transaction = fade;
        weather.Update();
        benchmark::DoNotOptimize(weather.cloudBase);
    }
}
void BM_WeatherSetFadingFrame(benchmark::State& state) { Fading(state, true); }
void BM_WeatherSetSteadyFrame(benchmark::State& state) { Fading(state, false); }
BENCHMARK(BM_WeatherSetFadingFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_WeatherSetSteadyFrame)->Unit(benchmark::kNanosecond);

// What a floating hull pays per buoyancy sample.
void BM_WaveHeightSample(benchmark::State& state) {
    engine::Runtime rt;
    TW_WeatherSet& weather = TW_WeatherSet::CreateInScene(rt.scene());
    weather.LoadWeather(TW_Weather(12, TW_WeatherType::Clear, TW_CloudType::None, 3000, 2, 0, TW_OceanType::Heavy), true);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TW_WeatherSet::WaveHeightAt(x, 3.5f, 12.25f));
        x += 0.37f;
    }
}
BENCHMARK(BM_WaveHeightSample)->Unit(benchmark::kNanosecond);

}  // namespace
