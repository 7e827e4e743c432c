// The weather preview.
#include "frontend/MenuWeatherManager.h"

#include "core/Master.h"
#include "core/PlayBoxWeather.h"
#include "engine/Localization.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "frontend/UILabelWriter.h"
#include "world/TW_Weather.h"

using namespace engine;

// Fills a small preview with a weather icon, a description and the wind, and can slide it in. A
// play item's weather is first turned into a TW_Weather by WeatherOf; initFromWeatherCondition
// then sets icons and texts and either starts animate() or jumps to the end state, both by way of
// Place. The wind limits belong to the stronger class: 5 gives "wind1" and 12 gives "wind2".
const char* MenuWeatherManager::WindSprite(float wind) {
    return wind < kCalm ? "wind0" : wind < kWindy ? "wind1" : "wind2";
}

TW_Weather MenuWeatherManager::WeatherOf(const PlayBoxWeather& w) {
    // With fromSettings set, the item's other fields are ignored.
    if (w.fromSettings) return TW_Weather::GetFromSettings();
    return TW_Weather(w.TimeUTC, static_cast<TW_WeatherType>(w.WeatherType), static_cast<TW_CloudType>(w.CloudType),
                      w.CloudsBase, w.Wind, w.WindDirection, static_cast<TW_OceanType>(w.OceanType));
}

void MenuWeatherManager::initRandom(bool) {
    if (Sprite* s = weaterSetGroup.get()) s->SetSprite("icon_meteo_random");
    if (UILabelWriter* l = weathersetLabel.get()) l->setText(Localization::Get("RANDOM"), true);
    if (Sprite* s = windGroup.get()) s->SetSprite("");
    if (UILabelWriter* l = windLabel.get()) l->setText("", false);
}

void MenuWeatherManager::initFromWeatherCondition(const TW_Weather& condition, bool animated) {
    if (Sprite* s = weaterSetGroup.get()) s->SetSprite(condition.getMeteoIcon());
    if (UILabelWriter* l = weathersetLabel.get()) l->setText(condition.getMeteoDescription(), animated);
    if (Sprite* s = windGroup.get()) s->SetSprite(WindSprite(condition.Wind));
    if (UILabelWriter* l = windLabel.get())
        l->setText(Format(Master::AppCulture(), Localization::Get("meteo_wind"), condition.Wind), animated);
    if (animated) {
        // The earlier run is stopped first, so two routines never move the same groups at once.
        StopCoroutine(routine_);
        routine_ = StartCoroutine(animate());
        return;
    }
    StopCoroutine(routine_);
    // A routine stopped halfway does not reach its own last line, so the flag is cleared here.
    animating_ = false;
    Place(1);
}

void MenuWeatherManager::initFromPlayBoxWeather(const PlayBoxWeather& weather, bool animated) {
    initFromWeatherCondition(WeatherOf(weather), animated);
}

// Both groups fade in while their parents drop 10 units into place.
void MenuWeatherManager::Place(float p) {
    // Alpha follows p directly while the drop is eased at both ends: p = 0.25 gives alpha 0.25 and
    // s = 0.156, which puts the parent at y 8.44.
    const float s = p * p * (3 - 2 * p);
    for (Sprite* g : {weaterSetGroup.get(), windGroup.get()}) {
        if (!g) continue;
        g->alpha = p;
        if (SceneObject* parent = g->sceneObject().parent())
            if (auto* w = parent->GetComponent<Widget>()) w->position = Vec2(0, 10 * (1 - s));
    }
}

Routine MenuWeatherManager::animate() {
    animating_ = true;
    const double t0 = Time::realtimeSinceStartup();
    for (;;) {
        // Measured in real time, so the slide does not depend on the time scale. The lower bound
        // of 0.001 prevents a division by zero when animationTime is 0.
        const float p = Clamp01(static_cast<float>(Time::realtimeSinceStartup() - t0) / std::max(1e-3f, animationTime));
        Place(p);
        co_await WaitForSecondsRealtime(1.0 / 30);
        // Tested after Place, so the final position at p = 1 is applied before the loop ends.
        if (p >= 1) break;
    }
    animating_ = false;
}
