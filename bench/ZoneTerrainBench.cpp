// Frame costs of the polar and high-detail terrains against a plain frame of the same world: the
// frame that instantiates one zone piece, and the polar step that loads one ice tile.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainManagerHD.h"
#include "world/TW_TerrainManagerPolar.h"
#include "world/TW_TerrainPartPolar.h"
#include "world/TW_WorldManager.h"

namespace {

struct ZoneWorld {
    ZoneWorld() {
        engine::Log::SetQuiet(true);
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        wm = &TW_WorldManager::CreateWorld(rt.scene());
        wm->Vehicle.Reset(&rt.CreateObject("Vehicle"));
        hd = dynamic_cast<TW_TerrainManagerHD*>(wm->TerrainManagerHD.get());
        polar = dynamic_cast<TW_TerrainManagerPolar*>(wm->TerrainManagerPolar.get());
    }
    void LoadAndSettle(float lat, float lon) {
        wm->LoadWorld(lat, lon);
        for (int i = 0; i < 40 && wm->IsLoading(); ++i) rt.Frame(0.02f);
    }
    engine::Runtime rt;
    TW_WorldManager* wm = nullptr;
    TW_TerrainManagerHD* hd = nullptr;
    TW_TerrainManagerPolar* polar = nullptr;
};

// A frame of the loaded zone (no loading): the baseline of the two below.
void BM_ZoneFramePlain(benchmark::State& state) {
    ZoneWorld w;
    const TW_ZoneHD& zone = TW_Main::ZoneHDs[1];
    w.LoadAndSettle(zone.Latitude, zone.Longitude);
    for (auto _ : state) w.rt.Frame(0.02f);
}
BENCHMARK(BM_ZoneFramePlain)->Unit(benchmark::kMillisecond);

// The frame that instantiates the zone's centre piece (its terrain, mix and collider).
void BM_ZoneFrameWithOnePiece(benchmark::State& state) {
    ZoneWorld w;
    const TW_ZoneHD& zone = TW_Main::ZoneHDs[1];
    w.LoadAndSettle(zone.Latitude, zone.Longitude);
    if (!engine::Templates::Has(TW_TerrainManagerHD::PieceName(zone.ID, 13))) {
        state.SkipWithError("no zone pieces: run tools/heights/setup");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.hd->isLoading = true;
        w.hd->index = 12;
        w.hd->Parts = 13;
        state.ResumeTiming();
        w.rt.Frame(0.02f);  // piece 13, the centre one
        state.PauseTiming();
        w.hd->isLoading = false;
        for (auto& piece : w.hd->HDTerrains) engine::Runtime::Current().Destroy(piece.get());
        w.hd->HDTerrains.clear();
        w.rt.Frame(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoneFrameWithOnePiece)->Unit(benchmark::kMillisecond);

// The frame in which one polar tile reloads (heights, layers, mix, and the collider the physics
// rebuilds in that frame's steps), as a shift's reloads do.
void BM_PolarTileLoad(benchmark::State& state) {
    ZoneWorld w;
    w.LoadAndSettle(80, 15);
    TW_TerrainPartPolar* tile = w.polar->terrainPart[1][0].get();
    for (auto _ : state) {
        tile->LoadTerrain(1, 2);
        w.rt.Frame(0.02f);
        benchmark::DoNotOptimize(tile->Data.data());
    }
}
BENCHMARK(BM_PolarTileLoad)->Unit(benchmark::kMillisecond);

// A frame over the loaded polar grid, for comparison.
void BM_PolarFramePlain(benchmark::State& state) {
    ZoneWorld w;
    w.LoadAndSettle(80, 15);
    for (auto _ : state) w.rt.Frame(0.02f);
}
BENCHMARK(BM_PolarFramePlain)->Unit(benchmark::kMillisecond);

}  // namespace
