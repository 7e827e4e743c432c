// A heightfield collider for terrain tiles: a grid of heights in the object's local frame, sample
// (x, z) at (x · cellSize.x, height, z · cellSize.y) from the object's origin. Hit from both sides.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class HeightfieldCollider : public Collider {
public:
    HeightfieldCollider();
    ~HeightfieldCollider() override;

    // heights row by row: index z · width + x. At least 2 × 2 samples, positive cell sizes and
    // finite heights; anything else is refused (logged) and the previous grid stays.
    bool SetHeights(int width, int depth, std::vector<float> heights, const Vec2& cellSize);
    int width() const { return width_; }
    int depth() const { return depth_; }
    const Vec2& cellSize() const { return cell_; }
    const std::vector<float>& heights() const { return heights_; }
    // Extent of the grid in the object's local x and z.
    Vec2 extent() const { return Vec2((width_ - 1) * cell_.x, (depth_ - 1) * cell_.y); }

protected:
    Shape BuildShape(const Vec3& scale) const override;
    bool needsOwnObject() const override { return true; }
    float Volume(const Vec3& scale) const override { return 0; }

private:
    int width_ = 0;
    int depth_ = 0;
    Vec2 cell_{1, 1};
    std::vector<float> heights_;
};

}  // namespace engine
