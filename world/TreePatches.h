// Tree patches round an air base, planted by a seeded generator on land near its runways and
// clear of them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Math.h"

class TTreeManager;
namespace engine {
class Runtime;
}

namespace TreePatches {

struct Site {
    engine::Vec3 centre{0};     // the runway's middle, scene metres
    float runwayHeading = 0;    // degrees
    float runwayLength = 2500;  // m
};

// Where the ground is, in scene metres; nullopt off the terrain.
using Ground = std::function<std::optional<float>(float x, float z)>;

inline constexpr float kClearance = 450;  // m either side of the runway line kept free
inline constexpr float kReach = 3500;     // m from the runway's middle at most
inline constexpr float kSeaLevel = 0.5f;  // m: ground lower than this is water

// Plants `patches` patches of up to `treesPerPatch` trees each; returns the first patch's manager
// (null when none could be placed). The same seed and ground give the same trees.
TTreeManager* Plant(engine::Runtime& rt, const Site& site, const Ground& ground, uint32_t seed, int patches = 6,
                    int treesPerPatch = 120);

}  // namespace TreePatches
