// A mesh collider: triangles in the object's local frame. A convex one (its hull) can move with a
// dynamic body; a concave one is for static or kinematic geometry.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Three indices per triangle. A mesh with a bad index or an incomplete triangle is refused
    // (logged) and the previous mesh stays.
    bool SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool on);

protected:
    Shape BuildShape(const Vec3& scale) const override;
    bool needsOwnObject() const override { return !convex_; }
    float Volume(const Vec3& scale) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
    mutable std::vector<float> scaled_;
    mutable std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace engine
