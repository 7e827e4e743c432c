// Driving a play item's level without a player: past the loading page, the briefing and the
// intro, then the flight.
#include "app/PlayItemRun.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewStart.h"
#include "core/LevelStep.h"
#include "core/Level_FreeFlight.h"
#include "core/TextMessageEntity.h"
#include "engine/Log.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

namespace app {

namespace {

// Takes a play item from its ID to a running level by stepping the engine in simulated time. Open
// and Start both check the level template, hand the item and its aircraft to Master, load the
// scene and wait out the loading page. Open stops at the briefing, while Start presses through it
// until the game state is PLAYING. Run then advances the flight, and Result, Score and Sample read
// state held globally by Level and Master, so they describe whichever level is active at the time.
std::string OpenPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    return page ? page->name() : "";
}

}  // namespace

void PlayItemRun::RegisterStandIn(const std::string& levelTemplate) {
    engine::Templates::Register(levelTemplate, [](engine::SceneObject& root) {
        // The level gets a single step, and its message doubles as the briefing text.
        auto& l = root.AddComponent<Level_FreeFlight>();
        auto message = std::make_shared<TextMessageEntity>();
        message->text = engine::Localization::Get("msg_freeflight");
        l.Steps.push_back(std::make_unique<LevelStep>(message, ""));
        l.Steps.back()->MessageBriefing = message->text;
    });
}

int PlayItemRun::StandInMissingLevels() {
    int missing = 0;
    for (const auto& item : PlayBox::PlayBoxes) {
        const std::string levelTemplate = "Levels/" + item->levelName;
        if (engine::Templates::Has(levelTemplate)) continue;
        RegisterStandIn(levelTemplate);
        ++missing;
    }
    return missing;
}

Level* PlayItemRun::level() const { return Level::ActiveLevel.get(); }

double PlayItemRun::WaitForBriefing() {
    double waited = 0;
    // This first frame is not counted in the result, so a level that shows no loading page returns
    // 0.
    rt_.Frame(kStep);
    // The limit is simulated time: 120 seconds in steps of 0.02 is about 6000 frames, after which
    // the wait ends even if the page is still open.
    while (OpenPage() == "LoadingTerrain" && waited < kMaxLoadSeconds) {
        rt_.Frame(kStep);
        waited += kStep;
    }
    return waited;
}

void PlayItemRun::PressStart() {
    MenuMaster* pages = MenuMaster::instance.get();
    // The Start view is looked up by name, whether or not it is the active page. Without menus, or
    // without such a view, the level is resumed directly.
    if (auto* briefing = pages ? dynamic_cast<MenuViewStart*>(pages->GetView("Start")) : nullptr)
        briefing->StartLevel();
    else if (Level* l = level())
        l->SetResumed();
}

std::string PlayItemRun::Open(const std::string& playItemId, bool standIn) {
    auto item = PlayBox::Find(playItemId);
    if (!item) return "no play item '" + playItemId + "' (see --list-play-items)";
    return Open(item, standIn);
}

std::string PlayItemRun::Open(const std::shared_ptr<PlayBox>& item, bool standIn) {
    const std::string& playItemId = item->ID;
    const std::string levelTemplate = "Levels/" + item->levelName;
    // Checked before Master is touched, so a refused item leaves the current selection as it was.
    if (!engine::Templates::Has(levelTemplate)) {
        if (!standIn)
            return "play item " + playItemId + " needs the level template \"" + levelTemplate + "\", which is not built yet";
        engine::Log::Warning("play item " + playItemId + ": its level is not built yet; a free flight stands in");
        RegisterStandIn(levelTemplate);
    }
    Master::SetSelectedPlayBox(item);
    // An item that names no aircraft keeps the one already chosen in Master.
    if (!item->aircraft.empty()) Master::SetAircraft(item->aircraft);
    // The fixed step is made as long as the frames passed to Frame, so physics and frames advance
    // together.
    rt_.SetFixedDeltaTime(kStep);
    if (!rt_.LoadSceneImmediate(item->sceneName)) return "no level scene '" + item->sceneName + "'";
    Level* l = level();
    // The level's own reason is tested first; otherwise the general message below would hide it
    // when the aircraft is missing too.
    if (l && !l->StartError.empty()) return "play item " + playItemId + ": " + l->StartError;
    if (!l || !l->ActiveAircraft) return "the level of play item " + playItemId + " did not start";
    WaitForBriefing();
    // A world that loaded without its loading page (or had nothing to stream) leaves the
    // briefing to be opened here.
    if (OpenPage().empty() && !l->Started) l->ShowStart();
    return {};
}

std::string PlayItemRun::Start(const std::string& playItemId) {
    auto item = PlayBox::Find(playItemId);
    if (!item) return "no play item '" + playItemId + "' (see --list-play-items)";
    const std::string levelTemplate = "Levels/" + item->levelName;
    if (!engine::Templates::Has(levelTemplate))
        return "play item " + playItemId + " needs the level template \"" + levelTemplate + "\", which is not built yet";
    Master::SetSelectedPlayBox(item);
    if (!item->aircraft.empty()) Master::SetAircraft(item->aircraft);
    rt_.SetFixedDeltaTime(kStep);
    if (!rt_.LoadSceneImmediate(item->sceneName)) return "no level scene '" + item->sceneName + "'";
    Level* l = level();
    if (l && !l->StartError.empty()) return "play item " + playItemId + ": " + l->StartError;
    if (!l || !l->ActiveAircraft) return "the level of play item " + playItemId + " did not start";
    // The world streams in behind the loading page; the briefing then waits for the player,
    // who is not there: the run presses the briefing's start itself.
    double waited = WaitForBriefing();
    PressStart();
    // The wait continues from the loading time, so both share one budget: if loading took 100
    // seconds, 20 remain for the intro. A level that ends before reaching PLAYING also leaves the
    // loop.
    while (Master::GameState() != eGameState::PLAYING && !l->Ended() && waited < kMaxLoadSeconds) {
        rt_.Frame(kStep);
        waited += kStep;
    }
    // An early end is not an error here; the caller learns of it from Ended and Result.
    if (Master::GameState() != eGameState::PLAYING && !l->Ended()) return "the mission of play item " + playItemId + " never started";
    // Set only once loading, briefing and intro are over, so FlightTime leaves them out.
    flightStart_ = rt_.time();
    return {};
}

void PlayItemRun::Run(double seconds) {
    // The small tolerance stops rounding in the summed clock from costing an extra frame when the
    // time is already within a billionth of a second of the goal.
    const double until = rt_.time() + seconds;
    while (rt_.time() < until - 1e-9 && !Ended()) rt_.Frame(kStep);
}

bool PlayItemRun::Ended() const {
    const eGameState s = Master::GameState();
    return s == eGameState::WIN || s == eGameState::GAMEOVER;
}

std::string PlayItemRun::Result() const {
    switch (Master::GameState()) {
        case eGameState::WIN: return "WIN";
        case eGameState::GAMEOVER: {
            Level* l = level();
            // A timeout has no game state of its own and is recognised by its message. The level
            // must therefore end with the same localised text, in the same language, or the result
            // reads GAMEOVER.
            return l && !l->EndMessage.empty() && l->EndMessage == engine::Localization::Get("msg_timeout") ? "TIMEOUT"
                                                                                                          : "GAMEOVER";
        }
        default: return "RUNNING";
    }
}

float PlayItemRun::Score() const {
    Level* l = level();
    if (!l) return 0;
    // A score of exactly zero gives way to the level time: score 0 after 83.5 seconds returns
    // 83.5.
    return l->Score != 0 ? l->Score : l->LevelTime;
}

double PlayItemRun::FlightTime() const { return rt_.time() - flightStart_; }

FlightSample PlayItemRun::Sample() const {
    FlightSample s;
    s.t = FlightTime();
    s.game = GameStateName(Master::GameState());
    if (TW_WorldManager* world = TW_WorldManager::instance()) {
        s.lat = world->CurrentLatitude;
        s.lon = world->CurrentLongitude;
    }
    Level* l = level();
    // The vehicle part is filled even without a level, in which case it is handed a null aircraft.
    FillVehicleSample(s, l ? l->ActiveAircraft.get() : nullptr);
    return s;
}

}  // namespace app
