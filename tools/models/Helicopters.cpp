// The two helicopters: the utility helicopter AB212 (12.9 m fuselage, 14.7 m two-blade rotor,
// skids, the water bucket on its belly hook) and the rescue helicopter EH101 (19.5 m fuselage,
// 18.6 m five-blade rotor, wheels, the rescue winch), each with its cockpit and shadow models.
// Both rotors are nodes of their own pivoted on their shafts: the main rotor turns about its
// own y axis at the mast head, the tail rotor about its own x axis at its hub.
#include <cmath>
#include <string>

#include "Geometry.h"
#include "ModelBuilder.h"
#include "Models.h"
#include "Painter.h"

namespace gen {
namespace {

using engine::AngleAxis;

// The body wraps the texture's top half (u along the body from the tail, v around from the
// top); the lower half is plain paint for the small parts.
struct HeliSkin {
    float zTail, length;
    UvFn BodyFn() const {
        return [s = *this](int, float a, const Vec3& p) { return Vec2((p.z - s.zTail) / s.length, 0.5f + 0.5f * a); };
    }
    UvFn PlainFn() const {
        return [](int, float a, const Vec3&) { return Vec2(0.1f + 0.3f * a, 0.25f); };
    }
};

engine::Image HeliTexture(const HeliSkin& s, Color paint, float insigniaZ, float numberZ, const std::string& number,
                          float boomZ, const std::string& boomText) {
    Painter p(512, 512, paint);
    p.Panels(0, 0.5f, 1, 1, 0.8f / s.length, 0.0625f, 0.85f);
    auto u = [&](float z) { return (z - s.zTail) / s.length; };
    // Insignia on both cabin sides, the side number ahead of it, the service text on the boom.
    p.Insignia(u(insigniaZ), 0.625f, 0.45f / s.length, 0.03f);
    p.Insignia(u(insigniaZ), 0.875f, 0.45f / s.length, 0.03f);
    // The right side's band runs down from the roof, the left side's up to it.
    p.SideText(number, u(numberZ), 0.61f, 0.04f, 0.45f, {0.1f, 0.1f, 0.12f, 1}, false, true);
    p.SideText(number, u(numberZ), 0.86f, 0.04f, 0.45f, {0.1f, 0.1f, 0.12f, 1}, true, false);
    p.SideText(boomText, u(boomZ), 0.62f, 0.025f, 0.4f, {0.1f, 0.1f, 0.12f, 1}, false, true);
    p.SideText(boomText, u(boomZ), 0.87f, 0.025f, 0.4f, {0.1f, 0.1f, 0.12f, 1}, true, false);
    // Dark walkway on the roof and the anti-glare panel ahead of the windscreen (the seam is on top).
    p.Shade(0, 0.5f, 1, 0.515f, 0.8f);
    p.Shade(0, 0.985f, 1, 1, 0.8f);
    // High-visibility bands at the boom's end and the small parts' paint below.
    p.Rect(0, 0.5f, u(s.zTail + 0.6f), 1, {0.9f, 0.3f, 0.1f, 1});
    return p.image();
}

// A rotor: `blades` blades from `hub` in its plane (spanning `spanDir` at rest, the next ones
// turned about `axis`), each of `radius`, `chord` wide, thin aerofoil.
MeshPtr Blades(const Vec3& hub, const Vec3& axis, const Vec3& spanDir, int blades, float radius, float chord,
               float root, const UvFn& uv) {
    std::vector<MeshPtr> parts;
    WingPanel w;
    w.spanDir = spanDir;
    w.thickDir = axis;
    w.chordDir = engine::Normalize(glm::cross(axis, spanDir));
    w.root = hub + spanDir * root - w.chordDir * (chord * 0.3f);
    w.span = radius - root;
    w.rootChord = w.tipChord = chord;
    w.thickness = 0.1f;
    w.sections = 3;
    w.chordPoints = 5;
    const auto blade = Wing(w, uv);
    for (int i = 0; i < blades; ++i) parts.push_back(Rotated(*blade, hub, AngleAxis(360.0f * i / blades, axis)));
    return Merge(parts);
}

// A cockpit seen from the right-hand seat (the origin is the eye point, +z ahead): the panel
// with its screens, the window frames, the seat, the overhead console and the cyclic stick.
bool WriteHeliCockpit(const std::string& path, float cabinHalfWidth) {
    ModelBuilder b;
    const int panel = b.Material("panel", {0.12f, 0.12f, 0.13f, 1}, 0, 0.8f);
    const int frame = b.Material("frame", {0.32f, 0.34f, 0.33f, 1}, 0.3f, 0.5f);
    const int seat = b.Material("seat", {0.2f, 0.22f, 0.18f, 1}, 0, 0.9f);
    const int screens = b.Material("screens", {0.05f, 0.09f, 0.07f, 1}, 0, 0.2f);
    const UvFn plain = [](int, float a, const Vec3& p) { return Vec2(a, p.y); };
    const float cx = -0.55f;  // the cabin's centreline lies left of the right-hand seat
    const int p = b.Node("Panel", -1, Vec3(cx, -0.35f, 0.8f), Box(Vec3(cx, -0.4f, 0.85f), Vec3(1.5f, 0.4f, 0.1f)), panel);
    b.Add(p, Box(Vec3(cx, -0.17f, 0.9f), Vec3(1.55f, 0.05f, 0.3f)), panel);  // glare shield
    for (float x : {-1.0f, -0.7f, -0.4f, -0.1f, 0.2f}) b.Add(p, Box(Vec3(x, -0.38f, 0.795f), Vec3(0.24f, 0.2f, 0.01f)), screens);
    b.Add(p, Box(Vec3(cx, -0.75f, 0.6f), Vec3(0.3f, 0.5f, 0.5f)), panel);  // centre console
    const int f = b.Node("CanopyFrame", -1, Vec3(cx, 0.3f, 0.9f));
    std::vector<MeshPtr> bars;
    const float h = cabinHalfWidth;
    // The windscreen posts, the centre post, the roof edge and the door frames.
    for (float x : {-h, 0.0f, h}) bars.push_back(Tube(Vec3(cx + x, -0.2f, 1.0f), Vec3(cx + x * 0.95f, 0.45f, 0.6f), {{0, 0.03f}, {1, 0.03f}}, 6, plain));
    bars.push_back(Tube(Vec3(cx - h, 0.45f, 0.6f), Vec3(cx + h, 0.45f, 0.6f), {{0, 0.03f}, {1, 0.03f}}, 6, plain));
    for (float x : {-h, h}) bars.push_back(Tube(Vec3(cx + x, 0.45f, 0.6f), Vec3(cx + x, 0.45f, -1.2f), {{0, 0.03f}, {1, 0.03f}}, 6, plain));
    for (float x : {-h, h}) bars.push_back(Tube(Vec3(cx + x, 0.45f, -0.5f), Vec3(cx + x, -0.9f, -0.5f), {{0, 0.04f}, {1, 0.04f}}, 6, plain));
    b.Add(f, Merge(bars), frame);
    b.Add(f, Box(Vec3(cx, 0.5f, 0.0f), Vec3(0.5f, 0.08f, 1.1f)), panel);  // overhead console
    const int s = b.Node("Seat", -1, Vec3(0, -0.7f, -0.3f), Box(Vec3(0, -0.7f, -0.1f), Vec3(0.5f, 0.12f, 0.5f)), seat);
    b.Add(s, Box(Vec3(0, -0.2f, -0.4f), Vec3(0.5f, 0.9f, 0.12f)), seat);
    b.Add(s, Tube(Vec3(0, -0.7f, 0.25f), Vec3(0, -0.2f, 0.35f), {{0, 0.02f}, {0.9f, 0.02f}, {1, 0.04f}}, 6, plain), frame);
    return b.Save(path);
}

// The shadow's low-detail hull: body, boom and the rotor at rest, one flat colour.
bool WriteHeliShadow(const std::string& path, const std::vector<Station>& body, const Vec3& hub, int blades, float radius,
                     float chord, const Vec3& restSpan) {
    ModelBuilder b;
    const int dark = b.Material("shadow", {0.1f, 0.1f, 0.1f, 1}, 0, 1);
    const UvFn plain = [](int, float a, const Vec3& p) { return Vec2(a, p.z); };
    std::vector<Station> coarse;
    for (size_t i = 0; i < body.size(); i += 2) coarse.push_back(body[i]);
    if (coarse.back().z != body.back().z) coarse.push_back(body.back());
    b.Node("Hull", -1, Vec3(0), Merge({Body(coarse, 8, plain), Blades(hub, Vec3(0, 1, 0), restSpan, blades, radius, chord, 0.3f, plain)}),
           dark);
    return b.Save(path);
}

// A skid: the tube along the ground, turned up at the front.
MeshPtr Skid(float x, float y, float z0, float z1, const UvFn& uv) {
    return Merge({Tube(Vec3(x, y, z0), Vec3(x, y, z1), {{0, 0.05f}, {1, 0.05f}}, 8, uv),
                  Tube(Vec3(x, y, z1), Vec3(x, y + 0.35f, z1 + 0.4f), {{0, 0.05f}, {1, 0.04f}}, 8, uv)});
}

// ---- AB212 ----

bool WriteAB212(const std::string& folder) {
    // Fuselage 12.92 m from the nose to the fin's trailing edge, the mast at z = 0; the skids
    // stand on y = -1.75 and the rotor hub is 4.05 m above them.
    const float zNose = 4.62f, zTail = -8.3f;
    const HeliSkin skin{zTail, zNose - zTail};
    ModelBuilder b;
    const int tex = b.Image(HeliTexture(skin, {0.48f, 0.52f, 0.55f, 1}, -0.7f, 2.0f, "6-12", -4.5f, "NAVY"));
    const int paint = b.Material("AB212_body", {1, 1, 1, 1}, 0.1f, 0.65f, tex);
    const int glass = b.Material("AB212_glass", {0.2f, 0.28f, 0.32f, 0.45f}, 0.2f, 0.05f, -1, true);
    const int metal = b.Material("AB212_metal", {0.42f, 0.43f, 0.45f, 1}, 0.8f, 0.35f);
    const int blade = b.Material("AB212_blade", {0.16f, 0.16f, 0.17f, 1}, 0.2f, 0.6f);
    const int orange = b.Material("AB212_bucket", {0.92f, 0.42f, 0.1f, 1}, 0, 0.8f);
    const int glow = b.Material("AB212_glow", {1, 0.55f, 0.25f, 1}, 0, 1);

    // Cabin with the rounded nose, the engine deck over it, the slim boom.
    const std::vector<Station> body = {
        {4.62f, -0.25f, 0.05f, 0.05f, 0.05f},      {4.5f, -0.22f, 0.55f, 0.5f, 0.45f},
        {4.1f, -0.1f, 0.9f, 0.85f, 0.75f, 2.4f},   {3.3f, 0.0f, 1.15f, 1.0f, 0.9f, 3.0f},
        {2.0f, 0.05f, 1.25f, 1.1f, 0.95f, 3.6f},   {0.0f, 0.05f, 1.25f, 1.1f, 0.95f, 3.8f},
        {-1.6f, 0.1f, 1.2f, 1.05f, 0.85f, 3.6f},   {-2.4f, 0.35f, 0.8f, 0.8f, 0.5f, 3.0f},
        {-3.2f, 0.55f, 0.45f, 0.5f, 0.35f, 2.4f},  {-5.5f, 0.7f, 0.3f, 0.35f, 0.25f, 2.2f},
        {-7.5f, 0.8f, 0.2f, 0.25f, 0.18f, 2.0f},   {-8.0f, 0.82f, 0.15f, 0.2f, 0.15f, 2.0f}};
    const int fus = b.Node("Fuselage", -1, Vec3(0), Body(body, 24, skin.BodyFn()), paint);
    // The engine and transmission cowling on the roof, the exhausts at its back.
    b.Add(fus, Body({{1.6f, 1.15f, 0.1f, 0.05f, 0.05f, 2.5f}, {1.2f, 1.2f, 0.6f, 0.4f, 0.1f, 3}, {-1.8f, 1.2f, 0.65f, 0.45f, 0.1f, 3},
                     {-2.6f, 1.0f, 0.35f, 0.3f, 0.1f, 2.5f}},
                    16, skin.PlainFn()),
          paint);
    // The fin, swept back and up from the boom's end; the horizontal stabiliser across the boom.
    WingPanel fin;
    fin.root = Vec3(0, 0.9f, -7.2f);
    fin.spanDir = engine::Normalize(Vec3(0, 1, -0.45f));
    fin.thickDir = Vec3(1, 0, 0);
    fin.span = 1.55f;
    fin.rootChord = 1.1f;
    fin.tipChord = 0.7f;
    fin.thickness = 0.14f;
    fin.sections = 2;
    b.Add(fus, Wing(fin, skin.PlainFn()), paint);
    WingPanel stab;
    stab.root = Vec3(0.15f, 0.75f, -4.6f);
    stab.span = 1.3f;
    stab.rootChord = 0.75f;
    stab.tipChord = 0.6f;
    stab.thickness = 0.12f;
    stab.sections = 2;
    auto stabR = Wing(stab, skin.PlainFn());
    b.Add(fus, Merge({stabR, Mirrored(*stabR)}), paint);
    // Windscreen, chin windows and the cockpit door windows, proud of the skin.
    b.Node("Windows", -1, Vec3(0, 0.3f, 3.6f),
           Body({{4.6f, -0.2f, 0.1f, 0.1f, 0.05f, 2.4f}, {4.45f, -0.15f, 0.6f, 0.55f, 0.5f, 2.4f}, {4.0f, -0.05f, 0.95f, 0.9f, 0.7f, 2.6f},
                 {3.2f, 0.05f, 1.18f, 1.03f, 0.6f, 3.0f}, {2.9f, 0.05f, 1.19f, 1.0f, 0.4f, 3.0f}},
                16, skin.BodyFn()),
           glass);
    // Sliding cabin doors, one each side, moving back along their rails.
    for (auto [name, x] : {std::pair{"DoorLeft", -1.0f}, {"DoorRight", 1.0f}}) {
        const int d = b.Node(name, -1, Vec3(x * 1.27f, 0.05f, 0.9f), Box(Vec3(x * 1.27f, 0.05f, 0.9f), Vec3(0.05f, 1.55f, 1.9f)), paint);
        b.Add(d, Box(Vec3(x * 1.3f, 0.45f, 0.9f), Vec3(0.02f, 0.6f, 1.3f)), glass);
    }

    // The main rotor at the mast head: two blades across the body at rest, the hub, the
    // stabiliser bar and the mast; all of it turns.
    const UvFn plain = skin.PlainFn();
    const Vec3 hub(0, 2.3f, 0);
    b.Node("Rotor_Main_Speed", -1, hub,
           Merge({Blades(hub, Vec3(0, 1, 0), Vec3(1, 0, 0), 2, 7.345f, 0.53f, 0.35f, plain),
                  Tube(hub - Vec3(0, 0.75f, 0), hub + Vec3(0, 0.25f, 0), {{0, 0.12f}, {0.8f, 0.1f}, {1, 0.16f}}, 10, plain),
                  Tube(hub + Vec3(0, 0.15f, -1.3f), hub + Vec3(0, 0.15f, 1.3f), {{0, 0.06f}, {0.08f, 0.06f}, {0.1f, 0.02f}, {0.9f, 0.02f}, {0.92f, 0.06f}, {1, 0.06f}}, 8, plain)}),
           blade);
    // The tail rotor on the left of the fin, its two blades upright at rest.
    const Vec3 tailHub(-0.32f, 1.55f, -7.75f);
    b.Node("Rotor_Tail_Speed", -1, tailHub,
           Merge({Blades(tailHub, Vec3(1, 0, 0), Vec3(0, 1, 0), 2, 1.295f, 0.21f, 0.1f, plain),
                  Tube(tailHub + Vec3(0.25f, 0, 0), tailHub - Vec3(0.1f, 0, 0), {{0, 0.07f}, {1, 0.07f}}, 8, plain)}),
           blade);
    // Skids and their cross tubes.
    std::vector<MeshPtr> skids;
    for (float x : {-1.3f, 1.3f}) {
        skids.push_back(Skid(x, -1.75f, -2.0f, 2.2f, plain));
        for (float z : {1.2f, -1.0f}) skids.push_back(Tube(Vec3(x, -1.75f, z), Vec3(x * 0.6f, -0.9f, z), {{0, 0.05f}, {1, 0.05f}}, 6, plain));
    }
    b.Node("Skids", -1, Vec3(0, -1.75f, 0), Merge(skids), metal);
    b.Node("EngineGlow", -1, Vec3(0, 1.25f, -2.6f), Tube(Vec3(0, 1.25f, -2.55f), Vec3(0, 1.25f, -2.65f), {{0, 0.2f}, {1, 0.2f}}, 10, plain), glow);

    // The cargo hook under the belly; the water bucket hangs from it on its cable and swings
    // about the hook.
    const Vec3 hook(0, -0.95f, 0.2f);
    const int h = b.Node("BucketHook", -1, hook, Box(hook - Vec3(0, 0.08f, 0), Vec3(0.15f, 0.16f, 0.25f)), metal);
    const Vec3 bucketTop = hook - Vec3(0, 9.0f, 0);
    const int bucket = b.Node("BambiBucket", h, hook,
                              Tube(bucketTop, bucketTop - Vec3(0, 1.6f, 0), {{0, 0.85f}, {0.95f, 0.7f}, {1, 0.05f}}, 16, plain, false), orange);
    b.Add(bucket, Tube(hook, bucketTop + Vec3(0, 1.2f, 0), {{0, 0.02f}, {1, 0.02f}}, 4, plain), metal);
    std::vector<MeshPtr> lines;
    for (int i = 0; i < 4; ++i) {
        const float a = engine::kPi * 0.5f * i;
        lines.push_back(Tube(bucketTop + Vec3(0, 1.2f, 0), bucketTop + Vec3(0.85f * std::cos(a), 0, 0.85f * std::sin(a)),
                             {{0, 0.015f}, {1, 0.015f}}, 4, plain));
    }
    b.Add(bucket, Merge(lines), metal);
    b.Node("BucketWater", bucket, bucketTop - Vec3(0, 1.6f, 0));
    // The rescue hoist over the right door, the line starting at its hook.
    const Vec3 winch(1.35f, 1.0f, 1.6f);
    const int w = b.Node("Winch", -1, winch, Tube(winch - Vec3(0.0f, 0, 0.3f), winch + Vec3(0, 0, 0.3f), {{0, 0.12f}, {1, 0.12f}}, 10, plain), metal);
    b.Node("Rope", w, winch - Vec3(0, 0.15f, 0));

    b.Node("forw", -1, Vec3(0, 0, zNose));
    b.Node("CockpitCamera", -1, Vec3(0.55f, 0.45f, 3.0f));
    b.Node("CenterOfMass", -1, Vec3(0, 0, 0.1f));

    return b.Save(folder + "/AB212.glb") && WriteHeliCockpit(folder + "/AB212_cockpit.glb", 1.1f) &&
           WriteHeliShadow(folder + "/AB212_shadow.glb", body, hub, 2, 7.345f, 0.53f, Vec3(1, 0, 0));
}

// ---- EH101 ----

bool WriteEH101(const std::string& folder) {
    // Fuselage 19.53 m, the mast at z = 0; the wheels stand on y = -2.3 and the tail rotor's
    // top blade reaches 6.65 m above them.
    const float zNose = 7.9f, zTail = -11.63f;
    const HeliSkin skin{zTail, zNose - zTail};
    ModelBuilder b;
    const int tex = b.Image(HeliTexture(skin, {0.42f, 0.46f, 0.5f, 1}, 2.2f, -2.2f, "2-05", -8.0f, "RESCUE"));
    const int paint = b.Material("EH101_body", {1, 1, 1, 1}, 0.1f, 0.65f, tex);
    const int glass = b.Material("EH101_glass", {0.2f, 0.28f, 0.32f, 0.45f}, 0.2f, 0.05f, -1, true);
    const int metal = b.Material("EH101_metal", {0.42f, 0.43f, 0.45f, 1}, 0.8f, 0.35f);
    const int blade = b.Material("EH101_blade", {0.16f, 0.16f, 0.17f, 1}, 0.2f, 0.6f);
    const int tyre = b.Material("EH101_tyre", {0.08f, 0.08f, 0.08f, 1}, 0, 0.9f);
    const int yellow = b.Material("EH101_strop", {0.95f, 0.8f, 0.1f, 1}, 0, 0.8f);
    const int glow = b.Material("EH101_glow", {1, 0.55f, 0.25f, 1}, 0, 1);

    // A long boxy cabin, the upswept rear with the ramp, the boom rising to the tail pylon.
    const std::vector<Station> body = {
        {7.9f, -0.7f, 0.05f, 0.05f, 0.05f},       {7.75f, -0.65f, 0.6f, 0.55f, 0.5f},
        {7.2f, -0.45f, 1.1f, 1.0f, 0.9f, 2.6f},   {6.0f, -0.2f, 1.4f, 1.3f, 1.15f, 3.2f},
        {4.5f, -0.1f, 1.45f, 1.45f, 1.25f, 3.8f}, {0.0f, -0.1f, 1.45f, 1.5f, 1.3f, 4.0f},
        {-3.5f, 0.0f, 1.45f, 1.4f, 1.2f, 4.0f},   {-5.2f, 0.45f, 1.2f, 1.0f, 0.75f, 3.4f},
        {-6.8f, 0.95f, 0.7f, 0.6f, 0.4f, 2.8f},   {-9.0f, 1.25f, 0.45f, 0.45f, 0.35f, 2.4f},
        {-10.8f, 1.6f, 0.35f, 0.4f, 0.35f, 2.2f}, {-11.63f, 1.8f, 0.25f, 0.3f, 0.3f, 2.0f}};
    const int fus = b.Node("Fuselage", -1, Vec3(0), Body(body, 24, skin.BodyFn()), paint);
    // The three engines' cowling on the roof and the gearbox fairing under the mast.
    b.Add(fus, Body({{3.0f, 1.4f, 0.1f, 0.05f, 0.05f, 2.5f}, {2.4f, 1.45f, 1.0f, 0.55f, 0.1f, 3}, {-2.2f, 1.45f, 1.05f, 0.6f, 0.1f, 3},
                     {-3.6f, 1.25f, 0.4f, 0.3f, 0.1f, 2.5f}},
                    16, skin.PlainFn()),
          paint);
    // The sponsons that take the main wheels.
    auto sponson = Body({{0.8f, -0.8f, 0.05f, 0.3f, 0.3f, 2.5f, 1.45f}, {0.3f, -0.8f, 0.75f, 0.45f, 0.45f, 3, 1.6f},
                         {-1.8f, -0.8f, 0.75f, 0.45f, 0.45f, 3, 1.6f}, {-2.6f, -0.8f, 0.05f, 0.3f, 0.3f, 2.5f, 1.45f}},
                        12, skin.PlainFn());
    b.Add(fus, Merge({sponson, Mirrored(*sponson)}), paint);
    // The tail pylon leaning back, and the stabiliser on its right.
    WingPanel fin;
    fin.root = Vec3(0, 1.6f, -10.3f);
    fin.spanDir = engine::Normalize(Vec3(0, 1, -0.35f));
    fin.thickDir = Vec3(1, 0, 0);
    fin.span = 2.6f;
    fin.rootChord = 1.4f;
    fin.tipChord = 0.9f;
    fin.thickness = 0.18f;
    fin.sections = 2;
    b.Add(fus, Wing(fin, skin.PlainFn()), paint);
    WingPanel stab;
    stab.root = Vec3(0.15f, 3.6f, -10.8f);
    stab.span = 1.9f;
    stab.rootChord = 0.9f;
    stab.tipChord = 0.7f;
    stab.thickness = 0.12f;
    stab.sections = 2;
    b.Add(fus, Wing(stab, skin.PlainFn()), paint);
    b.Node("Windows", -1, Vec3(0, 0.3f, 6.5f),
           Body({{7.85f, -0.62f, 0.1f, 0.1f, 0.05f, 2.6f}, {7.7f, -0.58f, 0.65f, 0.6f, 0.45f, 2.6f}, {7.1f, -0.38f, 1.15f, 1.05f, 0.6f, 2.8f},
                 {6.1f, -0.15f, 1.43f, 1.33f, 0.3f, 3.2f}, {5.8f, -0.12f, 1.44f, 1.36f, 0.2f, 3.2f}},
                16, skin.BodyFn()),
           glass);
    // The crew door forward on the right slides back; the left has the cabin door; the rear
    // ramp hinges at its front edge.
    for (auto [name, x, z] : {std::tuple{"DoorLeft", -1.0f, 0.5f}, {"DoorRight", 1.0f, 4.4f}}) {
        const int d = b.Node(name, -1, Vec3(x * 1.47f, -0.1f, z), Box(Vec3(x * 1.47f, -0.1f, z), Vec3(0.05f, 1.7f, 1.2f)), paint);
        b.Add(d, Box(Vec3(x * 1.5f, 0.35f, z), Vec3(0.02f, 0.5f, 0.7f)), glass);
    }
    b.Node("Ramp", -1, Vec3(0, -1.25f, -4.6f), Box(Vec3(0, -0.6f, -5.6f), Vec3(2.0f, 0.1f, 2.3f)), paint);

    const UvFn plain = skin.PlainFn();
    const Vec3 hub(0, 3.0f, 0);
    // Five blades, the first pointing aft at rest.
    b.Node("Rotor_Main_Speed", -1, hub,
           Merge({Blades(hub, Vec3(0, 1, 0), Vec3(0, 0, -1), 5, 9.295f, 0.65f, 0.6f, plain),
                  Tube(hub - Vec3(0, 1.2f, 0), hub + Vec3(0, 0.3f, 0), {{0, 0.3f}, {0.75f, 0.25f}, {0.8f, 0.6f}, {0.95f, 0.6f}, {1, 0.2f}}, 14, plain)}),
           blade);
    // Four tail-rotor blades on the pylon's left, turned 45° so none stands straight up.
    const Vec3 tailHub(-0.4f, 2.35f, -11.1f);
    b.Node("Rotor_Tail_Speed", -1, tailHub,
           Merge({Blades(tailHub, Vec3(1, 0, 0), engine::Normalize(Vec3(0, 1, 1)), 4, 2.0f, 0.3f, 0.15f, plain),
                  Tube(tailHub + Vec3(0.3f, 0, 0), tailHub - Vec3(0.15f, 0, 0), {{0, 0.12f}, {1, 0.12f}}, 8, plain)}),
           blade);
    b.Node("EngineGlow", -1, Vec3(0, 1.7f, -3.4f), Tube(Vec3(0, 1.7f, -3.35f), Vec3(0, 1.7f, -3.45f), {{0, 0.3f}, {1, 0.3f}}, 10, plain), glow);

    // Tricycle gear: twin nose wheels, the mains folding into the sponsons.
    const int legs = b.Node("GearLegs", -1, Vec3(0));
    struct Leg {
        const char* name;
        Vec3 top;
        float radius;
        bool twin;
    };
    for (const Leg& l : {Leg{"WheelFrontLeg", Vec3(0, -1.2f, 5.6f), 0.3f, true}, Leg{"WheelLeftLeg", Vec3(-1.9f, -1.2f, -0.7f), 0.45f, true},
                         Leg{"WheelRightLeg", Vec3(1.9f, -1.2f, -0.7f), 0.45f, true}}) {
        const Vec3 axle(l.top.x, -2.3f + l.radius, l.top.z);
        const int leg = b.Node(l.name, legs, l.top, Tube(l.top, axle, {{0, 0.08f}, {1, 0.07f}}, 8, plain), metal);
        for (float side : {-1.0f, 1.0f}) {
            if (!l.twin && side < 0) continue;
            const Vec3 c = axle + Vec3(side * 0.2f, 0, 0);
            b.Add(leg, Tube(c - Vec3(0.1f, 0, 0), c + Vec3(0.1f, 0, 0), {{0, l.radius * 0.7f}, {0.15f, l.radius}, {0.85f, l.radius}, {1, l.radius * 0.7f}}, 14, plain), tyre);
        }
    }
    // The rescue hoist over the crew door; the line starts at its hook and ends in the strop.
    const Vec3 winch(1.6f, 1.35f, 4.4f);
    const int w = b.Node("Winch", -1, winch, Merge({Box(winch + Vec3(-0.3f, 0, 0), Vec3(0.6f, 0.12f, 0.15f)),
                                                     Tube(winch - Vec3(0, 0, 0.3f), winch + Vec3(0, 0, 0.3f), {{0, 0.16f}, {1, 0.16f}}, 10, plain)}),
                         metal);
    const int rope = b.Node("Rope", w, winch - Vec3(0, 0.2f, 0));
    const Vec3 strop = winch - Vec3(0, 1.0f, 0);
    b.Node("RopeRescueEnd", rope, strop, Tube(strop - Vec3(0.4f, 0, 0), strop + Vec3(0.4f, 0, 0), {{0, 0.08f}, {0.5f, 0.12f}, {1, 0.08f}}, 8, plain), yellow);

    b.Node("forw", -1, Vec3(0, 0, zNose));
    b.Node("CockpitCamera", -1, Vec3(0.6f, 0.5f, 6.2f));
    b.Node("CenterOfMass", -1, Vec3(0, 0, 0.3f));

    return b.Save(folder + "/EH101.glb") && WriteHeliCockpit(folder + "/EH101_cockpit.glb", 1.35f) &&
           WriteHeliShadow(folder + "/EH101_shadow.glb", body, hub, 5, 9.295f, 0.65f, Vec3(0, 0, -1));
}

}  // namespace

bool WriteHelicopters(const std::string& folder) { return WriteAB212(folder) && WriteEH101(folder); }

}  // namespace gen
