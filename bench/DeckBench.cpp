// Cost of a jet parked on the carrier: one fixed step of the HAR on the deck of the carrier under
// way with its ship rocking, the engine carrying the parked body with the moving deck.
#include <benchmark/benchmark.h>

#include <memory>

#include "cockpit/InputManager.h"
#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Carrier.h"
#include "vehicles/CarrierTemplates.h"
#include "vehicles/VehicleTemplates.h"

namespace {

// Builds a level holding a carrier and a jet, lets the jet settle on the deck, then times single
// calls of Runtime::Frame. The log, preferences, device facts, resource root, templates and Master
// state are set up before the runtime exists. The runtime lives in an inner block, so it and its
// objects are gone before the resource root, Master state and log setting are put back. At 0.02 s
// a step, 50 steps make one simulated second.
constexpr float kStep = 0.02f;

void BM_JetParkedOnTheRockingDeckFixedStep(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Master::ResetForTests();
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::DeviceFacts facts;
    facts.systemLanguage = "English";
    engine::DeviceInfo::UseFake(facts);
    // The root outlives this function, so the old value is kept to be restored after the block.
    const std::string savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    VehicleTemplates::Register();
    CarrierTemplates::Register();
    Master::SetGameState(eGameState::PLAYING);
    {
        engine::Runtime rt;
        rt.CreateObject("InputManager").AddComponent<InputManager>();
        engine::SceneObject& lo = rt.CreateObject("Level");
        // Deactivated before Level is attached and left so: the fields the run needs, and
        // ActiveLevel itself, are filled in by hand.
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        level.AircraftItem = std::make_shared<AircraftItem>();
        Level::ActiveLevel.Reset(&level);
        engine::SceneObject* ship = rt.Instantiate("Carriers/CarrierBramel", engine::Vec3(0), engine::kIdentity);
        level.ActiveCarrier.Reset(ship);
        rt.Frames(50, kStep);  // under way
        engine::SceneObject* go = rt.Instantiate("Aircrafts/HAR/Aircraft", engine::Vec3(0, 300, 0), engine::kIdentity);
        auto* jet = go->GetComponent<Aircraft>();
        level.ActiveAircraft = jet;
        jet->FuelBurnFactor = 0;
        jet->LandingGearState = eGearState::DOWN;
        jet->SetActiveCarrier(ship);
        rt.Frame(kStep);
        jet->SetLancioProntoTaxi();
        // 150 steps of 0.02 s, so 3 simulated seconds pass untimed.
        rt.Frames(3 * 50, kStep);  // settles on its wheels, parked
        for (auto _ : state) rt.Frame(kStep);
        state.SetItemsProcessed(state.iterations());
        // Read once after the loop: 0 means the jet was not in the parked state at the end, so the
        // timing is of something else.
        state.counters["parked"] = jet->Stato == eAereoState::APPONTATO ? 1 : 0;
        state.counters["ship_speed"] = engine::Magnitude(ship->GetComponent<Carrier>()->BodyVelocity());
        Level::ActiveLevel.Reset();
    }
    engine::Resources::SetRoot(savedRoot);
    Master::ResetForTests();
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_JetParkedOnTheRockingDeckFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
