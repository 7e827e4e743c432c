// Cost of the menu scene: building every page of it (the mission pages lay out all the play
// items), one frame of the scenario carousel while it is dragged, laid out into overlay quads,
// making one vehicle's menu model (its model file read once, then shared), and one frame of the
// vehicle choice page while its strip is dragged.
#include <benchmark/benchmark.h>

#include "core/LevelScenes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/VehicleCatalogue.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "frontend/AircraftMenu.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"
#include "frontend/VehicleMenuTemplates.h"

namespace {

void Start() {
    engine::Log::SetQuiet(true);
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    Master::ResetForTests();
    Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
    Master::EnsureStarted();
    VehicleMenuTemplates::Register();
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

void BM_VehicleMenuModel(benchmark::State& state) {
    Start();
    const std::string id = VehicleCatalogue::AvailableIds()[static_cast<size_t>(state.range(0))];
    state.SetLabel(id);
    engine::Runtime rt;
    engine::SceneObject* first = rt.Instantiate(AircraftMenu::TemplateName(id));  // reads the file
    state.counters["renderers"] = static_cast<double>(first->GetComponentsInChildren<engine::MeshRenderer>(true).size());
    rt.Destroy(first);
    for (auto _ : state) {
        engine::SceneObject* model = rt.Instantiate(AircraftMenu::TemplateName(id));
        benchmark::DoNotOptimize(model);
        rt.Destroy(model);
        rt.Frame(1 / 60.0f);
    }
    Stop();
}
BENCHMARK(BM_VehicleMenuModel)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_VehicleChoiceDragFrame(benchmark::State& state) {
    Start();
    engine::Runtime rt;
    MenuPages::Build(rt.CreateObject("UI"));
    rt.Frames(60, 1 / 60.0f);
    MenuMaster::instance->LoadViewImmediate("Extra");
    rt.Frames(120, 1 / 60.0f);
    engine::Overlay& overlay = rt.System<engine::Overlay>();
    overlay.Build(1280, 720);  // glyphs rasterised once
    engine::Input::SetMousePosition({700, 500});
    engine::Input::SetMouseButton(0, true);
    rt.Frame(1 / 60.0f);
    float x = 700;
    for (auto _ : state) {
        x = x > 300 ? x - 3 : 700;  // a slow drag that stays under the page-turning distance
        engine::Input::SetMousePosition({x, 500});
        rt.Frame(1 / 60.0f);
        engine::Input::EndFrame();
        benchmark::DoNotOptimize(overlay.Build(1280, 720).vertices.size());
    }
    engine::Input::SetMouseButton(0, false);
    Stop();
}
BENCHMARK(BM_VehicleChoiceDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
