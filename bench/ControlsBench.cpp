// Per-frame cost of the jets' full (Sim) control layout with its bindings, controller binder and
// the input hub: at rest, and with every control fading back at once.
#include <benchmark/benchmark.h>

#include "cockpit/ControlLayouts.h"
#include "cockpit/InputManager.h"
#include "cockpit/SingleControlManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

namespace {

struct Layout {
    engine::Runtime rt;
    std::vector<SingleControlManager*> controls;
    Layout() {
        engine::Log::SetQuiet(true);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Master::SetControlMode(2);
        rt.CreateObject("InputManager").AddComponent<InputManager>();
        engine::SceneObject& ui = rt.CreateObject("UIRoot");
        ui.AddComponent<engine::UiRoot>();
        engine::SceneObject& root = ui.CreateChild("Controls1");
        ControlLayouts::BuildSim(root);
        controls = root.GetComponentsInChildren<SingleControlManager>(true);
        rt.Frames(10, 0.02f);
    }
    ~Layout() {
        Master::ResetForTests();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
    }
};

void BM_ControlsFrameAtRest(benchmark::State& state) {
    Layout l;
    for (auto _ : state) l.rt.Frame(0.02f);
    state.counters["controls"] = static_cast<double>(l.controls.size());
}
BENCHMARK(BM_ControlsFrameAtRest);

void BM_ControlsFrameAllFading(benchmark::State& state) {
    Layout l;
    for (auto _ : state) {
        // Bright again each frame, so every control runs its fade towards the resting alpha.
        for (SingleControlManager* c : l.controls) c->currentAlpha = 1;
        l.rt.Frame(0.02f);
    }
    state.counters["controls"] = static_cast<double>(l.controls.size());
}
BENCHMARK(BM_ControlsFrameAllFading);

}  // namespace
