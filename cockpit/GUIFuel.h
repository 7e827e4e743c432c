// A fuel gauge of seven images: shows the telemetry's fuel ratio a second after it is enabled,
// then every 20 s, or at once after a refuel.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

class GUIFuel : public engine::Behaviour {
public:
    static constexpr float kFirstRefresh = 1;    // s after enabling
    static constexpr float kRefreshPeriod = 20;  // s

    std::array<std::string, 7> Fuel{};  // texture names of a cockpit gauge
    std::array<std::string, 7> SpriteFuel{"FUEL_0", "FUEL_1", "FUEL_2", "FUEL_3", "FUEL_4", "FUEL_5", "FUEL_6"};
    float Value = 1;  // fuel ratio shown, 0..1
    int Image = -1;   // image shown; none yet

    // The image for a fuel ratio: 0 empty, then one more per sixth (upper bounds included).
    static int ImageIndex(float fuelLeft);

    GUIFuel();
    void OnEnable() override;
    void OnDisable() override;
    // Refreshes the gauge now.
    void UpdateImmediate();
};
