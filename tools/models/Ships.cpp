// The ships: the destroyer TIRNA (147.7 m, beam 16.1 m, a helicopter deck aft), the carrier
// BRAMEL (244 m over a 39 m flight deck with its island, three catapults, four arresting wires,
// deck and landing-aid lights), the full-rigged sail training ship LINDORMA (101 m over the
// bowsprit, beam 15.5 m, three masts of five yards) and the inflatable boat ZODIAC (7.5 m,
// beam 2.9 m, twin outboards). The waterline is y = 0, the bow points to +z.
//
// Every ship has the points its template wires: `Propeller` (the steerable thrust, turning
// about its own y axis), `HullCenter`, `engineSpume`, `waterSpume`, `FrontSpume`, `DockRope`,
// `CenterOfMass`, `CockpitCamera`; its visible screws spin about their own z axis and its
// rudders turn about their own y axis at the stock.
#include <cmath>
#include <string>

#include "Geometry.h"
#include "ModelBuilder.h"
#include "Models.h"
#include "Painter.h"

namespace gen {
namespace {

using engine::AngleAxis;

// A hull section: the deck edge `halfBeam` out at height `deck`, the keel at `keel`; `fullness`
// shapes the side (1 a straight V, 2 a round bilge, 4 a box).
struct HullStation {
    float z, halfBeam, deck, keel, fullness;
};

// The hull's texture: the starboard side on the lower half, the port side on the upper half
// laid the other way along, so that both read from outside; each band runs from the keel to
// the deck, whose colour fills the band's top.
struct HullSkin {
    float zStern, length, yMin, yMax;
    float Height(float y) const { return (y - yMin) / (yMax - yMin); }
    UvFn Fn() const {
        return [s = *this](int, float around, const Vec3& p) {
            const float f = (p.z - s.zStern) / s.length, h = 0.44f * s.Height(p.y);
            const bool starboard = p.x > 1e-4f || (std::abs(p.x) <= 1e-4f && around < 0.5f);
            return starboard ? Vec2(f, h) : Vec2(1 - f, 0.5f + h);
        };
    }
};

std::vector<Vec3> HullRing(const HullStation& s, int sidePoints) {
    std::vector<Vec3> right = {Vec3(0, s.deck, s.z), Vec3(s.halfBeam * 0.5f, s.deck, s.z), Vec3(s.halfBeam, s.deck, s.z)};
    for (int i = 1; i <= sidePoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sidePoints);
        const float x = s.halfBeam * std::pow(std::max(0.0f, 1 - std::pow(t, s.fullness)), 1 / s.fullness);
        right.push_back(Vec3(std::max(x, 0.02f), s.deck + (s.keel - s.deck) * t, s.z));
    }
    std::vector<Vec3> ring = right;
    for (size_t i = right.size(); i-- > 1;) ring.push_back(Vec3(-right[i].x, right[i].y, right[i].z));
    return ring;
}

MeshPtr Hull(const std::vector<HullStation>& stations, int sidePoints, const UvFn& uv) {
    std::vector<std::vector<Vec3>> rings;
    for (const HullStation& s : stations) rings.push_back(HullRing(s, sidePoints));
    std::vector<bool> hard(rings[0].size(), false);
    hard[2] = hard[rings[0].size() - 2] = true;  // the deck edges
    auto m = Loft(rings, hard, uv);
    // The deck faces up: it takes the deck colour at the top of its side's band, whatever its
    // height along the sheer.
    for (size_t i = 0; i < m->vertices.size(); ++i)
        if (m->normals[i].y > 0.6f) m->uv[i].y = m->uv[i].y < 0.5f ? 0.47f : 0.97f;
    return m;
}

// Paints a hull: antifouling below the waterline, a dark boot-top band on it, the topside
// colour above, `bands` of a second colour, the deck at the top; the number on both bows.
engine::Image HullTexture(const HullSkin& s, Color topside, Color deck, const std::string& number, float numberZ,
                          float numberHeight, const std::vector<std::pair<float, float>>& bands = {}, Color band = {1, 1, 1, 1}) {
    Painter p(1024, 256, topside);
    const float water = 0.44f * s.Height(0);
    for (float base : {0.0f, 0.5f}) {
        p.Rect(0, base, 1, base + water - 0.01f, {0.55f, 0.14f, 0.12f, 1});
        p.Rect(0, base + water - 0.01f, 1, base + water + 0.012f, {0.12f, 0.12f, 0.13f, 1});
        for (const auto& [y0, y1] : bands) p.Rect(0, base + 0.44f * s.Height(y0), 1, base + 0.44f * s.Height(y1), band);
        p.Rect(0, base + 0.44f, 1, base + 0.5f, deck);
        // Plate seams along the topside.
        p.Panels(0, base + water + 0.012f, 1, base + 0.44f, 8.0f / s.length, 1, 0.92f);
    }
    if (!number.empty()) {
        const float h = 0.44f * numberHeight / (s.yMax - s.yMin);
        const float f = (numberZ - s.zStern) / s.length;
        // Square cells in metres: a texture unit is the length along and the band's height up.
        const float aspect = (s.yMax - s.yMin) / 0.44f / s.length;
        const float width = static_cast<float>(number.size()) * 6 * (h / 7) * aspect;
        const float v = 0.44f * s.Height(std::max(1.5f, numberHeight * 0.3f));
        p.Text(number, f, v, h, aspect, {0.95f, 0.95f, 0.95f, 1});
        p.Text(number, 1 - f - width, 0.5f + v, h, aspect, {0.95f, 0.95f, 0.95f, 1});
    }
    return p.image();
}

const UvFn kPlain = [](int, float a, const Vec3& p) { return Vec2(a, p.y * 0.1f); };

// A screw of `blades` blades on its hub, spinning about z.
MeshPtr Screw(const Vec3& hub, float radius, int blades) {
    std::vector<MeshPtr> parts = {Tube(hub + Vec3(0, 0, radius * 0.35f), hub - Vec3(0, 0, radius * 0.35f),
                                       {{0, radius * 0.05f}, {0.3f, radius * 0.2f}, {1, radius * 0.18f}}, 10, kPlain)};
    WingPanel w;
    w.root = hub + Vec3(0, radius * 0.15f, radius * 0.2f);
    w.spanDir = Vec3(0, 1, 0);
    w.chordDir = engine::Normalize(Vec3(0.6f, 0, -1));
    w.thickDir = engine::Normalize(glm::cross(w.spanDir, w.chordDir));
    w.span = radius * 0.85f;
    w.rootChord = radius * 0.5f;
    w.tipChord = radius * 0.35f;
    w.thickness = 0.1f;
    w.sections = 2;
    w.chordPoints = 4;
    const auto blade = Wing(w, kPlain);
    for (int i = 0; i < blades; ++i) parts.push_back(Rotated(*blade, hub, AngleAxis(360.0f * i / blades, Vec3(0, 0, 1))));
    return Merge(parts);
}

// A spade rudder hung from its stock at `stock` (the top of its leading edge).
MeshPtr Rudder(const Vec3& stock, float height, float chord) {
    WingPanel w;
    w.root = stock;
    w.spanDir = Vec3(0, -1, 0);
    w.thickDir = Vec3(1, 0, 0);
    w.span = height;
    w.rootChord = chord;
    w.tipChord = chord * 0.85f;
    w.thickness = 0.15f;
    w.sections = 1;
    w.chordPoints = 6;
    // Balanced: a fifth of the blade ahead of the stock.
    return Moved(*Wing(w, kPlain), Vec3(0, 0, chord * 0.2f));
}

// Twin shafts: the screws and the rudders behind them, each a node.
void Screws(ModelBuilder& b, float x, float y, float z, float radius, int blades, float rudderZ, float rudderHeight,
            float rudderChord, int bronze, int paint) {
    for (auto [side, sx] : {std::pair{"Left", -1.0f}, {"Right", 1.0f}}) {
        const Vec3 hub(sx * x, y, z);
        b.Node(std::string("Propeller") + side, -1, hub, Screw(hub, radius, blades), bronze);
        const Vec3 stock(sx * x, y + radius + 0.3f, rudderZ);
        b.Node(std::string("Rudder") + side, -1, stock, Rudder(stock, rudderHeight, rudderChord), paint);
    }
}

// The points every ship template wires.
void ShipPoints(ModelBuilder& b, const Vec3& propeller, float zStern, float zBow, const Vec3& dock, const Vec3& camera,
                float centreOfMassY) {
    b.Node("Propeller", -1, propeller);
    b.Node("HullCenter", -1, Vec3(0, 0, 0));
    b.Node("engineSpume", -1, Vec3(0, 0, zStern));
    b.Node("waterSpume", -1, Vec3(0, 1, 0));
    b.Node("FrontSpume", -1, Vec3(0, 0, zBow));
    b.Node("DockRope", -1, dock);
    b.Node("CockpitCamera", -1, camera);
    b.Node("CenterOfMass", -1, Vec3(0, centreOfMassY, 0));
}

// A simple cockpit for a ship: the bridge's console, the window frames and a seat; the sea is
// seen through the frames.
bool WriteBridge(const std::string& path, float halfWidth) {
    ModelBuilder b;
    const int panel = b.Material("console", {0.2f, 0.22f, 0.24f, 1}, 0, 0.8f);
    const int frame = b.Material("frame", {0.85f, 0.86f, 0.86f, 1}, 0.1f, 0.6f);
    const int screens = b.Material("screens", {0.05f, 0.09f, 0.07f, 1}, 0, 0.2f);
    const int seat = b.Material("seat", {0.15f, 0.15f, 0.16f, 1}, 0, 0.9f);
    const int p = b.Node("Panel", -1, Vec3(0, -0.5f, 1.0f), Box(Vec3(0, -0.6f, 1.1f), Vec3(halfWidth * 1.2f, 0.9f, 0.6f)), panel);
    for (int i = -2; i <= 2; ++i) b.Add(p, Box(Vec3(i * 0.45f, -0.2f, 0.85f), Vec3(0.38f, 0.28f, 0.02f)), screens);
    std::vector<MeshPtr> bars = {Box(Vec3(0, 0.9f, 1.6f), Vec3(halfWidth * 2, 0.12f, 0.12f)), Box(Vec3(0, -0.3f, 1.6f), Vec3(halfWidth * 2, 0.1f, 0.1f))};
    for (int i = -3; i <= 3; ++i) bars.push_back(Box(Vec3(i * halfWidth / 3, 0.3f, 1.6f), Vec3(0.08f, 1.2f, 0.08f)));
    b.Node("CanopyFrame", -1, Vec3(0, 0.3f, 1.6f), Merge(bars), frame);
    const int s = b.Node("Seat", -1, Vec3(0, -1.0f, -0.3f), Box(Vec3(0, -1.0f, -0.2f), Vec3(0.55f, 0.12f, 0.55f)), seat);
    b.Add(s, Box(Vec3(0, -0.5f, -0.5f), Vec3(0.55f, 0.9f, 0.12f)), seat);
    return b.Save(path);
}

bool WriteShipShadow(const std::string& path, const std::vector<HullStation>& stations) {
    ModelBuilder b;
    const int dark = b.Material("shadow", {0.1f, 0.1f, 0.1f, 1}, 0, 1);
    std::vector<HullStation> coarse;
    for (size_t i = 0; i < stations.size(); i += 2) coarse.push_back(stations[i]);
    if (coarse.back().z != stations.back().z) coarse.push_back(stations.back());
    b.Node("Hull", -1, Vec3(0), Hull(coarse, 3, kPlain), dark);
    return b.Save(path);
}

// ---- TIRNA ----

bool WriteTirna(const std::string& folder) {
    const float zStern = -73.85f, zBow = 73.85f;
    const std::vector<HullStation> hull = {
        {-73.85f, 6.8f, 6.6f, -1.5f, 3.0f}, {-65, 7.6f, 6.6f, -3.5f, 3.2f}, {-50, 8.0f, 6.8f, -4.8f, 3.0f},
        {-25, 8.05f, 7.0f, -5.0f, 2.8f},    {0, 8.05f, 7.2f, -5.0f, 2.6f},   {20, 7.8f, 7.6f, -5.0f, 2.4f},
        {40, 6.8f, 8.2f, -4.9f, 2.0f},      {55, 5.2f, 8.8f, -4.6f, 1.6f},   {65, 3.4f, 9.3f, -4.2f, 1.3f},
        {71, 1.6f, 9.7f, -3.5f, 1.1f},      {73.85f, 0.15f, 9.9f, 0.5f, 1.0f}};
    const HullSkin skin{zStern, zBow - zStern, -5.0f, 9.9f};
    ModelBuilder b;
    const int hullMat = b.Material("TIRNA_hull", {1, 1, 1, 1}, 0.2f, 0.6f,
                                   b.Image(HullTexture(skin, {0.56f, 0.6f, 0.63f, 1}, {0.3f, 0.32f, 0.33f, 1}, "D 553", 58, 3.2f)));
    const int grey = b.Material("TIRNA_grey", {0.6f, 0.63f, 0.66f, 1}, 0.2f, 0.6f);
    const int dark = b.Material("TIRNA_dark", {0.2f, 0.21f, 0.22f, 1}, 0.3f, 0.6f);
    const int glass = b.Material("TIRNA_glass", {0.1f, 0.14f, 0.18f, 1}, 0.4f, 0.1f);
    const int bronze = b.Material("TIRNA_bronze", {0.7f, 0.5f, 0.25f, 1}, 0.9f, 0.3f);
    b.Node("Hull", -1, Vec3(0), Hull(hull, 8, skin.Fn()), hullMat);
    // Superstructure: the bridge block forward, the funnels amidships, the hangar aft.
    std::vector<MeshPtr> upper = {
        Box(Vec3(0, 9.5f, 28), Vec3(12.5f, 5, 22)),  Box(Vec3(0, 13.2f, 31), Vec3(11, 2.6f, 12)),
        Box(Vec3(0, 15.7f, 31.5f), Vec3(9, 2.4f, 7)), Box(Vec3(0, 9.2f, -5), Vec3(11, 4.4f, 40)),
        Box(Vec3(0, 9.5f, -40), Vec3(13, 5, 24)),     Box(Vec3(0, 13, -32), Vec3(6, 2, 8))};
    for (float z : {4.0f, -16.0f})
        upper.push_back(Body({{z + 4, 11, 0.3f, 0.3f, 0.3f, 3}, {z + 3.5f, 11, 2.0f, 6.5f, 0.5f, 3}, {z - 3.5f, 11, 2.0f, 6.5f, 0.5f, 3},
                              {z - 4, 11, 0.3f, 0.3f, 0.3f, 3}},
                             12, kPlain));
    const int sup = b.Node("Superstructure", -1, Vec3(0), Merge(upper), grey);
    b.Add(sup, Box(Vec3(0, 16.1f, 35.05f), Vec3(8.6f, 1.0f, 0.05f)), glass);
    b.Add(sup, Merge({Box(Vec3(0, 17.6f, 4), Vec3(3.6f, 0.6f, 7.6f)), Box(Vec3(0, 17.6f, -16), Vec3(3.6f, 0.6f, 7.6f))}), dark);  // funnel caps
    // The mast over the bridge and the radar that turns on it.
    b.Add(sup, Merge({Tube(Vec3(0, 17, 27), Vec3(0, 36, 27), {{0, 1.2f}, {0.6f, 0.7f}, {1, 0.25f}}, 8, kPlain),
                      Box(Vec3(0, 30, 27), Vec3(6, 0.3f, 0.3f)), Box(Vec3(0, 25, 27), Vec3(4.5f, 0.3f, 0.3f))}),
          grey);
    b.Node("Radar", -1, Vec3(0, 32.5f, 27), Merge({Box(Vec3(0, 32.5f, 27), Vec3(4.2f, 0.9f, 0.25f)), Box(Vec3(0, 31.8f, 27), Vec3(0.4f, 0.6f, 0.4f))}), dark);
    // The gun forward: a turret turning about y with its barrel.
    const Vec3 gun(0, 9.0f, 50);
    b.Node("Gun", -1, gun,
           Merge({Body({{53.5f, 9.0f, 0.3f, 0.3f, 0.3f, 3}, {52.8f, 9.0f, 2.2f, 2.0f, 0.2f, 2.5f}, {47.5f, 9.0f, 2.6f, 1.8f, 0.2f, 3},
                        {47, 9.0f, 2.2f, 1.2f, 0.2f, 3}},
                       14, kPlain),
                  Tube(gun + Vec3(0, 0.9f, 3), gun + Vec3(0, 1.2f, 10.5f), {{0, 0.25f}, {1, 0.14f}}, 8, kPlain)}),
           grey);
    b.Add(sup, Box(Vec3(0, 8.3f, 41), Vec3(5, 1.5f, 4)), grey);  // the missile cells
    // The aft mast with its radar dome, the boats in their davits, the close-in guns.
    b.Add(sup, Merge({Tube(Vec3(0, 11.4f, -27), Vec3(0, 27, -27), {{0, 0.9f}, {1, 0.3f}}, 8, kPlain),
                      Body({{-25.2f, 24, 0.2f, 0.2f, 0.2f}, {-25.8f, 24, 1.3f, 1.3f, 1.3f}, {-27, 24, 1.8f, 1.8f, 1.8f},
                            {-28.2f, 24, 1.3f, 1.3f, 1.3f}, {-28.8f, 24, 0.2f, 0.2f, 0.2f}},
                           14, kPlain)}),
          grey);
    for (float x : {-5.0f, 5.0f})
        for (float z : {-9.0f, 10.0f})
            b.Add(sup, Body({{z + 4, 11.2f, 0.1f, 0.1f, 0.1f, 2, x}, {z + 3.3f, 11.2f, 1.0f, 0.8f, 0.6f, 2.4f, x},
                             {z - 3.3f, 11.2f, 1.0f, 0.8f, 0.6f, 2.4f, x}, {z - 4, 11.2f, 0.3f, 0.3f, 0.3f, 2, x}},
                            12, kPlain),
                  dark);
    for (float x : {-4.5f, 4.5f})
        b.Add(sup, Merge({Tube(Vec3(x, 12, 17), Vec3(x, 14.5f, 17), {{0, 1.0f}, {0.6f, 1.0f}, {0.85f, 0.8f}, {1, 0.1f}}, 12, kPlain),
                          Tube(Vec3(x, 13.2f, 17.5f), Vec3(x, 13.4f, 20.5f), {{0, 0.12f}, {1, 0.1f}}, 6, kPlain)}),
              grey);
    // The helicopter deck over the stern with its landing circle and the hangar door.
    Painter deckPaint(256, 256, {0.28f, 0.3f, 0.3f, 1});
    deckPaint.Disc(0.5f, 0.5f, 0.36f, 0.36f, {0.9f, 0.8f, 0.2f, 1});
    deckPaint.Disc(0.5f, 0.5f, 0.34f, 0.34f, {0.28f, 0.3f, 0.3f, 1});
    deckPaint.Line(0.5f, 0.08f, 0.5f, 0.92f, 3, {0.95f, 0.95f, 0.95f, 1});
    deckPaint.Rect(0, 0, 1, 0.03f, {0.95f, 0.95f, 0.95f, 1});
    deckPaint.Rect(0, 0.97f, 1, 1, {0.95f, 0.95f, 0.95f, 1});
    deckPaint.Text("H", 0.38f, 0.35f, 0.3f, 1, {0.95f, 0.95f, 0.95f, 1});
    const int deckMat = b.Material("TIRNA_deck", {1, 1, 1, 1}, 0, 0.9f, b.Image(deckPaint.image()));
    b.Node("Deck", -1, Vec3(0, 6.75f, -62), Box(Vec3(0, 6.75f, -63.5f), Vec3(13.5f, 0.3f, 20.5f)), deckMat);
    b.Node("HangarDoor", -1, Vec3(0, 12, -52), Box(Vec3(0, 9.5f, -52.05f), Vec3(9, 5, 0.1f)), dark);
    Screws(b, 3.2f, -3.7f, -62, 1.9f, 5, -67.5f, 3.6f, 3.0f, bronze, grey);
    ShipPoints(b, Vec3(0, -3.7f, -66), zStern, zBow, Vec3(4, 8.5f, 66), Vec3(0, 16.2f, 33.5f), -1.0f);
    return b.Save(folder + "/TIRNA.glb") && WriteBridge(folder + "/TIRNA_cockpit.glb", 4) &&
           WriteShipShadow(folder + "/TIRNA_shadow.glb", hull);
}

// ---- BRAMEL ----

// The flight deck's outline: from the stern to the bow, each station's port and starboard
// edges (the angled deck widens the port side aft of the island).
struct DeckEdge {
    float z, port, starboard;
};

const std::vector<DeckEdge> kDeckEdges = {{-122, -13.5f, 13.5f}, {-110, -17.5f, 16}, {-60, -19.5f, 17},  {0, -19.5f, 19.5f},
                                          {30, -19, 19.5f},      {60, -13, 16},      {95, -10.5f, 12.5f}, {122, -4, 4}};

// The runway of the angled deck: from near the stern's centre toward the port bow, 6° off the
// ship's axis.
constexpr float kAngle = 6 * engine::kDeg2Rad;
Vec2 AngledAxis(float t) { return Vec2(-1.5f - std::sin(kAngle) * t, -122 + std::cos(kAngle) * t); }  // (x, z)

constexpr float kDeckY = 17.0f;
constexpr float kDeckLength = 244, kDeckWidth = 39, kDeckX0 = -19.5f, kDeckZ0 = -122;
Vec2 DeckUv(float x, float z) { return Vec2((x - kDeckX0) / kDeckWidth, (z - kDeckZ0) / kDeckLength); }

engine::Image DeckTexture() {
    Painter p(512, 2048, {0.27f, 0.28f, 0.29f, 1});
    const float px = 512 / kDeckWidth;  // texels a metre
    const Color white{0.93f, 0.93f, 0.9f, 1}, yellow{0.92f, 0.78f, 0.15f, 1}, red{0.8f, 0.15f, 0.12f, 1};
    auto uv = [](float x, float z) { return DeckUv(x, z); };
    // The deck edges.
    for (size_t i = 0; i + 1 < kDeckEdges.size(); ++i) {
        const DeckEdge &a = kDeckEdges[i], &e = kDeckEdges[i + 1];
        for (float in : {0.6f})
            for (auto [pa, pb] : {std::pair{a.port + in, e.port + in}, {a.starboard - in, e.starboard - in}}) {
                const Vec2 u0 = uv(pa, a.z), u1 = uv(pb, e.z);
                p.Line(u0.x, u0.y, u1.x, u1.y, 0.3f * px, white);
            }
    }
    // The angled runway: its edges, the dashed centre line, the landing area's ends.
    const Vec2 side(std::cos(kAngle), std::sin(kAngle));  // across the runway, (x, z)
    for (float off : {-11.0f, 11.0f}) {
        const Vec2 a = AngledAxis(2) + side * off, e = AngledAxis(152) + side * off;
        const Vec2 u0 = uv(a.x, a.y), u1 = uv(e.x, e.y);
        p.Line(u0.x, u0.y, u1.x, u1.y, 0.4f * px, white);
    }
    for (float t = 4; t < 150; t += 9) {
        const Vec2 a = AngledAxis(t), e = AngledAxis(t + 5);
        const Vec2 u0 = uv(a.x, a.y), u1 = uv(e.x, e.y);
        p.Line(u0.x, u0.y, u1.x, u1.y, 0.5f * px, white);
    }
    // The foul line along the runway's starboard side, red and white.
    for (float t = 2; t < 150; t += 4) {
        const Vec2 a = AngledAxis(t) + side * 12.5f, e = AngledAxis(t + 2) + side * 12.5f;
        const Vec2 u0 = uv(a.x, a.y), u1 = uv(e.x, e.y);
        p.Line(u0.x, u0.y, u1.x, u1.y, 0.4f * px, (static_cast<int>(t) / 4) % 2 ? red : white);
    }
    // Threshold stripes at the round-down.
    for (float off = -9; off <= 9; off += 3) {
        const Vec2 a = AngledAxis(3) + side * off, e = AngledAxis(10) + side * off;
        const Vec2 u0 = uv(a.x, a.y), u1 = uv(e.x, e.y);
        p.Line(u0.x, u0.y, u1.x, u1.y, 1.0f * px, white);
    }
    // Catapult tracks with their yellow launch spots.
    for (auto [x, z0, z1] : {std::tuple{5.0f, 28.0f, 112.0f}, {-7.0f, 30.0f, 108.0f}, {-15.0f, -30.0f, 40.0f}}) {
        const Vec2 a = uv(x, z0), e = uv(x, z1);
        p.Line(a.x, a.y, e.x, e.y, 0.4f * px, {0.12f, 0.12f, 0.12f, 1});
        p.Rect(a.x - 0.04f, a.y - 0.003f, a.x + 0.04f, a.y + 0.003f, yellow);
    }
    // Helicopter spots on the starboard side forward and aft of the island, numbered from the bow.
    const float spots[] = {100, 80, 60, -50, -75, -100};
    for (int i = 0; i < 6; ++i) {
        const Vec2 c = uv(i < 3 ? 9.0f : 9.5f, spots[i]);
        p.Disc(c.x, c.y, 6.0f / kDeckWidth, 6.0f / kDeckLength, yellow);
        p.Disc(c.x, c.y, 5.5f / kDeckWidth, 5.5f / kDeckLength, {0.27f, 0.28f, 0.29f, 1});
        // Digits 4 m tall read from the stern, in square cells (a texture unit is the deck's
        // width across and its length along).
        const float aspect = kDeckLength / kDeckWidth;
        p.Text(std::to_string(i + 1), c.x - 1.6f / kDeckWidth, c.y - 2.0f / kDeckLength, 4.0f / kDeckLength, aspect, white);
    }
    // The deck number on the bow.
    const Vec2 n = uv(-6.0f, 100.0f);
    p.Text("55", n.x, n.y, 7.0f / kDeckLength, kDeckLength / kDeckWidth, white);
    // Yellow taxi line from the landing area to the bow catapults.
    for (float z = -40; z < 28; z += 0.5f) {
        const Vec2 u0 = uv(-4 - 0.05f * (z + 40), z), u1 = uv(-4 - 0.05f * (z + 40.5f), z + 0.5f);
        p.Line(u0.x, u0.y, u1.x, u1.y, 0.3f * px, yellow);
    }
    return p.image();
}

// The flight deck: the painted top and its edge walls, from the outline.
MeshPtr FlightDeck() {
    auto m = std::make_shared<engine::Mesh>();
    auto vertex = [&](Vec3 p, Vec3 n, Vec2 uv) {
        m->vertices.push_back(p);
        m->normals.push_back(n);
        m->uv.push_back(uv);
        return static_cast<uint32_t>(m->vertices.size() - 1);
    };
    const float bottom = kDeckY - 1.5f;
    for (size_t i = 0; i + 1 < kDeckEdges.size(); ++i) {
        const DeckEdge &a = kDeckEdges[i], &e = kDeckEdges[i + 1];
        // Top: four across at each station so the painted lines keep their place.
        const int across = 4;
        for (int k = 0; k < across; ++k) {
            const float f0 = static_cast<float>(k) / across, f1 = static_cast<float>(k + 1) / across;
            const float ax0 = a.port + (a.starboard - a.port) * f0, ax1 = a.port + (a.starboard - a.port) * f1;
            const float ex0 = e.port + (e.starboard - e.port) * f0, ex1 = e.port + (e.starboard - e.port) * f1;
            const uint32_t p0 = vertex(Vec3(ax0, kDeckY, a.z), Vec3(0, 1, 0), DeckUv(ax0, a.z));
            const uint32_t p1 = vertex(Vec3(ax1, kDeckY, a.z), Vec3(0, 1, 0), DeckUv(ax1, a.z));
            const uint32_t p2 = vertex(Vec3(ex1, kDeckY, e.z), Vec3(0, 1, 0), DeckUv(ex1, e.z));
            const uint32_t p3 = vertex(Vec3(ex0, kDeckY, e.z), Vec3(0, 1, 0), DeckUv(ex0, e.z));
            m->triangles.insert(m->triangles.end(), {p0, p3, p2, p0, p2, p1});
            // The underside over the hull's overhang.
            const Vec2 under(0.01f, 0.5f);
            const uint32_t u0 = vertex(Vec3(ax0, bottom, a.z), Vec3(0, -1, 0), under), u1 = vertex(Vec3(ax1, bottom, a.z), Vec3(0, -1, 0), under);
            const uint32_t u2 = vertex(Vec3(ex1, bottom, e.z), Vec3(0, -1, 0), under), u3 = vertex(Vec3(ex0, bottom, e.z), Vec3(0, -1, 0), under);
            m->triangles.insert(m->triangles.end(), {u0, u2, u3, u0, u1, u2});
        }
        // Edge walls, facing out.
        for (bool starboard : {false, true}) {
            const float x0 = starboard ? a.starboard : a.port, x1 = starboard ? e.starboard : e.port;
            const Vec3 along(x1 - x0, 0, e.z - a.z);
            Vec3 n = engine::Normalize(Vec3(along.z, 0, -along.x));
            if ((n.x > 0) != starboard) n = -n;
            const Vec2 uv(0.01f, 0.5f);
            const uint32_t q0 = vertex(Vec3(x0, kDeckY, a.z), n, uv), q1 = vertex(Vec3(x1, kDeckY, e.z), n, uv);
            const uint32_t q2 = vertex(Vec3(x1, bottom, e.z), n, uv), q3 = vertex(Vec3(x0, bottom, a.z), n, uv);
            m->triangles.insert(m->triangles.end(), {q0, q1, q2, q0, q2, q3});
        }
    }
    // Keep every face turned the way its normal points.
    for (size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
        uint32_t& b = m->triangles[t + 1];
        uint32_t& c = m->triangles[t + 2];
        const Vec3 face = glm::cross(m->vertices[b] - m->vertices[m->triangles[t]], m->vertices[c] - m->vertices[m->triangles[t]]);
        if (glm::dot(face, m->normals[m->triangles[t]]) < 0) std::swap(b, c);
    }
    m->colors.assign(m->vertices.size(), Color(1, 1, 1, 1));
    m->RecalculateBounds();
    return m;
}

bool WriteBramel(const std::string& folder) {
    const float zStern = -122, zBow = 122;
    // The hull: 29 m at the waterline under the flight deck's overhang.
    const std::vector<HullStation> hull = {
        {-118, 12.5f, 15.5f, 2.0f, 3.5f}, {-110, 14.0f, 15.5f, -4.0f, 3.5f}, {-90, 15.0f, 15.5f, -7.5f, 3.2f},
        {-50, 15.5f, 15.5f, -8.7f, 3.0f}, {0, 15.5f, 15.5f, -8.7f, 3.0f},    {40, 15.2f, 15.5f, -8.7f, 2.7f},
        {70, 13.0f, 15.5f, -8.5f, 2.2f},  {95, 9.5f, 15.8f, -8.0f, 1.7f},    {110, 5.5f, 16.0f, -7.0f, 1.3f},
        {118, 2.2f, 16.2f, -5.0f, 1.1f},  {121, 0.2f, 16.3f, -1.0f, 1.0f}};
    const HullSkin skin{zStern, zBow - zStern, -8.7f, 16.3f};
    ModelBuilder b;
    const int hullMat = b.Material("BRAMEL_hull", {1, 1, 1, 1}, 0.2f, 0.6f,
                                   b.Image(HullTexture(skin, {0.56f, 0.6f, 0.63f, 1}, {0.3f, 0.31f, 0.32f, 1}, "", 0, 0)));
    const int deckMat = b.Material("BRAMEL_deck", {1, 1, 1, 1}, 0, 0.9f, b.Image(DeckTexture()));
    const int grey = b.Material("BRAMEL_grey", {0.6f, 0.63f, 0.66f, 1}, 0.2f, 0.6f);
    const int dark = b.Material("BRAMEL_dark", {0.2f, 0.21f, 0.22f, 1}, 0.3f, 0.6f);
    const int glass = b.Material("BRAMEL_glass", {0.1f, 0.14f, 0.18f, 1}, 0.4f, 0.1f);
    const int bronze = b.Material("BRAMEL_bronze", {0.7f, 0.5f, 0.25f, 1}, 0.9f, 0.3f);
    const int steel = b.Material("BRAMEL_wire", {0.55f, 0.55f, 0.56f, 1}, 0.9f, 0.3f);
    const int lamp = b.Material("BRAMEL_lamp", {1.0f, 0.95f, 0.8f, 1}, 0, 1);
    const int amber = b.Material("BRAMEL_amber", {1.0f, 0.6f, 0.1f, 1}, 0, 1);
    const int green = b.Material("BRAMEL_green", {0.2f, 1.0f, 0.3f, 1}, 0, 1);
    const int red = b.Material("BRAMEL_red", {1.0f, 0.15f, 0.1f, 1}, 0, 1);

    const int hullNode = b.Node("Hull", -1, Vec3(0), Hull(hull, 10, skin.Fn()), hullMat);
    // The gallery deck's sponsons under the overhang.
    b.Add(hullNode, Merge({Box(Vec3(-16.5f, 15.5f, -60), Vec3(6, 2, 100)), Box(Vec3(16, 15.5f, 10), Vec3(6, 2, 80))}), grey);
    b.Node("Deck", -1, Vec3(0, kDeckY, 0), FlightDeck(), deckMat);
    // The island on the starboard edge: two blocks with the bridges, the funnel and the mast.
    std::vector<MeshPtr> island = {Box(Vec3(15.5f, kDeckY + 5, 22), Vec3(6.5f, 10, 30)),  Box(Vec3(15.5f, kDeckY + 11, 26), Vec3(6.0f, 3, 16)),
                                   Box(Vec3(15.5f, kDeckY + 6, -8), Vec3(6.0f, 12, 18)),  Box(Vec3(15.5f, kDeckY + 13.5f, -8), Vec3(5.0f, 3, 10)),
                                   Box(Vec3(15.5f, kDeckY + 4, 7), Vec3(5.0f, 8, 8))};
    island.push_back(Body({{12, kDeckY + 10, 0.4f, 0.4f, 0.4f, 3, 15.5f}, {11, kDeckY + 10, 2.6f, 7.5f, 0.5f, 3, 15.5f},
                           {3, kDeckY + 10, 2.6f, 7.5f, 0.5f, 3, 15.5f},  {2, kDeckY + 10, 0.4f, 0.4f, 0.4f, 3, 15.5f}},
                          12, kPlain));
    island.push_back(Tube(Vec3(15.5f, kDeckY + 12.5f, 26), Vec3(15.5f, kDeckY + 30, 26), {{0, 1.2f}, {0.7f, 0.6f}, {1, 0.2f}}, 8, kPlain));
    island.push_back(Box(Vec3(15.5f, kDeckY + 24, 26), Vec3(7, 0.3f, 0.3f)));
    const int isl = b.Node("Island", -1, Vec3(15.5f, kDeckY, 15), Merge(island), grey);
    // Bridge windows all round the top of each block.
    b.Add(isl, Merge({Box(Vec3(15.5f, kDeckY + 11.6f, 26), Vec3(6.1f, 1.1f, 16.1f)), Box(Vec3(15.5f, kDeckY + 14.1f, -8), Vec3(5.1f, 1.1f, 10.1f))}),
          glass);
    b.Add(isl, Box(Vec3(15.5f, kDeckY + 17.7f, 7), Vec3(4, 0.6f, 7)), dark);  // funnel cap
    b.Node("Radar", isl, Vec3(15.5f, kDeckY + 27, 26), Box(Vec3(15.5f, kDeckY + 27, 26), Vec3(5, 1.2f, 0.3f)), dark);
    // The island's second mast aft with its radar domes, the aerials and the crane beside it.
    b.Add(isl, Merge({Tube(Vec3(15.5f, kDeckY + 15, -8), Vec3(15.5f, kDeckY + 26, -8), {{0, 0.8f}, {1, 0.3f}}, 8, kPlain),
                      Body({{-6.2f, kDeckY + 22, 0.2f, 0.2f, 0.2f, 2, 15.5f}, {-6.8f, kDeckY + 22, 1.4f, 1.4f, 1.4f, 2, 15.5f},
                            {-8, kDeckY + 22, 1.9f, 1.9f, 1.9f, 2, 15.5f},   {-9.2f, kDeckY + 22, 1.4f, 1.4f, 1.4f, 2, 15.5f},
                            {-9.8f, kDeckY + 22, 0.2f, 0.2f, 0.2f, 2, 15.5f}},
                           14, kPlain),
                      Body({{27.8f, kDeckY + 13, 0.2f, 0.2f, 0.2f, 2, 15.5f}, {27.3f, kDeckY + 13, 1.1f, 1.1f, 1.1f, 2, 15.5f},
                            {26.3f, kDeckY + 13, 1.5f, 1.5f, 1.5f, 2, 15.5f}, {25.3f, kDeckY + 13, 1.1f, 1.1f, 1.1f, 2, 15.5f},
                            {24.8f, kDeckY + 13, 0.2f, 0.2f, 0.2f, 2, 15.5f}},
                           14, kPlain),
                      Tube(Vec3(14, kDeckY + 26, 26), Vec3(14, kDeckY + 33, 26), {{0, 0.08f}, {1, 0.05f}}, 4, kPlain),
                      Tube(Vec3(17, kDeckY + 26, 26), Vec3(17, kDeckY + 31, 26), {{0, 0.08f}, {1, 0.05f}}, 4, kPlain),
                      Tube(Vec3(12.5f, kDeckY, -20), Vec3(12.5f, kDeckY + 9, -20), {{0, 0.35f}, {1, 0.3f}}, 8, kPlain),
                      Tube(Vec3(12.5f, kDeckY + 8.5f, -20), Vec3(11, kDeckY + 10, -32), {{0, 0.25f}, {1, 0.15f}}, 6, kPlain)}),
          grey);
    // Two lifts in the flight deck, each its own node to lower to the hangar; outlined in the
    // deck's paint by a darker plate.
    b.Node("Elevator1", -1, Vec3(8, kDeckY, -25), Box(Vec3(8, kDeckY + 0.03f, -25), Vec3(13, 0.06f, 15)), dark);
    b.Node("Elevator2", -1, Vec3(11.6f, kDeckY, 45.5f), Box(Vec3(11.6f, kDeckY + 0.03f, 45.5f), Vec3(12, 0.06f, 12)), dark);
    // The hangar's openings along both sides, the galleries under the deck edge, and the
    // close-in guns on the sponsons at the four corners.
    std::vector<MeshPtr> openings, galleries, guns;
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-70.0f, -20.0f, 30.0f}) openings.push_back(Box(Vec3(side * 15.52f, 11.5f, z), Vec3(0.1f, 3.5f, 14)));
        galleries.push_back(Box(Vec3(side * 17.6f, 15.8f, -20), Vec3(3.2f, 0.3f, 150)));
    }
    for (const Vec3& at : {Vec3(-17, 15.5f, -112), Vec3(15, 15.5f, -112), Vec3(-12, 15.5f, 88), Vec3(13, 15.5f, 84)}) {
        guns.push_back(Tube(at, at + Vec3(0, 2.2f, 0), {{0, 1.1f}, {0.6f, 1.1f}, {0.8f, 0.9f}, {1, 0.1f}}, 12, kPlain));
        guns.push_back(Tube(at + Vec3(0, 1.2f, at.z > 0 ? 0.8f : -0.8f), at + Vec3(0, 1.4f, at.z > 0 ? 3.5f : -3.5f), {{0, 0.12f}, {1, 0.1f}}, 6, kPlain));
    }
    b.Add(hullNode, Merge(openings), dark);
    b.Add(hullNode, Merge({Merge(galleries), Merge(guns)}), grey);

    // Catapults: each track's shuttle, sliding forward from its launch spot, and the spot
    // itself (the launch point and heading the template wires).
    const struct {
        float x, z0, z1;
    } cats[] = {{5, 28, 112}, {-7, 30, 108}, {-15, -30, 40}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 spot(cats[i].x, kDeckY, cats[i].z0);
        b.Node("CatapultSpot" + std::to_string(i), -1, spot);
        b.Node("CatapultShuttle" + std::to_string(i), -1, spot + Vec3(0, 0, 2.5f), Box(spot + Vec3(0, 0.15f, 2.5f), Vec3(0.35f, 0.3f, 1.4f)), dark);
        b.Node("CatapultTrack" + std::to_string(i), -1, spot, Box(Vec3(cats[i].x, kDeckY + 0.02f, (cats[i].z0 + cats[i].z1) / 2), Vec3(0.5f, 0.04f, cats[i].z1 - cats[i].z0)), steel);
    }
    // Four arresting wires across the runway, 12 m apart, each with its two end points at the
    // deck-edge sheaves; numbered from the stern.
    const Vec2 across(std::cos(kAngle), std::sin(kAngle));
    for (int n = 1; n <= 4; ++n) {
        const Vec2 c = AngledAxis(38 + 12.0f * (n - 1));
        const Vec2 ea = c - across * 13.0f, eb = c + across * 13.0f;
        const Vec3 mid(c.x, kDeckY + 0.12f, c.y);
        const Vec3 a(ea.x, kDeckY + 0.12f, ea.y), e(eb.x, kDeckY + 0.12f, eb.y);
        const std::string name = "Wire" + std::to_string(n);
        const int wn = b.Node(name, -1, mid,
                              Merge({Tube(a, e, {{0, 0.05f}, {1, 0.05f}}, 6, kPlain), Box(a - Vec3(0, 0.05f, 0), Vec3(0.6f, 0.2f, 0.6f)),
                                     Box(e - Vec3(0, 0.05f, 0), Vec3(0.6f, 0.2f, 0.6f))}),
                              steel);
        b.Node(name + "EndA", wn, a);
        b.Node(name + "EndB", wn, e);
    }
    // Deck lights: the edges every 10 m, the runway's centre line and its edges.
    std::vector<MeshPtr> lights;
    for (size_t i = 0; i + 1 < kDeckEdges.size(); ++i) {
        const DeckEdge &a = kDeckEdges[i], &e = kDeckEdges[i + 1];
        for (float z = a.z; z < e.z; z += 10) {
            const float f = (z - a.z) / (e.z - a.z);
            for (float x : {a.port + (e.port - a.port) * f + 0.4f, a.starboard + (e.starboard - a.starboard) * f - 0.4f})
                lights.push_back(Box(Vec3(x, kDeckY + 0.05f, z), Vec3(0.3f, 0.1f, 0.3f)));
        }
    }
    for (float t = 5; t < 150; t += 7.5f) {
        const Vec2 c = AngledAxis(t);
        lights.push_back(Box(Vec3(c.x, kDeckY + 0.05f, c.y), Vec3(0.3f, 0.1f, 0.5f)));
    }
    b.Node("DeckLights", -1, Vec3(0, kDeckY, 0), Merge(lights), lamp);
    // Drop lights down the stern below the runway's end.
    std::vector<MeshPtr> drop;
    for (int i = 0; i < 6; ++i) drop.push_back(Box(Vec3(-1.5f, kDeckY - 1.5f - i * 1.6f, -122.1f), Vec3(0.3f, 0.3f, 0.1f)));
    b.Node("DropLights", -1, Vec3(-1.5f, kDeckY, -122), Merge(drop), amber);
    // The landing aid on the port edge abeam the wires: a column of cells, the centre one
    // (the ball) a node of its own, between the green datum bars; red wave-off lights beside.
    const Vec3 aid(-20.2f, kDeckY + 1.2f, -70);
    const int la = b.Node("LandingAidLights", -1, aid, Box(aid - Vec3(0, 0.2f, 0), Vec3(0.8f, 3.2f, 1.4f)), dark);
    std::vector<MeshPtr> datum, waveOff;
    for (float s : {-1.0f, 1.0f}) {
        datum.push_back(Box(aid + Vec3(-0.1f, 0, s * 2.2f), Vec3(0.7f, 0.3f, 2.4f)));
        waveOff.push_back(Box(aid + Vec3(-0.1f, 0.9f, s * 1.0f), Vec3(0.7f, 0.3f, 0.3f)));
    }
    b.Add(la, Merge(datum), green);
    b.Add(la, Merge(waveOff), red);
    b.Node("LandingAidBall", la, aid, Box(aid + Vec3(-0.45f, 0, 0), Vec3(0.1f, 0.5f, 0.6f)), amber);
    b.Node("TaxiPosition", -1, Vec3(-10, kDeckY, -20));
    Screws(b, 6.0f, -5.8f, -100, 2.6f, 5, -107, 4.5f, 4.0f, bronze, grey);
    ShipPoints(b, Vec3(0, -5.8f, -105), zStern, zBow, Vec3(5, 15.5f, 112), Vec3(11.2f, 27.1f, 27.7f), -2.0f);
    return b.Save(folder + "/BRAMEL.glb") && WriteBridge(folder + "/BRAMEL_cockpit.glb", 5) &&
           WriteShipShadow(folder + "/BRAMEL_shadow.glb", hull);
}

// ---- LINDORMA ----

// A flat three-cornered sail, seen from both sides.
MeshPtr Sheet(const Vec3& a, const Vec3& b, const Vec3& c) {
    auto m = std::make_shared<engine::Mesh>();
    const Vec3 n = engine::Normalize(glm::cross(b - a, c - a));
    for (float side : {1.0f, -1.0f})
        for (const Vec3& p : {a, b, c}) {
            m->vertices.push_back(p + n * (0.02f * side));
            m->normals.push_back(n * side);
            m->uv.push_back(Vec2(0.5f, p.y * 0.05f));
        }
    m->triangles = {0, 1, 2, 3, 5, 4};
    m->colors.assign(m->vertices.size(), Color(1, 1, 1, 1));
    m->RecalculateBounds();
    return m;
}

// Copies `part`'s node tree, its materials and images under node `parent` of `into`.
void Graft(ModelBuilder& into, int parent, const engine::ModelData& part) {
    const int images = static_cast<int>(into.data.images.size()), materials = static_cast<int>(into.data.materials.size());
    const int nodes = static_cast<int>(into.data.nodes.size());
    into.data.images.insert(into.data.images.end(), part.images.begin(), part.images.end());
    for (engine::ModelMaterial m : part.materials) {
        if (m.image >= 0) m.image += images;
        into.data.materials.push_back(m);
    }
    for (engine::ModelNode n : part.nodes) {
        for (auto& p : n.primitives)
            if (p.material >= 0) p.material += materials;
        for (int& c : n.children) c += nodes;
        into.data.nodes.push_back(n);
    }
    for (int r : part.roots) into.data.nodes[static_cast<size_t>(parent)].children.push_back(r + nodes);
}

// A square sail hanging from its yard at `at` (half length `half`) down `drop` metres to the
// yard below (half length `halfBelow`), bellied forward of the yard line at `yardZ`.
MeshPtr SquareSail(const Vec3& at, float half, float halfBelow, float drop, int sections, int points) {
    WingPanel sail;
    sail.root = at + Vec3(-half, -0.25f, 0.35f);
    sail.spanDir = Vec3(1, 0, 0);
    sail.chordDir = Vec3(0, -1, 0);
    sail.thickDir = Vec3(0, 0, 1);
    sail.span = 2 * half;
    sail.rootChord = sail.tipChord = drop;
    sail.thickness = 0.12f;
    sail.sections = sections;
    sail.chordPoints = points;
    auto mesh = Wing(sail, kPlain);
    for (Vec3& v : mesh->vertices) {
        // The foot widens toward the yard below; only the belly stands forward, the back is
        // flattened onto the yard line.
        const float down = (at.y - 0.25f - v.y) / drop;
        v.x *= 1 + (halfBelow / half - 1) * std::clamp(down, 0.0f, 1.0f) * 0.9f;
        v.z = at.z + std::max(v.z - at.z, 0.05f);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The training ship's hull and rig. The full rig has fifteen yards V<mast>_<yard> from the
// course up, each carrying its own sail "<yard>_Sail"; the low-detail rig turns one yard set a
// mast (V1_1 … V1_3) and shows or hides four sail objects (V2_1 … V2_3 on the masts, V2_4 the
// headsails).
ModelBuilder LindormaModel(bool low) {
    const float zStern = -41, zBow = 41;
    // A clipper bow and a round stern, the sheer rising to both ends.
    const std::vector<HullStation> hull = {
        {-41, 4.5f, 7.2f, 3.0f, 2.5f},  {-38, 6.2f, 6.8f, -2.0f, 2.6f}, {-30, 7.4f, 6.2f, -5.5f, 2.4f},
        {-15, 7.75f, 5.8f, -6.8f, 2.2f}, {0, 7.75f, 5.6f, -7.0f, 2.2f},  {15, 7.6f, 5.7f, -7.0f, 2.0f},
        {27, 6.4f, 6.2f, -6.6f, 1.7f},  {35, 4.4f, 6.9f, -5.5f, 1.4f},  {39, 2.4f, 7.5f, -3.0f, 1.2f},
        {41, 0.3f, 8.0f, 1.0f, 1.0f}};
    const HullSkin skin{zStern, zBow - zStern, -7.0f, 8.0f};
    ModelBuilder b;
    // A black hull with two white bands along the gun-port lines.
    const int hullMat = b.Material("LINDORMA_hull", {1, 1, 1, 1}, 0.1f, 0.5f,
                                   b.Image(HullTexture(skin, {0.08f, 0.08f, 0.09f, 1}, {0.72f, 0.6f, 0.42f, 1}, "", 0, 0,
                                                       {{2.4f, 3.1f}, {4.6f, 5.2f}}, {0.95f, 0.95f, 0.92f, 1})));
    const int wood = b.Material("LINDORMA_wood", {0.42f, 0.3f, 0.18f, 1}, 0, 0.8f);
    const int white = b.Material("LINDORMA_white", {0.92f, 0.92f, 0.9f, 1}, 0, 0.7f);
    const int canvas = b.Material("LINDORMA_sail", {0.95f, 0.93f, 0.86f, 1}, 0, 0.95f);
    const int rope = b.Material("LINDORMA_rope", {0.25f, 0.2f, 0.15f, 1}, 0, 0.9f);
    const int bronze = b.Material("LINDORMA_bronze", {0.7f, 0.5f, 0.25f, 1}, 0.9f, 0.3f);
    const int h = b.Node("Hull", -1, Vec3(0), Hull(hull, low ? 6 : 8, skin.Fn()), hullMat);
    // Poop and forecastle houses, the bowsprit and jib boom reaching 19 m past the stem.
    b.Add(h, Merge({Box(Vec3(0, 7.0f, -30), Vec3(11, 2.4f, 14)), Box(Vec3(0, 6.9f, 32), Vec3(7, 2.2f, 10)), Box(Vec3(0, 6.8f, 6), Vec3(5, 2.0f, 8))}), white);
    b.Add(h, Tube(Vec3(0, 7.8f, 36), Vec3(0, 11.5f, 60), {{0, 0.45f}, {0.6f, 0.3f}, {1, 0.12f}}, 8, kPlain), wood);
    b.Add(h, Merge({Box(Vec3(0, 0.5f, 40.5f), Vec3(0.4f, 3, 1.5f)), Box(Vec3(0, 6.8f, 41.2f), Vec3(0.6f, 1.4f, 2.0f))}), white);  // figurehead

    // Three masts: fore, main and mizzen; five yards each from the course up to the royal.
    struct Mast {
        float z, top, course;  // position, masthead height, course yard length
    };
    const Mast masts[] = {{19, 50, 24}, {-1, 54, 27}, {-20, 43, 20}};
    const float heights[] = {0.34f, 0.5f, 0.64f, 0.79f, 0.92f};
    const float lengths[] = {1.0f, 0.85f, 0.74f, 0.58f, 0.44f};
    std::vector<MeshPtr> rigging;
    for (int m = 0; m < 3; ++m) {
        const Mast& mast = masts[m];
        const std::string number = std::to_string(m + 1);
        const int mastNode = b.Node("Mast" + number, -1, Vec3(0, 5.6f, mast.z),
                                    Tube(Vec3(0, 5.6f, mast.z), Vec3(0, mast.top, mast.z), {{0, 0.45f}, {0.4f, 0.35f}, {0.75f, 0.22f}, {1, 0.1f}}, 8, kPlain), wood);
        // Shrouds to the ship's side and stays forward.
        for (float s : {-1.0f, 1.0f})
            for (float dz : {-2.5f, -1.0f, 0.5f}) {
                rigging.push_back(Tube(Vec3(s * 7.4f, 5.9f, mast.z + dz), Vec3(s * 0.4f, mast.top * 0.62f, mast.z), {{0, 0.04f}, {1, 0.04f}}, 4, kPlain, false));
                rigging.push_back(Tube(Vec3(s * 7.4f, 5.9f, mast.z + dz - 1), Vec3(s * 0.3f, mast.top * 0.9f, mast.z), {{0, 0.04f}, {1, 0.04f}}, 4, kPlain, false));
            }
        const float stayTo = m == 0 ? 60 : masts[m - 1].z;
        rigging.push_back(Tube(Vec3(0, mast.top * 0.95f, mast.z), Vec3(0, m == 0 ? 11.5f : masts[m - 1].top * 0.6f, stayTo), {{0, 0.05f}, {1, 0.05f}}, 4, kPlain, false));
        // The low-detail rig: one node turns all of a mast's yards, its sails one object.
        int yardSet = -1, sailSet = -1;
        if (low) {
            yardSet = b.Node("V1_" + number, mastNode, Vec3(0, mast.top * heights[0], mast.z + 0.6f));
            sailSet = b.Node("V2_" + number, yardSet, Vec3(0, mast.top * heights[0], mast.z + 0.6f));
        }
        for (int k = 0; k < 5; ++k) {
            const float y = mast.top * heights[k];
            const float half = mast.course * lengths[k] / 2;
            const Vec3 at(0, y, mast.z + 0.6f);
            const auto spar = Tube(at - Vec3(half, 0, 0), at + Vec3(half, 0, 0), {{0, 0.1f}, {0.5f, 0.26f}, {1, 0.1f}}, low ? 6 : 8, kPlain);
            // The sail hangs from its yard to the one below (the course to the rail).
            const float below = k == 0 ? 8.5f : mast.top * heights[k - 1];
            const float halfBelow = k == 0 ? half : mast.course * lengths[k - 1] / 2;
            const auto sail = SquareSail(at, half, halfBelow, y - below - 0.5f, low ? 2 : 4, low ? 3 : 5);
            if (low) {
                b.Add(yardSet, spar, wood);
                b.Add(sailSet, sail, canvas);
                continue;
            }
            // Each sail its own node under its yard, so it can be furled up to the yard.
            const std::string name = "V" + number + "_" + std::to_string(k + 1);
            const int yard = b.Node(name, mastNode, at, spar, wood);
            b.Node(name + "_Sail", yard, at, sail, canvas);
        }
    }
    // Three jibs on the forestays, one spanker abaft the mizzen.
    std::vector<MeshPtr> headsails;
    for (int j = 0; j < 3; ++j) {
        // Head high on the fore stay, tack on the bowsprit, clew low and aft.
        const Vec3 tack(0, 9.5f + j * 0.8f, 44 + j * 5.0f), head(0, 38 - j * 5.0f, 21 + j * 1.5f), clew(0, 12, 30 + j * 2.0f);
        headsails.push_back(Sheet(head, tack, clew));
    }
    b.Node(low ? "V2_4" : "Jibs", -1, Vec3(0, 9, 44), Merge(headsails), canvas);
    // The spanker between its boom and gaff abaft the mizzen.
    const Vec3 throat(0, 30, -20.8f), peak(0, 34, -33), clew(0, 10.5f, -36), tack(0, 10, -20.8f);
    b.Node("Spanker", -1, tack, Merge({Sheet(throat, peak, clew), Sheet(throat, clew, tack)}), canvas);
    b.Add(h, Merge({Tube(tack, clew, {{0, 0.15f}, {1, 0.12f}}, 6, kPlain), Tube(throat, peak, {{0, 0.14f}, {1, 0.1f}}, 6, kPlain)}), wood);
    b.Add(h, Merge(rigging), rope);
    // One screw and the rudder under the counter.
    const Vec3 hub(0, -4.0f, -35.0f);
    b.Node("PropellerMain", -1, hub, Screw(hub, 1.3f, 4), bronze);
    const Vec3 stock(0, 0.5f, -36.8f);
    b.Node("RudderMain", -1, stock, Rudder(stock, 5.4f, 2.4f), wood);
    b.Node("WindOK", -1, Vec3(0, 56, -1));
    b.Node("WindKO", -1, Vec3(0, 56, -1));
    ShipPoints(b, Vec3(0, -4.0f, -36), zStern, zBow + 19, Vec3(3, 6.2f, 36), Vec3(0, 12.6f, -16.9f), -2.5f);
    return b;
}

// The helm seen from the poop: the console and its frame, and the low-detail ship around the
// eye point with the four sail objects the cockpit shows and hides.
bool WriteLindormaCockpit(const std::string& path) {
    ModelBuilder b;
    const int panel = b.Material("console", {0.35f, 0.25f, 0.15f, 1}, 0, 0.8f);
    const int brass = b.Material("brass", {0.75f, 0.6f, 0.3f, 1}, 0.9f, 0.3f);
    const UvFn plain = kPlain;
    b.Node("Panel", -1, Vec3(0, -0.6f, 1.0f), Box(Vec3(0, -0.7f, 1.0f), Vec3(0.8f, 1.0f, 0.5f)), panel);
    // The wheel ahead of the helmsman, its spokes round the hub.
    std::vector<MeshPtr> wheel = {Tube(Vec3(0, -0.1f, 0.6f), Vec3(0, -0.1f, 0.75f), {{0, 0.1f}, {1, 0.1f}}, 8, plain)};
    for (int i = 0; i < 8; ++i) {
        const float a = engine::kPi * i / 4;
        wheel.push_back(Tube(Vec3(0, -0.1f, 0.62f), Vec3(0.75f * std::cos(a), -0.1f + 0.75f * std::sin(a), 0.62f), {{0, 0.025f}, {1, 0.02f}}, 4, plain));
    }
    b.Node("Seat", -1, Vec3(0, -0.1f, 0.62f), Merge(wheel), brass);
    const Vec3 eye(0, 12.6f, -16.9f);
    const int ship = b.Node("CanopyFrame", -1, -eye);
    Graft(b, ship, LindormaModel(true).data);
    return b.Save(path);
}

bool WriteLindorma(const std::string& folder) {
    const ModelBuilder full = LindormaModel(false), low = LindormaModel(true);
    std::vector<HullStation> shadowHull = {{-41, 4.5f, 7.2f, 3.0f, 2.5f}, {-30, 7.4f, 6.2f, -5.5f, 2.4f}, {0, 7.75f, 5.6f, -7.0f, 2.2f},
                                           {27, 6.4f, 6.2f, -6.6f, 1.7f}, {39, 2.4f, 7.5f, -3.0f, 1.2f}, {41, 0.3f, 8.0f, 1.0f, 1.0f}};
    return full.Save(folder + "/LINDORMA.glb") && WriteLindormaCockpit(folder + "/LINDORMA_cockpit.glb") &&
           WriteShipShadow(folder + "/LINDORMA_shadow.glb", shadowHull) && low.Save(folder + "/LINDORMALOW.glb") &&
           WriteLindormaCockpit(folder + "/LINDORMALOW_cockpit.glb") && WriteShipShadow(folder + "/LINDORMALOW_shadow.glb", shadowHull);
}

// ---- ZODIAC ----

// A seated figure facing +z: legs, body, head.
MeshPtr Figure(const Vec3& seat) {
    return Merge({Box(seat + Vec3(0, 0.1f, 0.25f), Vec3(0.35f, 0.18f, 0.5f)), Box(seat + Vec3(0, 0.45f, 0), Vec3(0.42f, 0.6f, 0.26f)),
                  Tube(seat + Vec3(0, 0.8f, 0), seat + Vec3(0, 1.05f, 0), {{0, 0.08f}, {0.2f, 0.11f}, {0.8f, 0.11f}, {1, 0.06f}}, 8, kPlain)});
}

bool WriteZodiac(const std::string& folder) {
    const float zStern = -3.75f, zBow = 3.75f;
    // The rigid deep-vee hull under the tubes.
    const std::vector<HullStation> hull = {{-3.6f, 1.0f, 0.45f, -0.45f, 1.6f}, {-2.0f, 1.05f, 0.45f, -0.5f, 1.5f},
                                           {0.0f, 1.05f, 0.45f, -0.52f, 1.35f}, {1.8f, 0.95f, 0.5f, -0.45f, 1.2f},
                                           {2.9f, 0.6f, 0.6f, -0.25f, 1.1f},   {3.4f, 0.15f, 0.7f, 0.1f, 1.0f}};
    const HullSkin skin{zStern, zBow - zStern, -0.52f, 0.7f};
    ModelBuilder b;
    const int hullMat = b.Material("ZODIAC_hull", {1, 1, 1, 1}, 0.1f, 0.5f,
                                   b.Image(HullTexture(skin, {0.85f, 0.85f, 0.83f, 1}, {0.25f, 0.25f, 0.26f, 1}, "", 0, 0)));
    const int tube = b.Material("ZODIAC_tube", {0.2f, 0.22f, 0.2f, 1}, 0, 0.7f);
    const int dark = b.Material("ZODIAC_dark", {0.12f, 0.12f, 0.13f, 1}, 0.3f, 0.5f);
    const int glass = b.Material("ZODIAC_glass", {0.3f, 0.35f, 0.4f, 0.5f}, 0.2f, 0.05f, -1, true);
    const int orange = b.Material("ZODIAC_crew", {0.9f, 0.4f, 0.1f, 1}, 0, 0.8f);
    const int steel = b.Material("ZODIAC_steel", {0.6f, 0.6f, 0.62f, 1}, 0.8f, 0.3f);
    const int h = b.Node("Hull", -1, Vec3(0), Hull(hull, 12, skin.Fn()), hullMat);
    // The tube collar round the sides, meeting at the bow; each side one lofted tube.
    std::vector<Station> collar;
    const float r = 0.26f;
    for (auto [z, x] : {std::pair{-3.75f, 1.16f}, {-3.6f, 1.18f}, {-3.0f, 1.2f}, {-2.0f, 1.2f}, {-1.0f, 1.2f}, {0.0f, 1.18f}, {1.0f, 1.14f},
                        {1.6f, 1.06f}, {2.2f, 0.95f}, {2.6f, 0.8f}, {3.0f, 0.6f}, {3.3f, 0.42f}, {3.5f, 0.25f}, {3.62f, 0.12f}, {3.7f, 0.04f}})
        collar.push_back({z, 0.62f + (z > 2.5f ? 0.15f * (z - 2.5f) : 0), z > 3.6f ? r * 0.6f : r, r, r, 2, x});
    auto right = Body(collar, 18, kPlain);
    b.Add(h, Merge({right, Mirrored(*right)}), tube);
    // The console with its screen, the jockey seats, the towing arch.
    b.Add(h, Merge({Box(Vec3(0, 0.85f, 0.5f), Vec3(0.8f, 0.8f, 0.6f)), Box(Vec3(0, 0.75f, -0.5f), Vec3(0.5f, 0.6f, 0.9f)),
                    Box(Vec3(0, 0.75f, -1.6f), Vec3(0.5f, 0.6f, 0.9f))}),
          dark);
    b.Add(h, Box(Vec3(0, 1.45f, 0.72f), Vec3(0.75f, 0.45f, 0.03f)), glass);
    b.Add(h, Merge({Tube(Vec3(-0.9f, 0.7f, -2.8f), Vec3(-0.7f, 2.1f, -2.8f), {{0, 0.04f}, {1, 0.04f}}, 6, kPlain),
                    Tube(Vec3(0.9f, 0.7f, -2.8f), Vec3(0.7f, 2.1f, -2.8f), {{0, 0.04f}, {1, 0.04f}}, 6, kPlain),
                    Tube(Vec3(-0.7f, 2.1f, -2.8f), Vec3(0.7f, 2.1f, -2.8f), {{0, 0.04f}, {1, 0.04f}}, 6, kPlain)}),
          steel);
    // The coxswain at the console, and the two marines a mission may seat aboard.
    b.Node("Crew", -1, Vec3(0, 0.45f, -0.5f), Figure(Vec3(0, 0.95f, -0.5f)), dark);
    b.Node("Marine1", -1, Vec3(0, 0.45f, -1.6f), Figure(Vec3(0, 0.95f, -1.6f)), orange);
    b.Node("Marine2", -1, Vec3(0, 0.45f, 1.6f), Figure(Vec3(0, 0.45f, 1.6f)), orange);
    // Twin outboards on the transom, each steering about its own y axis; their screws spin.
    for (auto [name, screw, x] : {std::tuple{"propeller_sx", "ScrewLeft", -0.45f}, {"propeller_dx", "ScrewRight", 0.45f}}) {
        const Vec3 pivot(x, 0.45f, -3.75f);
        const int o = b.Node(name, -1, pivot,
                             Merge({Box(Vec3(x, 0.95f, -3.9f), Vec3(0.42f, 0.6f, 0.5f)), Box(Vec3(x, 0.0f, -3.92f), Vec3(0.12f, 1.0f, 0.22f))}), dark);
        const Vec3 hub(x, -0.45f, -3.92f);
        b.Node(screw, o, hub, Screw(hub, 0.18f, 3), steel);
    }
    ShipPoints(b, Vec3(0, -0.4f, -3.9f), zStern, zBow, Vec3(0, 0.9f, 3.5f), Vec3(0, 1.186f, 0.731f), -0.2f);
    return b.Save(folder + "/ZODIAC.glb") && WriteBridge(folder + "/ZODIAC_cockpit.glb", 0.5f) &&
           WriteShipShadow(folder + "/ZODIAC_shadow.glb", hull);
}

}  // namespace

bool WriteShips(const std::string& folder) {
    return WriteTirna(folder) && WriteBramel(folder) && WriteLindorma(folder) && WriteZodiac(folder);
}

}  // namespace gen
