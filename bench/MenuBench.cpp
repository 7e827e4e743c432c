// Cost of the menu scene: building every page of it (the mission pages lay out all the play
// items), and one frame of the scenario carousel while it is dragged, laid out into overlay quads.
#include <benchmark/benchmark.h>

#include "core/LevelScenes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"

namespace {

void Start() {
    engine::Log::SetQuiet(true);
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    Master::ResetForTests();
    Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
    Master::EnsureStarted();
}

void Stop() {
    engine::Input::Reset();
    Master::SetPlayBoxLoadHook(nullptr);
    Master::ResetForTests();
    PlayBox::PlayBoxes.clear();
    engine::Prefs::Use(nullptr);
}

void BM_MenuSceneBuild(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        engine::Runtime rt;
        MenuPages::Build(rt.CreateObject("UI"));
        benchmark::DoNotOptimize(MenuMaster::instance.get());
    }
    Stop();
}
BENCHMARK(BM_MenuSceneBuild)->Unit(benchmark::kMillisecond);

void BM_CarouselDragFrame(benchmark::State& state) {
    Start();
    engine::Runtime rt;
    MenuPages::Build(rt.CreateObject("UI"));
    rt.Frames(60, 1 / 60.0f);
    MenuMaster::instance->LoadViewImmediate("Scenarios");
    rt.Frames(120, 1 / 60.0f);
    engine::Overlay& overlay = rt.System<engine::Overlay>();
    overlay.Build(1280, 720);  // glyphs rasterised once
    engine::Input::SetMouseButton(0, true);
    float x = 700;
    for (auto _ : state) {
        // Back and forth within a third of half the screen: the carousel follows, never turns.
        x = x > 900 ? 700 : x + 5;
        engine::Input::SetMousePosition({x, 360});
        rt.Frame(1 / 60.0f);
        engine::Input::EndFrame();
        const engine::OverlayList& list = overlay.Build(1280, 720);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    Stop();
}
BENCHMARK(BM_CarouselDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
