// Cost of a hovering vectored-thrust jet: one fixed step of the F35 with its nozzles down, held at
// 20 m by the throttle over a runway, low enough for its downwash dust ray.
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
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft_F35.h"
#include "vehicles/VehicleTemplates.h"

namespace {

constexpr float kStep = 0.02f;

void BM_HoveringF35FixedStep(benchmark::State& state) {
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
        engine::SceneObject* go = rt.Instantiate("Aircrafts/F35/Aircraft", engine::Vec3(0, 20, 0), engine::kIdentity);
        auto* jet = go->GetComponent<Aircraft_F35>();
        level.ActiveAircraft = jet;
        jet->SetPosition(engine::Vec3(0, 20, 0));
        jet->FuelBurnFactor = 0;  // the same weight throughout the measurement
        rt.Frame(kStep);  // the jet's first frame
        // Nozzles a step short of straight down: the first step poses them there.
        hub.setVertical(90);
        jet->verticalEngineAngle = 89.9f;
        auto hold = [&] {
            const float e = 20 - jet->transform().position().y;
            hub.Potenza = engine::Clamp(0.92f + 0.05f * e - 0.1f * jet->m_Rigidbody->velocity().y, 0.0f, 1.0f);
            rt.Frame(kStep);
        };
        // The jet settles into its hover before the measurement.
        for (int i = 0; i < 20 * 50; ++i) hold();
        for (auto _ : state) hold();
        state.SetItemsProcessed(state.iterations());
        state.counters["height_m"] = jet->transform().position().y;
        state.counters["nozzle_deg"] = jet->verticalEngineAngle;
        if (auto* dust = go->FindChild("VerticalDust"))
            state.counters["dust"] = dust->GetComponent<engine::ParticleSystem>()->isEmitting() ? 1 : 0;
        Level::ActiveLevel.Reset();
    }
    Master::ResetForTests();
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_HoveringF35FixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
