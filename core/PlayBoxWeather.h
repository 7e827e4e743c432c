// The weather a play item is flown in: either a fixed weather, given as the values the world's
// weather record is built from, or whatever the weather settings page holds at start time.
#pragma once

struct PlayBoxWeather {
    // Same names and numbers as the world's weather, cloud and sea enumerations.
    enum class Sky { Clear = 0, Fog = 1, Rain = 2, Storm = 3, Snow = 4 };
    enum class Clouds { None = 0, Few = 1, Scattered = 2, Broken = 3, Overcast = 4 };
    enum class Ocean { Calm = 0, Medium = 1, Heavy = 2 };

    bool fromSettings = false;  // true: the settings page's weather, the fields below unused
    float TimeUTC = 16;         // hour of day
    Sky WeatherType = Sky::Clear;
    Clouds CloudType = Clouds::None;
    float CloudsBase = 3000;  // m
    float Wind = 0;           // m/s
    float WindDirection = 0;  // degrees, where the wind comes from
    Ocean OceanType = Ocean::Medium;

    static PlayBoxWeather Fixed(float timeUTC, Sky sky, Clouds clouds, float cloudsBase, float wind,
                                float windDirection, Ocean ocean = Ocean::Medium) {
        return {false, timeUTC, sky, clouds, cloudsBase, wind, windDirection, ocean};
    }
    static PlayBoxWeather FromSettings() {
        PlayBoxWeather w;
        w.fromSettings = true;
        return w;
    }
};

