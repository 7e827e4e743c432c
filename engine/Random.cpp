// A seedable random source: PCG32 (XSH RR output over a 64-bit LCG) with range helpers.
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;  // odd: one fixed stream
constexpr uint32_t kGlobalSeed = 0x5eed;
}  // namespace

Random::Random(uint32_t seed) { Seed(seed); }

void Random::Seed(uint32_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
    // 24 bits fit a float exactly, so 0 and 1 are both reachable and every step is equal.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    // std::lerp is exact at both ends and stays between them.
    return std::lerp(a, b, Value());
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    int64_t lo = a < b ? a : b;
    int64_t hi = a < b ? b : a;
    auto span = static_cast<uint32_t>(hi - lo);  // 1 .. 2^32 - 1
    // Lemire's multiply-and-reject: unbiased for any span.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    auto k = static_cast<int64_t>(m >> 32);  // 0 .. span - 1
    return static_cast<int>(a < b ? a + k : a - k);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    // Uniform height and longitude give a uniform direction (Archimedes).
    float z = Range(-1.0f, 1.0f);
    float phi = Range(0.0f, 2.0f * kPi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Normalize(Vec3(r * std::cos(phi), r * std::sin(phi), z));
}

Quat Random::Rotation() {
    // Shoemake's uniform unit quaternion.
    float u1 = Value();
    float a = Range(0.0f, 2.0f * kPi);
    float b = Range(0.0f, 2.0f * kPi);
    float s1 = std::sqrt(1.0f - u1);
    float s2 = std::sqrt(u1);
    return Normalize(Quat(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

Random& Random::Global() {
    static Random global(kGlobalSeed);
    return global;
}

void Random::InitState(uint32_t seed) { Global().Seed(seed); }

}  // namespace engine
