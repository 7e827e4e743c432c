// A tube drawn through a list of world points: a ring of sides round each point, smooth normals,
// the texture wrapped once round and stretched once along its length. It fills a mesh on its own
// object that the object's mesh renderer draws, and a mesh collider when asked to collide.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class MeshRenderer;

class TubeRenderer : public Behaviour {
public:
    // With collision on, the tube's mesh is also the object's collider.
    explicit TubeRenderer(bool useMeshCollision = false) : useMeshCollision_(useMeshCollision) {}

    // Points along the tube, world space; fewer than 2 draw nothing.
    void SetPoints(const std::vector<Vec3>& points, float radius, const Color& color);
    const std::vector<Vec3>& points() const { return points_; }
    // Sides of each ring (at least 3).
    int sides() const { return sides_; }
    void SetSides(int n) { sides_ = n < 3 ? 3 : n; }
    void SetMaterial(MaterialPtr m);
    bool useMeshCollision() const { return useMeshCollision_; }
    float radius() const { return radius_; }
    const Mesh& mesh() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Ensure();
    void Rebuild();

    std::vector<Vec3> points_;
    float radius_ = 0.5f;
    Color color_{1, 1, 1, 1};
    int sides_ = 6;
    bool useMeshCollision_ = false;
    std::shared_ptr<Mesh> mesh_;
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace engine
