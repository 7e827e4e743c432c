// Cost of the chase camera: one physics step of the rig behind a jet over the ground, at rest and
// while the player pans (the camera turned around the jet each step).
#include <benchmark/benchmark.h>

#include "cockpit/CameraSmooth.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "vehicles/AircraftBase.h"

namespace {

struct ChaseScene {
    engine::Runtime rt;
    CameraSmooth* chase = nullptr;

    ChaseScene() {
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        engine::SceneObject& ground = rt.CreateObject("Ground");
        ground.SetLayer(15);
        ground.AddComponent<engine::BoxCollider>().SetSize({4000, 10, 4000});
        engine::SceneObject& jet = rt.CreateObject("Jet");
        jet.transform().SetPosition({0, 300, 0});
        jet.AddComponent<AircraftBase>().Velocita = 120;
        engine::SceneObject& rig = rt.CreateObject("CameraGroup");
        rig.CreateChild("MainCamera").AddComponent<engine::Camera>();
        chase = &rig.AddComponent<CameraSmooth>();
        chase->Target.Reset(&jet);
        rt.Frame(0.02f);
    }
};

void BM_ChaseRigStep(benchmark::State& state) {
    ChaseScene s;
    const bool panning = state.range(0) != 0;
    for (auto _ : state) {
        if (panning) s.chase->SetPanAngle({0.5f, 0.3f});
        s.rt.Frame(0.02f);  // exactly one fixed step: the rig's follow, look, pan and ground ray
    }
}
BENCHMARK(BM_ChaseRigStep)->Arg(0)->Arg(1)->ArgName("panning")->Unit(benchmark::kMicrosecond);

// The same frame without the rig, to read the rig's own share.
void BM_ChaseRigStepBaseline(benchmark::State& state) {
    ChaseScene s;
    s.chase->SetEnabled(false);
    for (auto _ : state) s.rt.Frame(0.02f);
}
BENCHMARK(BM_ChaseRigStepBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
