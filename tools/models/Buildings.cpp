// The landmark buildings the world places: a castle, a cathedral, a harbour crane, a lighthouse,
// a swing bridge, and the air stations' hangars and control towers, each standing on y = 0
// inside the footprint its template gives it.
#include <cmath>
#include <string>

#include "Geometry.h"
#include "ModelBuilder.h"
#include "Models.h"
#include "Painter.h"

namespace gen {
namespace {

const UvFn kWallUv = [](int, float a, const Vec3& p) { return Vec2(a * 4, p.y / 8); };

engine::Image Stone(Color mortar, Color block) {
    Painter p(128, 128, block);
    // Courses of blocks, every other one offset by half a block.
    for (int row = 0; row < 8; ++row) {
        const float v = row / 8.0f;
        p.Rect(0, v, 1, v + 1.0f / 128, mortar);
        for (int col = 0; col < 4; ++col) {
            const float u = col / 4.0f + (row % 2 ? 0.125f : 0);
            p.Rect(u, v, u + 1.0f / 128, v + 1.0f / 8, mortar);
        }
    }
    return p.image();
}

// A pitched roof along z: ridge at `ridge` height over eaves at `eaves`.
MeshPtr Roof(float x0, float x1, float z0, float z1, float eaves, float ridge) {
    const float mid = (x0 + x1) / 2;
    std::vector<std::vector<Vec3>> rings;
    for (float z : {z0, z1}) rings.push_back({Vec3(mid, ridge, z), Vec3(x1, eaves, z), Vec3(x0, eaves, z)});
    return Loft(rings, {true, true, true}, [](int, float a, const Vec3& p) { return Vec2(a, p.z / 8); });
}

MeshPtr Tower(const Vec3& base, float radius, float height, int sides) {
    return Tube(base, base + Vec3(0, height, 0), {{0, radius}, {1, radius}}, sides, kWallUv);
}

MeshPtr Cone(const Vec3& base, float radius, float height, int sides) {
    return Tube(base, base + Vec3(0, height, 0), {{0, radius}, {1, 0.02f}}, sides, kWallUv);
}

// Battlements along a wall top from a to b.
MeshPtr Merlons(const Vec3& a, const Vec3& b, float size) {
    std::vector<MeshPtr> out;
    const float length = engine::Distance(a, b);
    const int n = std::max(1, static_cast<int>(length / (size * 2)));
    for (int i = 0; i < n; ++i) {
        const Vec3 c = a + (b - a) * ((i + 0.5f) / static_cast<float>(n));
        out.push_back(Box(c + Vec3(0, size / 2, 0), Vec3(size, size, size)));
    }
    return Merge(out);
}

bool Castle(const std::string& path) {
    ModelBuilder b;
    const int stone = b.Material("castle_stone", {0.72f, 0.66f, 0.55f, 1}, 0, 0.9f,
                                 b.Image(Stone({0.55f, 0.5f, 0.42f, 1}, {0.95f, 0.93f, 0.88f, 1})));
    const int roof = b.Material("castle_roof", {0.35f, 0.3f, 0.28f, 1}, 0, 0.8f);
    const float hx = 40, hz = 30, wallH = 12, t = 3;
    std::vector<MeshPtr> walls = {Box({0, wallH / 2, hz}, {2 * hx, wallH, t}), Box({0, wallH / 2, -hz}, {2 * hx, wallH, t}),
                                  Box({hx, wallH / 2, 0}, {t, wallH, 2 * hz}), Box({-hx, wallH / 2, 0}, {t, wallH, 2 * hz})};
    for (float z : {hz, -hz}) walls.push_back(Merlons({-hx, wallH, z}, {hx, wallH, z}, 1.2f));
    for (float x : {hx, -hx}) walls.push_back(Merlons({x, wallH, -hz}, {x, wallH, hz}, 1.2f));
    // The keep and its gatehouse.
    walls.push_back(Box({-12, 9, -6}, {22, 18, 20}));
    walls.push_back(Merlons({-23, 18, -16}, {-1, 18, -16}, 1.4f));
    walls.push_back(Merlons({-23, 18, 4}, {-1, 18, 4}, 1.4f));
    walls.push_back(Box({0, 8, hz + 1}, {12, 16, 6}));
    const int node = b.Node("Castle", -1, Vec3(0), Merge(walls), stone);
    std::vector<MeshPtr> towers, caps;
    for (float x : {-hx, hx})
        for (float z : {-hz, hz}) {
            towers.push_back(Tower({x, 0, z}, 5, 17, 16));
            caps.push_back(Cone({x, 17, z}, 5.5f, 3, 16));
        }
    b.Add(node, Merge(towers), stone);
    b.Add(node, Merge(caps), roof);
    return b.Save(path);
}

bool Cathedral(const std::string& path) {
    ModelBuilder b;
    const int stone = b.Material("cathedral_stone", {0.86f, 0.82f, 0.72f, 1}, 0, 0.85f,
                                 b.Image(Stone({0.7f, 0.66f, 0.58f, 1}, {0.97f, 0.96f, 0.92f, 1})));
    const int roof = b.Material("cathedral_roof", {0.42f, 0.3f, 0.25f, 1}, 0, 0.7f);
    const int glass = b.Material("cathedral_glass", {0.25f, 0.3f, 0.5f, 1}, 0.2f, 0.2f);
    // Nave along z with aisles, transept across, the bell tower at the west front.
    const int node = b.Node("Cathedral", -1, Vec3(0),
                            Merge({Box({0, 9, 2}, {12, 18, 44}), Box({0, 4, 2}, {22, 8, 40}), Box({0, 8, 8}, {25, 16, 9}),
                                   Box({0, 14, -24}, {8, 28, 8}), Tower({0, 0, 24}, 6, 16, 16)}),
                            stone);
    b.Add(node, Merge({Roof(-6, 6, -20, 24, 18, 23), Roof(-11, 11, -20, 22, 8, 10), Cone({0, 28, -24}, 5, 4, 4),
                       Cone({0, 16, 24}, 6, 4, 16)}),
          roof);
    // Rows of tall windows down each side of the nave.
    std::vector<MeshPtr> windows;
    for (int i = 0; i < 8; ++i)
        for (float x : {-6.05f, 6.05f}) windows.push_back(Box({x, 13, -16 + i * 5.0f}, {0.1f, 4, 1.6f}));
    b.Add(node, Merge(windows), glass);
    return b.Save(path);
}

// A harbour crane: a lattice tower on four legs, the cab, the jib and its counter-jib.
bool Crane(const std::string& path) {
    ModelBuilder b;
    const int paint = b.Material("crane_paint", {0.85f, 0.5f, 0.15f, 1}, 0.4f, 0.5f);
    const int cab = b.Material("crane_cab", {0.9f, 0.9f, 0.88f, 1}, 0.1f, 0.5f);
    const UvFn uv = [](int, float a, const Vec3& p) { return Vec2(a, p.y / 8); };
    std::vector<MeshPtr> bars;
    auto bar = [&](Vec3 a, Vec3 c, float r) { bars.push_back(Tube(a, c, {{0, r}, {1, r}}, 6, uv)); };
    const float h = 3.5f;
    for (float x : {-h, h})
        for (float z : {-h, h}) bar({x, 0, z}, {x * 0.4f, 40, z * 0.4f}, 0.35f);
    // Cross bracing every 8 m.
    for (int i = 0; i < 5; ++i) {
        const float y0 = i * 8.0f, y1 = y0 + 8, s0 = h * (1 - 0.6f * y0 / 40), s1 = h * (1 - 0.6f * y1 / 40);
        for (int side = 0; side < 4; ++side) {
            const float a = side * engine::kPi / 2;
            auto corner = [&](float s, float y, int k) {
                const float ang = a + k * engine::kPi / 2;
                return Vec3(s * std::copysign(1.0f, std::cos(ang + engine::kPi / 4)), y, s * std::copysign(1.0f, std::sin(ang + engine::kPi / 4)));
            };
            bar(corner(s0, y0, 0), corner(s1, y1, 1), 0.15f);
        }
    }
    // Jib out over the quay and counter-jib with its weight.
    bar({0, 41, 0}, {0, 44, 32}, 0.45f);
    bar({0, 41, 0}, {0, 43, -12}, 0.45f);
    bar({0, 52, 0}, {0, 44, 32}, 0.12f);
    bar({0, 52, 0}, {0, 43, -12}, 0.12f);
    bar({0, 40, 0}, {0, 55, 0}, 0.3f);
    const int node = b.Node("Crane", -1, Vec3(0), Merge(bars), paint);
    b.Add(node, Merge({Box({0, 41.5f, 0}, {4, 3, 4}), Box({0, 41, -11}, {3, 3, 3})}), cab);
    return b.Save(path);
}

bool Lighthouse(const std::string& path) {
    ModelBuilder b;
    Painter p(16, 64, {0.95f, 0.95f, 0.93f, 1});
    for (int band = 0; band < 4; ++band) p.Rect(0, band / 4.0f + 0.125f, 1, band / 4.0f + 0.25f, {0.8f, 0.12f, 0.1f, 1});
    const int white = b.Material("lighthouse_paint", {1, 1, 1, 1}, 0, 0.6f, b.Image(p.image()));
    const int dark = b.Material("lighthouse_metal", {0.15f, 0.17f, 0.18f, 1}, 0.6f, 0.4f);
    const int glass = b.Material("lighthouse_lantern", {0.9f, 0.85f, 0.55f, 0.5f}, 0.1f, 0.05f, -1, true);
    const UvFn uv = [](int, float a, const Vec3& q) { return Vec2(a, q.y / 24); };
    const int node = b.Node("Lighthouse", -1, Vec3(0),
                            Tube({0, 0, 0}, {0, 24, 0}, {{0, 3}, {0.5f, 2.5f}, {1, 2}}, 20, uv), white);
    b.Add(node, Merge({Tube({0, 24, 0}, {0, 24.6f, 0}, {{0, 2.8f}, {1, 2.8f}}, 20, uv), Cone({0, 28, 0}, 1.8f, 2, 16)}), dark);
    b.Add(node, Tube({0, 24.6f, 0}, {0, 28, 0}, {{0, 1.6f}, {1, 1.6f}}, 16, uv), glass);
    return b.Save(path);
}

bool SwingBridge(const std::string& path) {
    ModelBuilder b;
    const int steel = b.Material("bridge_steel", {0.45f, 0.47f, 0.5f, 1}, 0.6f, 0.5f);
    const int deck = b.Material("bridge_deck", {0.3f, 0.3f, 0.3f, 1}, 0, 0.9f);
    const UvFn uv = [](int, float a, const Vec3& p) { return Vec2(a, p.z / 8); };
    std::vector<MeshPtr> truss;
    for (float x : {-5.5f, 5.5f}) {
        truss.push_back(Tube({x, 2, -45}, {x, 2, 45}, {{0, 0.3f}, {1, 0.3f}}, 6, uv));
        truss.push_back(Tube({x, 8, -35}, {x, 8, 35}, {{0, 0.3f}, {1, 0.3f}}, 6, uv));
        for (int i = 0; i <= 9; ++i) {
            const float z = -45 + i * 10.0f;
            const float top = std::abs(z) <= 35 ? 8.0f : 2.0f;
            truss.push_back(Tube({x, 2, z}, {x, top, std::clamp(z + 10, -35.0f, 35.0f)}, {{0, 0.2f}, {1, 0.2f}}, 6, uv));
            if (top > 2) truss.push_back(Tube({x, 2, z}, {x, top, z}, {{0, 0.2f}, {1, 0.2f}}, 6, uv));
        }
    }
    // The pivot pier in the middle of the channel.
    truss.push_back(Tube({0, -6, 0}, {0, 1.5f, 0}, {{0, 5}, {1, 5}}, 20, uv));
    const int node = b.Node("SwingBridge", -1, Vec3(0), Merge(truss), steel);
    b.Add(node, Box({0, 1.5f, 0}, {11, 1, 90}), deck);
    return b.Save(path);
}

// A naval air station hangar: 60 m wide, 50 m deep, its barrel roof 18 m up; the two door
// leaves slide sideways on the front (+z) and are nodes of their own.
bool Hangar(const std::string& path) {
    ModelBuilder b;
    // Corrugated cladding: light and dark ribs every half metre (the walls' u runs 1 a metre).
    Painter p(64, 8, {0.7f, 0.72f, 0.7f, 1});
    for (int i = 0; i < 8; ++i) p.Rect(i / 8.0f, 0, i / 8.0f + 1.0f / 16, 1, {0.58f, 0.6f, 0.58f, 1});
    const int clad = b.Material("hangar_cladding", {1, 1, 1, 1}, 0.5f, 0.5f, b.Image(p.image()));
    const int roof = b.Material("hangar_roof", {0.45f, 0.5f, 0.48f, 1}, 0.5f, 0.5f);
    const int door = b.Material("hangar_door", {0.35f, 0.45f, 0.5f, 1}, 0.4f, 0.5f);
    const int dark = b.Material("hangar_dark", {0.15f, 0.15f, 0.16f, 1}, 0, 0.9f);
    const float hx = 30, hz = 25, wall = 12, top = 18;
    const UvFn wallUv = [](int, float, const Vec3& q) { return Vec2((q.x + q.z) / 4, q.y / 12); };
    // The shell: side and back walls and the front's lintel above the door opening, the ribs
    // repeating every 4 m of cladding.
    std::vector<MeshPtr> walls = {Box({-hx, wall / 2, 0}, {0.4f, wall, 2 * hz}, Vec2(0), Vec2(2 * hz / 4, 1)),
                                  Box({hx, wall / 2, 0}, {0.4f, wall, 2 * hz}, Vec2(0), Vec2(2 * hz / 4, 1)),
                                  Box({0, wall / 2, -hz}, {2 * hx, wall, 0.4f}, Vec2(0), Vec2(2 * hx / 4, 1)),
                                  Box({0, 11, hz}, {2 * hx, 2, 0.4f}, Vec2(0), Vec2(2 * hx / 4, 0.2f))};
    const int node = b.Node("Hangar", -1, Vec3(0), Merge(walls), clad);
    // The barrel roof: an arc of 16 segments over the span, lofted front to back.
    std::vector<std::vector<Vec3>> rings;
    const int seg = 16;
    for (float z : {-hz, hz}) {
        std::vector<Vec3> ring;
        for (int i = 0; i <= seg; ++i) {
            const float t = static_cast<float>(i) / seg, a = engine::kPi * t;
            ring.push_back(Vec3(-hx * std::cos(a), wall + (top - wall) * std::sin(a), z));
        }
        for (int i = seg; i >= 0; --i) ring.push_back(Vec3(ring[static_cast<size_t>(i)].x, ring[static_cast<size_t>(i)].y - 0.3f, z));
        rings.push_back(ring);
    }
    std::vector<bool> hard(rings[0].size(), false);
    hard[0] = hard[seg] = hard[seg + 1] = hard[rings[0].size() - 1] = true;
    b.Add(node, Loft(rings, hard, wallUv), roof);
    // The gables under the arch, front and back: a fan from the middle of the wall top, seen
    // from both sides.
    auto gable = std::make_shared<engine::Mesh>();
    for (float z : {-hz, hz})
        for (float side : {-1.0f, 1.0f}) {
            const uint32_t base = static_cast<uint32_t>(gable->vertices.size());
            // Each side a little out along its normal, so the two never fight for the same depth.
            const float at = z + side * 0.1f;
            gable->vertices.push_back(Vec3(0, wall, at));
            for (int i = 0; i <= seg; ++i) {
                const float a = engine::kPi * static_cast<float>(i) / seg;
                gable->vertices.push_back(Vec3(-hx * std::cos(a), wall + (top - wall) * std::sin(a), at));
            }
            for (size_t i = base; i < gable->vertices.size(); ++i) {
                gable->normals.push_back(Vec3(0, 0, side));
                gable->uv.push_back(Vec2(gable->vertices[i].x / 4, 0.5f));
            }
            for (uint32_t i = 0; i < static_cast<uint32_t>(seg); ++i) {
                uint32_t p1 = base + 1 + i, p2 = base + 2 + i;
                const Vec3 f = glm::cross(gable->vertices[p1] - gable->vertices[base], gable->vertices[p2] - gable->vertices[base]);
                if (f.z * side < 0) std::swap(p1, p2);
                gable->triangles.insert(gable->triangles.end(), {base, p1, p2});
            }
        }
    gable->colors.assign(gable->vertices.size(), Color(1, 1, 1, 1));
    gable->RecalculateBounds();
    b.Add(node, gable, clad);
    // The dark interior seen through the opening.
    b.Add(node, Box({0, 5, hz - 1.5f}, {2 * hx - 1, 10, 0.2f}), dark);
    for (auto [name, x] : {std::pair{"DoorLeft", -15.0f}, {"DoorRight", 15.0f}})
        b.Node(name, -1, Vec3(x, 0, hz + 0.6f), Box({x, 5, hz + 0.6f}, {29.8f, 10, 0.4f}), door);
    // A number on the front gable.
    Painter sign(64, 32, {0.95f, 0.95f, 0.92f, 1});
    sign.Text("3", 0.35f, 0.1f, 0.8f, 0.6f, {0.15f, 0.2f, 0.3f, 1});
    const int signMat = b.Material("hangar_sign", {1, 1, 1, 1}, 0, 0.8f, b.Image(sign.image()));
    // Read from the front (+z), where the viewer's right is -x: the sign's u runs that way.
    b.Add(node, Box({0, 14.2f, hz + 0.25f}, {4, 2.4f, 0.1f}, Vec2(1, 0), Vec2(0, 1)), signMat);
    return b.Save(path);
}

// The air station's control tower: an operations block, the shaft and the glazed cab 30 m up
// with its gallery, roof and aerials.
bool ControlTower(const std::string& path) {
    ModelBuilder b;
    Painter p(32, 64, {0.88f, 0.86f, 0.8f, 1});
    for (int floor = 0; floor < 8; ++floor) p.Rect(0, floor / 8.0f + 0.04f, 1, floor / 8.0f + 0.07f, {0.25f, 0.3f, 0.35f, 1});
    const int concrete = b.Material("tower_concrete", {1, 1, 1, 1}, 0, 0.85f, b.Image(p.image()));
    const int glass = b.Material("tower_glass", {0.25f, 0.4f, 0.45f, 0.55f}, 0.3f, 0.05f, -1, true);
    const int metal = b.Material("tower_metal", {0.3f, 0.32f, 0.33f, 1}, 0.6f, 0.4f);
    const int red = b.Material("tower_light", {1, 0.15f, 0.1f, 1}, 0, 1);
    const UvFn uv = [](int, float a, const Vec3& q) { return Vec2(a * 4, q.y / 24); };
    const int node = b.Node("ControlTower", -1, Vec3(0),
                            Merge({Box({0, 4, 0}, {10, 8, 10}, Vec2(0), Vec2(1, 8.0f / 24)), Tube({0, 8, 0}, {0, 23.5f, 0}, {{0, 3.2f}, {1, 3.0f}}, 12, uv),
                                   Tube({0, 23.5f, 0}, {0, 24.5f, 0}, {{0, 4.6f}, {1, 4.6f}}, 8, uv)}),
                            concrete);
    // The cab: glass flaring outward toward the top, so the controllers see no reflections.
    b.Add(node, Tube({0, 24.5f, 0}, {0, 28, 0}, {{0, 4.2f}, {1, 4.7f}}, 8, uv), glass);
    b.Add(node, Merge({Tube({0, 28, 0}, {0, 28.6f, 0}, {{0, 5.0f}, {1, 5.0f}}, 8, uv), Tube({0, 28.6f, 1.5f}, {0, 30, 1.5f}, {{0, 0.08f}, {1, 0.05f}}, 6, uv),
                       Box({1.5f, 29.2f, -1}, {0.2f, 1.2f, 0.2f})}),
          metal);
    b.Node("TowerLight", -1, Vec3(0, 30, 1.5f), Box({0, 30, 1.5f}, {0.25f, 0.25f, 0.25f}), red);
    return b.Save(path);
}

}  // namespace

bool WriteBuildings(const std::string& folder) {
    return Castle(folder + "/Castle.glb") && Cathedral(folder + "/Cathedral.glb") && Crane(folder + "/Crane.glb") &&
           Lighthouse(folder + "/Lighthouse.glb") && SwingBridge(folder + "/SwingBridge.glb") &&
           Hangar(folder + "/Hangar.glb") && ControlTower(folder + "/ControlTower.glb");
}

}  // namespace gen
