// The sky reflection's timer and the sun flare.
#include "world/TW_SkyDome.h"

#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Sky.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

// Requests reflection redraws on a real-time timer or on demand, and decides with each one whether
// the sun's flare shows. Start sets the interval by quality tier, Update keeps the timer, and
// refreshSkyboxCube bypasses it.
Ref<TW_SkyDome> TW_SkyDome::instance;

void TW_SkyDome::Awake() { instance.Reset(this); }

void TW_SkyDome::OnDestroy() {
    // Cleared only while it still points here, so a newer dome stays registered.
    if (instance.get() == this) instance.Reset();
}

Light* TW_SkyDome::TodLight() const { return probe ? probe->sunLight.get() : nullptr; }

void TW_SkyDome::Start() {
    const int tier = QualitySet::GlobalLevel();
    // From the default 10 s: 5 s above tier 3, 20 s at tier 2, unchanged at tier 3.
    if (tier > 3) updateInterval /= 2;
    if (tier == 2) updateInterval *= 2;
    lastUpdate = Time::realtimeSinceStartup();
    if (tier <= 1) {
        // The low tier keeps the picture the sky made at its start and never redraws it.
        SetEnabled(false);
    }
}

void TW_SkyDome::Update() {
    if (Time::timeScale() <= 0) return;  // a paused game does not redraw
    const double now = Time::realtimeSinceStartup();
    if (now - lastUpdate <= updateInterval) return;
    RenderProbe();
    SunFlareRule();
    lastUpdate = now;
}

void TW_SkyDome::refreshSkyboxCube() {
    // Disabling the component stops Update but not direct calls, hence the second tier check.
    if (QualitySet::GlobalLevel() < 2) return;
    Log::Info("UPDATE PROBE");
    RenderProbe();
    SunFlareRule();
}

void TW_SkyDome::RenderProbe() {
    if (Sky* s = probe.get()) s->RequestReflection();
    ++probeRenders;
}

void TW_SkyDome::SunFlareRule() {
    Sky* s = probe.get();
    TW_WeatherSet* w = TW_WeatherSet::instance.get();
    if (!s || !w || !w->currentWeather) return;
    // Read before the first write below; later the field may hold this rule's own false.
    if (!flareKnown_) {
        flare_ = s->lensFlare;
        flareKnown_ = true;
    }
    const bool hidden = (w->currentWeather->CloudType == TW_CloudType::Overcast && w->isUnder) || w->isNight;
    s->lensFlare = hidden ? false : flare_;
}
