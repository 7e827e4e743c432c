// The level's ground ray.
#include "core/GroundProbe.h"

#include "engine/physics/Physics.h"

// Casts a single ray straight down and reports the hit's y; on a miss, height stays untouched.
bool GroundProbe::HeightBelow(float x, float z, float& height) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({x, kTop, z}, engine::Vec3s::down, hit, kLength, kGroundMask)) return false;
    height = hit.point.y;
    return true;
}
