// Cost of the ropes: one fixed step of the destroyer alongside a pier, free and moored with its
// line, and of the helicopter hovering with its rescue line wound in and lowered.
#include <benchmark/benchmark.h>

#include "QuietGame.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Rope.h"
#include "missions/RopeRescue.h"
#include "vehicles/AircraftShip.h"
#include "vehicles/Aircraft_EH101.h"
#include "vehicles/SeaSurface.h"
#include "world/Harbours.h"

namespace {

constexpr float kStep = 0.02f;

// The smallest level the vehicles can be measured in. The destructor clears the global ActiveLevel
// first; the runtime, a member, is destroyed after that, so the global does not outlive the Level
// it refers to.
struct BenchLevel {
    engine::Runtime rt;
    Level* level = nullptr;
    BenchLevel() {
        rt.CreateObject("InputManager").AddComponent<InputManager>();
        rt.CreateObject("Ocean");
        engine::SceneObject& lo = rt.CreateObject("Level");
        // Switched off before the Level component is added, and left off: the object is there for
        // ActiveLevel to point at.
        lo.SetActive(false);
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    ~BenchLevel() { Level::ActiveLevel.Reset(); }
};

void BM_ShipAlongsideFixedStep(benchmark::State& state) {
    QuietGame game;
    // A default SeaWaves is returned on each query, so the ship meets the same sea in both cases.
    // The source is global and is cleared at the end, after the inner block has destroyed the
    // level and its ship.
    SeaSurface::SetSource([] { return SeaWaves{}; });
    // The harbour is instantiated by name below, so its template must be registered first.
    Harbours::RegisterTemplates();
    {
        BenchLevel b;
        b.rt.Instantiate("Harbours/Taranto", engine::Vec3(0), engine::kIdentity);
        engine::SceneObject* go = b.rt.Instantiate("Aircrafts/TIRNA/Aircraft", engine::Vec3(-15, 0, 60), engine::kIdentity);
        auto* ship = go->GetComponent<AircraftShip>();
        b.level->ActiveAircraft = ship;
        // Two simulated seconds to settle afloat, then two more after the mooring. The free ship
        // runs the second wait as well, so both cases are timed at the same age.
        for (int i = 0; i < 100; ++i) b.rt.Frame(kStep);
        if (state.range(0)) ship->Dock();
        for (int i = 0; i < 100; ++i) b.rt.Frame(kStep);
        for (auto _ : state) b.rt.Frame(kStep);
        state.SetItemsProcessed(state.iterations());
        // Reports 0 for the free ship, and also when Dock did not take hold, which shows that a
        // moored run measured no rope.
        state.counters["segments"] = ship->Docked ? ship->DockRope->segments : 0;
    }
    SeaSurface::SetSource({});
}
BENCHMARK(BM_ShipAlongsideFixedStep)->Arg(0)->Arg(1)->ArgName("moored")->Unit(benchmark::kMicrosecond);

void BM_RescueLineFixedStep(benchmark::State& state) {
    QuietGame game;
    {
        BenchLevel b;
        engine::SceneObject* go = b.rt.Instantiate("Aircrafts/EH101/Aircraft", engine::Vec3(0, 30, 0), engine::kIdentity);
        auto* heli = go->GetComponent<Aircraft_EH101>();
        // The helicopter is made the level's active aircraft before the first frame runs.
        b.level->ActiveAircraft = heli;
        // Held still: the cost measured is the line's, not the flight model's answer to no pilot.
        if (auto* body = go->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
        // Arg 1 switches the line's object on; with arg 0 it is left as the template made it.
        if (state.range(0) && heli->Rope) heli->Rope->SetActive(true);
        for (int i = 0; i < 50; ++i) b.rt.Frame(kStep);
        for (auto _ : state) b.rt.Frame(kStep);
        state.SetItemsProcessed(state.iterations());
        auto* line = heli->Rope ? heli->Rope->GetComponent<RopeRescue>() : nullptr;
        // The conditions are joined before the ?: applies, so segments are reported for a line
        // that exists, is roped and was asked for. The wound-in case gives 0.
        state.counters["segments"] = line && line->roped && state.range(0) ? line->segments : 0;
    }
}
BENCHMARK(BM_RescueLineFixedStep)->Arg(0)->Arg(1)->ArgName("lowered")->Unit(benchmark::kMicrosecond);

}  // namespace
