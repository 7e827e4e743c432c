// A buoyancy box on a hull: samples the analytic sea on a grid of cells inside the box and gives
// the mass of water its wet cells displace and the mean point where they are.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

struct SeaWaves;

class FloatableBox : public engine::Behaviour {
public:
    engine::Vec3 Size{1, 1, 1};  // box in the node's local space, m
    float Subdivision = 4;       // samples per axis at the higher quality tiers
    float SubdivisionLow = 2;    // samples per axis at the lowest tiers
    engine::Vec3 ForceApplicationPosition{0};  // node-local mean of the wet samples (when Force > 0)
    float Force = 0;             // kg of water displaced
    float subVolume = 0;         // kg a sample stands for
    float subdivision = 4;       // samples per axis in use

    static constexpr float kWaterDensity = 1000;  // kg/m³

    float totalVolume() const { return totalVolume_; }

    // Chooses the subdivision from the quality tier and fixes the volumes.
    void Awake() override;
    // Samples the current sea at the game clock.
    void Calculate();
    // Samples the given sea at time t (seconds).
    void Calculate(const SeaWaves& sea, double t);

private:
    float totalVolume_ = 0;
};
