// Costs of drawing: a free-flight sized scene (9 terrain tiles with their ground textures, the sea,
// the sky, a jet-sized mesh and 500 particles) at 1280 x 720 in the offscreen window, with the
// simple and the reflective sea; and one CPU wave-height sample.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Terrain.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/WaveField.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

struct Scene {
    // Members are destroyed in reverse order, so the runtime and its renderer go before the window
    // they draw to. Keep the window declared first. The two raw pointers below refer to objects
    // inside the runtime and own nothing.
    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> rt;
    GlRenderer* gl = nullptr;
    WaterSurface* sea = nullptr;

    bool Open() {
        // A driver chosen in the environment wins; offscreen is the fallback. It has to be set
        // before the window is opened.
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Log::SetQuiet(true);
        Resources::SetRoot(ONDAVAR_DATA_DIR);
        window = Window::Open("bench", 1280, 720);
        if (!window) return false;
        rt = std::make_unique<Runtime>();
        gl = &rt->System<GlRenderer>();
        if (!gl->Init()) return false;
        SceneObject& cam = rt->CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().farClipPlane = 30000;
        // The nine tiles cover 0 to 15000 on x and z. This point lies above the middle tile of the
        // first row, with the jet and the smoke close by.
        cam.transform().SetPosition({7500, 400, 2000});
        cam.transform().SetEulerAngles({8, 20, 0});
        SceneObject& sun = rt->CreateObject("Sun");
        auto& light = sun.AddComponent<Light>();
        auto& sky = rt->CreateObject("Sky").AddComponent<Sky>();
        // A fixed date, time and place keep the sky's input the same in each run, whatever the
        // clock says.
        sky.utc = {2024, 6, 21, 9, 30, 0};
        sky.latitude = 40.9;
        sky.longitude = 9.4;
        sky.sunLight.Reset(&light);
        sea = &rt->CreateObject("Sea").AddComponent<WaterSurface>();
        RenderSettings::fog = true;
        RenderSettings::fogMode = FogMode::Exponential;
        RenderSettings::fogDensity = 0.00008f;
        const char* textures[] = {"tworld/textures/europe", "tworld/textures/europe_forest", "tworld/textures/peak",
                                  "tworld/textures/europe_city", "tworld/textures/water"};
        for (int tz = 0; tz < 3; ++tz)
            for (int tx = 0; tx < 3; ++tx) {
                SceneObject& tile = rt->CreateObject("Tile");
                tile.transform().SetPosition({tx * 5000.0f, 0, tz * 5000.0f});
                auto& t = tile.AddComponent<Terrain>();
                t.terrainData = std::make_shared<TerrainData>();
                auto& d = *t.terrainData;
                d.SetHeightmapResolution(65);
                d.SetSize({5000, 1000, 5000});
                // One value per sample of the 65 x 65 height map set above: i % 65 is the column
                // and i / 65, an integer division, the row. The tile indices shift the phase so
                // that the tiles differ, and negative values are clamped to 0, which leaves flat
                // stretches at the bottom of the range.
                std::vector<float> h(65 * 65);
                for (int i = 0; i < 65 * 65; ++i)
                    h[i] = std::max(0.0f, 0.2f * std::sin(i % 65 * 0.1f + tx) * std::cos(i / 65 * 0.13f + tz));
                d.SetHeights(h);
                std::vector<TerrainLayer> layers;
                for (const char* name : textures) layers.push_back({name, {500, 500}, {0, 0}});
                d.SetTerrainLayers(layers);
                // Five weights for each map cell, one per texture in the list above, at 0.2 each
                // so that they add up to 1 and all five layers take part in the blend. Adding a
                // texture means changing the 5, the weight and the five-layer shader named below.
                std::vector<float> mix(static_cast<size_t>(d.alphamapResolution()) * d.alphamapResolution() * 5, 0.2f);
                d.SetAlphamaps(mix);
                auto m = std::make_shared<Material>();
                m->shader = "Terrain/Splat5";
                t.materialTemplate = m;
            }
        SceneObject& jet = rt->CreateObject("Jet");
        jet.transform().SetPosition({7600, 380, 2100});
        jet.AddComponent<MeshFilter>().mesh = Primitives::Cylinder(1, 14, 16);
        jet.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
        SceneObject& smoke = rt->CreateObject("Smoke");
        smoke.transform().SetPosition({7600, 380, 2200});
        auto& ps = smoke.AddComponent<ParticleSystem>();
        // The limit is set before Emit asks for the same number. No emission, no start speed and a
        // lifetime of a million seconds then hold the load at 500 particles however long the
        // benchmark runs.
        ps.maxParticles = 500;
        ps.emissionRate = 0;
        ps.startLifetime = 1e6f;
        ps.startSpeed = 0;
        ps.shapeRadius = 30;
        ps.startSize = 4;
        ps.Emit(500);
        // Three frames run here, so work done on first use of the scene is kept out of the
        // timings.
        rt->Frames(3, 1.0f / 60);
        return true;
    }
};

void Frame(benchmark::State& state, WaterQuality q) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both sea benchmarks share one scene, built on the first call. The result is static too:
    // after a failed Open it is not tried again, and each later call skips with the same error.
    static Scene scene;
    static bool ok = scene.Open();
    if (!ok) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    // Set on each call because the shared scene still has the quality of whichever benchmark ran
    // before.
    scene.sea->quality = q;
    for (auto _ : state) {
        scene.rt->Frame(1.0f / 60);
        benchmark::DoNotOptimize(scene.gl->ReadDepth(640, 360));  // waits for the frame to finish
        scene.window->SwapBuffers();
    }
    // The count comes from the renderer's statistics after the last frame; it is not summed over
    // the iterations.
    state.counters["draw_calls"] = scene.gl->stats().drawCalls;
}

void BM_FreeFlightFrameSimpleSea(benchmark::State& state) { Frame(state, WaterQuality::Simple); }
void BM_FreeFlightFrameReflectiveSea(benchmark::State& state) { Frame(state, WaterQuality::Reflective); }
// At least three seconds of measuring, because a frame in the millisecond range would otherwise
// get few iterations to average over.
BENCHMARK(BM_FreeFlightFrameSimpleSea)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FreeFlightFrameReflectiveSea)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_WaveHeightAt(benchmark::State& state) {
    // The sample point moves on with each iteration while the time stays at 12.5, so the cost is
    // averaged over many places on the same sea.
    WaveField sea = WaveField::FromSea(1.5f, 40, 30);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sea.HeightAt(x, x * 0.7f, 12.5f));
        x += 0.37f;
    }
}
BENCHMARK(BM_WaveHeightAt);

}  // namespace
