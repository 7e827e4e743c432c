// A mesh collider.
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {

// Keeps a triangle list and builds from it either a convex hull or a triangle mesh with a bounding
// volume tree. The triangle mesh reads triangles_ and scaled_ in place, so the setters call
// ShapeChanged before they touch the data. BuildShape is const but refills the mutable buffers, so
// the previous shape must be gone by the time it runs.
MeshCollider::MeshCollider() = default;

// The shape points into mesh_ and scaled_: it must leave the world first.
MeshCollider::~MeshCollider() { ShapeChanged(); }

bool MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("mesh collider: the triangle list is not a multiple of three");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || size_t(i) >= vertices.size()) {
            Log::Error("mesh collider: triangle index " + std::to_string(i) + " is outside the vertices");
            return false;
        }
    for (const Vec3& v : vertices)
        if (!bt::Finite(v)) {
            Log::Error("mesh collider: a vertex is not finite");
            return false;
        }
    ShapeChanged();
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    return true;
}

void MeshCollider::SetConvex(bool on) {
    if (convex_ == on) return;
    ShapeChanged();
    convex_ = on;
}

Collider::Shape MeshCollider::BuildShape(const Vec3& scale) const {
    Shape s;
    // Dropped first, because it points into scaled_, which is refilled below.
    mesh_.reset();
    if (triangles_.empty() || vertices_.empty()) return s;
    scaled_.clear();
    scaled_.reserve(vertices_.size() * 3);
    for (const Vec3& v : vertices_) {
        // The scale is baked into the vertices, so the shape itself needs no scaling.
        Vec3 w = v * scale;
        scaled_.insert(scaled_.end(), {w.x, w.y, w.z});
    }
    if (convex_) {
        // The hull copies its points, so this branch leaves mesh_ empty.
        auto hull = std::make_unique<btConvexHullShape>(scaled_.data(), int(vertices_.size()), int(3 * sizeof(float)));
        hull->setMargin(0.01f);
        s.shape = std::move(hull);
        return s;
    }
    // Kept in a member because the shape below stores only a pointer to it. The cast is there for
    // Bullet's non-const parameter.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(int(triangles_.size() / 3), const_cast<int*>(triangles_.data()),
                                                         int(3 * sizeof(int)), int(vertices_.size()), scaled_.data(),
                                                         int(3 * sizeof(float)));
    s.shape = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
    return s;
}

float MeshCollider::Volume(const Vec3& scale) const {
    if (vertices_.empty()) return 0;
    // The box around the scaled vertices stands in for the mesh's volume: sides of 2, 1 and 3 give
    // 6, and a flat mesh lying along an axis plane gives 0. Taking the bounds after scaling keeps
    // the sides from going negative under a mirrored scale.
    Vec3 lo = vertices_.front() * scale, hi = lo;
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    Vec3 d = hi - lo;
    return d.x * d.y * d.z;
}

}  // namespace engine
