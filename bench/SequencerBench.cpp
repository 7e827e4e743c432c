// Cost of a playing cut-scene: one frame of a sequencer with ten commands alive at once (follow,
// lookat, fov, translate, rotate, orbit and waits) moving a camera rig around a target, and one
// step of the scripted pilot's flight model.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "missions/ScriptPilot.h"
#include "missions/TSequencer.h"

namespace {

// Ten timed lines, none of which closes during the run.
constexpr const char* kTenLiveLines =
    "follow target:Target offset:0,20,-80 time:0\n"
    "lookat lookattarget:Target time:0\n"
    "fov valuefrom:60 value:30 for:1000 smoothstep time:0\n"
    "orbit target:Target distance:200 for:1000 time:0\n"
    "translate position:0,0,0 vectorvalue:0,10,0 for:1000 time:0\n"
    "rotate vectorvalue:0,90,0 for:1000 time:0\n"
    "wait for:1000 time:0\n"
    "wait for:1000 time:0\n"
    "wait for:1000 time:0\n"
    "wait for:1000 time:0\n";

void BM_SequencerFrameTenLiveCommands(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Runtime rt;
    engine::SceneObject& ground = rt.CreateObject("Ground");
    ground.SetLayer(15);
    ground.AddComponent<engine::BoxCollider>().SetSize({4000, 10, 4000});
    engine::SceneObject& target = rt.CreateObject("Target");
    target.transform().SetPosition({0, 300, 0});
    engine::SceneObject& rig = rt.CreateObject("Rig");
    rig.CreateChild("Camera").AddComponent<engine::Camera>();
    auto& seq = rig.AddComponent<TSequencer>();
    seq.Play(kTenLiveLines);
    rt.Frame(0.02f);
    if (seq.sequencerCommands.size() != 10) state.SkipWithError("not ten live commands");
    for (auto _ : state) {
        target.transform().Translate({0, 0, 2});
        rt.Frame(0.02f);
    }
}
BENCHMARK(BM_SequencerFrameTenLiveCommands);

void BM_ScriptPilotStep(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Runtime rt;
    engine::SceneObject& jet = rt.CreateObject("Jet");
    jet.transform().SetPosition({0, 500, 0});
    jet.AddComponent<engine::Rigidbody>().SetMass(9000);
    auto& pilot = jet.AddComponent<ScriptPilot>();
    pilot.startPosition = {0, 500, 0};
    pilot.Play();
    for (auto _ : state) {
        rt.Frame(0.02f);
        if (jet.transform().position().z > 100000) pilot.Play();  // keep it near the origin
    }
}
BENCHMARK(BM_ScriptPilotStep);

}  // namespace
