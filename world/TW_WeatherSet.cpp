// The scene weather's loads, fades, turbulence, cloud boundary and night switch.
#include "world/TW_WeatherSet.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <limits>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/DateTime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_SolarZenith.h"
#include "world/TW_SkyDome.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherEvents.h"
#include "world/SceneVehicle.h"
#include "world/TW_WorldManager.h"
#include "world/TamvexCloudsMove.h"
#include "world/lights/LightsGroup.h"

using namespace engine;

// The scene weather that the static turbulence and sea queries read. Awake sets it and OnDestroy
// clears it; while it is empty those queries fall back to no turbulence and the default sea.
Ref<TW_WeatherSet> TW_WeatherSet::instance;

namespace {

// By weather type: cloud brightness and haze.
struct TypeLook {
    float brightness, haze;
};
// Rows follow the values of TW_WeatherType: Clear, Fog, Rain, Storm, Snow. A change to the
// enumeration needs the same change here.
constexpr std::array<TypeLook, 5> kByType{{{1.0f, 0.0f}, {0.4f, 0.9f}, {0.3f, 0.4f}, {0.2f, 0.8f}, {0.4f, 1.0f}}};

// By cloud cover: density and sharpness, and the most light and the least haze it lets through.
struct CloudLook {
    float density, sharpness, maxBrightness, minHaze;
};
constexpr std::array<CloudLook, 5> kByClouds{{{0, 1, 1, 0},
                                              {0.3f, 3, 1, 0},
                                              {0.5f, 1, 0.9f, 0},
                                              {0.7f, 0.5f, 0.7f, 0.2f},
                                              {1, 0.1f, 0.5f, 0.5f}}};

// By sea state: the two wave trains' frequency, phase speed and height, and the drawn ocean's scale.
struct SeaLook {
    float freq1, xMotion1, yMotion1, freq2, xMotion2, yMotion2, amplitude;
};
constexpr std::array<SeaLook, 3> kBySea{{{22, 0.8f, 0.1f, 18, 0.7f, 0.09f, 0.5f},
                                         {15, 1.6f, 0.3f, 13, 1.5f, 0.4f, 1.0f},
                                         {7, 2.0f, 1.0f, 8, 3.0f, 0.9f, 2.0f}}};

// Picks a table row and clamps the index, so a value outside an enumeration gets the nearest end
// row: -1 reads row 0, and 9 in a table of five reads row 4.
template <class T, size_t N>
const T& Row(const std::array<T, N>& table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// The gap stops a vehicle cruising near the base from flipping the sky back and forth. With a base
// of 1000 m the sky clears above 1100 m and the weather returns below 1000 m; in between nothing
// changes.
constexpr float kCloudMargin = 100;   // m above the base before the sky counts as clear
constexpr float kRefreshPeriod = 3;   // s
constexpr float kFirstRefresh = 0.1f;  // s
constexpr float kNightOnLoad = 70;    // degrees of zenith: a level starting at dusk starts lit
constexpr float kNightRunning = 90;   // degrees: lights come on at sunset in flight
constexpr float kCloudLayerSize = 40000;  // m across the drawn cloud sheet

// Moves the value by the share k of what is left to the target: 0 stays put, 1 lands on it.
void Approach(float& value, float target, float k) { value += (target - value) * k; }

}  // namespace

void TW_WeatherSet::Awake() {
    instance.Reset(this);
    AnswerMessage("RefreshWeather", [this] { RefreshWeather(); });
    AnswerMessage("deactivate", [this] { deactivate(); });
    if (Sky* s = sky.get()) AttachSky(*s);
    // The source captures nothing and looks the instance up at each call, so it holds no pointer
    // to a destroyed weather. Without a weather or a sky it reports no value.
    TW_Weather::SetSkyZenithSource([]() -> std::optional<float> {
        TW_WeatherSet* w = instance.get();
        if (!w || !w->sky) return std::nullopt;
        return w->SkyZenith();
    });
}

void TW_WeatherSet::OnDestroy() {
    // A weather that is no longer the instance leaves the pointer and the zenith source to the one
    // that replaced it.
    if (instance.get() == this) {
        instance.Reset();
        TW_Weather::SetSkyZenithSource(nullptr);
    }
}

void TW_WeatherSet::Start() {
    InvokeRepeating("RefreshWeather", kFirstRefresh, kRefreshPeriod);
    Invoke("deactivate", FadeTime);
}

void TW_WeatherSet::AttachSky(Sky& s) {
    sky.Reset(&s);
    // The targets start equal to the sky's own values, so a fade begun before a weather is loaded
    // would not pull the sky away from them.
    cloudBrightness = s.cloudBrightness;
    cloudDensity = s.cloudCover;
    atmosphereFog = s.haze;
    cloudSharpness = s.cloudSharpness;
}

// The sky's place and time come first, then those of the current weather. With neither the result
// is 0, which the night switch reads as day.
float TW_WeatherSet::SkyZenith() const {
    if (const Sky* s = sky.get())
        return TW_SolarZenith::ComputeSolarZenith(static_cast<float>(s->latitude), static_cast<float>(s->longitude), s->utc);
    if (currentWeather) return TW_SolarZenith::ComputeSolarZenith(currentWeather->Latitude, currentWeather->Longitude, currentWeather->Date);
    return 0;
}

Aircraft* TW_WeatherSet::Vehicle() {
    SceneObject* v = SceneVehicle();
    return v ? v->GetComponent<Aircraft>() : nullptr;
}

void TW_WeatherSet::LoadWeather(const TW_Weather& _weather, bool immediate) {
    // The weather is copied, so later changes to the caller's object do not reach the current one.
    // The overload below shares the object instead.
    LoadWeather(std::make_shared<TW_Weather>(_weather), immediate);
}

// Sets the targets from the weather's types, then either leaves them for Fade to approach or
// writes them straight into the live values. A null weather changes nothing.
void TW_WeatherSet::LoadWeather(std::shared_ptr<TW_Weather> _weather, bool immediate) {
    if (!_weather) return;
    // The parameter holds its own reference, so RefreshWeather can pass currentWeather itself to
    // load it again.
    currentWeather = std::move(_weather);
    const TW_Weather& w = *currentWeather;
    const TypeLook& type = Row(kByType, static_cast<int>(w.WeatherType));
    const CloudLook& clouds = Row(kByClouds, static_cast<int>(w.CloudType));
    // The cloud cover limits what the weather type asks for. Rain (0.3, 0.4) under the densest
    // clouds (0.5, 0.5) gives brightness 0.3 and haze 0.5.
    cloudBrightness = std::min(type.brightness, clouds.maxBrightness);
    atmosphereFog = std::max(type.haze, clouds.minHaze);
    cloudDensity = clouds.density;
    cloudSharpness = clouds.sharpness;
    // Scene fog runs from 0.0001 without haze to 0.0002 at full haze.
    fog = atmosphereFog / 10000 + 0.0001f;
    const SeaLook& sea = Row(kBySea, static_cast<int>(w.OceanType));
    // The underscored values are only the goal; WaveHeight reads the plain ones, which Fade moves
    // or the immediate branch below sets.
    _waveFreq1 = sea.freq1;
    _waveXMotion1 = sea.xMotion1;
    _waveYMotion1 = sea.yMotion1;
    _waveFreq2 = sea.freq2;
    _waveXMotion2 = sea.xMotion2;
    _waveYMotion2 = sea.yMotion2;
    _waveAmplitudeFactor = sea.amplitude;

    // A faded load leaves the sky's place and time as they are, so the sun does not jump.
    if (!immediate) {
        transaction = true;
        Rearm();
        // Above the clouds the precipitation stays off until the vehicle comes back down.
        if (Aircraft* a = Vehicle(); a && a->Altitude < w.CloudsBase) StartEffects();
        return;
    }
    if (Sky* s = sky.get()) {
        s->latitude = w.Latitude;
        s->longitude = w.Longitude;
        s->utc = w.Date;
        s->cloudCover = cloudDensity;
        s->cloudSharpness = cloudSharpness;
        s->haze = atmosphereFog;
        s->cloudBrightness = cloudBrightness;
    }
    RenderSettings::fogDensity = fog;
    // RefreshWeather tests the altitude against this live base, not against the weather's own.
    cloudBase = w.CloudsBase;
    waveFreq1 = _waveFreq1;
    waveXMotion1 = _waveXMotion1;
    waveYMotion1 = _waveYMotion1;
    waveFreq2 = _waveFreq2;
    waveXMotion2 = _waveXMotion2;
    waveYMotion2 = _waveYMotion2;
    waveAmplitudeFactor = _waveAmplitudeFactor;
    StartEffects();
    if (Sky* s = sky.get()) s->Refresh();
    // The sky already has the new place and time here, so the zenith belongs to this weather.
    // Forcing tells the light groups even when the night state has not changed.
    SetNight(SkyZenith() > kNightOnLoad, true);
    if (Sky* s = sky.get()) {
        s->Refresh();
        s->RequestReflection();
        if (cloud) {
            const Color c = s->cloudColor();
            cloud->SetColor("_TintColor", Color(c.r, c.g, c.b, 0.7f));
        }
    }
}

// Gives a new fade its full time. An earlier booking has to go first, or it would end this fade
// too soon.
void TW_WeatherSet::Rearm() {
    CancelInvoke("deactivate");
    // The fade slows as it nears its target, so one FadeTime would leave over a third of the way.
    // After five, 25 s by default, less than 1% remains.
    Invoke("deactivate", FadeTime * 5);
}

// Can be called again for the same weather: the start methods return at once when their effect is
// already running.
void TW_WeatherSet::StartEffects() {
    TW_WeatherEvents* e = WeatherEvents.get();
    if (!e || !currentWeather) return;
    switch (currentWeather->WeatherType) {
        case TW_WeatherType::Rain: e->RainStart(); break;
        case TW_WeatherType::Storm: e->StormStart(); break;
        case TW_WeatherType::Snow: e->SnowStart(); break;
        case TW_WeatherType::Clear:
        case TW_WeatherType::Fog: e->EventsEnd(); break;
    }
}

// The two keywords are opposites and must be switched together, so that exactly one is on after
// the call.
void TW_WeatherSet::SetNight(bool night, bool force) {
    if (night) {
        Shader::EnableKeyword("NIGHTON");
        Shader::DisableKeyword("NIGHTOFF");
    } else {
        Shader::EnableKeyword("NIGHTOFF");
        Shader::DisableKeyword("NIGHTON");
    }
    isNight = night;
    LightsGroup::SetSceneNight(night, force);
}

void TW_WeatherSet::InitReplay() {
    if (TW_WeatherEvents* e = WeatherEvents.get()) e->InitReplay();
}

bool TW_WeatherSet::isRaining() const {
    // Above the clouds the answer is no, even though the current weather is still rain.
    if (!currentWeather || !isUnder) return false;
    return currentWeather->WeatherType == TW_WeatherType::Rain || currentWeather->WeatherType == TW_WeatherType::Storm;
}

float TW_WeatherSet::WaveHeight(float x, float z, float t) const {
    // Each train moves along one axis, and the scene coordinate is used directly as radians. With
    // the default sea the first train turns at 0.8 * 10 = 8 rad/s and the height stays within 0.25
    // + 0.15 = 0.4 m.
    return waveYMotion1 * std::sin(x + waveXMotion1 * waveFreq1 * t) + waveYMotion2 * std::sin(z + waveXMotion2 * waveFreq2 * t);
}

float TW_WeatherSet::WaveHeightAt(float x, float z, float t) {
    if (TW_WeatherSet* w = instance.get()) return w->WaveHeight(x, z, t);
    // The sea a scene weather starts with.
    return 0.25f * std::sin(x + 0.8f * 10 * t) + 0.15f * std::sin(z + 0.25f * 13 * t);
}

void TW_WeatherSet::Update() {
    const float dt = Time::deltaTime();
    DrawTurbulence(dt);
    if (transaction) Fade(dt);
    // The layer is drawn in its tint, as thick as the sky's clouds are now.
    if (cloud)
        if (const Sky* s = sky.get()) {
            const Color tint = cloud->GetColor("_TintColor");
            // Half cover gives an alpha of 0.35 and a clear sky hides the layer; the clamp holds
            // it between 0 and 0.7.
            cloud->color = Color(tint.r, tint.g, tint.b, 0.7f * std::clamp(s->cloudCover, 0.0f, 1.0f));
        }
}

// Holds one gust until its time runs out, then draws the next. Without a weather the last values
// stay.
void TW_WeatherSet::DrawTurbulence(float dt) {
    if (!currentWeather) return;
    if (turbolenceTimeLeft > 0) {
        turbolenceTimeLeft -= dt;
        return;
    }
    // The wait is a random part of WindDuration; a duration of 0 gives a new draw every frame.
    turbolenceTimeLeft = random.Value() * currentWeather->WindDuration;
    turbolenceX = random.Range(-1.0f, 1.0f) * currentWeather->WindStrenght;
    // The second axis gets half the strength: a wind of 4 draws X within 4 and Y within 2 either
    // way.
    turbolenceY = random.Range(-1.0f, 1.0f) * currentWeather->WindStrenght * 0.5f;
}

void TW_WeatherSet::Fade(float dt) {
    // A frame of 0.02 s with a FadeTime of 5 closes 0.4% of the gap. The limit of 1 keeps a long
    // frame from overshooting, and a FadeTime of 0 lands at once.
    const float k = FadeTime > 0 ? std::min(1.0f, dt / FadeTime) : 1.0f;
    if (Sky* s = sky.get()) {
        Approach(s->cloudCover, cloudDensity, k);
        Approach(s->cloudSharpness, cloudSharpness, k);
        Approach(s->haze, atmosphereFog, k);
        Approach(s->cloudBrightness, cloudBrightness, k);
    }
    // The base moves along with the sky, so the height at which the clouds are crossed shifts
    // gradually too.
    if (currentWeather) Approach(cloudBase, currentWeather->CloudsBase, k);
    Approach(waveFreq1, _waveFreq1, k);
    Approach(waveXMotion1, _waveXMotion1, k);
    Approach(waveYMotion1, _waveYMotion1, k);
    Approach(waveFreq2, _waveFreq2, k);
    Approach(waveXMotion2, _waveXMotion2, k);
    Approach(waveYMotion2, _waveYMotion2, k);
    Approach(waveAmplitudeFactor, _waveAmplitudeFactor, k);
    Approach(RenderSettings::fogDensity, fog, k);
    if (cloud)
        if (const Sky* s = sky.get()) {
            Color c = s->cloudColor();
            cloud->SetColor("_TintColor", Color(c.r, c.g, c.b, 0.7f));
        }
}

// Runs in three steps: choose the nearest report, test the cloud boundary, then switch day and
// night. The order matters, as a new report sets the isUnder that the boundary step goes on from.
void TW_WeatherSet::RefreshWeather() {
    Aircraft* a = Vehicle();
    // Flight-simulator exercises with real weather follow the nearest airport report.
    const auto& item = Master::SelectedPlayBox();
    TW_WorldManager* world = TW_WorldManager::instance();
    if (world && item && item->playBoxType == PlayBoxType::FlightSimulator && Master::WeatherEngine() == "real") {
        std::shared_ptr<TW_Weather> nearest;
        float best = 1000000;
        for (const auto& w : world->Weathers) {
            if (!w) continue;
            const float d = TW_Main::Distance(world->CurrentLatitude, world->CurrentLongitude, w->Latitude, w->Longitude);
            // The strict test keeps the first of two equally near reports, and it also passes over
            // a distance that is not a number.
            if (d < best) {
                best = d;
                nearest = w;
            }
        }
        // Comparing pointers stops the same report from being loaded again every 3 s, which would
        // keep restarting the fade.
        if (nearest && nearest != currentWeather) {
            // Only a new report moves the cloud state (against the base it brings); the boundary
            // step below keeps it after.
            isUnder = !a || a->Altitude < nearest->CloudsBase;
            const bool fade = currentWeather && sky;
            // A report that fades in takes the sky's running time; the first one, loaded at once,
            // takes the present time.
            nearest->UpdateDateTimeTo(fade ? sky->utc : DateTime::UtcNow());
            LoadWeather(nearest, !fade);
        }
    }

    // The cloud layer: clear sky above it, the weather back below it, with a margin between.
    if (a && currentWeather) {
        if (isUnder && a->Altitude > cloudBase + kCloudMargin) {
            isUnder = false;
            // Only the targets are replaced, while currentWeather stays, so the descent can bring
            // the same weather back.
            cloudSharpness = 1;
            cloudBrightness = 0.8f;
            cloudDensity = 0;
            atmosphereFog = 0;
            // This reads the sky's cover as it is now, before the fade thins it. Leaving a cover
            // above 0.8 aims for ten times the fog of a lighter one.
            fog = sky && sky->cloudCover > 0.8f ? 0.001f : 0.0001f;
            if (TW_WeatherEvents* e = WeatherEvents.get()) e->EventsEnd();
            transaction = true;
            Rearm();
        } else if (!isUnder && a->Altitude < cloudBase) {
            isUnder = true;
            StartEffects();
            // Loading the same weather again restores the targets that the climb above the clouds
            // replaced.
            LoadWeather(currentWeather, false);
        }
    }

    const float zenith = SkyZenith();
    // Both tests look at isNight, so the keywords and lights are touched only on a change. A
    // zenith of exactly 90 counts as day.
    if (zenith > kNightRunning && !isNight) SetNight(true, false);
    else if (zenith <= kNightRunning && isNight) SetNight(false, false);
}

namespace {

// An emitter that waits to be played, its settings made before it wakes.
ParticleSystem& Emitter(SceneObject& parent, const char* name, const std::function<void(ParticleSystem&)>& set) {
    SceneObject& o = parent.CreateChild(name);
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    // The emitters must stay silent until TW_WeatherEvents plays them, or rain and snow would fall
    // in any weather.
    ps.playOnAwake = false;
    set(ps);
    o.SetActive(true);
    return ps;
}

// Each call makes a new material, so a change to one emitter's material leaves the others alone.
MaterialPtr ParticleMaterial(const char* name, const char* texture, const char* shader) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->shader = shader;
    m->mainTexture = texture;
    m->renderQueue = 3000;
    return m;
}

}  // namespace

// Builds the parts before the weather that refers to them: sun and sky, effects, cloud layer,
// dome, and last the TW_WeatherSet. No weather is loaded yet; until LoadWeather is called,
// turbulence and the cloud boundary do nothing.
TW_WeatherSet& TW_WeatherSet::CreateInScene(Scene& scene) {
    SceneObject& root = scene.CreateObject("Sky");
    SceneObject& sun = root.CreateChild("Sun");
    auto& sunLight = sun.AddComponent<Light>();
    sunLight.intensity = 0.9f;
    auto& s = root.AddComponent<Sky>();
    s.sunLight.Reset(&sunLight);

    // The effects hang ahead of the vehicle, their emitters' forward axis pointing down.
    SceneObject& fx = root.CreateChild("WeatherEvents");
    auto rainLike = [](ParticleSystem& ps) {
        // Rate times lifetime must fit under maxParticles: 2500 * 1.6 = 4000 of 4500. At 45 m/s a
        // drop travels 72 m, past the 50 m at which the effects hang above the vehicle.
        ps.emissionRate = 2500;
        ps.maxParticles = 4500;
        ps.startLifetime = 1.6f;
        ps.startSpeed = 45;
        ps.spreadAngle = 3;
        ps.startSize = 0.12f;
        ps.stretch = 24;
        ps.startColor = Color(0.75f, 0.78f, 0.82f, 0.6f);
        ps.endColor = Color(1, 1, 1, 0.6f);
        ps.material = ParticleMaterial("Rain", "tworld/scene/rain_streak", "Particles/Alpha Blended");
    };
    auto snowLike = [](ParticleSystem& ps) {
        // 500 flakes a second for 6 s make 3000, just the limit, so a higher rate or a longer life
        // needs a higher maxParticles.
        ps.emissionRate = 500;
        ps.maxParticles = 3000;
        ps.startLifetime = 6;
        ps.startSpeed = 4;
        ps.spreadAngle = 25;
        ps.startSize = 0.5f;
        ps.startColor = Color(1, 1, 1, 0.85f);
        ps.endColor = Color(1, 1, 1, 0.7f);
        ps.material = ParticleMaterial("Snow", "tworld/scene/snow_flake", "Particles/Alpha Blended");
    };
    ParticleSystem& rain = Emitter(fx, "Rain", rainLike);
    ParticleSystem& snow = Emitter(fx, "Snow", snowLike);
    // The replay pair has the same settings and waits unused until InitReplay switches to it.
    ParticleSystem& replayRain = Emitter(fx, "ReplayRain", rainLike);
    ParticleSystem& replaySnow = Emitter(fx, "ReplaySnow", snowLike);
    // A storm's downpour is heavier: a second, denser sheet of rain.
    ParticleSystem& downpour = Emitter(fx, "Downpour", [&](ParticleSystem& ps) {
        // The rain settings go first, because the lines below replace some of them.
        rainLike(ps);
        ps.emissionRate = 2000;
        ps.startSpeed = 55;
        ps.shapeBox = Vec3(120, 120, 1);
    });
    auto& events = fx.AddComponent<TW_WeatherEvents>();
    events.rainParticleSystem.Reset(&rain);
    events.snowParticleSystem.Reset(&snow);
    events.rainReplayParticleSystem.Reset(&replayRain);
    events.snowReplayParticleSystem.Reset(&replaySnow);
    events.stormParticleEmitters.emplace_back(&downpour);
    // Without the clip the storm still flashes, silently.
    if (auto clip = AudioClip::Load("Audio/thunder.wav")) {
        auto& thunder = fx.CreateChild("Thunder").AddComponent<AudioSource>();
        thunder.clip = clip;
        thunder.volume = 0.8f;
        events.ThunderAudio.Reset(&thunder);
    }
    // Awake makes the same choice, but it may run as the component is added, before the references
    // above are filled.
    events.rainPS.Reset(&rain);
    events.snowPS.Reset(&snow);

    // The cloud layer: a wide sheet at the cloud base that keeps over the vehicle, its picture
    // drifting by as the vehicle flies (one picture every 5 km).
    SceneObject& layer = root.CreateChild("CloudLayer");
    auto cloudMaterial = std::make_shared<Material>();
    cloudMaterial->name = "CloudLayer";
    cloudMaterial->shader = "Unlit/Transparent";
    cloudMaterial->mainTexture = "tworld/scene/cloud_layer";
    // 40000 / 5000 repeats the picture 8 times across the sheet.
    cloudMaterial->mainTextureScale = Vec2(kCloudLayerSize / 5000);
    // The layer starts invisible; TW_WeatherSet::Update gives it an alpha from the sky's cover.
    cloudMaterial->color = Color(1, 1, 1, 0);
    cloudMaterial->renderQueue = 3000;
    layer.AddComponent<MeshFilter>().mesh = Primitives::Plane(kCloudLayerSize, kCloudLayerSize);
    auto& layerRenderer = layer.AddComponent<MeshRenderer>();
    layerRenderer.SetSharedMaterial(cloudMaterial);
    layerRenderer.castShadows = false;
    // The renderer, this mover and the weather share one material, so the drift and the tint both
    // reach the drawn sheet. A copy given to one of them would break that.
    layer.AddComponent<TamvexCloudsMove>().mat = cloudMaterial;

    auto& dome = root.AddComponent<TW_SkyDome>();
    dome.probe.Reset(&s);

    auto& weather = root.AddComponent<TW_WeatherSet>();
    // Attaching through this call, not by setting the pointer alone, also takes the sky's values
    // as the first targets.
    weather.AttachSky(s);
    weather.WeatherEvents.Reset(&events);
    weather.cloud = cloudMaterial;
    return weather;
}
