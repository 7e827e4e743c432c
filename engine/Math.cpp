// The maths conventions of the engine.
#include "engine/Math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat Euler(const Vec3& d) {
    return glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0)) *
           glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Vec3 Normalize(const Vec3& v) {
    float len = glm::length(v);
    if (!(len > 1e-5f)) return Vec3(0);
    return v / len;
}

}  // namespace engine
