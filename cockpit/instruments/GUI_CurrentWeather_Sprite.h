// The weather icon: the sprite named by the current weather's icon key.
#pragma once

#include <functional>
#include <optional>

#include "cockpit/instruments/GUI_UpdateEvery.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}
class TW_Weather;

class GUI_CurrentWeather_Sprite : public GUI_UpdateEvery {
public:
    // The weather flown now; the scene's weather keeper sets it. Unset or empty: no icon.
    static inline std::function<std::optional<TW_Weather>()> CurrentWeather;

    engine::Ref<engine::Sprite> sprite;

    void Awake() override;
    void UpdateEvery() override;
};
