// A small weather preview: an icon with the weather's description and a wind icon with its
// strength, optionally sliding and fading in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

struct PlayBoxWeather;
class TW_Weather;
class UILabelWriter;

namespace engine {
class Sprite;
}

class MenuWeatherManager : public engine::Behaviour {
public:
    static constexpr float kCalm = 5, kWindy = 12;  // m/s: below the first "wind0", below the second "wind1"

    engine::Ref<UILabelWriter> weathersetLabel, windLabel;
    engine::Ref<engine::Sprite> weaterSetGroup, windGroup;
    float animationTime = 1;

    void initRandom(bool animated);
    void initFromWeatherCondition(const TW_Weather& condition, bool animated);
    // A play item's weather: the settings page's when it takes it from there.
    void initFromPlayBoxWeather(const PlayBoxWeather& weather, bool animated);
    static const char* WindSprite(float wind);
    static TW_Weather WeatherOf(const PlayBoxWeather& weather);
    bool animating() const { return animating_; }

private:
    engine::Routine animate();
    void Place(float p);
    engine::RoutineHandle routine_;
    bool animating_ = false;
};
