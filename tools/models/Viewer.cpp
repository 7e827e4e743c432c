// A small software drawing of a model for looking at the generator's output without a window:
// four orthographic views (side, top, front, three-quarter) lit by one sun, into one PNG.
#include "Viewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/model/GltfReader.h"

namespace gen {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// One mesh to draw, already placed in the world. The pointers borrow from the ModelData that
// Collect walks, so that data must outlive the list. `material` and `image` are null when the mesh
// has none, and DrawView then falls back to white.
struct Drawn {
    const engine::Mesh* mesh;
    Mat4 world;
    const engine::ModelMaterial* material;
    const engine::Image* image;
};

// Walks the node tree depth first and adds one Drawn for each primitive. The parent's matrix
// multiplies from the left, so a vertex is scaled, turned and moved within its own node before the
// parent's placement applies. Changing that order would shift the children of turned or scaled
// nodes.
void Collect(const engine::ModelData& d, int index, const Mat4& parent, std::vector<Drawn>& out) {
    const engine::ModelNode& n = d.nodes[static_cast<size_t>(index)];
    const Mat4 world = parent * glm::translate(Mat4(1), n.position) * glm::mat4_cast(n.rotation) * glm::scale(Mat4(1), n.scale);
    for (const auto& p : n.primitives) {
        // A negative index means "none" for both the material and its image. Other indices are
        // used unchecked and must lie within their arrays.
        const engine::ModelMaterial* m = p.material >= 0 ? &d.materials[static_cast<size_t>(p.material)] : nullptr;
        const engine::Image* img = m && m->image >= 0 ? &d.images[static_cast<size_t>(m->image)] : nullptr;
        out.push_back({p.mesh.get(), world, m, img});
    }
    for (int c : n.children) Collect(d, c, world, out);
}

// One view: `right` and `up` span the picture, `toward` points at the viewer.
void DrawView(engine::Image& out, int ox, int oy, int w, int h, const std::vector<Drawn>& parts, const Vec3& right,
              const Vec3& up, const Vec3& toward) {
    // The first pass measures the model along the view's own axes. The inverted limits let the
    // first vertex set both ends.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Drawn& p : parts)
        for (const Vec3& v : p.mesh->vertices) {
            const Vec3 q = Vec3(p.world * Vec4(v, 1));
            const Vec3 s(glm::dot(q, right), glm::dot(q, up), glm::dot(q, toward));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    // Fits the tighter direction and leaves a margin: a model 10 wide and 4 high in 640 × 400
    // gives min(64, 100) × 0.92 = 58.88 pixels per unit. The 1e-3 floor avoids dividing by zero
    // for a flat model.
    const float scale = 0.92f * std::min(w / std::max(hi.x - lo.x, 1e-3f), h / std::max(hi.y - lo.y, 1e-3f));
    const Vec3 mid = (lo + hi) * 0.5f;
    // Larger depth is nearer to the viewer, so the buffer starts at the lowest value and any real
    // surface beats it.
    std::vector<float> depth(static_cast<size_t>(w * h), -std::numeric_limits<float>::max());
    const Vec3 sun = engine::Normalize(Vec3(0.4f, 0.8f, 0.3f));
    for (const Drawn& p : parts) {
        const engine::Mesh& m = *p.mesh;
        const engine::Color base = p.material ? p.material->baseColor : engine::Color(1, 1, 1, 1);
        const glm::mat3 normalMatrix(p.world);
        // Written as `t + 2 < size` so an empty list can't underflow and an incomplete last triple
        // is ignored.
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            Vec3 s[3], n[3];
            Vec2 uv[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t i = m.triangles[t + static_cast<size_t>(k)];
                const Vec3 q = Vec3(p.world * Vec4(m.vertices[i], 1));
                s[k] = Vec3((glm::dot(q, right) - mid.x) * scale + w / 2.0f, (glm::dot(q, up) - mid.y) * scale + h / 2.0f, glm::dot(q, toward));
                n[k] = engine::Normalize(normalMatrix * m.normals[i]);
                uv[k] = m.uv[i];
            }
            // Twice the signed area; its sign follows the winding. Dividing the weights below by
            // it makes them positive inside either winding, so both sides of a face are drawn.
            // Edge-on triangles are skipped, as they would divide by almost zero.
            const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
            if (std::abs(area) < 1e-9f) continue;
            // The box is cut to this view's rectangle, which keeps a triangle from writing into
            // the neighbouring view.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    // Corner weights at the pixel's centre. For corners (0,0), (4,0), (0,4) the
                    // area is 16, and pixel (1,0) gets 0.5, 0.375 and 0.125; a negative weight
                    // means outside.
                    const float b0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                    const float b1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                    const float b2 = 1 - b0 - b1;
                    if (b0 < 0 || b1 < 0 || b2 < 0) continue;
                    const float z = b0 * s[0].z + b1 * s[1].z + b2 * s[2].z;
                    float& d = depth[static_cast<size_t>(y * w + x)];
                    if (z <= d) continue;
                    d = z;
                    const Vec3 nn = engine::Normalize(n[0] * b0 + n[1] * b1 + n[2] * b2);
                    // Faces seen from behind are lit as their front would be.
                    const Vec3 nv = glm::dot(nn, toward) < 0 ? -nn : nn;
                    const float light = 0.35f + 0.65f * std::max(0.0f, glm::dot(nv, sun));
                    engine::Color c = base;
                    if (p.image) {
                        const Vec2 u = uv[0] * b0 + uv[1] * b1 + uv[2] * b2;
                        // Texture coordinates repeat: -0.25 becomes 0.75, column 192 of 256. The
                        // clamp catches a fraction that rounds up to 1.
                        const int tx = std::clamp(static_cast<int>((u.x - std::floor(u.x)) * p.image->width()), 0, p.image->width() - 1);
                        const int ty = std::clamp(static_cast<int>((u.y - std::floor(u.y)) * p.image->height()), 0, p.image->height() - 1);
                        const engine::Color tc = p.image->GetPixel(tx, ty);
                        c = engine::Color(c.r * tc.r, c.g * tc.g, c.b * tc.b, c.a);
                    }
                    // The first corner's vertex colour fills the whole triangle, without blending
                    // between corners.
                    const engine::Color vc = m.colors.empty() ? engine::Color(1, 1, 1, 1) : m.colors[m.triangles[t]];
                    out.SetPixel(ox + x, oy + y,
                                 engine::Color(std::min(1.0f, c.r * vc.r * light), std::min(1.0f, c.g * vc.g * light),
                                               std::min(1.0f, c.b * vc.b * light), 1));
                }
        }
    }
}

}  // namespace

// Returns false when the model can't be read or the picture can't be saved. A file that doesn't
// open gives no bytes, so the reader's result is the check for that too.
bool ViewModel(const std::string& glb, const std::string& png) {
    std::ifstream in(glb, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto data = engine::GltfReader::Read(bytes, glb);
    if (!data) {
        std::fprintf(stderr, "cannot read %s\n", glb.c_str());
        return false;
    }
    std::vector<Drawn> parts;
    for (int r : data->roots) Collect(*data, r, Mat4(1), parts);
    const int w = 640, h = 400;
    engine::Image out(2 * w, 2 * h, engine::Color(0.72f, 0.8f, 0.88f, 1));
    // Image rows grow upward, so each view's y runs up the picture.
    DrawView(out, 0, h, w, h, parts, Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(1, 0, 0));    // from the right
    DrawView(out, w, h, w, h, parts, Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0));    // from above
    DrawView(out, 0, 0, w, h, parts, Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));   // from ahead
    const Vec3 toward = engine::Normalize(Vec3(0.7f, 0.45f, 0.55f));
    // Left-handed axes: the viewer's right is toward × up.
    const Vec3 right = engine::Normalize(glm::cross(toward, Vec3(0, 1, 0)));
    // Both inputs are at right angles and of unit length, so this up vector needs no normalising.
    DrawView(out, w, 0, w, h, parts, right, glm::cross(right, toward), toward);
    return out.SavePng(png);
}

}  // namespace gen
