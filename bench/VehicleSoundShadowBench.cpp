// Per-frame costs of the vehicle's sound and engine model, one refresh of a 5,000-tree patch, and
// a frame of the jet on a ground plane drawn with and without its projected shadow (as a ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/CharacterShadow.h"
#include "vehicles/Engine.h"
#include "vehicles/EnginesManager.h"
#include "vehicles/ShadowFollow.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TTreeManager.h"
#include "QuietGame.h"

namespace {

using Quiet = QuietGame;

// A jet that is ready to be driven by hand. Members are built in order and destroyed in reverse,
// so the quiet game state is there before the runtime and outlasts it. The aircraft pointer
// belongs to the runtime's scene.
struct Jet {
    Quiet quiet;
    engine::Runtime rt;
    Aircraft* a = nullptr;
    Jet() {
        a = rt.Instantiate("Aircrafts/HAR/Aircraft", engine::Vec3(0, 500, 0), engine::kIdentity)->GetComponent<Aircraft>();
        // One frame runs with the aircraft still enabled; only then is it switched off, so that
        // the benchmarks can set its values and call its parts themselves.
        rt.Frame(0.02f);
        a->SetEnabled(false);
    }
};

// Calls the audio update directly, with no frame around it, so only its own cost is timed. Speed
// and power change at every iteration, so the update does not see the same input twice running.
void BM_AircraftAudioFrame(benchmark::State& state) {
    Jet j;
    AircraftAudio& audio = *j.a->aircraftAudio;
    float v = 0;
    for (auto _ : state) {
        j.a->Velocita = v;
        j.a->Potenza = v / 400;
        // The sweep climbs by 1 and returns to 0 after 401, since 400 itself still passes the
        // test. Potenza follows it: 200 gives 0.5, and the last value is just over 1.
        v = v > 400 ? 0 : v + 1;
        audio.Update();
        benchmark::DoNotOptimize(audio.EngineSoundSource->pitch);
    }
}
BENCHMARK(BM_AircraftAudioFrame);

// Each iteration updates the manager, then steps its first engine by 16 ms, and reads the power
// factor last so that the work has a used result. The other engines are not stepped directly here.
void BM_EnginesManagerFrame(benchmark::State& state) {
    Jet j;
    EnginesManager& m = *j.a->goEngineManager;
    Engine& e = *m[0];
    for (auto _ : state) {
        m.Update();
        e.Step(0.016f);
        benchmark::DoNotOptimize(m.getPowerFactor());
    }
}
BENCHMARK(BM_EnginesManagerFrame);

// The trees stand on a grid 71 wide with 85 between neighbours: x runs from -3000 to 2950 and z
// from -500 to 5450. Tree 72, for example, has column 1 and row 1, so it stands at (-2915, -415).
void BM_TreeManagerRefresh5000(benchmark::State& state) {
    Quiet quiet;
    engine::Runtime rt;
    TTreeManager::RegisterTemplates();
    engine::SceneObject& eye = rt.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().farClipPlane = 20000;
    engine::SceneObject& go = rt.CreateObject("Trees");
    auto& m = go.AddComponent<TTreeManager>();
    auto pine = TTreeManager::SpeciesMaterial({0.2f, 0.45f, 0.2f, 1});
    // A patch 6 km square ahead of the camera: some trees in view and near, most beyond or aside.
    for (int i = 0; i < 5000; ++i)
        m.Trees.emplace_back(pine, engine::Vec3((i % 71) * 85.0f - 3000, 0, (i / 71) * 85.0f - 500), engine::Vec3(0));
    rt.Frame(0.1f);  // starts the patch and fills the pool
    for (auto _ : state) {
        // The clock is stopped while the 5000 due times are rewritten, so the figure holds only
        // the refresh.
        state.PauseTiming();
        for (auto& t : m.Trees) t.NextExecutionTime = 0;  // every tree due: the worst refresh
        state.ResumeTiming();
        m.Compute();
    }
    state.counters["shown"] = m.shownCount();
}
BENCHMARK(BM_TreeManagerRefresh5000)->Unit(benchmark::kMicrosecond);

// Each iteration draws a pair of frames, one with the shadow and one without, so slow drifts in
// machine speed fall on both sums alike. The benchmark's own time therefore covers two frames; the
// counters hold the separate averages.
void BM_JetFrameShadowRatio(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Quiet quiet;
    // The full tier is chosen before the quality set is reset and before the shadow is
    // instantiated, since the run needs the high-detail shadow and stops further down if there is
    // none.
    engine::Prefs::SetString("DetailLevel", QualitySet::kFull);
    QualitySet::ResetForTests();
    // Declared before the runtime so that it is destroyed after it: the renderer frees its buffers
    // in this window's context.
    auto window = engine::Window::Open("bench", 1280, 720);
    if (!window) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    engine::Runtime rt;
    auto& gl = rt.System<engine::GlRenderer>();
    if (!gl.Init()) {
        state.SkipWithError("no OpenGL");
        return;
    }
    engine::SceneObject& cam = rt.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().farClipPlane = 5000;
    cam.transform().SetPosition({0, 6, -22});
    cam.transform().SetEulerAngles({10, 0, 0});
    engine::SceneObject& sun = rt.CreateObject("Sun");
    sun.AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({40, 30, 0});
    engine::SceneObject& ground = rt.CreateObject("Ground");
    ground.SetLayer(15);
    ground.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Plane(4000, 4000, {0.4f, 0.42f, 0.4f, 1});
    ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
    engine::SceneObject* jet = rt.Instantiate("Aircrafts/HAR/Aircraft", engine::Vec3(0, 2, 0), engine::kIdentity);
    jet->GetComponent<Aircraft>()->SetEnabled(false);
    // A kinematic body is not moved by gravity or contacts, so the jet stays put and every frame
    // shows the same view.
    if (auto* body = jet->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    engine::SceneObject* shadow = rt.Instantiate("Aircrafts/HAR/Shadow");
    CharacterShadow* hd = shadow ? shadow->GetComponent<ShadowFollow>()->hdShadow.get() : nullptr;
    if (!hd) {
        state.SkipWithError("no high-detail shadow on this tier");
        return;
    }
    auto frame = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        rt.Frame(1.0f / 60);
        // OpenGL queues its work, so without this read of the centre pixel the clock could stop
        // before the GPU had drawn the frame.
        benchmark::DoNotOptimize(gl.ReadDepth(640, 360));  // waits for the frame to finish
        window->SwapBuffers();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    // Untimed frames first, so that first-use work is not charged to the first pair.
    rt.Frames(3, 1.0f / 60);
    double with = 0, without = 0;
    long n = 0;
    for (auto _ : state) {
        hd->sceneObject().SetActive(true);
        with += frame();
        hd->sceneObject().SetActive(false);
        without += frame();
        ++n;
    }
    state.counters["with_ms"] = with / n;
    state.counters["without_ms"] = without / n;
    // Above 1 means the shadow costs time: 6 ms with it and 5 ms without give 1.2. The test avoids
    // a division by zero.
    state.counters["ratio"] = without > 0 ? with / without : 0;
    QualitySet::ResetForTests();
}
BENCHMARK(BM_JetFrameShadowRatio)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
