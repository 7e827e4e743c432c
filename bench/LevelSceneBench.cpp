// Cost of creating a mission level scene headless, as every start and restart of the mission
// does: the level scene with its pages, cockpit and world around the airport, the level and its
// scene objects and steps. One case per play item; those whose level is not built are skipped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/QuietGame.h"
#include "core/LevelScenes.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "vehicles/CarrierTemplates.h"
#include "world/TW_Main.h"

namespace {

// Takes one play item by its id, selects it in Master and times the loading of its scene. Every
// case repeats the whole setup, so a single one can be run through a filter without the others.
// The order matters: the hooks, level scenes and carrier templates are registered before Master is
// started, and the item and aircraft are chosen before the scene is loaded. A case that cannot run
// leaves early through SkipWithError, which reports it as an error entry and lets the remaining
// cases go on.
void BM_LevelScene(benchmark::State& state, const char* id) {
    // Tests a single image as a sign that the whole set has been made, and does so before any game
    // state is touched, so this exit has nothing to undo.
    if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png")) {
        state.SkipWithError("the height images are made by scripts/setup");
        return;
    }
    QuietGame game;
    // The text table is optional here: if it cannot be loaded, the run goes on without it.
    if (auto table = engine::Resources::LoadText("localization/strings")) engine::Localization::Load(*table);
    Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
    Master::SetWorldInitHook([] { TW_Main::Init(); });
    RegisterLevelScenes();
    CarrierTemplates::Register();
    Master::EnsureStarted();
    if (PlayBox::PlayBoxes.empty()) PlayBox::LoadPlayBoxes();  // started before the hook was set
    auto item = PlayBox::Find(id);
    // The null test must come first, as the second half reads the item's level name.
    if (!item || !engine::Templates::Has("Levels/" + item->levelName)) {
        // Tells an unknown id from a known item whose level has no template. The joined text is a
        // temporary that lives until this call ends, long enough for c_str().
        state.SkipWithError(item ? ("no level template Levels/" + item->levelName + " yet").c_str() : "no such play item");
        // This exit bypasses the cleanup at the end of the function, so it clears the hook itself.
        Master::SetPlayBoxLoadHook(nullptr);
        return;
    }
    // The load call is given only a scene name, so the play item and the aircraft have to be
    // passed through Master beforehand.
    Master::SetSelectedPlayBox(item);
    // An item that names no aircraft leaves Master's present choice as it is.
    if (!item->aircraft.empty()) Master::SetAircraft(item->aircraft);
    {
        // One runtime serves all passes, so its construction is not timed and each later pass
        // loads into a runtime that already holds a scene.
        engine::Runtime rt;
        for (auto _ : state) benchmark::DoNotOptimize(rt.LoadSceneImmediate(item->sceneName));
    }
    // Runs after the inner block, when the runtime and the loaded scene have been destroyed.
    Master::SetPlayBoxLoadHook(nullptr);
    TW_Main::Reset();
}
// The bare 0101 becomes the case name, shown as BM_LevelScene/0101 and used by filters, while the
// quoted one is the id looked up. The two are not checked against each other, so a new case must
// change both.
BENCHMARK_CAPTURE(BM_LevelScene, 0101, "0101")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0102, "0102")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0102a, "0102a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0103, "0103")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0103a, "0103a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0104, "0104")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0104a, "0104a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0105, "0105")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0105a, "0105a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0106, "0106")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0107, "0107")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0108, "0108")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0201, "0201")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0202, "0202")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0202a, "0202a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0203, "0203")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0203a, "0203a")->Unit(benchmark::kMillisecond);
// Cases run in the order they are registered, so this one comes before 0204.
BENCHMARK_CAPTURE(BM_LevelScene, 0204a, "0204a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0205, "0205")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0205a, "0205a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0204, "0204")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0206, "0206")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0207, "0207")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0208, "0208")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0208a, "0208a")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_LevelScene, 0301, "0301")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0302, "0302")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0302a, "0302a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0303, "0303")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0303a, "0303a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0304, "0304")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0304a, "0304a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0305, "0305")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0305a, "0305a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0306, "0306")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0307, "0307")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0308, "0308")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelScene, 0308a, "0308a")->Unit(benchmark::kMillisecond);

}  // namespace
