// Cost of a hovering vehicle: one fixed step of the F35 with its nozzles down, or of the AB 212 on
// its collective (with or without its water bucket), held at 20 m by the throttle over a runway,
// low enough for the downwash dust.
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
#include "missions/BambiBucket.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/Aircraft_F35.h"
#include "vehicles/VehicleTemplates.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kHoverHeight = 20;

// A vehicle from its template at the hover height over a runway strip, as a level's vehicle with
// the input hub, burning no fuel so its weight stays the same throughout the measurement.
struct HoverScene {
    engine::Runtime rt;
    InputManager* hub = nullptr;
    engine::SceneObject* go = nullptr;
    Aircraft* vehicle = nullptr;

    explicit HoverScene(const char* templateName) {
        hub = &rt.CreateObject("InputManager").AddComponent<InputManager>();
        engine::SceneObject& ground = rt.CreateObject("street");
        ground.SetLayer(15);
        ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(60, 2, 4000));
        engine::SceneObject& lo = rt.CreateObject("Level");
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(&level);
        go = rt.Instantiate(templateName, engine::Vec3(0, kHoverHeight, 0), engine::kIdentity);
        vehicle = go->GetComponent<Aircraft>();
        level.ActiveAircraft = vehicle;
        vehicle->SetPosition(engine::Vec3(0, kHoverHeight, 0));
        vehicle->FuelBurnFactor = 0;
        rt.Frame(kStep);  // the vehicle's first frame
    }
    ~HoverScene() { Level::ActiveLevel.Reset(); }
    float HeightError() const { return kHoverHeight - vehicle->transform().position().y; }
    float ClimbRate() const { return vehicle->m_Rigidbody->velocity().y; }
};

void Prepare() {
    engine::Log::SetQuiet(true);
    Master::ResetForTests();
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::DeviceFacts facts;
    facts.systemLanguage = "English";
    engine::DeviceInfo::UseFake(facts);
    VehicleTemplates::Register();
    Master::SetGameState(eGameState::PLAYING);
}

void Finish() {
    Master::ResetForTests();
    engine::Log::SetQuiet(false);
}

void BM_HoveringF35FixedStep(benchmark::State& state) {
    Prepare();
    {
        HoverScene s("Aircrafts/F35/Aircraft");
        auto* jet = static_cast<Aircraft_F35*>(s.vehicle);
        // Nozzles a step short of straight down: the first step poses them there.
        s.hub->setVertical(90);
        jet->verticalEngineAngle = 89.9f;
        auto hold = [&] {
            s.hub->Potenza = engine::Clamp(0.92f + 0.05f * s.HeightError() - 0.1f * s.ClimbRate(), 0.0f, 1.0f);
            s.rt.Frame(kStep);
        };
        // The jet settles into its hover before the measurement.
        for (int i = 0; i < 20 * 50; ++i) hold();
        for (auto _ : state) hold();
        state.SetItemsProcessed(state.iterations());
        state.counters["height_m"] = jet->transform().position().y;
        state.counters["nozzle_deg"] = jet->verticalEngineAngle;
        if (auto* dust = s.go->FindChild("VerticalDust"))
            state.counters["dust"] = dust->GetComponent<engine::ParticleSystem>()->isEmitting() ? 1 : 0;
    }
    Finish();
}
BENCHMARK(BM_HoveringF35FixedStep)->Unit(benchmark::kMicrosecond);

void BM_HoveringAB212FixedStep(benchmark::State& state) {
    Prepare();
    {
        HoverScene s("Aircrafts/AB212/Aircraft");
        auto* heli = static_cast<Aircraft_AB212*>(s.vehicle);
        const float weight = (heli->EmptyWeight + heli->FuelLeft) * Aircraft::kGravity;
        auto hold = [&] {
            const float balance = weight / (heli->MaxPower * heli->ThrustAltitudeFactor());
            s.hub->Potenza =
                engine::Clamp(balance * (1 + 0.08f * s.HeightError() - 0.25f * s.ClimbRate()), 0.0f, 1.0f);
            s.rt.Frame(kStep);
        };
        for (int i = 0; i < 10 * 50; ++i) hold();
        for (auto _ : state) hold();
        state.SetItemsProcessed(state.iterations());
        state.counters["height_m"] = heli->transform().position().y;
    }
    Finish();
}
BENCHMARK(BM_HoveringAB212FixedStep)->Unit(benchmark::kMicrosecond);

// The same hover with the water bucket on its hinge 16 m under the hook: two bodies and a joint.
void BM_HoveringAB212WithBucketFixedStep(benchmark::State& state) {
    Prepare();
    {
        HoverScene s("Aircrafts/AB212/Aircraft");
        auto* heli = static_cast<Aircraft_AB212*>(s.vehicle);
        heli->EnableBambiBucket();
        BambiBucket* bucket = heli->Bucket();
        auto hold = [&] {
            s.hub->Potenza = engine::Clamp(
                heli->HoverCollective(bucket->Mass()) * (1 + 0.08f * s.HeightError() - 0.25f * s.ClimbRate()), 0.0f, 1.0f);
            s.rt.Frame(kStep);
        };
        for (int i = 0; i < 10 * 50; ++i) hold();
        for (auto _ : state) hold();
        state.SetItemsProcessed(state.iterations());
        state.counters["height_m"] = heli->transform().position().y;
        state.counters["line_m"] = heli->transform().position().y - bucket->transform().position().y;
    }
    Finish();
}
BENCHMARK(BM_HoveringAB212WithBucketFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
