// A capsule collider.
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

// Holds a capsule's size in local units and turns it into a Bullet shape on request. The setters
// turn away input that is not finite, then call ShapeChanged before storing, so the old shape is
// gone before its numbers change. BuildShape and Volume both go through WorldSize, so the shape
// and its volume agree on the scaled dimensions.
void CapsuleCollider::SetCenter(const Vec3& c) {
    if (!bt::Finite(c)) return NotFinite("centre");
    ShapeChanged();
    center_ = c;
}

void CapsuleCollider::SetRadius(float r) {
    if (!std::isfinite(r)) return NotFinite("radius");
    ShapeChanged();
    radius_ = r > 0 ? r : 0;
}

void CapsuleCollider::SetHeight(float h) {
    if (!std::isfinite(h)) return NotFinite("height");
    ShapeChanged();
    height_ = h > 0 ? h : 0;
}

void CapsuleCollider::SetDirection(Axis a) {
    ShapeChanged();
    direction_ = a;
}

void CapsuleCollider::WorldSize(const Vec3& scale, float& radius, float& cylinder) const {
    int axis = int(direction_);
    float across = 0;
    // The ends stay round, so the larger of the two cross scales wins: along Y with scale (2, 3,
    // 1), radius 0.5 becomes 1.
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    radius = std::max(1e-4f, radius_ * across);
    // Bullet's capsule height leaves out the caps, so the diameter comes off: height 2 with radius
    // 0.5 leaves 1, and a height below the diameter leaves a sphere.
    cylinder = std::max(0.0f, height_ * scale[axis] - 2 * radius);
}

Collider::Shape CapsuleCollider::BuildShape(const Vec3& scale) const {
    float r, cyl;
    WorldSize(scale, r, cyl);
    Shape s;
    switch (direction_) {
        case Axis::X: s.shape = std::make_unique<btCapsuleShapeX>(r, cyl); break;
        case Axis::Y: s.shape = std::make_unique<btCapsuleShape>(r, cyl); break;
        case Axis::Z: s.shape = std::make_unique<btCapsuleShapeZ>(r, cyl); break;
    }
    s.center = center_;
    return s;
}

float CapsuleCollider::Volume(const Vec3& scale) const {
    float r, cyl;
    WorldSize(scale, r, cyl);
    return kPi * r * r * cyl + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace engine
