// Costs of the sea: one frame's water work on the CPU (wave map scrolling, the displaced sea's
// inputs, the sea following the vehicle, global offsets and the mirror's matrices for the main
// camera), and a 1280 x 720 offscreen frame of sea, sky and sixty boxes with the mirror and
// without it, with their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/Window.h"
#include "world/TW_WorldManager.h"
#include "world/water/OceanMove.h"
#include "world/water/TW_WaterMove.h"
#include "world/water/TamvexWater.h"
#include "world/water/TamvexWater4.h"

using namespace engine;

namespace {

struct Sea {
    Runtime* rt = nullptr;
    SceneObject* jet = nullptr;
    Camera* cam = nullptr;
    WaterSurface* surface = nullptr;
    TamvexWater* water = nullptr;
    MaterialPtr material = std::make_shared<Material>();

    void Build(Runtime& runtime) {
        rt = &runtime;
        TW_WorldManager& world = TW_WorldManager::CreateWorld(rt->scene());
        jet = &rt->CreateObject("Jet");
        jet->transform().SetPosition({0, 300, 0});
        world.Vehicle.Reset(jet);
        SceneObject& eye = rt->CreateObject("MainCamera");
        eye.SetTag("MainCamera");
        cam = &eye.AddComponent<Camera>();
        cam->farClipPlane = 30000;
        eye.transform().SetPosition({0, 320, -60});
        eye.transform().SetEulerAngles({12, 0, 0});
        SceneObject& sun = rt->CreateObject("Sun");
        auto& light = sun.AddComponent<Light>();
        auto& sky = rt->CreateObject("Sky").AddComponent<Sky>();
        sky.utc = {2024, 6, 21, 9, 30, 0};
        sky.latitude = 40.5;
        sky.longitude = 17.4;
        sky.sunLight.Reset(&light);
        SceneObject& ocean = rt->CreateObject("Ocean");
        ocean.SetLayer(4);
        surface = &ocean.AddComponent<WaterSurface>();
        surface->radius = 30000;
        material->tags["WATERMODE"] = "Reflective";
        material->SetVector("WaveSpeed", Vec4(9, 4.5f, -8, -3.5f));
        material->SetFloat("_WaveScale", 0.05f);
        material->SetTexture("_BumpMap", "water/wave_normal.png");
        surface->material = material;
        water = &ocean.AddComponent<TamvexWater>();
        ocean.AddComponent<TamvexWater4>();
        ocean.AddComponent<OceanMove>().waterRenderer.Reset(surface);
        rt->CreateObject("WaterMove").AddComponent<TW_WaterMove>();
        // Hulls and rocks standing out of the water, for the mirror to hold.
        for (int i = 0; i < 60; ++i) {
            SceneObject& box = rt->CreateObject("Box");
            const float a = i * 0.45f, d = 400.0f + 90.0f * i;
            box.transform().SetPosition({std::sin(a) * d, 20, std::cos(a) * d + 800});
            box.AddComponent<MeshFilter>().mesh = Primitives::Box(Vec3(40), Color(0.6f, 0.55f, 0.5f, 1));
            box.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
        }
    }
};

void BM_WaterStep(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    Sea sea;
    sea.Build(rt);
    rt.Frames(2, 0.02f);
    auto* moved = rt.Find("Ocean")->GetComponent<OceanMove>();
    auto* displaced = rt.Find("Ocean")->GetComponent<TamvexWater4>();
    auto* global = rt.Find("WaterMove")->GetComponent<TW_WaterMove>();
    float x = 0;
    for (auto _ : state) {
        x += 4;  // 200 m/s at 0.02 s a step
        sea.jet->transform().SetPosition({x, 300, 0});
        sea.water->FixedUpdate();
        displaced->Update();
        moved->Update();
        global->Update();
        sea.water->OnWillRenderObject(sea.cam);
        benchmark::DoNotOptimize(sea.water->offset4);
    }
}
BENCHMARK(BM_WaterStep);

// Frames drawn alternately with the mirror (the material says the water reflects) and without
// it (the material says it does not), timed apart; the ratio is with / without.
void BM_SeaFrameReflectionRatio(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetQuiet(true);
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    auto window = Window::Open("bench", 1280, 720);
    if (!window) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    Runtime rt;
    auto& gl = rt.System<GlRenderer>();
    if (!gl.Init()) {
        state.SkipWithError("no OpenGL renderer");
        return;
    }
    Sea sea;
    sea.Build(rt);
    rt.Frames(3, 1.0f / 60);
    double with = 0, without = 0;
    long n = 0;
    auto frame = [&](bool reflective) {
        sea.material->tags["WATERMODE"] = reflective ? "Reflective" : "Simple";
        const auto t0 = std::chrono::steady_clock::now();
        rt.Frame(1.0f / 60);
        benchmark::DoNotOptimize(gl.ReadDepth(640, 360));  // waits for the frame to finish
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        window->SwapBuffers();
        return ms;
    };
    frame(true);
    frame(false);  // both programs compiled before timing
    for (auto _ : state) {
        with += frame(true);
        without += frame(false);
        ++n;
    }
    if (n == 0) return;
    state.counters["with_mirror_ms"] = with / n;
    state.counters["without_mirror_ms"] = without / n;
    state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_SeaFrameReflectionRatio)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
