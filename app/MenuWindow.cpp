// `ondavar` with no flight options: the boot scene, then the menu scene, from which the player
// starts any play item by mouse, keys or controller; with --menu-page a screenshot of one page.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/Commands.h"
#include "app/PlayItemRun.h"
#include "core/LevelScenes.h"
#include "core/Master.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuUtils.h"
#include "frontend/showroom/ShowroomScene.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60;

// Frames until the boot scene has handed over to the menu scene, then opens the page.
bool ReachMenuPage(engine::Runtime& rt, engine::Window& window, const std::string& page) {
    for (int i = 0; i < 600 && rt.scene().name() != kMenuSceneName && window.PumpEvents(); ++i) {
        rt.Frame(kFrame);
        window.SwapBuffers();
    }
    if (rt.scene().name() != kMenuSceneName) {
        std::fprintf(stderr, "ondavar: the boot page did not hand over to the menu (an update page waits)\n");
        return false;
    }
    // The menu's start page opens through the cross-fade; a switch before its end would be undone.
    for (int i = 0; i < 120; ++i) {
        rt.Frame(kFrame);
        window.SwapBuffers();
        MenuMaster* pages = MenuMaster::instance.get();
        if (pages && pages->ActiveMenuView && (!pages->CrossFade || !pages->CrossFade->running())) break;
    }
    // "Showroom" or "Showroom/F35": the showroom scene the hangar pages open, on that vehicle.
    if (page.rfind("Showroom", 0) == 0) {
        ShowroomScene::Open(page.size() > 9 ? page.substr(9) : std::string());
        rt.Frame(kFrame);
        window.SwapBuffers();
        return rt.scene().name() == ShowroomScene::kSceneName;
    }
    if (MenuMaster* pages = MenuMaster::instance.get(); pages && page != "Home") {
        if (!pages->GetView(page)) {
            std::fprintf(stderr, "ondavar: the menu has no page '%s'\n", page.c_str());
            return false;
        }
        pages->LoadViewImmediate(page);
    }
    return true;
}

}  // namespace

int RunMenuWindow(const Options& o, engine::Window& window) {
    Master::EnsureStarted();
    if (int missing = PlayItemRun::StandInMissingLevels(); missing > 0)
        engine::Log::Info(std::to_string(missing) + " play items have no level yet: a free flight stands in for them");
    engine::Runtime rt;
    rt.SetFixedDeltaTime(PlayItemRun::kStep);
    if (!rt.System<engine::GlRenderer>().Init()) return 1;
    rt.System<engine::AudioSystem>().OpenDevice();
    if (!rt.LoadSceneImmediate(kPrivacySceneName)) return 1;
    MenuUtils::QuitRequested = false;
    if (!o.screenshot.empty()) {
        if (!o.menuPage.empty() && !ReachMenuPage(rt, window, o.menuPage)) return 1;
        const int frames = std::max(1, static_cast<int>(o.seconds * 60));
        std::optional<engine::Image> img;
        for (int i = 0; i < frames && window.PumpEvents(); ++i) {
            rt.Frame(kFrame);
            if (i + 1 == frames) img = rt.System<engine::GlRenderer>().ReadPixels(window.width(), window.height());
            window.SwapBuffers();
        }
        return img && img->SavePng(o.screenshot) ? 0 : 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Escape goes back on pages (from home to the exit page); the exit page or closing the
    // window ends the game.
    while (window.PumpEvents() && !MenuUtils::QuitRequested) {
        Uint64 now = SDL_GetPerformanceCounter();
        rt.Frame(static_cast<float>(std::min(0.1, (now - last) / freq)));
        last = now;
        window.SwapBuffers();
    }
    return 0;
}

}  // namespace app
