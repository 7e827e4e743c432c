// The UI test page drawn by the OpenGL renderer's overlay pass in an offscreen window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "ui/UiTestPage.h"

using namespace engine;

// The OpenGL driver keeps allocations of its own past exit; they are not ours to free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

// Draws three frames of the test page, reads the picture back and samples single pixels inside the
// widgets, so a misplaced, unfilled or unclipped widget shows up as a wrong colour. A machine
// without a window skips the test, while a renderer that cannot start fails it.
TEST(UiPageRender, EveryWidgetKindLandsOnScreenWhereItsLayoutPutsIt) {
    // A driver that is already set is kept. This must come before the window opens, because SDL
    // reads the variable when its video system starts.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Declared ahead of the runtime, so the window is destroyed after it.
    auto window = Window::Open("ui test page", 1024, 768);  // one pixel per UI unit
    if (!window) GTEST_SKIP() << "no OpenGL window on this machine";
    Runtime rt;
    GlRenderer& gl = rt.System<GlRenderer>();
    ASSERT_TRUE(gl.Init());
    SceneObject& cam = rt.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    SceneObject& rootObject = rt.CreateObject("UI Root");
    rootObject.AddComponent<UiRoot>();
    uitest::TestPage page = uitest::BuildTestPage(rootObject);
    rt.Frames(3, 1 / 60.0f);
    auto img = gl.ReadPixels(window->width(), window->height());
    ASSERT_TRUE(img);
    // Saved before the colour checks, so the picture exists when one of them fails.
    if (const char* out = std::getenv("ONDAVAR_UI_PAGE_PNG")) img->SavePng(out);
    ASSERT_EQ(img->width(), 1024);
    // Units count from the window's centre, so 512 and 384 fit just this window size. The button
    // at (-400, 170) is read at pixel (112, 554).
    auto at = [&](Vec2 units) { return img->GetPixel(int(512 + units.x), int(384 + units.y)); };
    // Allows about 10 of 255 steps per channel; alpha is not compared.
    auto near = [](Color c, Color e) {
        return std::abs(c.r - e.r) < 0.04f && std::abs(c.g - e.g) < 0.04f && std::abs(c.b - e.b) < 0.04f;
    };
    struct Probe {
        const char* what;
        Vec2 at;
        Color expect;
    } probes[] = {
        {"panel", {0, -280}, Color(0.3f, 0.3f, 0.3f)},
        {"nine-sliced button", {-400, 170}, Color(0.1f, 0.3f, 0.9f)},
        {"filled half of the gauge", {-260, 0}, Colors::green},
        {"empty half of the gauge", {-340, 0}, Color(0.3f, 0.3f, 0.3f)},
        {"picture, left texel", {-50, 0}, Colors::red},
        {"picture, right texel", {50, 0}, Colors::blue},
        {"slider fill", {150, 0}, Color(1, 0.8f, 0.1f)},
        {"slider track", {370, 0}, Color(0.15f, 0.15f, 0.15f)},
        {"toggle check", {-400, -200}, Colors::white},
        {"below the clipped list", {250, -300}, Color(0.3f, 0.3f, 0.3f)},
    };
    for (const Probe& p : probes) {
        Color c = at(p.at);
        EXPECT_TRUE(near(c, p.expect)) << p.what << ": " << c.r << " " << c.g << " " << c.b;
    }
    // The two gauge probes assume this half fill.
    ASSERT_EQ(page.gauge->fillAmount(), 0.5f);
    // The marked-up label shows both its red word and white text.
    int red = 0, white = 0;
    for (int y = 384 + 160; y < 384 + 240; ++y)
        for (int x = 512 - 50; x < 512 + 350; ++x) {
            Color c = img->GetPixel(x, y);
            // Each comparison adds 0 or 1. Blended glyph edges may count as neither colour, which
            // is why the limits below are low.
            red += c.r > 0.8f && c.g < 0.3f;
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    EXPECT_GT(red, 30);
    EXPECT_GT(white, 30);
}
