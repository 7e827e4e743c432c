// The two jets: the vectored-thrust jump jet (HAR, 14.1 m long, 9.25 m span, 3.55 m high) and
// the stealth fighter (F35, 15.6 m, 10.7 m, 4.4 m), each with its cockpit and shadow models, and
// the HAR in a display team's livery (KX5QA, and KX5QAS for the solo display).
// Every moving part is a node of its own with its pivot on its hinge line or axis.
#include <cmath>
#include <string>

#include "Geometry.h"
#include "ModelBuilder.h"
#include "Models.h"
#include "Painter.h"

namespace gen {
namespace {

using engine::Quat;

// Texture layout shared by a jet's parts: the fuselage wraps the top half (u along the body
// from the tail, v around from the top), the wings and tailplanes take the lower left seen
// from above, the fins the lower right seen from the side.
struct Skin {
    float zTail, length, halfSpan, yMin, height;
    Vec2 Body(float around, const Vec3& p) const { return Vec2((p.z - zTail) / length, 0.5f + 0.5f * around); }
    Vec2 Plan(const Vec3& p) const { return Vec2(0.7f * (p.x + halfSpan) / (2 * halfSpan), 0.5f * (p.z - zTail) / length); }
    Vec2 Side(const Vec3& p) const { return Vec2(0.7f + 0.3f * (p.y - yMin) / height, 0.5f * (p.z - zTail) / length); }
    UvFn BodyFn() const { return [s = *this](int, float a, const Vec3& p) { return s.Body(a, p); }; }
    UvFn PlanFn() const { return [s = *this](int, float, const Vec3& p) { return s.Plan(p); }; }
    UvFn SideFn() const { return [s = *this](int, float, const Vec3& p) { return s.Side(p); }; }
};

engine::Image JetTexture(const Skin& s, float insigniaZ, float numberZ, const std::string& number, float finZ) {
    Painter p(512, 512, {0.93f, 0.93f, 0.93f, 1});
    // Body panels every metre along, eighths around; wing panels on a coarser grid.
    p.Panels(0, 0.5f, 1, 1, 1.0f / s.length, 0.0625f, 0.82f);
    p.Panels(0, 0, 0.7f, 0.5f, 0.7f / (2 * s.halfSpan) * 1.2f, 0.5f / s.length * 1.1f, 0.85f);
    p.Panels(0.7f, 0, 1, 0.5f, 0.3f / 3, 0.5f / s.length * 0.8f, 0.85f);
    // Dark anti-glare strip along the spine ahead of the cockpit (the seam is on top).
    const float noseU = 1.0f, glareU = (s.length * 0.62f) / s.length;
    p.Shade(glareU, 0.5f, noseU, 0.53f, 0.55f);
    p.Shade(glareU, 0.97f, noseU, 1.0f, 0.55f);
    // Radome tip, a slightly different composite.
    p.Shade(0.96f, 0.5f, 1, 1, 0.9f);
    // Insignia on both sides and on the wings; the number on the nose.
    const float iu = (insigniaZ - s.zTail) / s.length;
    p.Insignia(iu, 0.625f, 0.32f / s.length, 0.045f);
    p.Insignia(iu, 0.875f, 0.32f / s.length, 0.045f);
    const float wingV = 0.5f * (insigniaZ - s.zTail) / s.length;
    for (float x : {-0.7f, 0.7f}) p.Insignia(0.35f + 0.35f * x, wingV, 0.028f, 0.028f * 1.4f);
    const float nu = (numberZ - s.zTail) / s.length;
    // The right side's band runs down from the spine, the left side's up to it.
    p.SideText(number, nu, 0.6f, 0.05f, 0.35f, {0.15f, 0.15f, 0.18f, 1}, false, true);
    p.SideText(number, nu, 0.85f, 0.05f, 0.35f, {0.15f, 0.15f, 0.18f, 1}, true, false);
    // Fin flash: three bands across the fin.
    const float fv = 0.5f * (finZ - s.zTail) / s.length;
    p.Rect(0.8f, fv - 0.02f, 0.95f, fv - 0.007f, {0.05f, 0.45f, 0.5f, 1});
    p.Rect(0.8f, fv - 0.007f, 0.95f, fv + 0.007f, {0.97f, 0.97f, 0.95f, 1});
    p.Rect(0.8f, fv + 0.007f, 0.95f, fv + 0.02f, {0.95f, 0.45f, 0.1f, 1});
    return p.image();
}

// The display team's livery: deep blue with a yellow cheat line down each side and across the
// wings, a white fin, the team number on the nose.
engine::Image DisplayTexture(const Skin& s, float numberZ, const std::string& number) {
    Painter p(512, 512, {0.1f, 0.18f, 0.52f, 1});
    p.Panels(0, 0.5f, 1, 1, 1.0f / s.length, 0.0625f, 0.85f);
    p.Panels(0, 0, 0.7f, 0.5f, 0.7f / (2 * s.halfSpan) * 1.2f, 0.5f / s.length * 1.1f, 0.88f);
    const engine::Color yellow{0.98f, 0.8f, 0.1f, 1}, white{0.96f, 0.96f, 0.94f, 1};
    // Both sides' cheat lines, nose to tail, with a thin white edge.
    for (float v : {0.62f, 0.87f}) {
        p.Rect(0, v - 0.02f, 1, v + 0.02f, yellow);
        p.Rect(0, v + 0.02f, 1, v + 0.027f, white);
    }
    // A chevron band across each wing, the fin white with a yellow tip.
    p.Rect(0, 0.18f, 0.7f, 0.23f, yellow);
    p.Rect(0.7f, 0, 1, 0.5f, white);
    p.Rect(0.93f, 0, 1, 0.5f, yellow);
    const float nu = (numberZ - s.zTail) / s.length;
    p.SideText(number, nu, 0.7f, 0.06f, 0.35f, white, false, true);
    p.SideText(number, nu, 0.77f, 0.06f, 0.35f, white, true, false);
    return p.image();
}

struct Wheel {
    const char* name;
    Vec3 position;  // the strut's top, where the leg hinges
    float radius;
    float strut;    // from the hinge down to the axle at rest, m
};

// Legs swing at their top; doors close the bays when the gear is up.
void Gear(ModelBuilder& b, const std::vector<Wheel>& wheels, int metal, int tyre, int paint, float doorY) {
    const int legs = b.Node("GearLegs", -1, Vec3(0));
    const int doors = b.Node("GearDoors", -1, Vec3(0));
    const UvFn plain = [](int, float a, const Vec3&) { return Vec2(a, 0.5f); };
    for (const Wheel& w : wheels) {
        const Vec3 axle = w.position - Vec3(0, w.strut, 0);
        const int leg = b.Node(std::string(w.name) + "Leg", legs, w.position,
                               Tube(w.position + Vec3(0, 0.15f, 0), axle, {{0, 0.07f}, {1, 0.06f}}, 8, plain), metal);
        const float width = w.radius * 0.55f;
        b.Add(leg, Tube(axle - Vec3(width / 2, 0, 0), axle + Vec3(width / 2, 0, 0),
                        {{0, w.radius * 0.75f}, {0.1f, w.radius}, {0.9f, w.radius}, {1, w.radius * 0.75f}}, 16, plain),
              tyre);
        const float y = doorY > -50 ? doorY : w.position.y + 0.45f;
        b.Node(std::string(w.name) + "Door", doors, w.position + Vec3(0, 0.5f, 0),
               Box(Vec3(w.position.x, y, w.position.z), Vec3(w.radius * 1.6f, 0.03f, w.radius * 3.2f)), paint);
    }
}

// A cockpit seen from the seat: the instrument panel ahead, the canopy frame, the seat.
bool WriteCockpit(const std::string& path, const Vec3& probe, bool probeRight) {
    ModelBuilder b;
    const int panel = b.Material("panel", {0.12f, 0.12f, 0.13f, 1}, 0, 0.8f);
    const int frame = b.Material("frame", {0.3f, 0.32f, 0.33f, 1}, 0.3f, 0.5f);
    const int seat = b.Material("seat", {0.2f, 0.22f, 0.18f, 1}, 0, 0.9f);
    const int screens = b.Material("screens", {0.05f, 0.09f, 0.07f, 1}, 0, 0.2f);
    const int probeMat = b.Material("probe", {0.6f, 0.62f, 0.63f, 1}, 0.6f, 0.4f);
    const UvFn plain = [](int, float a, const Vec3& p) { return Vec2(a, p.y); };
    // The seat eye point is the origin; +z ahead.
    const int p = b.Node("Panel", -1, Vec3(0, -0.3f, 0.6f), Box(Vec3(0, -0.32f, 0.72f), Vec3(0.9f, 0.32f, 0.08f)), panel);
    b.Add(p, Box(Vec3(0, -0.12f, 0.78f), Vec3(0.95f, 0.06f, 0.25f)), panel);  // glare shield
    for (float x : {-0.24f, 0.24f}) b.Add(p, Box(Vec3(x, -0.3f, 0.675f), Vec3(0.36f, 0.22f, 0.01f)), screens);
    const int f = b.Node("CanopyFrame", -1, Vec3(0, 0.2f, 0.5f));
    // The arch ahead of the pilot and the two side rails.
    std::vector<MeshPtr> bars;
    for (int i = 0; i < 8; ++i) {
        const float a0 = engine::kPi * i / 8, a1 = engine::kPi * (i + 1) / 8;
        const Vec3 p0(0.45f * std::cos(a0), -0.15f + 0.45f * std::sin(a0), 0.55f);
        const Vec3 p1(0.45f * std::cos(a1), -0.15f + 0.45f * std::sin(a1), 0.55f);
        bars.push_back(Tube(p0, p1, {{0, 0.025f}, {1, 0.025f}}, 6, plain, false));
    }
    for (float x : {-0.46f, 0.46f}) bars.push_back(Tube(Vec3(x, -0.15f, 0.55f), Vec3(x, -0.2f, -0.8f), {{0, 0.03f}, {1, 0.03f}}, 6, plain));
    b.Add(f, Merge(bars), frame);
    const int s = b.Node("Seat", -1, Vec3(0, -0.6f, -0.25f), Box(Vec3(0, -0.6f, -0.05f), Vec3(0.5f, 0.12f, 0.5f)), seat);
    b.Add(s, Box(Vec3(0, -0.15f, -0.35f), Vec3(0.5f, 0.9f, 0.12f)), seat);
    b.Add(s, Box(Vec3(0, 0.35f, -0.33f), Vec3(0.3f, 0.2f, 0.1f)), seat);  // headrest
    // The probe as the pilot sees it, beside the canopy.
    const float side = probeRight ? 1.0f : -1.0f;
    const Vec3 base(side * 0.6f, probe.y, probe.z);
    b.Node("Refuel", -1, base, Tube(base, base + Vec3(0, 0.05f, 1.6f), {{0, 0.06f}, {0.9f, 0.05f}, {1, 0.08f}}, 10, plain), probeMat);
    return b.Save(path);
}

// The shadow's low-detail hull: the body and the wings as one flat-coloured mesh.
bool WriteShadow(const std::string& path, const std::vector<Station>& body, const WingPanel& wing, const WingPanel& tail) {
    ModelBuilder b;
    const int dark = b.Material("shadow", {0.1f, 0.1f, 0.1f, 1}, 0, 1);
    const UvFn plain = [](int, float a, const Vec3& p) { return Vec2(a, p.z); };
    std::vector<Station> coarse;
    for (size_t i = 0; i < body.size(); i += 2) coarse.push_back(body[i]);
    if (coarse.back().z != body.back().z) coarse.push_back(body.back());
    WingPanel w = wing, t = tail;
    w.sections = t.sections = 1;
    w.chordPoints = t.chordPoints = 3;
    auto wr = Wing(w, plain), tr = Wing(t, plain);
    b.Node("Hull", -1, Vec3(0), Merge({Body(coarse, 8, plain), wr, Mirrored(*wr), tr, Mirrored(*tr)}), dark);
    return b.Save(path);
}

// Both halves of a wing-like part: the right one as given, the left mirrored.
struct Pair {
    MeshPtr right, left;
};
Pair Both(const WingPanel& w, const UvFn& uv) {
    auto r = Wing(w, uv);
    return {r, Mirrored(*r)};
}
Vec3 MirrorX(Vec3 v) { return Vec3(-v.x, v.y, v.z); }

// ---- HAR ----

// The HAR in the grey of the fleet, or in a display team's livery (`display`: the team number)
// with its smoke generators under the tail; a livery variant shares the cockpit and shadow.
bool WriteHarrier(const std::string& folder, const std::string& id = "HAR", const char* display = nullptr,
                  bool wingman = true) {
    const float L = 14.12f, zTail = -7.06f;
    const Skin skin{zTail, L, 4.63f, -1.8f, 3.6f};
    ModelBuilder b;
    const int tex = b.Image(display ? DisplayTexture(skin, 4.6f, display) : JetTexture(skin, -2.6f, 4.6f, "07", -6.2f));
    const engine::Color tint = display ? engine::Color{0.9f, 0.9f, 0.92f, 1} : engine::Color{0.5f, 0.53f, 0.55f, 1};
    const int paint = b.Material(id + "_body", tint, 0.1f, 0.6f, tex);
    const int glass = b.Material(id + "_canopy", {0.25f, 0.32f, 0.38f, 0.45f}, 0.2f, 0.05f, -1, true);
    const int metal = b.Material(id + "_metal", {0.45f, 0.45f, 0.47f, 1}, 0.8f, 0.35f);
    const int tyre = b.Material(id + "_tyre", {0.08f, 0.08f, 0.08f, 1}, 0, 0.9f);
    const int nozzleMat = b.Material(id + "_nozzle", {0.28f, 0.27f, 0.26f, 1}, 0.7f, 0.5f);
    const int glow = b.Material(id + "_glow", {1, 0.55f, 0.25f, 1}, 0, 1);

    // Body: the nose, the cockpit, the wide middle over the engine, the slim tail boom.
    const std::vector<Station> body = {
        {7.06f, -0.1f, 0.03f, 0.03f, 0.03f},  {6.7f, -0.08f, 0.2f, 0.2f, 0.2f},    {6.0f, -0.04f, 0.42f, 0.42f, 0.4f},
        {5.2f, 0.0f, 0.55f, 0.58f, 0.52f},     {4.4f, 0.02f, 0.62f, 0.7f, 0.6f},     {3.6f, 0.02f, 0.7f, 0.78f, 0.68f},
        {2.6f, 0.0f, 0.82f, 0.82f, 0.74f, 2.4f}, {1.4f, 0.0f, 0.95f, 0.85f, 0.8f, 2.6f}, {0.2f, 0.0f, 1.0f, 0.85f, 0.82f, 2.6f},
        {-1.0f, 0.0f, 0.98f, 0.82f, 0.8f, 2.6f}, {-2.2f, 0.02f, 0.85f, 0.75f, 0.7f, 2.4f}, {-3.4f, 0.06f, 0.62f, 0.62f, 0.52f},
        {-4.6f, 0.12f, 0.46f, 0.5f, 0.38f},    {-5.8f, 0.2f, 0.32f, 0.38f, 0.26f},   {-6.7f, 0.26f, 0.2f, 0.26f, 0.16f},
        {-7.06f, 0.3f, 0.1f, 0.14f, 0.08f}};
    const int fus = b.Node("Fuselage", -1, Vec3(0), Body(body, 28, skin.BodyFn()), paint);
    // The big side intakes that feed the engine, from behind the cockpit to the wing.
    const std::vector<Station> intake = {
        {3.3f, -0.05f, 0.05f, 0.45f, 0.45f, 2.5f, 0.95f}, {3.0f, -0.05f, 0.35f, 0.6f, 0.55f, 2.5f, 1.0f},
        {2.0f, -0.05f, 0.42f, 0.64f, 0.6f, 2.5f, 1.0f},   {0.6f, -0.05f, 0.35f, 0.6f, 0.58f, 2.5f, 0.85f},
        {-0.6f, -0.05f, 0.05f, 0.5f, 0.5f, 2.5f, 0.75f}};
    auto intakeR = Body(intake, 16, skin.BodyFn());
    b.Add(fus, Merge({intakeR, Mirrored(*intakeR)}), paint);
    // The dorsal spine behind the canopy.
    b.Add(fus, Body({{3.0f, 0.75f, 0.05f, 0.05f, 0.05f}, {2.6f, 0.78f, 0.3f, 0.12f, 0.1f}, {-2.0f, 0.72f, 0.3f, 0.12f, 0.1f},
                     {-4.2f, 0.45f, 0.05f, 0.05f, 0.05f}},
                    10, skin.BodyFn()),
          paint);
    b.Node("Canopy", -1, Vec3(0, 0.7f, 4.2f),
           Body({{5.3f, 0.58f, 0.05f, 0.04f, 0.02f}, {4.9f, 0.62f, 0.38f, 0.28f, 0.05f}, {4.2f, 0.66f, 0.5f, 0.45f, 0.06f},
                 {3.4f, 0.68f, 0.48f, 0.42f, 0.06f}, {2.9f, 0.7f, 0.2f, 0.18f, 0.05f}},
                14, skin.BodyFn()),
           glass);

    // Shoulder wing with 12° of anhedral, swept 34° at the leading edge.
    const float anhedral = -12 * engine::kDeg2Rad;
    WingPanel wing;
    wing.root = Vec3(0.3f, 0.78f, 0.9f);
    wing.spanDir = Vec3(std::cos(anhedral), std::sin(anhedral), 0);
    wing.span = 4.33f;
    wing.rootChord = 3.5f;
    wing.tipChord = 1.15f;
    wing.sweep = 2.95f;
    wing.thickness = 0.09f;
    wing.sections = 6;
    WingPanel mainWing = wing;
    mainWing.to = 0.75f;
    const Pair wings = Both(mainWing, skin.PlanFn());
    b.Node("Wings", -1, Vec3(0, 0.2f, -1.0f), Merge({wings.right, wings.left}), paint);
    // Flaps inboard, ailerons outboard: the rear quarter of the chord, hinged at its front.
    auto surface = [&](const char* right, const char* left, float s0, float s1) {
        WingPanel cs = wing;
        cs.from = 0.75f;
        cs.spanFrom = s0;
        cs.spanTo = s1;
        cs.sections = 2;
        const Pair p = Both(cs, skin.PlanFn());
        const Vec3 hinge = wing.At(s0, 0.75f);
        b.Node(right, -1, hinge, p.right, paint);
        b.Node(left, -1, MirrorX(hinge), p.left, paint);
    };
    surface("FlapRight", "FlapLeft", 0.12f, 0.52f);
    surface("AileronRight", "AileronLeft", 0.55f, 0.92f);
    // Outrigger fairings at the wing tips' inboard side.
    // All-moving tailplanes with 15° of anhedral, turning about their spar.
    const float tailAnhedral = -15 * engine::kDeg2Rad;
    WingPanel tail;
    tail.root = Vec3(0.15f, 0.3f, -4.7f);
    tail.spanDir = Vec3(std::cos(tailAnhedral), std::sin(tailAnhedral), 0);
    tail.span = 1.97f;
    tail.rootChord = 1.7f;
    tail.tipChord = 0.6f;
    tail.sweep = 1.2f;
    tail.sections = 3;
    const Pair tails = Both(tail, skin.PlanFn());
    const Vec3 spar = tail.At(0, 0.3f);
    b.Node("ElevatorRight", -1, spar, tails.right, paint);
    b.Node("ElevatorLeft", -1, MirrorX(spar), tails.left, paint);
    // The fin and its rudder.
    WingPanel fin;
    fin.root = Vec3(0, 0.55f, -4.4f);
    fin.spanDir = Vec3(0, 1, 0);
    fin.thickDir = Vec3(1, 0, 0);
    fin.span = 1.22f;
    fin.rootChord = 2.2f;
    fin.tipChord = 0.85f;
    fin.sweep = 1.3f;
    fin.sections = 3;
    WingPanel finFixed = fin;
    finFixed.to = 0.72f;
    b.Add(fus, Wing(finFixed, skin.SideFn()), paint);
    WingPanel rudder = fin;
    rudder.from = 0.72f;
    rudder.spanFrom = 0.1f;
    rudder.spanTo = 0.95f;
    b.Node("Rudder", -1, fin.At(0.1f, 0.72f), Wing(rudder, skin.SideFn()), paint);
    // The belly air brake, hinged at its front edge.
    b.Node("AirBrake", -1, Vec3(0, -0.8f, -1.0f), Box(Vec3(0, -0.8f, -1.6f), Vec3(0.7f, 0.05f, 1.2f)), paint);

    // Four swivelling nozzles, two each side, turning about the axis across the body.
    const UvFn metalUv = [](int, float a, const Vec3& p) { return Vec2(a, p.z); };
    for (auto [name, z] : {std::pair{"Front", 1.3f}, {"Rear", -0.6f}})
        for (auto [side, x] : {std::pair{"Left", -1.0f}, {"Right", 1.0f}}) {
            const Vec3 axis(x * 1.02f, -0.35f, z);
            const Vec3 out(x * 1.22f, -0.35f, z);
            b.Node(std::string("Nozzle") + name + side, -1, axis,
                   Merge({Tube(axis, out, {{0, 0.32f}, {1, 0.32f}}, 12, metalUv),
                          Rotated(*Tube(out, out + Vec3(0, 0, -0.85f), {{0, 0.3f}, {0.8f, 0.28f}, {1, 0.26f}}, 12, metalUv, false),
                                  out, Quat(1, 0, 0, 0))}),
                   nozzleMat);
        }
    b.Node("EngineGlow", -1, Vec3(0, 0, -6.53f),
           Tube(Vec3(0, 0.3f, -7.0f), Vec3(0, 0.3f, -7.08f), {{0, 0.08f}, {1, 0.08f}}, 8, metalUv), glow);

    // The tail hook under the boom; the wire point at its tip.
    const int hook = b.Node("Hook", -1, Vec3(0, -0.6f, -4.93f),
                            Tube(Vec3(0, -0.6f, -4.93f), Vec3(0, -1.0f, -6.13f), {{0, 0.05f}, {1, 0.04f}}, 6, metalUv), metal);
    b.Node("Wire", hook, Vec3(0, -1.0f, -6.13f));
    b.Node("RefuelProbe", -1, Vec3(-0.6f, 0.6f, 4.6f),
           Tube(Vec3(-0.6f, 0.6f, 3.6f), Vec3(-0.6f, 0.65f, 6.3f), {{0, 0.09f}, {0.92f, 0.07f}, {1, 0.11f}}, 10, metalUv), metal);
    // Drop tanks on the inner pylons, carried only on some sorties.
    for (auto [name, x] : {std::pair{"TankLeft", -1.6f}, {"TankRight", 1.6f}}) {
        const int t = b.Node(name, -1, Vec3(x, -0.6f, -0.5f),
                             Body({{1.5f, -0.6f, 0.02f, 0.02f, 0.02f, 2, x}, {1.0f, -0.6f, 0.22f, 0.22f, 0.22f, 2, x},
                                   {-0.2f, -0.6f, 0.3f, 0.3f, 0.3f, 2, x}, {-1.6f, -0.6f, 0.26f, 0.26f, 0.26f, 2, x},
                                   {-2.3f, -0.6f, 0.03f, 0.03f, 0.03f, 2, x}},
                                  12, skin.BodyFn()),
                             paint);
        b.Add(t, Box(Vec3(x, 0.05f, -0.4f), Vec3(0.08f, 1.05f, 1.2f)), paint);
    }

    // Bicycle gear: nose and main wheels on the centreline, outriggers under the wings.
    Gear(b,
         {{"WheelFront", Vec3(0, -1.22f, 3.6f), 0.28f, 0.28f},
          {"WheelLeft", Vec3(-3.4f, -0.7f, -1.6f), 0.22f, 0.28f},
          {"WheelRight", Vec3(3.4f, -0.7f, -1.6f), 0.22f, 0.28f},
          {"WheelMain", Vec3(0, -1.1f, -0.9f), 0.4f, 0.28f}},
         metal, tyre, paint, -100);
    // Outrigger struts reach up into the wings.
    for (const char* leg : {"WheelLeftLeg", "WheelRightLeg"})
        for (size_t i = 0; i < b.data.nodes.size(); ++i)
            if (b.data.nodes[i].name == leg) {
                const Vec3 top = b.Pivot(static_cast<int>(i));
                b.Add(static_cast<int>(i), Tube(top, top + Vec3(0, 0.7f, 0), {{0, 0.06f}, {1, 0.08f}}, 8, metalUv), metal);
            }
    b.Node("CockpitCamera", -1, Vec3(0, 0.9f, L * 0.32f));
    b.Node("CenterOfMass", -1, Vec3(0, 0, 0.2f));

    if (display) {
        // The smoke generators: two pods under the boom, where the trails leave the jet.
        const int pods = b.Node("SmokeGenerators", -1, Vec3(0, -0.3f, -5.2f));
        for (float x : {-0.35f, 0.35f})
            b.Add(pods, Tube(Vec3(x, -0.3f, -4.4f), Vec3(x, -0.3f, -6.0f), {{0, 0.05f}, {0.2f, 0.11f}, {1, 0.09f}}, 10, metalUv), metal);
        b.Node("SmokeEmitter", -1, Vec3(0, -0.3f, -6.1f));
        return b.Save(folder + "/" + id + ".glb") &&
               (!wingman || WriteWingman(b, folder + "/" + id + "_wingman.glb", Vec3(0, -0.3f, -6.1f)));
    }
    return b.Save(folder + "/HAR.glb") && WriteWingman(b, folder + "/HAR_wingman.glb", Vec3(0, 0.3f, -7.0f)) && WriteCockpit(folder + "/HAR_cockpit.glb", Vec3(-0.6f, -0.3f, 0.2f), false) &&
           WriteShadow(folder + "/HAR_shadow.glb", body, mainWing, tail);
}

// ---- F35 ----

bool WriteLightning(const std::string& folder) {
    const float L = 15.67f, zTail = -7.83f;
    const Skin skin{zTail, L, 5.35f, -1.9f, 4.4f};
    ModelBuilder b;
    const int tex = b.Image(JetTexture(skin, -1.6f, 5.3f, "12", -6.4f));
    const int paint = b.Material("F35_body", {0.45f, 0.47f, 0.5f, 1}, 0.15f, 0.55f, tex);
    const int glass = b.Material("F35_canopy", {0.45f, 0.38f, 0.18f, 0.5f}, 0.5f, 0.05f, -1, true);
    const int metal = b.Material("F35_metal", {0.45f, 0.45f, 0.47f, 1}, 0.8f, 0.35f);
    const int tyre = b.Material("F35_tyre", {0.08f, 0.08f, 0.08f, 1}, 0, 0.9f);
    const int nozzleMat = b.Material("F35_nozzle", {0.3f, 0.28f, 0.26f, 1}, 0.7f, 0.45f);
    const int glow = b.Material("F35_glow", {1, 0.55f, 0.25f, 1}, 0, 1);
    const int flame = b.Material("F35_burner", {1, 0.6f, 0.3f, 0.6f}, 0, 1, -1, true);

    // A wide, flat, chined body: boxy sections (power 3+) blend the intakes into the wing root.
    const std::vector<Station> body = {
        {7.83f, -0.05f, 0.03f, 0.03f, 0.03f, 2.2f}, {7.3f, -0.03f, 0.28f, 0.22f, 0.2f, 2.4f},
        {6.4f, 0.0f, 0.55f, 0.45f, 0.4f, 2.6f},     {5.3f, 0.02f, 0.75f, 0.72f, 0.55f, 2.8f},
        {4.2f, 0.02f, 1.15f, 0.8f, 0.65f, 3.2f},    {3.0f, 0.0f, 1.45f, 0.82f, 0.72f, 3.6f},
        {1.5f, 0.0f, 1.55f, 0.82f, 0.75f, 3.8f},    {0.0f, 0.0f, 1.55f, 0.8f, 0.75f, 3.8f},
        {-1.5f, 0.0f, 1.5f, 0.76f, 0.72f, 3.8f},    {-3.0f, 0.02f, 1.4f, 0.7f, 0.66f, 3.6f},
        {-4.5f, 0.05f, 1.2f, 0.62f, 0.58f, 3.2f},   {-5.8f, 0.08f, 0.9f, 0.55f, 0.5f, 2.8f},
        {-6.9f, 0.1f, 0.65f, 0.5f, 0.5f, 2.2f},     {-7.3f, 0.1f, 0.6f, 0.55f, 0.55f, 2.0f}};
    const int fus = b.Node("Fuselage", -1, Vec3(0), Body(body, 32, skin.BodyFn()), paint);
    // Diverterless intakes on the body's shoulders.
    const std::vector<Station> intake = {
        {3.9f, 0.05f, 0.05f, 0.4f, 0.45f, 3, 1.05f}, {3.6f, 0.05f, 0.32f, 0.45f, 0.5f, 3, 1.25f},
        {2.2f, 0.05f, 0.38f, 0.45f, 0.5f, 3, 1.3f},  {0.5f, 0.05f, 0.05f, 0.4f, 0.45f, 3, 1.2f}};
    auto intakeR = Body(intake, 16, skin.BodyFn());
    b.Add(fus, Merge({intakeR, Mirrored(*intakeR)}), paint);
    b.Node("Canopy", -1, Vec3(0, 0.8f, 4.5f),
           Body({{6.1f, 0.42f, 0.05f, 0.04f, 0.02f}, {5.6f, 0.55f, 0.38f, 0.32f, 0.05f}, {4.6f, 0.7f, 0.5f, 0.5f, 0.06f},
                 {3.6f, 0.72f, 0.48f, 0.45f, 0.06f}, {2.8f, 0.74f, 0.3f, 0.3f, 0.05f}},
                14, skin.BodyFn()),
           glass);

    // Mid wing: leading edge swept 33°, trailing edge nearly straight.
    WingPanel wing;
    wing.root = Vec3(1.4f, 0.0f, 1.8f);
    wing.span = 3.95f;
    wing.rootChord = 4.7f;
    wing.tipChord = 1.35f;
    wing.sweep = 2.6f;
    wing.thickness = 0.05f;
    wing.sections = 6;
    WingPanel mainWing = wing;
    mainWing.from = 0.12f;
    mainWing.to = 0.78f;
    const Pair wings = Both(mainWing, skin.PlanFn());
    b.Node("Wings", -1, Vec3(0, 0.2f, -1.0f), Merge({wings.right, wings.left}), paint);
    auto surface = [&](const char* right, const char* left, float from, float to, float s0, float s1, float hingeAt) {
        WingPanel cs = wing;
        cs.from = from;
        cs.to = to;
        cs.spanFrom = s0;
        cs.spanTo = s1;
        cs.sections = 3;
        const Pair p = Both(cs, skin.PlanFn());
        const Vec3 hinge = wing.At(s0, hingeAt);
        b.Node(right, -1, hinge, p.right, paint);
        b.Node(left, -1, MirrorX(hinge), p.left, paint);
    };
    // Leading-edge flaps hinge at their rear edge; flaperons split into flap and aileron.
    surface("SlatRight", "SlatLeft", 0, 0.12f, 0, 1, 0.12f);
    surface("FlapRight", "FlapLeft", 0.78f, 1, 0, 0.55f, 0.78f);
    surface("AileronRight", "AileronLeft", 0.78f, 1, 0.55f, 1, 0.78f);
    // All-moving tailplanes.
    WingPanel tail;
    tail.root = Vec3(1.1f, 0.05f, -4.9f);
    tail.span = 2.3f;
    tail.rootChord = 2.6f;
    tail.tipChord = 0.9f;
    tail.sweep = 1.6f;
    tail.thickness = 0.05f;
    tail.sections = 3;
    const Pair tails = Both(tail, skin.PlanFn());
    const Vec3 spar = tail.At(0, 0.35f);
    b.Node("ElevatorRight", -1, spar, tails.right, paint);
    b.Node("ElevatorLeft", -1, MirrorX(spar), tails.left, paint);
    // Twin fins canted outward 25°, each with its rudder.
    const float cant = 25 * engine::kDeg2Rad;
    for (auto [name, side] : {std::pair{"RudderRight", 1.0f}, {"RudderLeft", -1.0f}}) {
        WingPanel fin;
        fin.root = Vec3(side * 0.95f, 0.65f, -3.9f);
        fin.spanDir = Vec3(side * std::sin(cant), std::cos(cant), 0);
        fin.thickDir = Vec3(std::cos(cant), -side * std::sin(cant), 0);
        fin.span = 2.05f;
        fin.rootChord = 2.9f;
        fin.tipChord = 1.0f;
        fin.sweep = 1.9f;
        fin.thickness = 0.05f;
        fin.sections = 3;
        WingPanel fixed = fin;
        fixed.to = 0.72f;
        b.Add(fus, Wing(fixed, skin.SideFn()), paint);
        WingPanel rudder = fin;
        rudder.from = 0.72f;
        rudder.spanFrom = 0.05f;
        rudder.spanTo = 0.75f;
        b.Node(name, -1, fin.At(0.05f, 0.72f), Wing(rudder, skin.SideFn()), paint);
    }
    // The single nozzle with its glow and the afterburner flame behind it.
    const UvFn metalUv = [](int, float a, const Vec3& p) { return Vec2(a, p.z); };
    b.Node("Nozzle", -1, Vec3(0, 0.1f, -7.1f),
           Tube(Vec3(0, 0.1f, -7.1f), Vec3(0, 0.1f, -8.0f), {{0, 0.58f}, {0.5f, 0.55f}, {1, 0.48f}}, 20, metalUv), nozzleMat);
    b.Node("EngineGlow", -1, Vec3(0, 0.1f, -8.0f),
           Tube(Vec3(0, 0.1f, -7.95f), Vec3(0, 0.1f, -7.99f), {{0, 0.42f}, {1, 0.42f}}, 16, metalUv), glow);
    b.Node("Burner", -1, Vec3(0, 0.1f, -8.0f),
           Tube(Vec3(0, 0.1f, -8.0f), Vec3(0, 0.1f, -10.5f), {{0, 0.42f}, {0.4f, 0.36f}, {1, 0.05f}}, 16, metalUv), flame);
    const int hook = b.Node("Hook", -1, Vec3(0, -0.6f, -5.6f),
                            Tube(Vec3(0, -0.6f, -5.6f), Vec3(0, -0.95f, -6.8f), {{0, 0.05f}, {1, 0.04f}}, 6, metalUv), metal);
    b.Node("Wire", hook, Vec3(0, -1.0f, -6.8f));
    b.Node("RefuelProbe", -1, Vec3(0.6f, 0.7f, 5.2f),
           Tube(Vec3(0.6f, 0.7f, 4.4f), Vec3(0.65f, 0.75f, 6.7f), {{0, 0.08f}, {0.92f, 0.06f}, {1, 0.1f}}, 10, metalUv), metal);

    Gear(b,
         {{"WheelFront", Vec3(0, -1.3f, 4.8f), 0.3f, 0.28f},
          {"WheelLeft", Vec3(-1.6f, -1.2f, -0.8f), 0.4f, 0.28f},
          {"WheelRight", Vec3(1.6f, -1.2f, -0.8f), 0.4f, 0.28f}},
         metal, tyre, paint, -100);
    // Main legs reach up into the wing roots.
    for (const char* leg : {"WheelLeftLeg", "WheelRightLeg", "WheelFrontLeg"})
        for (size_t i = 0; i < b.data.nodes.size(); ++i)
            if (b.data.nodes[i].name == leg) {
                const Vec3 top = b.Pivot(static_cast<int>(i));
                b.Add(static_cast<int>(i), Tube(top, top + Vec3(0, 0.7f, 0), {{0, 0.08f}, {1, 0.1f}}, 8, metalUv), metal);
            }
    b.Node("CockpitCamera", -1, Vec3(0, 0.9f, L * 0.32f));
    b.Node("CenterOfMass", -1, Vec3(0, 0, 0.2f));

    return b.Save(folder + "/F35.glb") && WriteWingman(b, folder + "/F35_wingman.glb", Vec3(0, 0.1f, -7.9f)) && WriteCockpit(folder + "/F35_cockpit.glb", Vec3(0.6f, -0.2f, 0.2f), true) &&
           WriteShadow(folder + "/F35_shadow.glb", body, mainWing, tail);
}

}  // namespace

bool WriteJets(const std::string& folder) {
    // The display team flies the HAR: the team's jets (with the wingmen of its formation) and the
    // solo one.
    return WriteHarrier(folder) && WriteLightning(folder) && WriteHarrier(folder, "KX5QA", "1") &&
           WriteHarrier(folder, "KX5QAS", "S", false);
}

}  // namespace gen
