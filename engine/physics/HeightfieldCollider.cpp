// A heightfield collider.
#include "engine/physics/HeightfieldCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"

namespace engine {

// Stores a grid of heights and lends it to Bullet's terrain shape, which reads the samples in
// place instead of copying them. SetHeights therefore checks all its input first, calls
// ShapeChanged next and replaces the grid last, so a refused grid changes nothing and a live shape
// does not lose its samples.
HeightfieldCollider::HeightfieldCollider() = default;

// The shape reads heights_ in place: it must leave the world first.
HeightfieldCollider::~HeightfieldCollider() { ShapeChanged(); }

bool HeightfieldCollider::SetHeights(int width, int depth, std::vector<float> heights, const Vec2& cellSize) {
    // Both factors are widened before multiplying, so a large grid cannot overflow int.
    if (width < 2 || depth < 2 || heights.size() != size_t(width) * size_t(depth)) {
        Log::Error("heightfield collider: needs at least 2 x 2 samples and width x depth heights");
        return false;
    }
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(cellSize.x > 0) || !(cellSize.y > 0) || !std::isfinite(cellSize.x) || !std::isfinite(cellSize.y)) {
        Log::Error("heightfield collider: cell sizes must be positive");
        return false;
    }
    for (float h : heights)
        if (!std::isfinite(h)) {
            Log::Error("heightfield collider: heights must be finite");
            return false;
        }
    ShapeChanged();
    width_ = width;
    depth_ = depth;
    heights_ = std::move(heights);
    cell_ = cellSize;
    return true;
}

Collider::Shape HeightfieldCollider::BuildShape(const Vec3& scale) const {
    Shape s;
    // Until a grid is set there is nothing to build, and the empty shape keeps the collider out of
    // Bullet.
    if (heights_.empty()) return s;
    // The lowest and highest samples give Bullet its vertical bounds, and their middle becomes the
    // centre's height: samples from 0 to 4 centre at 2.
    auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    float minH = *lo, maxH = *hi;
    auto field = std::make_unique<btHeightfieldTerrainShape>(width_, depth_, heights_.data(), minH, maxH, 1, false);
    // Bullet's samples lie one unit apart, so the cell size enters through the scaling; heights
    // take the object's y scale alone.
    field->setLocalScaling(btVector3(cell_.x * scale.x, scale.y, cell_.y * scale.z));
    // A grid of chunk bounds speeds rays across large tiles.
    field->buildAccelerator();
    s.shape = std::move(field);
    // Bullet centres the grid on its bounds.
    s.center = Vec3((width_ - 1) * cell_.x * 0.5f, (minH + maxH) * 0.5f, (depth_ - 1) * cell_.y * 0.5f);
    return s;
}

}  // namespace engine
