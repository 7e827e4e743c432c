// The in-flight page.
#include "frontend/MenuViewInGame.h"

#include <cmath>
#include <utility>

#include "cockpit/InputManager.h"
#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "maps/MapInGame.h"
#include "vehicles/Aircraft.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_Waypoint.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {
// The head-up view shrinks to a corner inset while the map covers the screen.
constexpr ViewportRect kCockpitInset{0.8f, 0.7f, 0.18f, 0.18f};

// Drives the page the player has in flight: button handlers act on the active level, and Update
// adds timed presses and keyboard keys on top of them. The handlers look up Level::ActiveLevel
// anew on each call and do without it when it is null. Map() is the hub for map mode: Pause() and
// Refuel() call it rather than touch cameras, controls and autopilot themselves. The two press
// timers hold real-time stamps, with 0 for nothing pending, and through them a handler and Update
// share one gesture.
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

bool IsSimulator() {
    const auto item = Master::SelectedPlayBox();
    return item && item->playBoxType == PlayBoxType::FlightSimulator;
}
}  // namespace

void MenuViewInGame::InitView() {
    MenuView::InitView();
    returnHeld_ = false;
    const auto item = Master::SelectedPlayBox();
    if (item) Log::Info("InGame: play item " + item->ID);
    Show(moreCtls, IsSimulator());
    Level* level = Level::ActiveLevel.get();
    // Only a level that has not started decides on timeAcc; opening the page again later in the
    // flight leaves it as it was.
    if (level && !level->Started && item) {
        const std::string& v = item->aircraft;
        Show(timeAcc, v == "TIRNA" || v == "BRAMEL" || v == "ZODIAC" || v == "LINDORMA");
    }
    // Ships and the boat sail on their mission's own sea, weather and hour and take no fuel in
    // flight: the tanker call, the weather step and the sky clock are for aircraft.
    const bool vessel = level && level->AircraftItem && level->AircraftItem->isShip;
    if (normalButtons)
        for (const char* name : kAircraftButtons) Show(Ref<SceneObject>(Master::FindGO(*normalButtons, name)), !vessel);
}

// A toggle: a paused game resumes and returns before the map test. The InputManager gets the call
// when there is one, the level only in its absence, so one of them is told, not both.
void MenuViewInGame::Pause() {
    InputManager* input = InputManager::ActiveInputManager.get();
    Level* level = Level::ActiveLevel.get();
    if (Master::Paused()) {
        if (input) input->SetResumed();
        else if (level) level->SetResumed();
        return;
    }
    // Map mode ends first, so the autopilot is off and time runs normally on resuming.
    if (level && level->MapMode) Map();
    if (input) input->SetPaused();
    else if (level) level->SetPaused();
}

void MenuViewInGame::Map() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    // Flipped first, so all that follows reads the new state: true sets the map up, false undoes
    // it.
    level->MapMode = !level->MapMode;
    Camera* cockpit = level->CockpitCamera ? level->CockpitCamera->GetComponentInChildren<Camera>(true) : nullptr;
    Aircraft* vehicle = level->ActiveAircraft.get();
    if (level->MapMode) {
        Show(mapButtons, true);
        Show(moreCtls, false);
        Show(normalButtons, false);
        level->SetView(2);
        if (cockpit) cockpit->rect = kCockpitInset;
        level->SetGUIEnabled(false);
        // The vehicle flies itself while the player looks at the map.
        if (vehicle) vehicle->SetAutoPilot(true);
        if (MapInGame* map = mapInGame.get()) {
            map->sceneObject().SetActive(true);
            map->LoadMapPins();
            // The head-up inset draws over the map.
            if (cockpit) {
                cockpitDepth_ = cockpit->depth;
                cockpit->depth = kMapOverDepth;
            }
        }
    } else {
        if (vehicle) vehicle->SetAutoPilot(false);
        Show(mapButtons, false);
        Show(moreCtls, IsSimulator());
        Show(normalButtons, true);
        if (cockpit) cockpit->rect = ViewportRect{};
        if (MapInGame* map = mapInGame.get()) {
            map->sceneObject().SetActive(false);
            // Put back only while the raised value is still there: if entering never raised it,
            // cockpitDepth_ holds no depth saved for this visit and would overwrite the camera's
            // own.
            if (cockpit && cockpit->depth == kMapOverDepth) cockpit->depth = cockpitDepth_;
        }
        level->SetView(level->CameraView);
        level->SetGUIEnabled(true);
        Time::SetTimeScale(1);
    }
}

void MenuViewInGame::NextView() {
    ++viewSteps;
    if (Level* level = Level::ActiveLevel.get()) level->NextCameraView();
}

void MenuViewInGame::ExternalView() {
    ++viewResets;
    if (Level* level = Level::ActiveLevel.get()) level->SetView(0);
}

// A press only stamps the time; the release decides. Pressed at 10.0 and released at 10.2, the
// button steps the view. Held past 10.3, Update has already called ExternalView() and zeroed the
// stamp, so the release does nothing.
void MenuViewInGame::OnViewPress(bool pressed) {
    const double now = Time::realtimeSinceStartup();
    if (pressed) {
        pressTime = now;
        return;
    }
    if (pressTime > 0 && now - pressTime < kLongPress) NextView();
    pressTime = 0;
}

void MenuViewInGame::AccelTime() {
    Level* level = Level::ActiveLevel.get();
    Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    // Speeding up needs a scale of exactly 1 and a vehicle in state INVOLO, while slowing down
    // works in any state; a scale below 1 is left alone.
    if (Time::timeScale() == 1 && vehicle && vehicle->Stato == eAereoState::INVOLO)
        Time::SetTimeScale(static_cast<float>(QualitySet::TimeMultiply()));
    else if (Time::timeScale() > 1)
        Time::SetTimeScale(1);
}

void MenuViewInGame::Refuel() {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return;
    for (const auto& e : world->InstantiatedElements)
        if (e && e->name() == kTankerId) return;  // one tanker at a time
    Random& rnd = Random::Global();
    const float lat = world->CurrentLatitude + rnd.Range(-0.1f, 0.1f);
    const float lon = world->CurrentLongitude + rnd.Range(-0.1f, 0.1f);
    // TW_Coordinate takes the longitude first.
    auto waypoint = std::make_shared<TW_Waypoint>(kTankerId, kTankerId, "", TW_Coordinate(lon, lat));
    world->AddAirElement(waypoint, kTanker, true, 1000);
    if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->SetTarget(std::string(kTankerId));
    Map();
}

void MenuViewInGame::OnAddTime(bool pressed) {
    if (!pressed) {
        pressTimeAddTime = 0;
        return;
    }
    // Arms the repeat, then steps at once. A button held from 5.0 s steps at 5.0, just after 5.2,
    // then about every 0.3 s until the release zeroes the stamp.
    pressTimeAddTime = Time::realtimeSinceStartup() + kRepeatDelay;
    AddTime();
}

void MenuViewInGame::AddTime() {
    // The clock wraps at midnight: 23.75 + 0.25 gives 24, which fmod turns into 0.
    if (Level* level = Level::ActiveLevel.get())
        level->FlownWeather.TimeUTC = std::fmod(level->FlownWeather.TimeUTC + kClockStep, 24.0f);
    sceneObject().scene().runtime().System<UiSystem>().Select(nullptr);
}

// Works on a copy and changes only sky, clouds and, except in the step to clear overcast, the
// cloud base. From clear with few clouds the presses give clear overcast, fog, storm, snow, then
// clear with few clouds again. Rain is never produced here, but a flight that begins in rain goes
// on to snow as a storm does.
PlayBoxWeather MenuViewInGame::NextWeather(PlayBoxWeather w) {
    using Sky = PlayBoxWeather::Sky;
    using Clouds = PlayBoxWeather::Clouds;
    switch (w.WeatherType) {
        case Sky::Clear:
            if (w.CloudType == Clouds::Broken || w.CloudType == Clouds::Overcast) {
                w.WeatherType = Sky::Fog, w.CloudType = Clouds::Broken, w.CloudsBase = 3000;
            } else {
                w.CloudType = Clouds::Overcast;
            }
            break;
        case Sky::Fog: w.WeatherType = Sky::Storm, w.CloudType = Clouds::Overcast, w.CloudsBase = 1500; break;
        case Sky::Rain:
        case Sky::Storm: w.WeatherType = Sky::Snow, w.CloudType = Clouds::Overcast, w.CloudsBase = 2000; break;
        case Sky::Snow: w.WeatherType = Sky::Clear, w.CloudType = Clouds::Few, w.CloudsBase = 4000; break;
    }
    return w;
}

void MenuViewInGame::ChangeWeather() {
    if (Level* level = Level::ActiveLevel.get()) level->FlownWeather = NextWeather(level->FlownWeather);
    sceneObject().scene().runtime().System<UiSystem>().Select(nullptr);
}

// The press timers come before the early return, so a held button is served even while paused or
// with the keyboard off; the keys below are not.
void MenuViewInGame::Update() {
    const double now = Time::realtimeSinceStartup();
    if (pressTime > 0 && now - pressTime > kLongPress) {
        pressTime = 0;
        ExternalView();
    }
    if (pressTimeAddTime > 0 && now > pressTimeAddTime) {
        AddTime();
        // Counted from now, not from the old stamp, so a long frame costs one step and no burst of
        // late ones.
        pressTimeAddTime = now + kRepeatEvery;
    }
    if (Master::Paused() || !Master::InputKeyboard()) return;
    if (Input::GetKeyDown("tab") && BtnView && BtnView->sceneObject().activeInHierarchy()) NextView();
    // Only a Return pressed on this page pauses: the release of the one that pressed a button
    // of the page before (the intro's skip) does not.
    if (Input::GetKeyDown("return")) returnHeld_ = true;
    if (Input::GetKeyUp("return") && std::exchange(returnHeld_, false)) {
        if (InputManager* input = InputManager::ActiveInputManager.get()) input->SetPaused();
        else if (Level* level = Level::ActiveLevel.get()) level->SetPaused();
    }
    if (Input::GetKeyUp("t")) AccelTime();
    if (Input::GetKeyDown(kMapKey)) Map();
}
