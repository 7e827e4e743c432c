// The weather icon: the sprite named by the scene weather's icon key.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}

class GUI_CurrentWeather_Sprite : public GUI_UpdateEvery {
public:
    engine::Ref<engine::Sprite> sprite;

    void Awake() override;
    void UpdateEvery() override;
};
