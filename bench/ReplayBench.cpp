// Cost of the replay recorder: taking one frame of 30 replayable objects (a jet with its wheels
// and plain movers) with the ring full, and the memory a full 2700-frame ring holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "core/Level.h"
#include "core/Level_Replay.h"
#include "core/Master.h"
#include "core/ReplayObject.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "vehicles/VehicleTemplates.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kObjects = 30;

// The recording layer alone: no vehicle, scene or pages of its own.
class BenchLevel : public Level_Replay {
public:
    void Awake() override {}
    using Level_Replay::TakeFrame;
};

struct BenchRecording {
    engine::Runtime rt;
    BenchLevel* level = nullptr;

    BenchRecording() {
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceFacts facts;
        facts.systemLanguage = "English";
        engine::DeviceInfo::UseFake(facts);
        VehicleTemplates::Register();
        level = &rt.CreateObject("Level").AddComponent<BenchLevel>();
        Level::ActiveLevel.Reset(level);
        engine::SceneObject* jet = rt.Instantiate("Aircrafts/HAR/Aircraft", engine::Vec3(0, 500, 0), engine::kIdentity);
        level->ActiveAircraft.Reset(jet->GetComponent<Aircraft>());
        rt.Frame(kStep);  // first frames: the jet and its wheels register
        for (int i = static_cast<int>(level->ReplayObjectList.size()); i < kObjects; ++i) {
            engine::SceneObject& o = rt.CreateObject("Mover" + std::to_string(i));
            o.transform().SetPosition(engine::Vec3(i * 10.0f, 50, 0));
            o.AddComponent<ReplayObject>();
        }
        rt.Frame(kStep);
    }
    ~BenchRecording() {
        level->replayFrames.clear();
        Level::ActiveLevel.Reset();
        Master::ResetForTests();
        engine::Log::SetQuiet(false);
    }
    void Fill() {
        while (level->ReplayFrameCount() < Level_Replay::kMaxFrames) level->TakeFrame();
    }
};

void BM_ReplayTakeFrame30Objects(benchmark::State& state) {
    BenchRecording r;
    r.Fill();  // steady state: every frame taken drops the oldest
    for (auto _ : state) r.level->TakeFrame();
    state.SetItemsProcessed(state.iterations());
    state.counters["objects"] = static_cast<double>(r.level->ReplayObjectList.size());
}
BENCHMARK(BM_ReplayTakeFrame30Objects);

void BM_ReplayFullRingMemory(benchmark::State& state) {
    BenchRecording r;
    double bytes = 0;
    for (auto _ : state) {
        r.level->replayFrames.clear();
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        r.Fill();
        bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    }
    state.counters["ring_MiB"] = bytes / (1024.0 * 1024.0);
    state.counters["bytes_per_frame"] = bytes / Level_Replay::kMaxFrames;
    state.counters["objects"] = static_cast<double>(r.level->ReplayObjectList.size());
}
BENCHMARK(BM_ReplayFullRingMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
