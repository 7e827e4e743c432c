// Costs of the standard terrain over the shipped height images: decoding one image, building one
// tile (heights, texture mix, collider) and a full 3 x 3 load with its world block.
#include <benchmark/benchmark.h>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldManager.h"

namespace {

// Near Taranto: land, sea and towns in one block.
constexpr float kLat = 40.9f, kLon = 17.0f;

// A world manager and its terrain manager on one root object, with a stand-alone vehicle object
// for the manager to refer to. The runtime owns them all, so the raw pointers are good only as
// long as this struct lives. The in-memory store keeps the run apart from saved preferences.
struct BenchWorld {
    BenchWorld() {
        engine::Log::SetQuiet(true);
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::SceneObject& root = rt.CreateObject("World");
        wm = &root.AddComponent<TW_WorldManager>();
        tm = &TW_TerrainManager::Create(root);
        wm->TerrainManager.Reset(tm);
        wm->Vehicle.Reset(&rt.CreateObject("Vehicle"));
    }
    // Asks for the world, then runs frames until the terrain manager reports it loaded. It gives
    // up after 12 frames, 0.24 simulated seconds, and returns either way without reporting which
    // happened.
    void Load() {
        wm->LoadWorld(kLat, kLon);
        for (int i = 0; i < 12 && !tm->Loaded; ++i) rt.Frame(0.02f);
    }
    engine::Runtime rt;
    TW_WorldManager* wm = nullptr;
    TW_TerrainManager* tm = nullptr;
};

// Needs no runtime or world: only the resource root must be set before the first image is asked
// for.
void BM_DecodeHeightImage(benchmark::State& state) {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    for (auto _ : state) {
        auto img = engine::Resources::LoadImage("tworld/heights/heightdata_35_28");
        if (!img) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop before
            // the empty image is used.
            state.SkipWithError("no height images: run tools/heights/setup");
            break;
        }
        benchmark::DoNotOptimize(img->Pixels().data());
    }
}
BENCHMARK(BM_DecodeHeightImage)->Unit(benchmark::kMicrosecond);

void BM_BuildOneTile(benchmark::State& state) {
    BenchWorld w;
    w.Load();
    // Indices start at 0, so [1][1] is the middle tile of the 3 x 3 grid. It is taken after the
    // load, and each iteration then rebuilds this same tile in place.
    TW_TerrainPart* tile = w.tm->terrainPart[1][1].get();
    for (auto _ : state) {
        tile->LoadTerrain(1, 1);
        benchmark::DoNotOptimize(tile->Data.data());
    }
}
BENCHMARK(BM_BuildOneTile)->Unit(benchmark::kMillisecond);

// The world is set up once, outside the timing. Each iteration loads the same coordinates again,
// and its time includes the frames that Load runs while waiting.
void BM_FullGridLoad(benchmark::State& state) {
    BenchWorld w;
    for (auto _ : state) {
        w.Load();
        benchmark::DoNotOptimize(w.tm->Loaded);
    }
}
BENCHMARK(BM_FullGridLoad)->Unit(benchmark::kMillisecond);

}  // namespace
