// Cost of traffic: one fixed step of 20 path followers (ships on a closed course or airliners
// on a closed circuit) with their bodies, contacts and the path triggers they pass through.
#include <benchmark/benchmark.h>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryPath.h"

namespace {

// Simulated seconds per frame: 50 frames to a second.
constexpr float kStep = 0.02f;
constexpr int kFollowers = 20;

// F is the controller type under test and must offer a Trajectory reference and a TargetSpeed. The
// course is a flat rectangle of 4000 by 6000 at the given height, 20000 around, and all the
// followers share it. Model, body and contact are added before the controller.
template <class F>
void FollowersStep(benchmark::State& state, TrajectoryPath::Kind kind, float height, float speed) {
    engine::Log::SetQuiet(true);
    Master::ResetForTests();
    Master::SetGameState(eGameState::PLAYING);
    {
        // The block ends the runtime, and with it the path and followers, before the game state is
        // reset below.
        engine::Runtime rt;
        engine::SceneObject& path = TrajectoryPath::Build(
            nullptr, "Course", engine::Vec3(0),
            {{engine::Vec3(0, height, 0)}, {engine::Vec3(0, height, 6000)}, {engine::Vec3(4000, height, 6000)},
             {engine::Vec3(4000, height, 0)}},
            true, 300, kind);
        for (int i = 0; i < kFollowers; ++i) {
            engine::SceneObject& o = rt.CreateObject("Follower" + std::to_string(i));
            o.CreateChild("Model");
            auto& body = o.AddComponent<engine::Rigidbody>();
            // With gravity on, the bodies would be pulled down from the height of the course.
            body.SetUseGravity(false);
            TrajectoryPath::AddContact(o, 10);
            auto& f = o.AddComponent<F>();
            f.Trajectory.Reset(&path);
            f.TargetSpeed = speed;
        }
        // 250 frames, or 5 simulated seconds: at its target speed a ship covers 60 units in that
        // time and an airliner 750, both still less than the first leg of 6000.
        for (int i = 0; i < 5 * 50; ++i) rt.Frame(kStep);  // under way before the measurement
        for (auto _ : state) rt.Frame(kStep);
        // One iteration counts as 20 items, so the item rate gives the cost per follower: a step
        // of 100 µs would be 5 µs each.
        state.SetItemsProcessed(state.iterations() * kFollowers);
    }
    Master::ResetForTests();
}

// Ships run at height 0 and speed 12, the airliners below at 600 and 150; the layout of the course
// and the number of followers are the same, so the two results can be compared.
void BM_ShipFollowersStep(benchmark::State& state) {
    FollowersStep<TrajectoryControllerSimple>(state, TrajectoryPath::Kind::Ship, 0, 12);
}
void BM_AircraftFollowersStep(benchmark::State& state) {
    FollowersStep<TrajectoryControllerAircraft>(state, TrajectoryPath::Kind::Aircraft, 600, 150);
}

}  // namespace

BENCHMARK(BM_ShipFollowersStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AircraftFollowersStep)->Unit(benchmark::kMicrosecond);
