// Cost of the page background's blur: one frame's pass over the snapshot of a 1280 × 720 and a
// 1920 × 1080 screen (an eighth of each), with the pixels handed back to the texture.
#include <benchmark/benchmark.h>

#include "cockpit/ScreenBlurBase.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"

namespace {

void BM_ScreenBlurFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int screenW = static_cast<int>(state.range(0)), screenH = static_cast<int>(state.range(1));
    const auto size = ScreenBlurBase::SnapshotSize(screenW, screenH);
    engine::Runtime rt;
    auto& blur = rt.CreateObject("Blur").AddComponent<ScreenBlurBase>();
    engine::Image picture(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.SetPixel(x, y, engine::Color::FromBytes(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 128));
    for (auto _ : state) {
        state.PauseTiming();
        blur.Capture(picture);
        state.ResumeTiming();
        blur.Update();  // one pass and the texture's pixels
        benchmark::DoNotOptimize(blur.colors.data());
    }
    state.counters["pixels"] = static_cast<double>(size.width) * size.height;
}
BENCHMARK(BM_ScreenBlurFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
