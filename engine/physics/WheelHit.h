// Where a wheel collider touches the ground, and how hard.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;

struct WheelHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 forwardDir{0, 0, 1};
    Vec3 sidewaysDir{1, 0, 0};
    // Suspension force along the wheel's up axis, N.
    float force = 0;
    // Ground speed along the rolling direction and sideways at the contact, m/s.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Ref<Collider> collider;
};

}  // namespace engine
