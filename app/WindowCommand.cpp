// `ondavar`: the game in a window, at real time.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Commands.h"
#include "app/DemoScene.h"
#include "app/FlightControls.h"
#include "app/FlightInstruments.h"
#include "app/FlightMap.h"
#include "app/FlightStatusPanel.h"
#include "app/FreeFlight.h"
#include "cockpit/InputManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"
#include "app/Startup.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace app {

namespace {
// With --verbose, a long screenshot run shows whether memory stays flat: the resident size and
// what the renderer holds, once a minute of frames.
void ReportMemory(engine::Runtime& rt, int frame) {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    const engine::RenderStats& s = rt.System<engine::GlRenderer>().stats();
    engine::Log::Info("frame " + std::to_string(frame) + ": resident " + std::to_string(resident * 4 / 1024) +
                      " MB, meshes " + std::to_string(s.gpuMeshes) + ", textures " + std::to_string(s.gpuTextures) +
                      ", targets " + std::to_string(s.gpuTargets) + ", draw calls " + std::to_string(s.drawCalls));
}
}  // namespace

int RunWindow(const Options& o) {
    if (!Startup(o)) return 1;
    auto window = engine::Window::Open("Ondavar", 1280, 720);
    if (!window) {
        if (!o.screenshot.empty()) return 1;
        std::fputs("ondavar: no window can be opened here; flying headless instead\n", stderr);
        return RunHeadless(o);
    }
    if (o.playItem || o.level) return RunPlayItemWindow(o, *window);
    if (!o.WantsFreeFlight()) return RunMenuWindow(o, *window);
    // A free flight over the airport (the default one, or --airport) when the vehicle has a
    // flight model; the demonstration scene otherwise.
    FreeFlight flight;
    FreeFlight::Setup setup;
    if (o.vehicle) setup.vehicle = *o.vehicle;
    if (o.airport) setup.airport = *o.airport;
    setup.onRunway = o.onRunway;
    setup.onCarrier = o.onCarrier;
    setup.traffic = true;
    // A screenshot in flight is taken today when the sun stands 15° high, flying towards the
    // nearest coast with the sun in sight, so one picture holds land, sea, sky and sun and pictures
    // of one day compare; on the runway it is taken at a fixed hour of today (mid-morning over
    // Europe). Play runs at the real time of day along the runway.
    if (!o.screenshot.empty() && !o.onRunway && !o.onCarrier) setup.pictureSunElevation = 15.0f;
    if (!o.screenshot.empty() && (o.onRunway || o.onCarrier)) {
        engine::DateTime now = engine::DateTime::UtcNow();
        setup.utc = engine::DateTime{now.year, now.month, now.day, 9, 30, 0, 0, 0, engine::DateTimeKind::Utc};
    }
    if (o.hour) {
        // The hour asked for wins over the picture's own choice of time.
        const engine::DateTime now = engine::DateTime::UtcNow();
        const engine::DateTime midnight{now.year, now.month, now.day, 0, 0, 0, 0, 0, engine::DateTimeKind::Utc};
        setup.utc = midnight.AddSeconds(*o.hour * 3600);
        setup.pictureSunElevation.reset();
    }
    std::string error = flight.Start(setup);
    if (error.empty()) {
        AddFlightStatusPanel(flight, setup.vehicle);
        AddFlightInstruments(flight, setup.airport);
        AddFlightControls(flight);
        AddFlightMap(flight, o.page == "MapMode");
    }
    engine::Runtime& rt = flight.runtime();
    if (!rt.System<engine::GlRenderer>().Init()) return 1;
    rt.System<engine::AudioSystem>().OpenDevice();
    if (!error.empty()) {
        std::fprintf(stderr, "ondavar: %s; showing the demonstration\n", error.c_str());
        BuildDemoScene(rt, true);
    }
    if (!o.screenshot.empty()) {
        // Every frame is swapped like a shown one: unswapped frames pile up in the driver.
        int frames = std::max(1, static_cast<int>(o.seconds * 60));
        std::optional<engine::Image> img;
        for (int i = 0; i < frames && window->PumpEvents(); ++i) {
            rt.Frame(1.0f / 60);
            if (i % 3600 == 0) ReportMemory(rt, i);
            if (i + 1 == frames) img = rt.System<engine::GlRenderer>().ReadPixels(window->width(), window->height());
            window->SwapBuffers();
        }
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
