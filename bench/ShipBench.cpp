// Cost of a floating hull: one fixed step of the carrier under way in a heavy sea, its buoyancy
// boxes sampled at the full tier's subdivision and at the low tier's.
#include <benchmark/benchmark.h>

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "vehicles/AircraftShip.h"
#include "vehicles/FloatableBox.h"
#include "vehicles/SeaSurface.h"
#include "vehicles/VehicleTemplates.h"

namespace {

// Length of one simulated step in seconds, so 50 frames make a second; the warm-up below counts on
// that.
constexpr float kStep = 0.02f;

// The game state, preferences, resource root and wave source set up here are process-wide, so they
// are in place before the carrier is instantiated, and the root and wave source are put back at
// the end for the benchmarks that run after this one.
void BM_CarrierFixedStep(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Master::ResetForTests();
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::DeviceFacts facts;
    facts.systemLanguage = "English";
    engine::DeviceInfo::UseFake(facts);
    const std::string savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    VehicleTemplates::Register();
    Master::SetGameState(eGameState::PLAYING);
    SeaSurface::SetSource([] { return SeaWaves{7, 2.0f, 1.0f, 8, 3.0f, 0.9f}; });  // heavy sea
    {
        // The runtime lives in its own block, so its objects are destroyed while the sea source
        // and resource root are still set; the resets below the block come after that.
        engine::Runtime rt;
        InputManager& hub = rt.CreateObject("InputManager").AddComponent<InputManager>();
        rt.CreateObject("Ocean");
        engine::SceneObject& lo = rt.CreateObject("Level");
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(&level);
        engine::SceneObject* go = rt.Instantiate("Aircrafts/BRAMEL/Aircraft", engine::Vec3(0), engine::kIdentity);
        auto* ship = go->GetComponent<AircraftShip>();
        level.ActiveAircraft = ship;
        const float n = static_cast<float>(state.range(0));
        for (auto& box : ship->FloatableBoxes) {
            // Both fields get the same n, so the benchmark's argument decides the sampling
            // whichever of the two a box reads. Awake is then called by hand, after the new values
            // are in.
            box->Subdivision = box->SubdivisionLow = n;
            box->Awake();
        }
        hub.Potenza = 1;
        hub.Rudder = 0.3f;
        // 500 frames, or 10 simulated seconds.
        for (int i = 0; i < 10 * 50; ++i) rt.Frame(kStep);  // under way before the measurement
        for (auto _ : state) rt.Frame(kStep);
        state.SetItemsProcessed(state.iterations());
        state.counters["boxes"] = static_cast<double>(ship->FloatableBoxes.size());
        // Each box counts n cubed samples: 64 at subdivision 4 and 8 at 2, so the first run
        // samples eight times as many points as the second.
        state.counters["samples"] = static_cast<double>(ship->FloatableBoxes.size()) * n * n * n;
        state.counters["speed_kn"] = ship->Velocita * 1.943844;
        // The static reference points at a level owned by the runtime, so it is cleared before the
        // block ends and destroys that level.
        Level::ActiveLevel.Reset();
    }
    SeaSurface::SetSource({});
    engine::Resources::SetRoot(savedRoot);
    Master::ResetForTests();
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_CarrierFixedStep)->Arg(4)->Arg(2)->ArgName("subdivision")->Unit(benchmark::kMicrosecond);

}  // namespace
