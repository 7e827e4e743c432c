// Runway strips: two vertices across the strip every 200 m, the texture mirrored on every other
// segment so it joins without a seam.
#include "world/RunwayGenerator.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// d turned 90° about the vertical, to the right (heading 0 along +z, 90 along +x).
Vec3 RightOf(const Vec3& d) { return Vec3(d.z, 0, -d.x); }

}  // namespace

// Adds strips, lines and quads to shared vertex, texture coordinate and triangle lists, which
// BuildMesh copies into a new mesh. Strips push their vertices in pairs across the width, right
// side first, and triangles refer to them by position in the list, so the order of the pushes
// matters. BuildRunway calls AddRunwayLine for each runway and then hands one mesh to all the
// holders.
void RunwayGenerator::Push(const Vec3& v, const Vec2& t) {
    vertices.push_back(v);
    uv.push_back(t);
}

void RunwayGenerator::Triangle(uint32_t a, uint32_t b, uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }

void RunwayGenerator::BuildRunway(const std::vector<World_runway>& runways) {
    // Seeding happens on the first call only, so a seed must be set before it; later calls
    // continue the same random sequence.
    if (!seeded_) {
        random_.Seed(seed);
        seeded_ = true;
    }
    for (const World_runway& r : runways) {
        const Vec3 d = engine::Euler(0, r.Heading, 0) * Vec3(0, 0, 1);
        const float width = 50.0f + static_cast<float>(random_.Range(0, 10));
        // A 3000 m runway gets a 1500 m strip that starts 750 m behind its Offset.
        AddRunwayLine(r.Offset - d * r.Lenght * 0.25f, d, r.Lenght * 0.5f, width);
    }
    auto mesh = BuildMesh();
    for (auto& holder : RunwaysMeshes)
        if (holder) holder->mesh = mesh;
}

void RunwayGenerator::AddRunwayLine(const Vec3& start, const Vec3& d, float L, float w) {
    const Vec3 s = RightOf(d) * (w / 2);
    Push(start + s, Vec2(1, 2));
    Push(start - s, Vec2(0, 2));
    const int segments = L > 0 ? static_cast<int>(std::ceil(L / kSegment)) : 0;
    for (int i = 1; i <= segments; ++i) {
        float t = kSegment * i, f = 1;
        if (t > L) {
            // The last segment is cut at L and its texture in proportion: for 500 m, i = 3 gives t
            // = 600, so f = 0.5, t becomes 500 and v runs from 2 to 1 instead of down to 0.
            f = 1 - (t - L) / kSegment;
            t = L;
        }
        const float v = i % 2 == 1 ? 2 * (1 - f) : 2 * f;
        const uint32_t n = static_cast<uint32_t>(vertices.size());
        Push(start + d * t + s, Vec2(1, v));
        Push(start + d * t - s, Vec2(0, v));
        Triangle(n - 2, n - 1, n);
        Triangle(n, n - 1, n + 1);
    }
    lines.push_back({start, d * L, w});
}

void RunwayGenerator::AddLine(const Vec3& start, const Vec3& end, float w, bool fineConnect) {
    const Vec3 s = RightOf(engine::Normalize(end - start)) * (w / 2);
    const uint32_t n = static_cast<uint32_t>(vertices.size());
    // n is read before the pushes, so n - 2 and n - 1 are the last pair already in the lists;
    // empty lists have nothing to join to.
    const bool bridge = n >= 2 && fineConnect;
    Push(start + s, Vec2(1, 1));
    Push(start - s, Vec2(1, 0));
    Push(end + s, Vec2(0, 1));
    Push(end - s, Vec2(0, 0));
    if (bridge) {
        Triangle(n - 2, n - 1, n);
        Triangle(n, n - 1, n + 1);
    }
    Triangle(n, n + 1, n + 2);
    Triangle(n + 2, n + 1, n + 3);
}

void RunwayGenerator::AddQuad(const Vec3& center, const Vec3& side, const Vec3& upper, bool doubleFace) {
    const uint32_t n = static_cast<uint32_t>(vertices.size());
    Push(center - side - upper, Vec2(1, 1));
    Push(center + side - upper, Vec2(1, 0));
    Push(center - side + upper, Vec2(0, 1));
    Push(center + side + upper, Vec2(0, 0));
    Triangle(n, n + 1, n + 2);
    Triangle(n + 2, n + 1, n + 3);
    if (doubleFace) {
        // The same corners in reverse winding, so the quad also faces the other way.
        Triangle(n + 2, n + 1, n);
        Triangle(n + 3, n + 1, n + 2);
    }
}

std::shared_ptr<engine::Mesh> RunwayGenerator::BuildMesh() const {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = vertices;
    m->uv = uv;
    m->triangles = triangles;
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}
