// Simple meshes made in code.
#include "engine/render/Primitives.h"

#include <cmath>
#include <initializer_list>

namespace engine::Primitives {
namespace {
// Texture corners from the first vertex around: a whole texture on every face.
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, const Color& col,
          std::initializer_list<Vec2> uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    // Taken before the corners are added, so the indices below point at this quad's own vertices
    // in a mesh that already holds others.
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const Vec3& v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
        m.colors.push_back(col);
    }
    // The list needs four entries, one per corner, to keep uv as long as vertices.
    for (const Vec2& uv : uvs) m.uv.push_back(uv);
    // Both triangles share the diagonal from a to c. Callers order the corners so that the cross
    // product of b - a and c - a points along n, the same rule Mesh::RecalculateNormals uses.
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

// Each face has its own four vertices, 24 in all, because a corner shared by three faces could not
// hold three flat normals.
std::shared_ptr<Mesh> Box(const Vec3& size, const Color& col) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    Vec3 h = size * 0.5f;
    Quad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, col);
    Quad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1}, col);
    Quad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0}, col);
    Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0}, col);
    Quad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0}, col);
    Quad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, col);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Plane(float w, float d, const Color& col) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    float x = w * 0.5f, z = d * 0.5f;
    // u runs along +x and v along +z.
    Quad(*m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, 1, 0}, col, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->RecalculateBounds();
    return m;
}

// Builds only the side wall; both ends stay open. Neighbouring sides share no vertices, and each
// side shows the whole texture once.
std::shared_ptr<Mesh> Cylinder(float r, float len, int sides, const Color& col) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    // Fewer than three sides cannot enclose a volume, so smaller, zero and negative counts become
    // 3.
    sides = sides < 3 ? 3 : sides;
    float z = len * 0.5f;
    for (int i = 0; i < sides; ++i) {
        // With 4 sides, side 0 runs from 0 to 90 degrees. The last side ends at a full turn and so
        // closes the ring.
        float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
        Vec3 p0(r * std::cos(a0), r * std::sin(a0), 0), p1(r * std::cos(a1), r * std::sin(a1), 0);
        // The midpoint of the two rim points lies straight out from the axis through the middle of
        // the side: 45 degrees for side 0 of 4.
        Vec3 n = Normalize((p0 + p1) * 0.5f);
        Quad(*m, p0 + Vec3(0, 0, -z), p1 + Vec3(0, 0, -z), p1 + Vec3(0, 0, z), p0 + Vec3(0, 0, z), n, col);
    }
    m->RecalculateBounds();
    return m;
}

}  // namespace engine::Primitives
