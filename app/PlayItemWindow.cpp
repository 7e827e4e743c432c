// `ondavar --play-item ID` (or `--level NAME`): a play item in the window, from its briefing through the level's
// pages, by mouse, keys or controller; with --page the run first reaches that page itself, for
// screenshots.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/Commands.h"
#include "app/PlayItemRun.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "frontend/MenuView.h"
#include "missions/E767TW.h"
#include "missions/levels/ChallengeTemplates.h"
#include "vehicles/Aircraft.h"

namespace app {

namespace {

// The tanker called from the in-flight page, and the vehicle plugged into its basket as soon
// as it has flown its first steps: the refuelling under way.
void JoinTanker(PlayItemRun& run) {
    MenuMaster* pages = MenuMaster::instance.get();
    auto* inGame = pages ? dynamic_cast<MenuViewInGame*>(pages->ActiveMenuView.get()) : nullptr;
    Level* level = run.level();
    if (!inGame || !level || !level->ActiveAircraft) return;
    inGame->Refuel();
    inGame->Map();  // the call opens the map: back to the flight
    engine::Runtime& rt = run.runtime();
    rt.Frame(PlayItemRun::kStep);  // the tanker takes its heading
    auto tankers = rt.FindObjectsOfType<E767TW>();
    if (tankers.empty()) return;
    E767TW& tanker = *tankers.front();
    Aircraft& a = *level->ActiveAircraft;
    a.SetPosition(tanker.transform().position() - tanker.transform().forward() * 60.0f);
    a.transform().SetEulerAngles(tanker.transform().eulerAngles());
    rt.Frame(PlayItemRun::kStep);  // near enough: the probe comes out
    tanker.StartRefueling();
}

// Drives the level to the named page as a player would, at the simulation step.
void ReachPage(PlayItemRun& run, const std::string& page) {
    if (page.empty() || page == "Start") return;
    engine::Runtime& rt = run.runtime();
    run.PressStart();
    if (page == "GameIntro") {
        rt.Frames(150, PlayItemRun::kStep);  // three seconds into the intro cut-scene
        return;
    }
    for (int i = 0; i < 5000 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(PlayItemRun::kStep);
    rt.Frames(100, PlayItemRun::kStep);  // two seconds of flight
    Level* level = run.level();
    if (!level || page == "InGame") return;
    if (page == "MapMode") {
        if (MenuMaster* pages = MenuMaster::instance.get())
            if (auto* inGame = dynamic_cast<MenuViewInGame*>(pages->ActiveMenuView.get())) inGame->Map();
        return;
    }
    if (page == "Refuelling") {
        JoinTanker(run);
        return;
    }
    if (page == "Pause" || page == "Map") {
        if (InputManager* input = InputManager::ActiveInputManager.get()) input->SetPaused();
        else level->SetPaused();
        if (page == "Map")
            if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate("Map");
        return;
    }
    if (page == "End") {
        level->GameOver();
        return;
    }
    level->Win();
    for (int i = 0; i < 5000 && Master::GameState() == eGameState::WIN; ++i) {
        MenuMaster* pages = MenuMaster::instance.get();
        if (pages && pages->ActiveMenuView && pages->ActiveMenuView->name() == level->ResultPage()) break;
        rt.Frame(PlayItemRun::kStep);
    }
    if (page == "Replay")
        if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Replay");
}

}  // namespace

int RunPlayItemWindow(const Options& o, engine::Window& window) {
    Master::EnsureStarted();
    PlayItemRun run;
    std::string error;
    if (o.level) {
        auto item = ChallengeTemplates::PlayItemFor(*o.level);
        if (!item) {
            std::fprintf(stderr, "ondavar: no challenge or special scene named '%s'\n", o.level->c_str());
            return 2;
        }
        error = run.Open(item, false);
    } else {
        error = run.Open(*o.playItem, true);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "ondavar: %s\n", error.c_str());
        return 1;
    }
    engine::Runtime& rt = run.runtime();
    if (!rt.System<engine::GlRenderer>().Init()) return 1;
    rt.System<engine::AudioSystem>().OpenDevice();
    ReachPage(run, o.page);
    if (!o.screenshot.empty()) {
        const int frames = std::max(1, static_cast<int>(o.seconds * 60));
        std::optional<engine::Image> img;
        for (int i = 0; i < frames && window.PumpEvents(); ++i) {
            rt.Frame(1.0f / 60);
            if (i + 1 == frames) img = rt.System<engine::GlRenderer>().ReadPixels(window.width(), window.height());
            window.SwapBuffers();
        }
        return img && img->SavePng(o.screenshot) ? 0 : 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Escape goes back on pages; closing the window ends the game.
    while (window.PumpEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        rt.Frame(static_cast<float>(std::min(0.1, (now - last) / freq)));
        last = now;
        window.SwapBuffers();
    }
    return 0;
}

}  // namespace app
