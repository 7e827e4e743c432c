// `ondavar`: the game in a window, at real time.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>

#include "app/Commands.h"
#include "app/Startup.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace app {
namespace {

// Until the game's scenes open in the window: a sea, and boxes circling over it, seen from a camera
// the arrow keys turn.
class Orbit : public engine::Behaviour {
public:
    Orbit(float radius, float speed) : radius_(radius), speed_(speed) {}
    void Update() override {
        angle_ += speed_ * engine::Time::deltaTime();
        transform().SetPosition({radius_ * std::sin(angle_), 20, radius_ * std::cos(angle_)});
        transform().SetEulerAngles({0, angle_ * engine::kRad2Deg + 90, 0});
    }

private:
    float radius_, speed_, angle_ = 0;
};

class LookAround : public engine::Behaviour {
public:
    void Update() override {
        heading_ += engine::Input::GetAxis("Horizontal") * 60 * engine::Time::deltaTime();
        transform().SetEulerAngles({12, heading_, 0});
    }

private:
    float heading_ = 0;
};

void BuildDemo(engine::Runtime& rt) {
    using namespace engine;
    SceneObject& sea = rt.CreateObject("Ocean");
    sea.AddComponent<MeshFilter>().mesh = Primitives::Plane(4000, 4000, {0.1f, 0.3f, 0.5f, 1});
    sea.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = rt.CreateObject("Demo" + std::to_string(i));
        o.AddComponent<MeshFilter>().mesh = Primitives::Box({6, 2, 14}, {0.8f, 0.8f, 0.75f, 1});
        o.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
        o.AddComponent<Orbit>(60.0f * (i + 1), 0.5f / (i + 1));
    }
    SceneObject& cam = rt.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().farClipPlane = 5000;
    cam.transform().SetPosition({0, 60, -260});
    cam.AddComponent<LookAround>();
    SceneObject& sun = rt.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50, 30, 0});
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::fogDensity = 0.0006f;
    RenderSettings::fogColor = {0.45f, 0.62f, 0.85f, 1};
    RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};
}

}  // namespace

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
    BuildDemo(rt);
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
