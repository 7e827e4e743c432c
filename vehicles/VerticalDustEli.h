// The rotor wash of a helicopter in a low hover: dust from the ground, spray from the sea, placed
// where the downwash meets the surface every physics step, bigger and fainter the higher it hovers.
#pragma once

#include "engine/render/Material.h"
#include "vehicles/VerticalDust.h"

class VerticalDustEli : public VerticalDust {
public:
    static constexpr float kMinPower = 0.3f;  // collective above which the rotor raises dust
    static constexpr int kWaterLayer = 4;

    // The look over land and over water (the particle system keeps its own when unset).
    engine::MaterialPtr dust, spray;

    void Update() override {}
    void FixedUpdate() override { Step(kMinPower, false); }

protected:
    void OnSurface(const engine::RaycastHit& hit) override;
};
