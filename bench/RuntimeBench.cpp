// Frame cost of the runtime with many behaviours.
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {

// Each callback does a single addition, so the time measured is mostly the runtime's own cost of
// calling 10000 objects. The sums are kept in members to give the callbacks an effect.
class Spinner : public engine::Behaviour {
public:
    void Update() override { angle += engine::Time::deltaTime(); }
    void FixedUpdate() override { fixedAngle += engine::Time::deltaTime(); }
    float angle = 0, fixedAngle = 0;
};

void BM_Frame10kBehaviours(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < 10000; ++i) rt.CreateObject("o").AddComponent<Spinner>();
    // The first frame after creating the objects runs outside the timed loop.
    rt.Frame(0.02f);
    for (auto _ : state) rt.Frame(0.02f);  // one fixed step and one update each
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Frame10kBehaviours)->Unit(benchmark::kMicrosecond);

void BM_Frame10kBehavioursMovingTransforms(benchmark::State& state) {
    engine::Runtime rt;
    class Mover : public engine::Behaviour {
    public:
        // Moving a little in each fixed step changes all 10000 transforms per frame. Compared with
        // the Spinner benchmark, this shows what the movement adds.
        void FixedUpdate() override { transform().Translate({0, 0, 0.1f}); }
    };
    for (int i = 0; i < 10000; ++i) rt.CreateObject("o").AddComponent<Mover>();
    rt.Frame(0.02f);
    for (auto _ : state) rt.Frame(0.02f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Frame10kBehavioursMovingTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
