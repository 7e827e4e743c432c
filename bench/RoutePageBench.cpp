// Cost of the world map page: a full 16-block load of the detail layer and a one-row shift over
// the shipped height images (frames a pass and time a block), and drawing a 30-airport route.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/QuietGame.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"
#include "maps/MapDetail.h"
#include "maps/MapManager.h"
#include "maps/MapRig.h"
#include "maps/MenuViewWorld.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

namespace {

// The world map shown close over the Gulf of Taranto, its detail layer loading.
struct DetailScene {
    DetailScene() {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        MapRig::RegisterTemplates();
        world = MapRig::BuildWorld(rt.scene());
        world.root->SetActive(true);
        world.detail->cameraRef->orthographicSize = 0.05f;
        rt.Frame(0.02f);
    }
    // Frames until the pass started by moving the map to (x, y) completes.
    int Pass(float x, float y) {
        const int before = world.detail->passesCompleted;
        world.map1->transform().SetLocalPosition(engine::Vec3(x, y, 0));
        int frames = 0;
        while (world.detail->passesCompleted == before && frames < 200) {
            rt.Frame(0.02f);
            ++frames;
        }
        return frames;
    }
    QuietGame game;
    engine::Runtime rt;
    MapRig::WorldMap world;
};

// The map position whose block starts at the quadro (column 33, row 28): southern Italy.
constexpr float kX = -3 / 16.0f, kY = -9 / 16.0f;

void BM_MapDetailFullLoad(benchmark::State& state) {
    DetailScene s;
    int frames = 0, passes = 0;
    for (auto _ : state) {
        // Alternating between two far blocks: every pass reads all sixteen.
        frames += s.Pass(passes % 2 ? kX : kX + 1, kY);
        ++passes;
    }
    state.counters["frames_per_pass"] = static_cast<double>(frames) / passes;
    state.counters["blocks_per_pass"] = static_cast<double>(s.world.detail->lastPassBlocks.size());
    state.SetItemsProcessed(state.iterations() * 16);  // items: blocks
}
BENCHMARK(BM_MapDetailFullLoad)->Unit(benchmark::kMillisecond);

void BM_MapDetailRowShift(benchmark::State& state) {
    DetailScene s;
    s.Pass(kX, kY);
    int frames = 0, passes = 0;
    for (auto _ : state) {
        // One row north and back: each pass moves three rows inside the texture and reads four.
        frames += s.Pass(kX, passes % 2 ? kY : kY - 1 / 16.0f);
        ++passes;
    }
    state.counters["frames_per_pass"] = static_cast<double>(frames) / passes;
    state.counters["blocks_per_pass"] = static_cast<double>(s.world.detail->lastPassBlocks.size());
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_MapDetailRowShift)->Unit(benchmark::kMillisecond);

// The route page over the whole world's pins with a plan of 30 airports.
void BM_BuildRoute30Airports(benchmark::State& state) {
    QuietGame game;
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    TW_Main::Reset();
    TW_Main::Init();
    engine::Runtime rt;
    Master::EnsureStarted();
    MenuPages::Build(rt.CreateObject("UI"));
    rt.Frame(1 / 60.0f);
    MenuMaster::instance->LoadViewImmediate("World");
    rt.Frame(1 / 60.0f);
    auto* page = dynamic_cast<MenuViewWorld*>(MenuMaster::instance->ActiveMenuView.get());
    if (!page) {
        state.SkipWithError("no world page");
        return;
    }
    // Thirty Italian airports in database order: a long zigzag with points between far ones.
    auto plan = std::make_shared<TW_FlightPlan>();
    for (const auto& a : TW_Main::Airports)
        if (a->Ident.rfind("LI", 0) == 0 && plan->Targets().size() < 30) plan->AddTarget(a);
    TW_Main::FlightPlan = plan;
    for (auto _ : state) page->BuildRoute();
    state.counters["points"] = static_cast<double>(plan->Points().size());
    state.counters["pins"] = static_cast<double>(page->mapManager->Pins.size());
    TW_Main::Reset();
}
BENCHMARK(BM_BuildRoute30Airports)->Unit(benchmark::kMillisecond);

}  // namespace
