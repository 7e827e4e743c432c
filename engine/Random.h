// A seedable random source (PCG32) with the engine's range rules, and the process-wide
// default the game seeds from the level.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed);

    // Restarts the sequence: the same seed always gives the same values.
    void Seed(uint32_t seed);

    // Raw 32 random bits.
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform between a and b, both included, in either order.
    float Range(float a, float b);
    // An integer that may be a but is never b: [a, b) when a < b, (b, a] when a > b,
    // and a when they are equal. Every int pair is accepted.
    int Range(int a, int b);

    // A point in the unit ball (surface included), uniform by volume.
    Vec3 InsideUnitSphere();
    // A point in the unit disc (edge included), uniform by area.
    Vec2 InsideUnitCircle();
    // A direction uniform over the unit sphere.
    Vec3 OnUnitSphere();
    // A rotation uniform over all rotations.
    Quat Rotation();

    // The process-wide default source (not thread-safe; the game runs on one thread).
    // It starts from a fixed seed, so runs are repeatable until InitState is called.
    static Random& Global();
    static void InitState(uint32_t seed);

private:
    uint64_t state_ = 0;
};

}  // namespace engine
