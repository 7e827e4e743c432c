// The precise landing guidance: a camera placed on the glide path, looking back out along
// the approach, projects the vehicle into needle deviations, range and alignment flags, a
// glide-path altitude and an approach speed.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Behaviour.h"
#include "engine/render/Camera.h"
#include "world/TW_NavigationState.h"

class TW_AccurateILSCalculator : public engine::Behaviour {
public:
    // What the calculation needs of the vehicle and the telemetry.
    struct Vehicle {
        engine::Vec3 position{0};           // the active vehicle's position
        engine::Vec3 forward{0, 0, 1};      // its unit nose direction
        engine::Vec3 telemetryPosition{0};  // the shared telemetry's vehicle position
        float altitude = 0;                 // telemetry height above ground, m
        float stallSpeed = 75;              // m/s
        float stableFlight = 500;           // cruise speed suggested far out, m/s
    };

    // Range beyond the runway end (behind the calculator) that still counts as covered, m.
    static constexpr float kBehindRange = 3700;

    // The projecting camera of this object, taken at creation.
    engine::Ref<engine::Camera> ILSPov;

    void Awake() override;

    // Fills the guidance fields of state in place from the vehicle; frameTime smooths the
    // target altitude. Without a camera nothing changes.
    void Calculate(TW_NavigationState& state, const Vehicle& vehicle, float frameTime) const;
};
