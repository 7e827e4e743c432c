// The weather settings page "Meteo": the weather source of free flights and exercises (real,
// random or the settings below), and for the settings the hour, clouds, weather type and wind.
// Leaving stores the choice and renews those play items' weather.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class MenuViewMeteo : public MenuView {
public:
    engine::Ref<engine::Slider> SldMode, SldTime, SldClouds, SldType, SldWind;
    engine::Ref<engine::SceneObject> PanelSettings;
    engine::Ref<engine::Label> LblMeteoEngine, LblMeteoTime, LblMeteoClouds, LblMeteoType;

    void InitView() override;
    void Mode();
    void MeteoTime();
    void MeteoClouds();
    void MeteoType();
    // Saves and goes one step back.
    void Home();
    void Save();

    // The hour a time slider value stands for: 0..23 (the end of the slider is 23:00, not 24).
    static int Hour(float value);
    static const char* EngineName(float mode);

private:
    float Value(const engine::Ref<engine::Slider>& s) const;
    void Set(const engine::Ref<engine::Slider>& s, float v);
};
