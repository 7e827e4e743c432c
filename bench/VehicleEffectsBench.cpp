// What the rotor wash adds to a frame at full strength: a helicopter hovering 3 m over the
// ground with the collective up, its wash full of particles; frames with the wash and without,
// without drawing and drawn at 1280×720.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "cockpit/InputManager.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "vehicles/Aircraft.h"
#include "QuietGame.h"

namespace {

struct HoverScene {
    QuietGame game;  // made before the runtime, undone after it
    engine::Runtime rt;
    Aircraft* heli = nullptr;
    engine::ParticleSystem* wash = nullptr;

    HoverScene() {
        InputManager& hub = rt.CreateObject("InputManager").AddComponent<InputManager>();
        hub.Potenza = 0.6f;
        engine::SceneObject& ground = rt.CreateObject("Ground");
        ground.SetLayer(15);
        ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(400, 2, 400));
        ground.transform().SetPosition(engine::Vec3(0, -1, 0));
        ground.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Plane(400, 400, {0.4f, 0.42f, 0.4f, 1});
        ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        engine::SceneObject* go = rt.Instantiate("Aircrafts/AB212/Aircraft", engine::Vec3(0, 3, 0), engine::kIdentity);
        heli = go->GetComponent<Aircraft>();
        heli->SetPosition(engine::Vec3(0, 3, 0));
        go->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        wash = go->FindChild("VerticalDust")->GetComponent<engine::ParticleSystem>();
        rt.Frames(200, 1.0f / 60);  // the wash fills up to its steady count
    }
};

// A frame of the hovering helicopter without drawing, with (1) or without (0) its wash.
void BM_RotorWashFrame(benchmark::State& state) {
    HoverScene s;
    const bool on = state.range(0) != 0;
    s.wash->sceneObject().SetActive(on);
    for (auto _ : state) s.rt.Frame(1.0f / 60);
    state.counters["particles"] = on ? s.wash->particleCount() : 0;
}
BENCHMARK(BM_RotorWashFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Drawn frames at 1280×720 from a chase camera, with and without the wash's particles.
void BM_RotorWashDrawnFrame(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window outlives the scene: the renderer frees its buffers in the window's context.
    auto window = engine::Window::Open("bench", 1280, 720);
    if (!window) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    HoverScene s;
    auto& gl = s.rt.System<engine::GlRenderer>();
    if (!gl.Init()) {
        state.SkipWithError("no OpenGL");
        return;
    }
    engine::SceneObject& cam = s.rt.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().farClipPlane = 2000;
    cam.transform().SetPosition({0, 8, -22});
    cam.transform().SetEulerAngles({15, 0, 0});
    s.rt.CreateObject("Sun").AddComponent<engine::Light>().transform().SetEulerAngles({40, 30, 0});
    auto frame = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        s.rt.Frame(1.0f / 60);
        benchmark::DoNotOptimize(gl.ReadDepth(640, 360));  // waits for the frame to finish
        window->SwapBuffers();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    double with = 0, without = 0;
    long n = 0;
    for (auto _ : state) {
        // Switched off the system neither moves nor draws its particles; they wait for the next frame.
        s.wash->SetEnabled(true);
        with += frame();
        s.wash->SetEnabled(false);
        without += frame();
        ++n;
    }
    state.counters["particles"] = s.wash->particleCount();
    state.counters["with_ms"] = with / n;
    state.counters["without_ms"] = without / n;
}
BENCHMARK(BM_RotorWashDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
