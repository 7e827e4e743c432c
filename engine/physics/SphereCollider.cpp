// A sphere collider.
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

// Turns a local centre and radius into a Bullet sphere, with BuildShape and Volume sharing
// WorldRadius so that both describe the same size.
void SphereCollider::SetCenter(const Vec3& c) {
    if (!bt::Finite(c)) return NotFinite("centre");
    ShapeChanged();
    center_ = c;
}

void SphereCollider::SetRadius(float r) {
    if (!std::isfinite(r)) return NotFinite("radius");
    ShapeChanged();
    radius_ = r > 0 ? r : 0;
}

float SphereCollider::WorldRadius(const Vec3& scale) const {
    // Scale (1, 3, 2) with radius 0.5 gives 1.5; the floor keeps a zero radius from making an
    // empty shape.
    return std::max(1e-4f, radius_ * std::max({scale.x, scale.y, scale.z}));
}

Collider::Shape SphereCollider::BuildShape(const Vec3& scale) const {
    Shape s;
    s.shape = std::make_unique<btSphereShape>(WorldRadius(scale));
    s.center = center_;
    return s;
}

float SphereCollider::Volume(const Vec3& scale) const {
    float r = WorldRadius(scale);
    return 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace engine
