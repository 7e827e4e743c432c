// The weather icon's sprite name.
#include "cockpit/instruments/GUI_CurrentWeather_Sprite.h"

#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

void GUI_CurrentWeather_Sprite::Awake() { sprite.Reset(sceneObject().GetComponent<engine::Sprite>()); }

void GUI_CurrentWeather_Sprite::UpdateEvery() {
    if (!sprite) sprite.Reset(sceneObject().GetComponent<engine::Sprite>());
    if (!sprite) return;
    TW_WeatherSet* set = TW_WeatherSet::instance.get();
    const std::string icon = set && set->currentWeather ? set->currentWeather->getMeteoIcon() : std::string();
    // No weather: nothing is drawn rather than a missing sprite.
    sprite->SetEnabled(!icon.empty());
    if (!icon.empty()) sprite->SetSprite(icon);
}
