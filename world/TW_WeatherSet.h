// The scene weather: puts a weather into the level scene (sky, haze, fog, cloud tint, sea
// values, turbulence, precipitation, night) and keeps it there as the vehicle flies.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Scene;
class Sky;
}  // namespace engine

class Aircraft;
class TW_Weather;
class TW_WeatherEvents;

class TW_WeatherSet : public engine::Behaviour {
public:
    engine::Ref<engine::Sky> sky;
    engine::Ref<TW_WeatherEvents> WeatherEvents;
    float FadeTime = 5;  // s; a fade closes 1/FadeTime of the remaining distance per second
    engine::MaterialPtr cloud;  // the cloud layer, tinted "_TintColor" with the sky's cloud colour
    static engine::Ref<TW_WeatherSet> instance;
    std::shared_ptr<TW_Weather> currentWeather;
    bool isUnder = true;  // the vehicle is below the cloud base
    bool isNight = false;
    // Targets the sky fades toward (copied from the sky when it is attached).
    float cloudBrightness = 1;
    float cloudDensity = 0;  // 0..1
    float atmosphereFog = 0;  // haze 0..1
    float fog = 0;           // scene fog density
    float cloudSharpness = 1;
    float cloudBase = 0;  // m; fades toward the weather's CloudsBase
    float turbolenceX = 0, turbolenceY = 0;
    bool transaction = false;  // a fade is in progress
    // The sea now: two sine trains, heights in m, phase rates waveXMotion * waveFreq in rad/s.
    float waveFreq1 = 10, waveXMotion1 = 0.8f, waveYMotion1 = 0.25f;
    float waveFreq2 = 13, waveXMotion2 = 0.25f, waveYMotion2 = 0.15f;
    float waveAmplitudeFactor = 1;  // scale of the drawn ocean's wave amplitudes
    // The sea the fade is heading for.
    float _waveFreq1 = 10, _waveXMotion1 = 0.8f, _waveYMotion1 = 0.25f;
    float _waveFreq2 = 13, _waveXMotion2 = 0.25f, _waveYMotion2 = 0.15f;
    float _waveAmplitudeFactor = 1;
    float turbolenceTimeLeft = 0;  // s until the next turbulence draw

    // The turbulence draws; seed it for a repeatable flight.
    engine::Random random{0x77ea7e1u};

    // Makes the weather current: at once (a level's start) or faded in.
    void LoadWeather(std::shared_ptr<TW_Weather> _weather, bool immediate);
    void LoadWeather(const TW_Weather& _weather, bool immediate);
    // Before a replay: the effects end and the replay emitters take over.
    void InitReplay();
    // Rain or storm, and the vehicle below the clouds.
    bool isRaining() const;
    float CloudsDensity() const { return cloudDensity; }
    // Every 3 s: the nearest report in simulator exercises with real weather, the cloud
    // boundary, the night switch.
    void RefreshWeather();
    // Ends a fade where it has got to.
    void deactivate() { transaction = false; }

    // The scene weather's turbulence (turbolenceX, turbolenceY); none without a scene weather.
    static float TurbulenceX() { return instance ? instance->turbolenceX : 0; }
    static float TurbulenceY() { return instance ? instance->turbolenceY : 0; }

    // Height of the sea (m above the still level) over the scene point (x, z) at engine time t.
    float WaveHeight(float x, float z, float t) const;
    // The same from the scene weather, or from the default sea when the scene has none.
    static float WaveHeightAt(float x, float z, float t);

    // Points the weather at a sky and takes the sky's cloud and haze as the first targets.
    void AttachSky(engine::Sky& s);
    // The sun's zenith angle (degrees) over the sky's place at the sky's time.
    float SkyZenith() const;
    // The vehicle the weather follows: the active level's, or the world's in a free flight.
    static Aircraft* Vehicle();

    // The sky object of a scene: time-of-day sky with its sun light, the scene weather, the sky
    // reflection refresh, the cloud layer and the precipitation effects.
    static TW_WeatherSet& CreateInScene(engine::Scene& scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawTurbulence(float dt);
    void Fade(float dt);
    // Rain, storm, snow or nothing, by the current weather's type.
    void StartEffects();
    // Night keywords on or off and the light groups told (every time when forced, else on a change).
    void SetNight(bool night, bool force);
    void Rearm();
};
