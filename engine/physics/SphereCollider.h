// A sphere collider: a centre and a radius in the object's local frame.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    Shape BuildShape(const Vec3& scale) const override;
    float Volume(const Vec3& scale) const override;

private:
    // The largest scale component: a sphere stays a sphere.
    float WorldRadius(const Vec3& scale) const;
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace engine
