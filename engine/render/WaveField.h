// Sea waves as a sum of Gerstner waves, sampled on the CPU at any (x, z, t): the same sum the
// water shader displaces its mesh with, so a floating hull meets the surface that is drawn.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

struct GerstnerWave {
    float amplitude = 0;   // m, crest above the mean level
    float length = 10;     // m, crest to crest
    float direction = 0;   // degrees, the way the wave travels (0 along +z, 90 along +x)
    float steepness = 0.5f;  // 0 sine-like .. 1 sharp crests
    float phase = 0;       // radians
};

class WaveField {
public:
    static constexpr int kMaxWaves = 8;
    static constexpr float kGravity = 9.81f;

    WaveField() = default;
    explicit WaveField(std::vector<GerstnerWave> waves);
    // A sea of the given significant height (crest to trough, m), main wave length and direction:
    // a main wave and three lesser ones spread about it. A height of 0 or less gives a flat sea.
    static WaveField FromSea(float height, float length, float directionDegrees);

    const std::vector<GerstnerWave>& waves() const { return waves_; }
    // Where the surface point that rests at (x, 0, z) on a flat sea is at time t (seconds).
    Vec3 Displaced(float x, float z, float t) const;
    // The surface height (m above the mean level) over the world point (x, z) at time t.
    float HeightAt(float x, float z, float t) const;
    // The surface normal over (x, z) at time t, from the heights around it.
    Vec3 NormalAt(float x, float z, float t) const;

    // What a shader needs per wave: (amplitude, wave number, steepness, phase) and
    // (direction x, direction z, angular frequency, 0).
    struct Packed {
        Vec4 shape;
        Vec4 motion;
    };
    std::vector<Packed> Pack() const;

private:
    void Normalise();
    std::vector<GerstnerWave> waves_;
};

}  // namespace engine
