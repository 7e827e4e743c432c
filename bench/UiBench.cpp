// Cost of the UI toolkit: laying out and batching a page of 300 widgets, laying out a long label
// with markup, and a whole frame of the page on the OpenGL renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Window.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

// A page: 75 rows of a sliced button, its label, an icon, a filled gauge and a toggle mark, in
// a clipping scroll panel, plus a title (about 300 widgets in all).
void BuildPage(Runtime& rt) {
    SceneObject& rootObject = rt.CreateObject("Bench UI");
    rootObject.AddComponent<UiRoot>();
    Panel& view = rootObject.CreateChild("View").AddComponent<Panel>();
    view.size = {900, 700};
    view.clipping = true;
    Grid& grid = view.sceneObject().CreateChild("Rows").AddComponent<Grid>();
    grid.cellSize = {880, 36};
    grid.perLine = 1;
    grid.SetAnchors({0, 1}, {0, 1});
    grid.pivot = {0, 1};
    for (int i = 0; i < 75; ++i) {
        SceneObject& row = grid.sceneObject().CreateChild("Row");
        Sprite& bg = row.AddComponent<Sprite>();
        bg.size = {860, 32};
        bg.SetSprite("button");
        bg.SetType(SpriteType::Sliced);
        row.AddComponent<Button>();
        Label& l = row.CreateChild("Text").AddComponent<Label>();
        l.size = {400, 28};
        l.position = {-180, 0};
        l.SetText("[b]Row[/b] " + std::to_string(i) + " [ffcc00]ready[-]");
        l.depth = 1;  // over the row's background
        Sprite& icon = row.CreateChild("Icon").AddComponent<Sprite>();
        icon.SetSprite("circle");
        icon.size = {24, 24};
        icon.position = {200, 0};
        Sprite& gauge = row.CreateChild("Gauge").AddComponent<Sprite>();
        gauge.SetType(SpriteType::Filled);
        gauge.SetFillMethod(FillMethod::Radial360);
        gauge.SetFillAmount(i / 75.0f);
        gauge.size = {24, 24};
        gauge.position = {260, 0};
    }
    Label& title = rootObject.CreateChild("Title").AddComponent<Label>();
    title.size = {600, 40};
    title.position = {0, 360};
    title.SetText("Bench page");
}

void BM_UiPageLayoutAndBatch(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    BuildPage(rt);
    Overlay& overlay = rt.System<Overlay>();
    overlay.Build(1280, 720);  // first frame: glyphs rasterised and quads built
    for (auto _ : state) {
        const OverlayList& list = overlay.Build(1280, 720);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["widgets"] = static_cast<double>(rt.FindObjectsOfType<Widget>().size());
    state.counters["commands"] = static_cast<double>(overlay.list().commands.size());
}
BENCHMARK(BM_UiPageLayoutAndBatch)->Unit(benchmark::kMicrosecond);

void BM_UiLabel1000CharsWithMarkup(benchmark::State& state) {
    Log::SetQuiet(true);
    Runtime rt;
    SceneObject& rootObject = rt.CreateObject("Bench UI");
    rootObject.AddComponent<UiRoot>();
    Label& l = rootObject.CreateChild("Text").AddComponent<Label>();
    l.size = {600, 2000};
    std::string text;
    while (text.size() < 1000) text += "[b]Approach[/b] on runway [ffcc00]27[-], wind calm, [i]cleared[/i] to land. ";
    rt.System<UiSystem>().Layout(1280, 720);
    l.SetText(text);
    l.Mesh();  // glyphs rasterised once
    // Two texts in turn, so every iteration parses, wraps and builds the quads anew.
    std::string other = text + "!";
    bool flip = false;
    for (auto _ : state) {
        l.SetText((flip = !flip) ? other : text);
        benchmark::DoNotOptimize(l.Mesh().data());
    }
    state.counters["lines"] = static_cast<double>(l.lines().size());
}
BENCHMARK(BM_UiLabel1000CharsWithMarkup)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A whole frame of the page (layout, batching, upload and the overlay pass) through the OpenGL
// renderer in an offscreen 1280 x 720 window; a one-pixel read waits for the GPU each time.
void BM_UiPageFrameOffscreenGl(benchmark::State& state) {
    Log::SetQuiet(true);
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open("ui bench", 1280, 720);
    if (!window) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    Runtime rt;
    GlRenderer& gl = rt.System<GlRenderer>();
    if (!gl.Init()) {
        state.SkipWithError("no renderer");
        return;
    }
    BuildPage(rt);
    rt.Frame(1 / 60.0f);
    for (auto _ : state) {
        rt.Frame(1 / 60.0f);
        auto px = gl.ReadPixels(1, 1);
        benchmark::DoNotOptimize(px);
    }
    state.counters["drawCalls"] = static_cast<double>(gl.stats().drawCalls);
}
BENCHMARK(BM_UiPageFrameOffscreenGl)->Unit(benchmark::kMillisecond);

}  // namespace
