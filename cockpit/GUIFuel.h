// A fuel gauge: shows the vehicle's fuel ratio, refreshed every 20 s or at once after a refuel.
#pragma once

#include "engine/Behaviour.h"

class GUIFuel : public engine::Behaviour {
public:
    static constexpr float kRefreshPeriod = 20;  // s

    float Value = 1;  // fuel ratio shown, 0..1

    void Start() override;
    // Refreshes the gauge now.
    void UpdateImmediate();
};
