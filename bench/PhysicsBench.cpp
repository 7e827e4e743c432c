// Costs of the physics layer: a wheeled compound body over a heightfield, raycasts against a
// heightfield, and a floor of resting bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// A 257 × 257 tile of 4 m cells centred on the origin, rolling hills of ±6 m.
void Terrain(Runtime& rt) {
    SceneObject& t = rt.CreateObject("Terrain");
    // Layer 15 is what the raycast benchmark selects with the mask 0x8000, which is 1 << 15.
    // Change the two together or the rays miss the ground.
    t.SetLayer(15);
    const int n = 257;
    const float cell = 4;
    // With 257 samples and 4 m cells the tile is 256 * 4 = 1024 m wide, so its corner goes to -512
    // on both axes. Ray origins drawn from -500 to 500 therefore stay inside its edges.
    t.transform().SetPosition({-(n - 1) * cell / 2, 0, -(n - 1) * cell / 2});
    std::vector<float> h(n * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) h[z * n + x] = 6 * std::sin(x * 0.05f) * std::cos(z * 0.07f);
    t.AddComponent<HeightfieldCollider>().SetHeights(n, n, std::move(h), {cell, cell});
}

void BM_VehicleStepOverHeightfield(benchmark::State& state) {
    Runtime rt;
    Terrain(rt);
    SceneObject& car = rt.CreateObject("Vehicle");
    car.transform().SetPosition({0, 10, 0});
    auto& body = car.AddComponent<Rigidbody>();
    body.SetMass(1500);
    // The offsets and sizes are paired by index: one box each on three child objects, with the
    // single rigid body on their parent.
    const Vec3 parts[] = {{0, 0, 0}, {0, 0.6f, -0.3f}, {0, 0.1f, 2.2f}};
    const Vec3 sizes[] = {{1.8f, 0.5f, 4.2f}, {1.6f, 0.7f, 2}, {1.7f, 0.3f, 0.4f}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& p = car.CreateChild("Part");
        p.transform().SetLocalPosition(parts[i]);
        p.AddComponent<BoxCollider>().SetSize(sizes[i]);
    }
    std::vector<WheelCollider*> wheels;
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.4f, 1.4f}) {
            SceneObject& w = car.CreateChild("Wheel");
            w.transform().SetLocalPosition({x, -0.2f, z});
            auto& wc = w.AddComponent<WheelCollider>();
            wc.SetRadius(0.4f);
            wc.SetSuspensionDistance(0.3f);
            wc.SetSuspensionSpring({50000, 6000, 0.5f});
            wc.SetMotorTorque(300);
            // The wheels at positive z are steered and the two at -1.4 stay straight, so the car
            // turns in a circle.
            if (z > 0) wc.SetSteerAngle(20);  // round and round on the hills
            wheels.push_back(&wc);
        }
    // Cruise at about 8 m/s so that the circle stays on the tile however long the run.
    auto drive = [&] {
        // A plain on/off governor: below 8 m/s each wheel gets 300, otherwise none. It reads the
        // speed left by the previous frame, so it has to run before each one, in the warm-up as
        // well as in the timed loop.
        float torque = Magnitude(body.velocity()) < 8 ? 300.0f : 0.0f;
        for (WheelCollider* w : wheels) w->SetMotorTorque(torque);
    };
    // 500 frames of 0.02 s give the car ten simulated seconds to fall from its start at y = 10 and
    // get up to speed before timing starts.
    for (int i = 0; i < 500; ++i) {
        drive();
        rt.Frame(0.02f);
    }
    for (auto _ : state) {
        drive();
        rt.Frame(0.02f);  // one fixed step and the frame around it
    }
    // Both counters describe the moment after the last timed frame. They are a check on the run: 4
    // grounded wheels and a speed near 8 mean that the driving case was measured.
    state.counters["grounded"] = float(std::count_if(wheels.begin(), wheels.end(), [](auto* w) { return w->isGrounded(); }));
    state.counters["speed"] = Magnitude(body.velocity());
}
BENCHMARK(BM_VehicleStepOverHeightfield)->Unit(benchmark::kMicrosecond);

void BM_ThousandRaycastsOnHeightfield(benchmark::State& state) {
    Runtime rt;
    Terrain(rt);
    // A fixed seed makes the ray origins the same from run to run, so timings stay comparable.
    Random random(7);
    std::vector<Vec3> from(1000);
    // The hills stay within 6 m of zero, so a ray straight down from 200 meets them after 194 to
    // 206 m, well within its length of 1000.
    for (auto& p : from) p = Vec3(random.Range(-500.0f, 500.0f), 200, random.Range(-500.0f, 500.0f));
    rt.Frame(0.02f);
    int hits = 0;
    for (auto _ : state) {
        // Reset per iteration, so the counter reports the hits of one batch, at most 1000, and not
        // a running total.
        hits = 0;
        RaycastHit hit;
        for (const Vec3& p : from) hits += Physics::Raycast(p, {0, -1, 0}, hit, 1000, 0x8000);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["hits"] = float(hits);
}
BENCHMARK(BM_ThousandRaycastsOnHeightfield)->Unit(benchmark::kMicrosecond);

// 200 boxes resting on a plane; with arg 0 they are kept awake, with 1 they may sleep.
void BM_TwoHundredBodiesResting(benchmark::State& state) {
    Runtime rt;
    SceneObject& ground = rt.CreateObject("Ground");
    // Half of the box's height of 1 lies above its centre, so the top face is at y = 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        SceneObject& o = rt.CreateObject("Crate");
        // Twenty crates to a row, ten rows, 2 m apart. Crate 45 has column 5 and row 2, which puts
        // it at x = -10, z = -6.
        o.transform().SetPosition({(i % 20) * 2.0f - 20, 0.5f, (i / 20) * 2.0f - 10});
        o.AddComponent<BoxCollider>();
        auto& rb = o.AddComponent<Rigidbody>();
        if (state.range(0) == 0) rb.SetSleepThreshold(0);
        bodies.push_back(&rb);
    }
    // Four simulated seconds, untimed, let the crates settle and, with arg 1, give them time to
    // fall asleep. The "asleep" counter shows how many did.
    rt.Frames(200, 0.02f);
    for (auto _ : state) rt.Frame(0.02f);
    state.counters["asleep"] = float(std::count_if(bodies.begin(), bodies.end(), [](auto* b) { return b->IsSleeping(); }));
}
BENCHMARK(BM_TwoHundredBodiesResting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
