// Gerstner wave sums.
#include "engine/render/WaveField.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps a short list of waves, limited once at construction, and evaluates their sum. Displaced
// carries a rest point to its place at time t, HeightAt inverts that motion to find the surface
// over a fixed point, and NormalAt compares four such heights. Pack hands a shader the same waves,
// so its wave number, direction and frequency formulas must stay equal to those in Displaced.
WaveField::WaveField(std::vector<GerstnerWave> waves) : waves_(std::move(waves)) { Normalise(); }

// Crests fold over themselves (the mesh loops) once the sum of Q·A·k passes 1; keep it below.
void WaveField::Normalise() {
    if (waves_.size() > kMaxWaves) waves_.resize(kMaxWaves);
    float sum = 0;
    for (auto& w : waves_) {
        // The floor keeps the wave number finite, since the length is a divisor here and in the
        // sampling.
        w.length = std::max(w.length, 0.1f);
        w.amplitude = std::max(w.amplitude, 0.0f);
        w.steepness = std::clamp(w.steepness, 0.0f, 1.0f);
        sum += w.steepness * w.amplitude * (2 * kPi / w.length);
    }
    // Lowering steepness alone leaves the heights as asked: a sum of 1.8 halves the steepnesses
    // and lands on 0.9.
    if (sum > 0.9f)
        for (auto& w : waves_) w.steepness *= 0.9f / sum;
}

WaveField WaveField::FromSea(float height, float length, float directionDegrees) {
    // Written as negated tests so that NaN also gives the flat sea.
    if (!(height > 0) || !(length > 0)) return WaveField();
    const float a = height * 0.5f;
    // The shares 0.6, 0.25, 0.1 and 0.05 add up to 1, so a height of 2 m can crest at 1 m at most.
    return WaveField({{a * 0.6f, length, directionDegrees, 0.6f, 0},
                      {a * 0.25f, length * 0.62f, directionDegrees + 28, 0.5f, 1.3f},
                      {a * 0.1f, length * 1.45f, directionDegrees - 21, 0.4f, 2.1f},
                      {a * 0.05f, length * 0.31f, directionDegrees - 55, 0.5f, 4.0f}});
}

std::vector<WaveField::Packed> WaveField::Pack() const {
    std::vector<Packed> out;
    for (const auto& w : waves_) {
        float k = 2 * kPi / w.length;
        float dir = w.direction * kDeg2Rad;
        out.push_back({{w.amplitude, k, w.steepness, w.phase}, {std::sin(dir), std::cos(dir), std::sqrt(kGravity * k), 0}});
    }
    return out;
}

Vec3 WaveField::Displaced(float x, float z, float t) const {
    Vec3 p(x, 0, z);
    for (const auto& w : waves_) {
        float k = 2 * kPi / w.length;
        float dir = w.direction * kDeg2Rad;
        float dx = std::sin(dir), dz = std::cos(dir);
        float theta = k * (dx * x + dz * z) - std::sqrt(kGravity * k) * t + w.phase;
        float c = std::cos(theta), s = std::sin(theta);
        p.x += w.steepness * w.amplitude * dx * c;
        p.z += w.steepness * w.amplitude * dz * c;
        p.y += w.amplitude * s;
    }
    return p;
}

// The surface moves sideways as well as up: find the rest point whose displaced position lies
// over (x, z). The shift is a contraction (Q·A·k < 1), so a few fixed-point steps converge.
float WaveField::HeightAt(float x, float z, float t) const {
    if (waves_.empty()) return 0;
    float px = x, pz = z;
    Vec3 d(0);
    for (int i = 0; i < 8; ++i) {
        d = Displaced(px, pz, t);
        float ex = d.x - x, ez = d.z - z;
        if (ex * ex + ez * ez < 1e-8f) break;
        px -= ex;
        pz -= ez;
    }
    return d.y;
}

Vec3 WaveField::NormalAt(float x, float z, float t) const {
    // The samples lie 2e = 0.5 m apart, so this vector is the slope's normal (-dh/dx, 1, -dh/dz)
    // times 2e.
    const float e = 0.25f;
    float hx = HeightAt(x + e, z, t) - HeightAt(x - e, z, t);
    float hz = HeightAt(x, z + e, t) - HeightAt(x, z - e, t);
    return Normalize(Vec3(-hx, 2 * e, -hz));
}

}  // namespace engine
