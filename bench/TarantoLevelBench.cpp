// The creation of a Taranto level scene, as it happens at every start and restart of the play
// item: the scene, the level with its world loaded at Grottaglie, the carrier at sea, the sea, the
// formation with its wingman and the steps (mission 0104, the heaviest of its levels).
#include <benchmark/benchmark.h>

#include "QuietGame.h"
#include "core/Level.h"
#include "core/LevelScenes.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "vehicles/CarrierTemplates.h"
#include "world/TW_Main.h"

static void BM_TarantoLevelSceneCreation(benchmark::State& state) {
    QuietGame game;
    if (auto table = engine::Resources::LoadText("localization/strings")) engine::Localization::Load(*table);
    Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
    Master::SetWorldInitHook([] { TW_Main::Init(); });
    RegisterLevelScenes();
    CarrierTemplates::Register();
    Master::EnsureStarted();
    if (PlayBox::PlayBoxes.empty()) PlayBox::LoadPlayBoxes();
    auto item = PlayBox::Find("0104");
    if (!item) {
        state.SkipWithError("no play item 0104");
        return;
    }
    Master::SetSelectedPlayBox(item);
    Master::SetAircraft(item->aircraft);
    engine::Runtime rt;
    rt.SetFixedDeltaTime(0.02f);
    for (auto _ : state) {
        if (!rt.LoadSceneImmediate(item->sceneName) || !Level::ActiveLevel) {
            state.SkipWithError("the level scene did not load");
            break;
        }
        benchmark::DoNotOptimize(Level::ActiveLevel->Steps.size());
    }
    Master::SetPlayBoxLoadHook(nullptr);
    TW_Main::Reset();
}
BENCHMARK(BM_TarantoLevelSceneCreation)->Unit(benchmark::kMillisecond);
