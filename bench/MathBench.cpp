// Costs of the maths helpers that run per object per frame, and of the random source.
#include <benchmark/benchmark.h>

#include "engine/Math.h"
#include "engine/Random.h"

using namespace engine;

// Times single calls of the maths and random helpers, one per benchmark, on inputs that mostly
// change from pass to pass, with every result kept alive by DoNotOptimize. Here each result is the
// next input, so the calls form a chain and cannot overlap.
static void BM_EulerRoundTrip(benchmark::State& state) {
    Vec3 e(12, 250, -30);
    for (auto _ : state) {
        e = EulerAngles(Euler(e));
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_EulerRoundTrip);

static void BM_LookRotation(benchmark::State& state) {
    // Not of unit length: the squares add up to 0.94.
    Vec3 f(0.3f, -0.2f, 0.9f);
    for (auto _ : state) {
        Quat q = LookRotation(f);
        benchmark::DoNotOptimize(q);
        f.x += 1e-6f;
    }
}
BENCHMARK(BM_LookRotation);

static void BM_Slerp(benchmark::State& state) {
    Quat a = Euler(10, 20, 30), b = Euler(-40, 100, 5);
    float t = 0;
    for (auto _ : state) {
        Quat q = Slerp(a, b, t);
        benchmark::DoNotOptimize(q);
        // Sweeps from 0 to just past 1 in about a thousand passes, then starts again.
        t = t > 1 ? 0 : t + 1e-3f;
    }
}
BENCHMARK(BM_Slerp);

static void BM_SmoothDampVec3(benchmark::State& state) {
    Vec3 x(0), v(0), target(100, 20, -50);
    for (auto _ : state) {
        // Position and velocity carry over, so after the first few hundred passes the calls run
        // with x close to the target.
        x = SmoothDamp(x, target, v, 0.5f, 0.02f);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_SmoothDampVec3);

static void BM_PerlinNoise(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PerlinNoise(x, 0.37f * x));
        x += 0.01f;
    }
}
BENCHMARK(BM_PerlinNoise);

static void BM_RandomValue(benchmark::State& state) {
    // A fixed seed gives the same sequence on every run.
    Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.Value());
}
BENCHMARK(BM_RandomValue);

static void BM_RandomIntRange(benchmark::State& state) {
    Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.Range(-7, 1000));
}
BENCHMARK(BM_RandomIntRange);

static void BM_RandomRotation(benchmark::State& state) {
    Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.Rotation());
}
BENCHMARK(BM_RandomRotation);
