// The in-flight page: pause, map mode, the view button (a short press steps the view, a long one
// returns to the external view), time acceleration, the sky clock, the weather step and the
// tanker call; the keys Tab, Return and T.
#pragma once

#include "core/PlayBoxWeather.h"
#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Button;
}
class MapInGame;

class MenuViewInGame : public MenuView {
public:
    static constexpr float kLongPress = 0.3f;     // s of real time
    static constexpr float kRepeatDelay = 0.2f;   // s before the sky clock repeats
    static constexpr float kRepeatEvery = 0.3f;   // s between repeats
    static constexpr float kClockStep = 0.25f;    // hours
    static constexpr const char* kTanker = "Aircrafts/E767/E767TW";
    static constexpr const char* kTankerId = "REF";
    static constexpr const char* kMapKey = "m";  // opens and closes the map mode
    // The buttons only an aircraft can use: the tanker call, the weather step and the sky clock.
    static constexpr const char* kAircraftButtons[] = {"BtnTanker", "BtnWeather", "BtnClock"};

    engine::Ref<engine::Button> BtnView, BtnMap;
    engine::Ref<engine::SceneObject> normalButtons, mapButtons, moreCtls, timeAcc;
    engine::Ref<MapInGame> mapInGame;  // the in-flight map the map mode shows
    double pressTime = 0;
    double pressTimeAddTime = 0;
    int viewSteps = 0, viewResets = 0;  // what the view button did, for the window's title and tests

    void InitView() override;
    void Update() override;
    void Pause();
    // Map mode: the head-up view as a corner inset, hidden controls, the autopilot flying.
    void Map();
    void OnViewPress(bool pressed);
    void AccelTime();
    void Refuel();
    void OnAddTime(bool pressed);
    void AddTime();
    void ChangeWeather();

    // The weather after one press of the weather button.
    static PlayBoxWeather NextWeather(PlayBoxWeather w);

private:
    void NextView();
    void ExternalView();
    bool returnHeld_ = false;
    static constexpr float kMapOverDepth = 60;  // above the map camera's
    float cockpitDepth_ = 0;
};
