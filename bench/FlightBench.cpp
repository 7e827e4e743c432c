// Cost of flying: one jet's fixed step in flight (every behaviour of the vehicle and the physics),
// and how many simulated seconds a two-minute flight runs per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "vehicles/Aircraft.h"
#include "vehicles/VehicleTemplates.h"

namespace {

constexpr float kStep = 0.02f;

// A runtime with the application state playing, an input hub at a throttle, a runway far below
// and a jet in flight.
struct BenchFlight {
    engine::Runtime rt;
    Aircraft* jet = nullptr;

    explicit BenchFlight(const char* id) {
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceFacts facts;
        facts.systemLanguage = "English";
        engine::DeviceInfo::UseFake(facts);
        VehicleTemplates::Register();
        Master::SetGameState(eGameState::PLAYING);
        rt.CreateObject("InputManager").AddComponent<InputManager>().Potenza = 0.8f;
        engine::SceneObject& ground = rt.CreateObject("street");
        ground.SetLayer(15);
        ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(60, 2, 4000));
        engine::SceneObject* go =
            rt.Instantiate(std::string("Aircrafts/") + id + "/Aircraft", engine::Vec3(0, 1500, 0), engine::kIdentity);
        jet = go->GetComponent<Aircraft>();
        jet->Velocita = 200;
        jet->FuelLeft = jet->InitialFuel = 1e6f;  // never runs dry during the measurement
        rt.Frame(kStep);
    }
    ~BenchFlight() {
        Master::ResetForTests();
        engine::Log::SetQuiet(false);
    }
};

void BM_JetFixedStepInFlight(benchmark::State& state) {
    BenchFlight f(state.range(0) == 0 ? "HAR" : "F35");
    for (auto _ : state) f.rt.Frame(kStep);  // one fixed step and one frame update
    state.SetItemsProcessed(state.iterations());
    state.counters["alt_m"] = f.jet->transform().position().y;
}
BENCHMARK(BM_JetFixedStepInFlight)->Arg(0)->Arg(1)->ArgName("F35")->Unit(benchmark::kMicrosecond);

void BM_TwoMinuteFlight(benchmark::State& state) {
    constexpr int kSteps = static_cast<int>(120 / kStep);
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<BenchFlight>("HAR");
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f->rt.Frames(kSteps, kStep);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(120.0 * state.iterations() / wall);
}
BENCHMARK(BM_TwoMinuteFlight)->Unit(benchmark::kMillisecond);

}  // namespace
