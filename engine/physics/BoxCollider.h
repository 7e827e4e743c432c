// A box collider: a centre and a size in the object's local frame.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    const Vec3& size() const { return size_; }
    // Negative components count as their size.
    void SetSize(const Vec3& s);

protected:
    Shape BuildShape(const Vec3& scale) const override;
    float Volume(const Vec3& scale) const override;

private:
    Vec3 center_{0, 0, 0};
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
