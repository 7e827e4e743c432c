// Cost of the in-flight map: loading the pins and symbols of the busiest quadro block of the
// shipped data, the visibility pass over all of them, the same pass over 7000 pins in view, and
// redrawing the route of a 20-point flight plan.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapRig.h"
#include "maps/TW_Route.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// A world loaded over the densest waypoint tiles (around quadros 32 to 34, row 30: the Alps)
// with the in-flight map shown.
struct MapScene {
    MapScene() {
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        TW_Main::Reset();
        TW_Main::Init();
        TW_WorldManager::RegisterTemplates();
        MapRig::RegisterTemplates();
        world = &TW_WorldManager::CreateWorld(rt.scene());
        world->LoadWorld(47.2f, 8.5f);
        map = &MapRig::BuildInGame(rt.scene());
        map->sceneObject().SetActive(true);
        rt.Frame(0.02f);
        manager = map->ActiveMapManager.get();
    }
    ~MapScene() {
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
    }
    engine::Runtime rt;
    TW_WorldManager* world = nullptr;
    MapInGame* map = nullptr;
    MapManager* manager = nullptr;
};

void BM_MapLoadPinsBusiestBlock(benchmark::State& state) {
    MapScene s;
    for (auto _ : state) s.map->LoadMapPins();
    state.counters["pins"] = static_cast<double>(s.manager->Pins.size());
    state.counters["shown"] = static_cast<double>(s.manager->VisiblePins.size());
}
BENCHMARK(BM_MapLoadPinsBusiestBlock)->Unit(benchmark::kMillisecond);

// The pass after a move: nothing moved, so it re-decides every pin and keeps the objects.
void BM_MapVisibilityPassBusiestBlock(benchmark::State& state) {
    MapScene s;
    s.map->LoadMapPins();
    for (auto _ : state) s.manager->Map_EndMove();
    state.counters["pins"] = static_cast<double>(s.manager->Pins.size());
    state.counters["shown"] = static_cast<double>(s.manager->VisiblePins.size());
}
BENCHMARK(BM_MapVisibilityPassBusiestBlock)->Unit(benchmark::kMillisecond);

// 7000 navigation points all inside the view at a close zoom, each alternate pass panned by a
// few pixels so positions are computed anew.
void BM_MapVisibilityPass7000InView(benchmark::State& state) {
    MapScene s;
    s.manager->ClearPins();
    s.manager->camera->orthographicSize = 0.08f;
    s.manager->ZoomImmediate(s.world->CurrentLatitude, s.world->CurrentLongitude, 0.08f);
    const engine::Vec2 c = s.manager->CalculateCoordinates({640, 360});
    for (int i = 0; i < 7000; ++i) {
        const float lat = c.y - 0.5f + (i / 100) / 70.0f, lon = c.x - 1 + (i % 100) / 50.0f;
        s.manager->Pins.push_back(std::make_shared<MapPin>("P" + std::to_string(i), lat, lon, 0, 0.1f, 0, "", "",
                                                           "RoutePointWaypoint", 0, MapPin::ForceType::None, 0, nullptr));
    }
    bool odd = false;
    for (auto _ : state) {
        s.manager->mapMove->SetOffset({odd ? 0.001f : -0.001f, 0});
        odd = !odd;
        s.manager->Map_EndMove();
    }
    state.counters["shown"] = static_cast<double>(s.manager->VisiblePins.size());
}
BENCHMARK(BM_MapVisibilityPass7000InView)->Unit(benchmark::kMillisecond);

void BM_MapRouteRedraw20Points(benchmark::State& state) {
    MapScene s;
    auto plan = std::make_shared<TW_FlightPlan>();
    for (int i = 0; i < 20; ++i)
        plan->AddTarget(std::make_shared<TW_Waypoint>("R" + std::to_string(i), "R" + std::to_string(i), "D",
                                                      TW_Coordinate(6.0f + i * 0.2f, 46.0f + (i % 3) * 0.3f)));
    TW_Main::FlightPlan = plan;
    TW_Route* route = s.manager->sceneObject().GetComponent<TW_Route>();
    for (auto _ : state) route->DrawRoute();
    state.counters["points"] = static_cast<double>(plan->Points().size());
    TW_Main::FlightPlan.reset();
}
BENCHMARK(BM_MapRouteRedraw20Points)->Unit(benchmark::kMicrosecond);

}  // namespace
