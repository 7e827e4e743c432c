// A box collider.
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetCenter(const Vec3& c) {
    if (!bt::Finite(c)) return NotFinite("centre");
    ShapeChanged();
    center_ = c;
}

void BoxCollider::SetSize(const Vec3& s) {
    if (!bt::Finite(s)) return NotFinite("size");
    ShapeChanged();
    size_ = glm::abs(s);
}

Collider::Shape BoxCollider::BuildShape(const Vec3& scale) const {
    // A flat box still needs some thickness for the narrow phase.
    Vec3 half = glm::max(size_ * scale * 0.5f, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
    // Bullet's margin sits inside the box; small boxes need a smaller one to keep their corners.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    Shape s;
    s.shape = std::move(box);
    s.center = center_;
    return s;
}

float BoxCollider::Volume(const Vec3& scale) const {
    Vec3 d = size_ * scale;
    return d.x * d.y * d.z;
}

}  // namespace engine
