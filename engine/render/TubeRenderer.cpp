// The tube's mesh: rings carried along the path so that they do not twist between points.
#include "engine/render/TubeRenderer.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// A unit vector square to d.
Vec3 AnySquare(const Vec3& d) {
    // Up would be nearly parallel to a steep d and the cross product close to zero, so right takes
    // over from |d.y| = 0.9, about 26° off the vertical.
    Vec3 n = Cross(d, std::fabs(d.y) < 0.9f ? Vec3s::up : Vec3s::right);
    return Normalize(n);
}
}  // namespace

void TubeRenderer::Awake() { Ensure(); }

void TubeRenderer::Ensure() {
    // A set renderer_ marks the setup as done, so every entry point can call this in any order.
    if (renderer_) return;
    SceneObject& o = sceneObject();
    auto* filter = o.GetComponent<MeshFilter>();
    if (!filter) filter = &o.AddComponent<MeshFilter>();
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Tube";
    // The filter shares mesh_, so Rebuild can refill it in place and the drawn mesh follows.
    filter->mesh = mesh_;
    renderer_ = o.GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = &o.AddComponent<MeshRenderer>();
    renderer_->castShadows = false;
    // SetPoints or SetMaterial can get here while the component is disabled, and the renderer must
    // then stay off.
    renderer_->SetEnabled(isActiveAndEnabled());
}

void TubeRenderer::OnEnable() {
    Ensure();
    renderer_->SetEnabled(true);
}

void TubeRenderer::OnDisable() {
    if (renderer_) renderer_->SetEnabled(false);
}

void TubeRenderer::SetMaterial(MaterialPtr m) {
    Ensure();
    renderer_->SetSharedMaterial(std::move(m));
}

const Mesh& TubeRenderer::mesh() const {
    static const Mesh empty;
    return mesh_ ? *mesh_ : empty;
}

void TubeRenderer::SetPoints(const std::vector<Vec3>& points, float radius, const Color& color) {
    Ensure();
    points_ = points;
    // NaN fails the comparison too, so it becomes 0 like a negative radius.
    radius_ = radius > 0 ? radius : 0;
    color_ = color;
    Rebuild();
}

void TubeRenderer::Rebuild() {
    Mesh& m = *mesh_;
    m.Clear();
    const size_t n = points_.size();
    if (n >= 2) {
        const Transform& t = transform();
        std::vector<Vec3> local(n);
        std::vector<float> along(n, 0);
        for (size_t i = 0; i < n; ++i) {
            // Points arrive in world space but vertices are stored in the object's space, so
            // moving the object afterwards carries the tube along.
            local[i] = t.InverseTransformPoint(points_[i]);
            if (i) along[i] = along[i - 1] + Distance(local[i], local[i - 1]);
        }
        // When all points coincide the length is 0; 1 avoids dividing by it below.
        const float length = along.back() > 0 ? along.back() : 1;
        const int ring = sides_ + 1;  // the seam twice, for the texture's wrap
        Vec3 normal(0);
        for (size_t i = 0; i < n; ++i) {
            // Inner rings face along the line from the previous point to the next, which splits
            // the bend; the end rings use their single segment.
            Vec3 dir = Normalize(local[std::min(i + 1, n - 1)] - local[i > 0 ? i - 1 : 0]);
            if (SqrMagnitude(dir) == 0) dir = Vec3s::forward;
            // Carry the previous ring's normal over, square to the new direction.
            normal = i == 0 ? AnySquare(dir) : Normalize(normal - dir * Dot(normal, dir));
            // Nothing is left of the old normal when the path turns straight along it, so a fresh
            // one is picked.
            if (SqrMagnitude(normal) == 0) normal = AnySquare(dir);
            const Vec3 binormal = Cross(dir, normal);
            for (int s = 0; s < ring; ++s) {
                const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides_);
                const Vec3 out = normal * std::cos(a) + binormal * std::sin(a);
                m.vertices.push_back(local[i] + out * radius_);
                m.normals.push_back(out);
                m.uv.push_back({static_cast<float>(s) / static_cast<float>(sides_), along[i] / length});
                m.colors.push_back(color_);
            }
        }
        for (size_t i = 0; i + 1 < n; ++i)
            for (int s = 0; s < sides_; ++s) {
                // Corners of one wall quad, split into two triangles: with 8 sides a ring has 9
                // vertices, so i = 1, s = 2 gives a = 11, b = 12, c = 21, d = 20.
                const uint32_t a = static_cast<uint32_t>(i * ring + s), b = a + 1, c = a + ring + 1, d = a + ring;
                m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
            }
    }
    m.RecalculateBounds();
    m.MarkChanged();
    if (!useMeshCollision_) return;
    auto* collider = sceneObject().GetComponent<MeshCollider>();
    if (!collider) collider = &sceneObject().AddComponent<MeshCollider>();
    std::vector<int> tris(m.triangles.begin(), m.triangles.end());
    // With fewer than two points there are no triangles, and the collider isn't handed the empty
    // mesh.
    if (!tris.empty()) collider->SetMesh(m.vertices, std::move(tris));
}

}  // namespace engine
