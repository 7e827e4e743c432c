// Cost of a drawn showroom frame with its largest model (the carrier, its features and the hall)
// at 1280 x 720 in the offscreen window: the camera move, the marks, the menu and the draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bench/QuietGame.h"
#include "engine/Runtime.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "frontend/showroom/AircraftPresentation.h"
#include "frontend/showroom/HangarModels.h"
#include "frontend/showroom/ShowroomScene.h"

namespace {

void BM_ShowroomFrameCarrier(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    QuietGame game;
    auto window = engine::Window::Open("bench", 1280, 720);
    if (!window) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    auto rt = std::make_unique<engine::Runtime>();
    engine::GlRenderer& gl = rt->System<engine::GlRenderer>();
    if (!gl.Init()) {
        state.SkipWithError("no OpenGL renderer");
        return;
    }
    ShowroomScene::Register();
    const auto& ids = HangarModels::VehicleIds();
    AircraftPresentation::StartAircraft = static_cast<int>(std::find(ids.begin(), ids.end(), "BRAMEL") - ids.begin());
    if (!rt->LoadSceneImmediate(ShowroomScene::kSceneName)) {
        state.SkipWithError("no showroom scene");
        return;
    }
    rt->Frames(30, 1.0f / 60);
    for (auto _ : state) {
        rt->Frame(1.0f / 60);
        benchmark::DoNotOptimize(gl.ReadDepth(640, 360));  // waits for the frame to finish
        window->SwapBuffers();
    }
    state.counters["draw_calls"] = gl.stats().drawCalls;
    AircraftPresentation::StartAircraft = 0;
    rt.reset();
}
BENCHMARK(BM_ShowroomFrameCarrier)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
