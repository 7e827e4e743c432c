// Cost of a hovering helicopter: one fixed step of the AB 212 held at 20 m by the collective over
// a runway, low enough for its downwash dust.
#include <benchmark/benchmark.h>

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/VehicleTemplates.h"

namespace {

// Builds a level with a runway strip and a helicopter, then drives the helicopter's throttle from
// a small control loop that runs one engine step per call. The same loop first settles the hover
// untimed and is then the timed body, so the cost of the control sum is included. Global setup
// comes before the runtime's inner block and the Master reset after it, when the scene is already
// gone.
constexpr float kStep = 0.02f;

void BM_HoveringAB212FixedStep(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Master::ResetForTests();
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::DeviceFacts facts;
    facts.systemLanguage = "English";
    engine::DeviceInfo::UseFake(facts);
    VehicleTemplates::Register();
    Master::SetGameState(eGameState::PLAYING);
    {
        engine::Runtime rt;
        InputManager& hub = rt.CreateObject("InputManager").AddComponent<InputManager>();
        engine::SceneObject& ground = rt.CreateObject("street");
        ground.SetLayer(15);
        ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(60, 2, 4000));
        engine::SceneObject& lo = rt.CreateObject("Level");
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(&level);
        engine::SceneObject* go = rt.Instantiate("Aircrafts/AB212/Aircraft", engine::Vec3(0, 20, 0), engine::kIdentity);
        auto* heli = go->GetComponent<Aircraft_AB212>();
        level.ActiveAircraft = heli;
        heli->SetPosition(engine::Vec3(0, 20, 0));
        heli->FuelBurnFactor = 0;  // the same weight throughout the measurement
        rt.Frame(kStep);
        // Worked out once, which holds only because no fuel is burnt.
        const float weight = (heli->EmptyWeight + heli->FuelLeft) * Aircraft::kGravity;
        auto hold = [&] {
            const float e = 20 - heli->transform().position().y;
            // The throttle at which full power, scaled for the present altitude, equals the
            // weight; read anew each step as the factor may change with height.
            const float balance = weight / (heli->MaxPower * heli->ThrustAltitudeFactor());
            // Each metre below 20 m adds 8% to the balance throttle and each m/s of climb takes
            // off 25%. At 18 m, climbing at 0.64 m/s, the two cancel (+0.16 - 0.16) and the plain
            // balance remains. The clamp keeps the throttle between 0 and 1.
            hub.Potenza = engine::Clamp(balance * (1 + 0.08f * e - 0.25f * heli->m_Rigidbody->velocity().y), 0.0f, 1.0f);
            rt.Frame(kStep);
        };
        // 500 steps, or 10 simulated seconds, to settle before timing starts.
        for (int i = 0; i < 10 * 50; ++i) hold();
        for (auto _ : state) hold();
        state.SetItemsProcessed(state.iterations());
        state.counters["height_m"] = heli->transform().position().y;
        // Cleared while the level still exists, since the runtime that owns it ends with this
        // block.
        Level::ActiveLevel.Reset();
    }
    Master::ResetForTests();
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_HoveringAB212FixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
