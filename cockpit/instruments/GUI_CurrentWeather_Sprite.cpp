// The weather icon's sprite name.
#include "cockpit/instruments/GUI_CurrentWeather_Sprite.h"

#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "world/TW_Weather.h"

void GUI_CurrentWeather_Sprite::Awake() { sprite.Reset(sceneObject().GetComponent<engine::Sprite>()); }

void GUI_CurrentWeather_Sprite::UpdateEvery() {
    if (!sprite) sprite.Reset(sceneObject().GetComponent<engine::Sprite>());
    if (!sprite) return;
    std::optional<TW_Weather> weather = CurrentWeather ? CurrentWeather() : std::nullopt;
    const std::string icon = weather ? weather->getMeteoIcon() : std::string();
    // No weather: nothing is drawn rather than a missing sprite.
    sprite->SetEnabled(!icon.empty());
    if (!icon.empty()) sprite->SetSprite(icon);
}
