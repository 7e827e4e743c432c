// The generator's shapes.
#include "Geometry.h"

#include <cmath>
#include <map>
#include <tuple>

namespace gen {
namespace {

// Builds triangle meshes in which the position, normal, texture and colour arrays run in parallel,
// one entry per vertex. Body, Tube and Wing turn their parameters into rings of equal point count
// and hand them to Loft, which skins the rings, picks the winding, computes the normals and adds
// the caps last. Box writes its faces directly. Merge, Mirrored, Moved and Rotated return new
// meshes and leave their input alone, while Paint and SmoothSeams change the mesh they are given.
Vec3 Norm(const Vec3& v) { return engine::Normalize(v); }

// Sums the signed tetrahedra between the origin and each triangle. A closed mesh gives a positive
// result when its triangles run counter-clockwise seen from outside: the face (1,0,0), (0,1,0),
// (0,0,1) adds 1/6.
double SignedVolume(const Mesh& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vec3& a = m.vertices[m.triangles[i]];
        const Vec3& b = m.vertices[m.triangles[i + 1]];
        const Vec3& c = m.vertices[m.triangles[i + 2]];
        v += glm::dot(a, glm::cross(b, c));
    }
    return v / 6;
}

// Reverses the winding only. Stored normals stay as they are, so a caller must compute them
// afterwards, as Loft does, or turn them itself, as Mirrored does.
void Flip(Mesh& m) {
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) std::swap(m.triangles[i + 1], m.triangles[i + 2]);
}

// A fan over a ring, with its own flat-normal vertices; `outward` says which side it faces.
void Cap(Mesh& m, const std::vector<Vec3>& ring, const Vec3& outward, const UvFn& uv, int ringIndex) {
    // The ring must not be empty, because the centre is its average.
    Vec3 centre(0);
    for (const Vec3& p : ring) centre += p;
    centre /= static_cast<float>(ring.size());
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back(centre);
    m.uv.push_back(uv(ringIndex, 0.5f, centre));
    for (size_t i = 0; i < ring.size(); ++i) {
        m.vertices.push_back(ring[i]);
        m.uv.push_back(uv(ringIndex, static_cast<float>(i) / static_cast<float>(ring.size()), ring[i]));
    }
    const Vec3 n = Norm(outward);
    // The count runs to ring.size() inclusive because the centre has a normal too. Cap appends
    // normals itself, so the mesh must already have one for each earlier vertex or the arrays fall
    // out of step.
    for (size_t i = 0; i <= ring.size(); ++i) m.normals.push_back(n);
    for (uint32_t i = 0; i < ring.size(); ++i) {
        // The modulo closes the fan: with 8 ring points the last triangle uses base + 8 and base +
        // 1.
        uint32_t a = base, b = base + 1 + i, c = base + 1 + (i + 1) % static_cast<uint32_t>(ring.size());
        const Vec3 fn = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // Each triangle is turned on its own, so the ring may run in either direction.
        if (glm::dot(fn, outward) < 0) std::swap(b, c);
        m.triangles.insert(m.triangles.end(), {a, b, c});
    }
}

}  // namespace

// Needs at least two rings when capped, since each cap takes its direction from the neighbouring
// ring. Vertices lie row by row, so column c of ring r is at r * w + c.
MeshPtr Loft(const std::vector<std::vector<Vec3>>& rings, const std::vector<bool>& hard, const UvFn& uv, bool caps) {
    auto m = std::make_shared<Mesh>();
    const size_t n = rings.front().size();
    // Columns around a ring: the seam point is repeated at the end (for its texture
    // coordinate), a crease point twice (one for each face it ends).
    struct Column {
        size_t point;
        float around;
    };
    std::vector<float> arc(n + 1, 0);
    // Arc length is measured on the middle ring alone and used for all rings, so a column keeps
    // the same `around` value along the whole body.
    for (size_t i = 1; i <= n; ++i) arc[i] = arc[i - 1] + engine::Distance(rings[rings.size() / 2][i - 1], rings[rings.size() / 2][i % n]);
    std::vector<Column> cols;
    for (size_t i = 0; i <= n; ++i) {
        // A middle ring shrunk to one point has no length; its columns then all get 0 instead of a
        // division by zero.
        const float a = arc[n] > 0 ? arc[i] / arc[n] : 0;
        cols.push_back({i % n, a});
        // With 4 points and only hard[2] set, the columns are 0, 1, 2, 2, 3, 0. Point 0 needs no
        // extra column, as the seam already doubles it.
        if (i > 0 && i < n && hard[i]) cols.push_back({i, a});
    }
    for (size_t r = 0; r < rings.size(); ++r)
        for (const Column& c : cols) {
            m->vertices.push_back(rings[r][c.point]);
            m->uv.push_back(uv(static_cast<int>(r), c.around, rings[r][c.point]));
        }
    const uint32_t w = static_cast<uint32_t>(cols.size());
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t c = 0; c + 1 < w; ++c) {
            if (cols[c].point == cols[c + 1].point) continue;  // the two halves of a crease
            const uint32_t a = r * w + c, b = r * w + c + 1, d = (r + 1) * w + c, e = (r + 1) * w + c + 1;
            m->triangles.insert(m->triangles.end(), {a, b, e, a, e, d});
        }
    // Face the skin outward before the normals are summed.
    Mesh probe = *m;
    if (caps) {
        Cap(probe, rings.front(), rings.front()[0] - rings[1][0], uv, 0);
        Cap(probe, rings.back(), rings.back()[0] - rings[rings.size() - 2][0], uv, static_cast<int>(rings.size()) - 1);
    }
    const bool inward = SignedVolume(probe) < 0;
    if (inward) Flip(*m);
    // Creases stay sharp here because their two columns are separate vertices with no face between
    // them.
    m->RecalculateNormals();
    // The seam columns are one point: share their normal unless the seam is a crease.
    if (!hard[0])
        for (size_t r = 0; r < rings.size(); ++r) {
            Vec3& first = m->normals[r * w];
            Vec3& last = m->normals[r * w + w - 1];
            first = last = Norm(first + last);
        }
    if (caps) {
        auto centre = [](const std::vector<Vec3>& ring) {
            Vec3 c(0);
            for (const Vec3& p : ring) c += p;
            return c / static_cast<float>(ring.size());
        };
        // The direction runs between ring averages, as it also becomes the cap's normal. A single
        // point would tilt it wherever the body tapers; in the probe only the winding matters.
        Cap(*m, rings.front(), centre(rings.front()) - centre(rings[1]), uv, 0);
        Cap(*m, rings.back(), centre(rings.back()) - centre(rings[rings.size() - 2]), uv, static_cast<int>(rings.size()) - 1);
    }
    // Done after the caps so that their vertices get a colour too.
    m->colors.assign(m->vertices.size(), Color(1, 1, 1, 1));
    m->RecalculateBounds();
    return m;
}

std::vector<Vec3> Ring(const Station& s, int points) {
    std::vector<Vec3> ring;
    // Power 2 gives exponent 1, a plain ellipse. Power 4 gives 0.5, which lifts the sine at 45
    // degrees from 0.71 to 0.84 and pushes the corner outward.
    const float e = 2 / s.power;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
        const float sx = std::sin(a), cy = std::cos(a);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional exponent gives NaN.
        const float x = s.w * std::copysign(std::pow(std::abs(sx), e), sx);
        const float h = cy >= 0 ? s.top : s.bottom;
        const float y = h * std::copysign(std::pow(std::abs(cy), e), cy);
        ring.push_back(Vec3(s.x + x, s.y + y, s.z));
    }
    return ring;
}

MeshPtr Body(const std::vector<Station>& stations, int points, const UvFn& uv, bool caps) {
    std::vector<std::vector<Vec3>> rings;
    for (const Station& s : stations) rings.push_back(Ring(s, points));
    return Loft(rings, std::vector<bool>(static_cast<size_t>(points), false), uv, caps);
}

MeshPtr Tube(const Vec3& from, const Vec3& to, const std::vector<Vec2>& radii, int points, const UvFn& uv, bool caps) {
    const Vec3 axis = Norm(to - from);
    // Near vertical the cross product with the y axis shrinks towards zero, so the x axis serves
    // as reference instead. The two ends must differ for the axis to exist.
    const Vec3 side = Norm(std::abs(axis.y) > 0.9f ? glm::cross(axis, Vec3(1, 0, 0)) : glm::cross(Vec3(0, 1, 0), axis));
    const Vec3 up = glm::cross(axis, side);
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& fr : radii) {
        std::vector<Vec3> ring;
        const Vec3 c = from + (to - from) * fr.x;
        for (int i = 0; i < points; ++i) {
            const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
            // The minimum radius keeps a pointed end from collapsing into coincident points.
            ring.push_back(c + (up * std::cos(a) + side * std::sin(a)) * std::max(fr.y, 0.005f));
        }
        rings.push_back(std::move(ring));
    }
    return Loft(rings, std::vector<bool>(static_cast<size_t>(points), false), uv, caps);
}

MeshPtr Wing(const WingPanel& w, const UvFn& uv) {
    // Symmetric four-digit aerofoil thickness, closed at the trailing edge.
    auto half = [&](float x) {
        return 5 * w.thickness *
               (0.2969f * std::sqrt(x) - 0.1260f * x - 0.3516f * x * x + 0.2843f * x * x * x - 0.1036f * x * x * x * x);
    };
    std::vector<float> xs;
    for (int i = 0; i <= w.chordPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(w.chordPoints);
        // Cosine spacing crowds points at the rounded leading edge.
        const float c = 0.5f * (1 - std::cos(engine::kPi * t));
        // Positions are fractions of the full chord even for a partial panel, so a control surface
        // keeps the thickness of the wing it belongs to.
        xs.push_back(w.from + (w.to - w.from) * c);
    }
    std::vector<std::vector<Vec3>> rings;
    for (int s = 0; s <= w.sections; ++s) {
        const float t = w.spanFrom + (w.spanTo - w.spanFrom) * static_cast<float>(s) / static_cast<float>(w.sections);
        const float chord = w.Chord(t);
        std::vector<Vec3> ring;
        // Upper surface front to back, then lower surface back to front.
        for (float x : xs) ring.push_back(w.At(t, x) + w.thickDir * (std::max(half(x), 0.002f) * chord));
        // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
        for (size_t i = xs.size(); i-- > 0;) ring.push_back(w.At(t, xs[i]) - w.thickDir * (std::max(half(xs[i]), 0.002f) * chord));
        rings.push_back(std::move(ring));
    }
    std::vector<bool> hard(rings[0].size(), false);
    // Creases where a cut chord ends (the hinge faces) and at the trailing edge.
    hard[0] = w.from > 0;
    hard[xs.size() - 1] = true;
    hard[xs.size()] = true;
    hard[rings[0].size() - 1] = w.from > 0;
    return Loft(rings, hard, uv);
}

MeshPtr Box(const Vec3& c, const Vec3& size, Vec2 uvMin, Vec2 uvMax) {
    auto m = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    // Corners run counter-clockwise seen from outside, matching the normal passed in. Faces share
    // no vertices, which keeps the edges sharp.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 cc, Vec3 d, Vec3 n) {
        const uint32_t base = static_cast<uint32_t>(m->vertices.size());
        const Vec2 uvs[4] = {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
        int i = 0;
        for (const Vec3& v : {a, b, cc, d}) {
            m->vertices.push_back(c + v);
            m->normals.push_back(n);
            m->uv.push_back(uvs[i++]);
        }
        m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    quad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    quad({h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    quad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    quad({-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    m->colors.assign(m->vertices.size(), Color(1, 1, 1, 1));
    m->RecalculateBounds();
    return m;
}

// Indices are shifted by the vertices already present: after one 24-vertex box, the next part
// starts at 24. Every part needs all its arrays at full length, or later attributes slip onto the
// wrong vertices.
MeshPtr Merge(const std::vector<MeshPtr>& parts) {
    auto m = std::make_shared<Mesh>();
    for (const auto& p : parts) {
        const uint32_t base = static_cast<uint32_t>(m->vertices.size());
        m->vertices.insert(m->vertices.end(), p->vertices.begin(), p->vertices.end());
        m->normals.insert(m->normals.end(), p->normals.begin(), p->normals.end());
        m->uv.insert(m->uv.end(), p->uv.begin(), p->uv.end());
        m->colors.insert(m->colors.end(), p->colors.begin(), p->colors.end());
        for (uint32_t i : p->triangles) m->triangles.push_back(base + i);
    }
    m->RecalculateBounds();
    return m;
}

MeshPtr Mirrored(const Mesh& src) {
    auto m = std::make_shared<Mesh>(src);
    for (auto& v : m->vertices) v.x = -v.x;
    for (auto& n : m->normals) n.x = -n.x;
    // A reflection reverses the winding, so it is turned back to agree with the mirrored normals.
    Flip(*m);
    m->RecalculateBounds();
    return m;
}

MeshPtr Moved(const Mesh& src, const Vec3& offset) {
    auto m = std::make_shared<Mesh>(src);
    for (auto& v : m->vertices) v += offset;
    m->RecalculateBounds();
    return m;
}

MeshPtr Rotated(const Mesh& src, const Vec3& pivot, const engine::Quat& q) {
    auto m = std::make_shared<Mesh>(src);
    for (auto& v : m->vertices) v = pivot + q * (v - pivot);
    // Normals are directions, so they turn without the pivot.
    for (auto& n : m->normals) n = q * n;
    m->RecalculateBounds();
    return m;
}

void Paint(Mesh& m, const Color& c) { m.colors.assign(m.vertices.size(), c); }

void SmoothSeams(Mesh& m, float creaseDeg) {
    // A smaller angle has a larger cosine, hence the >= test below. At 50 degrees the limit is
    // about 0.64, so box faces meeting at 90 degrees, with a dot product of 0, stay flat.
    const float limit = std::cos(creaseDeg * engine::kDeg2Rad);
    std::map<std::tuple<long, long, long>, std::vector<size_t>> groups;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3& v = m.vertices[i];
        // Positions are rounded to thousandths of a unit, so 1.0001 and 1.0004 share a group
        // despite small float differences.
        groups[{std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)}].push_back(i);
    }
    // Results go to a copy, so each average reads the original normals and does not depend on the
    // order of the vertices.
    std::vector<Vec3> out = m.normals;
    for (const auto& [key, idx] : groups) {
        if (idx.size() < 2) continue;
        for (size_t i : idx) {
            // Each vertex averages only the normals close to its own, itself included, so one
            // position can keep several normals across a crease.
            Vec3 sum(0);
            for (size_t j : idx)
                if (glm::dot(m.normals[i], m.normals[j]) >= limit) sum += m.normals[j];
            out[i] = Norm(sum);
        }
    }
    m.normals = out;
}

}  // namespace gen
