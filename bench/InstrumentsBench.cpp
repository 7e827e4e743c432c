// Cost of one frame of the flight instruments: every group of the control panel (readout bar,
// tapes, head-up display, radar) plus 20 target markers, updated and laid out into overlay quads.
#include <benchmark/benchmark.h>

#include <string>

#include "cockpit/GUITargetMark.h"
#include "cockpit/InstrumentLayouts.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Ui.h"

namespace {

// Builds a panel and its markers once, then times a loop that feeds new telemetry, runs one frame
// and lays the result out as quads. Data goes from StateManager and the target tags through the
// frame update into the widgets, and from there into the overlay's vertex list. The first frame
// and first layout run before the loop, so their one-time work is not measured. Both the update
// and the layout are inside the timing, so a change in either shows in the same figure.
void BM_InstrumentsFrameWith20Markers(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    Master::ResetForTests();
    engine::Runtime rt;
    StateManager& telemetry = rt.CreateObject("StateManager").AddComponent<StateManager>();
    engine::SceneObject& cameraObject = rt.CreateObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::SceneObject& root = rt.CreateObject("UI");
    root.AddComponent<engine::UiRoot>();
    InstrumentLayouts::BuildPanel(root.CreateChild("ControlPanel"));
    engine::SceneObject& marks = root.CreateChild("TargetMarks");
    InstrumentLayouts::BuildTargetMarks(marks);
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& target = rt.CreateObject("Target" + std::to_string(i));
        // Spreads the targets on a slanting line, from x = -3000, z = 2000 for the first to x =
        // 2700, z = 11500 for the last, so the markers differ in bearing and distance.
        target.transform().SetPosition(engine::Vec3((i - 10) * 300.0f, 100, 2000 + i * 500.0f));
        auto& tag = target.AddComponent<TargetTag>();
        tag.Name = "T" + std::to_string(i);
        tag.IsMainTarget = true;
        engine::SceneObject& marker = marks.CreateChild(tag.Name);
        InstrumentLayouts::BuildTargetMark(marker);
        auto* mark = marker.GetComponent<GUITargetMark>();
        // The marker is given the address of the tag, and the camera directly, so no lookup has to
        // find them.
        mark->SetTargetTag(&tag);
        mark->MainCamera.Reset(&camera);
    }
    Master::SetGameState(eGameState::PLAYING);
    engine::Overlay& overlay = rt.System<engine::Overlay>();
    float t = 0;
    rt.Frame(1 / 60.0f);
    overlay.Build(1280, 720);  // glyphs rasterised once
    for (auto _ : state) {
        // A climbing turn, so every tape, needle and label has something to move.
        t += 1 / 60.0f;
        // With t growing by 1/60 a pass, the second angle moves half a degree each time: after 60
        // passes t is 1, that angle is 30 and the height argument is 501.
        telemetry.SetAircraft(engine::Vec3(0, 500 + t, 0), engine::Vec3(5, 30 * t, 20), 150 + t, 500 + t, 1, 0, 0.7f, t);
        rt.Frame(1 / 60.0f);
        const engine::OverlayList& list = overlay.Build(1280, 720);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Counted after the loop, so the search is not timed; it gives the size of the scene to set
    // against the frame time.
    state.counters["widgets"] = static_cast<double>(rt.FindObjectsOfType<engine::Widget>().size());
    Master::ResetForTests();
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_InstrumentsFrameWith20Markers)->Unit(benchmark::kMicrosecond);

}  // namespace
