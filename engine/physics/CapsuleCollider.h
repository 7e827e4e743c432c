// A capsule collider: a centre, a radius, a total height and the local axis it lies along.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    // End to end, caps included; never less than the diameter.
    float height() const { return height_; }
    void SetHeight(float h);
    Axis direction() const { return direction_; }
    void SetDirection(Axis a);

protected:
    Shape BuildShape(const Vec3& scale) const override;
    float Volume(const Vec3& scale) const override;

private:
    void WorldSize(const Vec3& scale, float& radius, float& cylinder) const;
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
