// `ondavar`: the game in a window, at real time.
#include <SDL2/SDL.h>

#include <cstdio>

#include "app/Commands.h"
#include "app/DemoScene.h"
#include "app/Startup.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace app {

int RunWindow(const Options& o) {
    if (!Startup(o, false)) return 1;
    auto window = engine::Window::Open("Ondavar", 1280, 720);
    if (!window) {
        std::fputs("ondavar: no window can be opened here; try --headless\n", stderr);
        return 1;
    }
    engine::Runtime rt;
    if (!rt.System<engine::GlRenderer>().Init()) return 1;
    rt.System<engine::AudioSystem>().OpenDevice();
    BuildDemoScene(rt, true);
    if (!o.screenshot.empty()) {
        int frames = static_cast<int>(o.seconds * 60);
        for (int i = 0; i < frames && window->PumpEvents(); ++i) rt.Frame(1.0f / 60);
        auto img = rt.System<engine::GlRenderer>().ReadPixels(window->width(), window->height());
        return img && img->SavePng(o.screenshot) ? 0 : 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (window->PumpEvents() && !engine::Input::GetKey("escape")) {
        Uint64 now = SDL_GetPerformanceCounter();
        rt.Frame(static_cast<float>((now - last) / freq));
        last = now;
        window->SwapBuffers();
    }
    return 0;
}

}  // namespace app
