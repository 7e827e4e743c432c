// The one downward ray the level uses to find the ground under a point: against the terrain
// layer, from far above the highest mountain to far below sea level.
#pragma once

#include <cstdint>

class GroundProbe {
public:
    static constexpr uint32_t kGroundMask = 0x8000;  // layer 15, terrain
    static constexpr float kTop = 20000;             // m: start of the ray
    static constexpr float kLength = 40000;          // m: down to 20000 m below sea level

    // The height of the ground under (x, z); false when no ground collider is there.
    static bool HeightBelow(float x, float z, float& height);
};
