// The traffic aircraft: the wide-body tanker E767 (48.5 m long, 47.6 m span, 15.8 m high) with
// its hose, drogue and basket, and the wingman copies of the two jets. Traffic models wire the
// engine glow as `Exhoust`, the gear parts under `GearsGo`, the failure smoke's point `Smoke`,
// and, where there are afterburners, their glows `BurnDx`/`BurnSx` and flames
// `goBurnDx`/`goBurnSx`.
#include <cmath>
#include <string>

#include "Geometry.h"
#include "ModelBuilder.h"
#include "Models.h"
#include "Painter.h"

namespace gen {
namespace {

int MaterialNamed(const ModelBuilder& b, const std::string& name) {
    for (size_t i = 0; i < b.data.materials.size(); ++i)
        if (b.data.materials[i].name == name) return static_cast<int>(i);
    return -1;
}

int NodeNamed(const ModelBuilder& b, const std::string& name) {
    for (size_t i = 0; i < b.data.nodes.size(); ++i)
        if (b.data.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Traffic models pose their model's first child as (0, 180, bank): the whole airframe becomes
// that one child, built facing -z inside it and turned about by its own 180°, so that it still
// faces +z at rest and after a replay pose alike.
void AsTrafficModel(ModelBuilder& b, const std::string& name) {
    const engine::Quat about = engine::AngleAxis(180, Vec3(0, 1, 0));
    for (auto& n : b.data.nodes) {
        n.position = Vec3(-n.position.x, n.position.y, -n.position.z);
        for (auto& p : n.primitives) p.mesh = Rotated(*p.mesh, Vec3(0), about);
    }
    const std::vector<int> roots = b.data.roots;
    b.data.roots.clear();
    const int airframe = b.data.AddNode(name);
    b.data.nodes[static_cast<size_t>(airframe)].rotation = about;
    b.data.nodes[static_cast<size_t>(airframe)].children = roots;
}

}  // namespace

bool WriteWingman(ModelBuilder b, const std::string& path, const Vec3& smoke) {
    for (auto& n : b.data.nodes) {
        if (n.name == "EngineGlow") n.name = "Exhoust";
        else if (n.name == "Burner") n.name = "goBurnDx";
        else if (n.name == "GearLegs") n.name = "GearsGo";
    }
    // An afterburning jet gets the glow of its lit burner inside the nozzle.
    if (const int flame = NodeNamed(b, "goBurnDx"); flame >= 0) {
        const Vec3 at = b.Pivot(flame);
        const int glow = MaterialNamed(b, b.data.materials[0].name.substr(0, b.data.materials[0].name.find('_')) + "_glow");
        b.Node("BurnDx", -1, at,
               Tube(at + Vec3(0, 0, 0.06f), at + Vec3(0, 0, 0.02f), {{0, 0.45f}, {1, 0.45f}}, 16,
                    [](int, float a, const Vec3&) { return Vec2(a, 0.5f); }),
               glow);
    }
    b.Node("Smoke", -1, smoke);
    AsTrafficModel(b, "Airframe");
    return b.Save(path);
}

namespace {

// ---- E767 ----

bool WriteTanker(const std::string& folder) {
    const float zNose = 24.25f, zTail = -24.25f, L = zNose - zTail;
    ModelBuilder b;
    Painter paint(512, 512, {0.8f, 0.82f, 0.84f, 1});
    // The fuselage's top half: a cheat line of windows, the insignia, the serial on the fin.
    paint.Panels(0, 0.5f, 1, 1, 2.0f / L, 0.0625f, 0.9f);
    // The right side's band runs down from the roof, the left side's up to it.
    for (float v : {0.61f, 0.86f}) {
        const bool right = v < 0.75f;
        paint.Rect(0.08f, v - 0.004f, 0.9f, v + 0.004f, {0.2f, 0.22f, 0.26f, 1});
        paint.Insignia(0.35f, right ? v + 0.04f : v - 0.04f, 1.2f / L, 0.025f);
        paint.SideText("TANKER", 0.55f, right ? v + 0.015f : v - 0.04f, 0.025f, 0.5f, {0.15f, 0.2f, 0.3f, 1}, !right, right);
    }
    paint.Rect(0.96f, 0.5f, 1, 1, {0.3f, 0.32f, 0.34f, 1});  // radome
    paint.Insignia(0.3f, 0.2f, 0.025f, 0.0125f);  // on the wings
    paint.Insignia(0.7f, 0.2f, 0.025f, 0.0125f);
    const int tex = b.Image(paint.image());
    const int body = b.Material("E767_body", {1, 1, 1, 1}, 0.2f, 0.5f, tex);
    const int metal = b.Material("E767_metal", {0.6f, 0.6f, 0.62f, 1}, 0.8f, 0.35f);
    const int dark = b.Material("E767_dark", {0.15f, 0.15f, 0.16f, 1}, 0.3f, 0.6f);
    const int glass = b.Material("E767_glass", {0.1f, 0.12f, 0.15f, 1}, 0.5f, 0.1f);
    const int tyre = b.Material("E767_tyre", {0.08f, 0.08f, 0.08f, 1}, 0, 0.9f);
    const int glow = b.Material("E767_glow", {1, 0.55f, 0.25f, 1}, 0, 1);
    const int orange = b.Material("E767_basket", {0.95f, 0.5f, 0.1f, 1}, 0, 0.7f);
    const UvFn bodyUv = [=](int, float a, const Vec3& p) { return Vec2((p.z - zTail) / L, 0.5f + 0.5f * a); };
    const UvFn planUv = [](int, float, const Vec3& p) { return Vec2(0.5f + p.x / 48, 0.25f + p.z / 96); };
    const UvFn plain = [](int, float a, const Vec3&) { return Vec2(a, 0.45f); };

    // A round 5 m fuselage with the upswept tail cone.
    const std::vector<Station> fuselage = {
        {24.25f, -0.4f, 0.05f, 0.05f, 0.05f}, {23.8f, -0.35f, 0.9f, 0.9f, 0.9f},   {22.6f, -0.15f, 1.8f, 1.8f, 1.7f},
        {20.8f, 0.0f, 2.35f, 2.4f, 2.3f},     {18.5f, 0.0f, 2.52f, 2.52f, 2.5f},   {5, 0.0f, 2.52f, 2.52f, 2.5f},
        {-8, 0.0f, 2.52f, 2.52f, 2.5f},       {-13, 0.3f, 2.3f, 2.2f, 2.0f},       {-18, 0.9f, 1.6f, 1.5f, 1.1f},
        {-22, 1.4f, 0.9f, 0.9f, 0.6f},        {-24.25f, 1.7f, 0.3f, 0.3f, 0.2f}};
    const int fus = b.Node("Fuselage", -1, Vec3(0), Body(fuselage, 24, bodyUv), body);
    b.Add(fus, Body({{23.0f, 0.9f, 0.1f, 0.1f, 0.05f}, {22.6f, 1.0f, 1.2f, 0.6f, 0.1f, 2.5f}, {21.4f, 1.6f, 1.5f, 0.6f, 0.1f, 2.5f},
                     {20.8f, 1.9f, 1.0f, 0.4f, 0.1f}},
                    12, plain),
          glass);
    // Low wings swept 31.5°, with dihedral; the engine nacelles under them.
    const float dihedral = 6 * engine::kDeg2Rad;
    WingPanel wing;
    wing.root = Vec3(2.0f, -1.4f, 5.0f);
    wing.spanDir = Vec3(std::cos(dihedral), std::sin(dihedral), 0);
    wing.span = 21.8f;
    wing.rootChord = 8.6f;
    wing.tipChord = 2.2f;
    wing.sweep = 13.4f;
    wing.thickness = 0.11f;
    wing.sections = 6;
    auto wr = Wing(wing, planUv);
    b.Node("Wings", -1, Vec3(0, -1.4f, 0), Merge({wr, Mirrored(*wr)}), body);
    for (auto [name, x] : {std::pair{"EngineLeft", -7.6f}, {"EngineRight", 7.6f}}) {
        const float y = -2.9f, z = 4.6f;
        const int e = b.Node(name, -1, Vec3(x, y, z),
                             Body({{z + 3.2f, y, 1.35f, 1.35f, 1.35f, 2, x}, {z + 2.8f, y, 1.45f, 1.45f, 1.45f, 2, x},
                                   {z - 0.5f, y, 1.4f, 1.4f, 1.4f, 2, x},   {z - 2.8f, y, 1.0f, 1.0f, 1.0f, 2, x},
                                   {z - 3.6f, y, 0.5f, 0.5f, 0.5f, 2, x}},
                                  16, plain),
                             metal);
        b.Add(e, Box(Vec3(x, -1.75f, z - 2.2f), Vec3(0.4f, 1.2f, 4.5f)), metal);  // pylon
        b.Add(e, Tube(Vec3(x, y, z + 3.15f), Vec3(x, y, z + 3.1f), {{0, 1.2f}, {1, 1.2f}}, 16, plain), dark);  // intake
    }
    std::vector<MeshPtr> exhausts;
    for (float x : {-7.6f, 7.6f}) exhausts.push_back(Tube(Vec3(x, -2.9f, 1.05f), Vec3(x, -2.9f, 0.95f), {{0, 0.48f}, {1, 0.48f}}, 12, plain));
    b.Node("Exhoust", -1, Vec3(0, -2.9f, 1.0f), Merge(exhausts), glow);
    // The tail: the fin rising 9.3 m over the body's top, the tailplane spanning 18.6 m.
    WingPanel fin;
    fin.root = Vec3(0, 2.2f, -15.0f);
    fin.spanDir = Vec3(0, 1, 0);
    fin.thickDir = Vec3(1, 0, 0);
    fin.span = 11.0f;
    fin.rootChord = 8.5f;
    fin.tipChord = 3.0f;
    fin.sweep = 6.6f;
    fin.thickness = 0.1f;
    fin.sections = 3;
    WingPanel tail;
    tail.root = Vec3(0.8f, 1.2f, -16.5f);
    tail.spanDir = Vec3(std::cos(dihedral), std::sin(dihedral), 0);
    tail.span = 8.5f;
    tail.rootChord = 5.5f;
    tail.tipChord = 1.8f;
    tail.sweep = 5.0f;
    tail.thickness = 0.1f;
    tail.sections = 3;
    auto tr = Wing(tail, planUv);
    b.Node("Tail", -1, Vec3(0, 2, -18), Merge({Wing(fin, plain), tr, Mirrored(*tr)}), body);
    // Tricycle gear: the nose leg and the two four-wheel main bogies, shown with the gear out.
    const int gear = b.Node("GearLegs", -1, Vec3(0));
    for (auto [name, top, wheels] : {std::tuple{"WheelFrontLeg", Vec3(0, -2.0f, 19.5f), 1}, {"WheelLeftLeg", Vec3(-4.7f, -1.8f, 1.5f), 2},
                                     {"WheelRightLeg", Vec3(4.7f, -1.8f, 1.5f), 2}}) {
        const float r = wheels == 1 ? 0.5f : 0.65f;
        const Vec3 axle(top.x, -4.85f + r, top.z);
        const int leg = b.Node(name, gear, top, Tube(top, axle, {{0, 0.18f}, {1, 0.15f}}, 8, plain), metal);
        std::vector<MeshPtr> tyres;
        for (int row = 0; row < wheels; ++row)
            for (float side : {-0.45f, 0.45f}) {
                const Vec3 c = axle + Vec3(side, 0, (row - (wheels - 1) * 0.5f) * 1.5f);
                tyres.push_back(Tube(c - Vec3(0.2f, 0, 0), c + Vec3(0.2f, 0, 0), {{0, r * 0.7f}, {0.15f, r}, {0.85f, r}, {1, r * 0.7f}}, 14, plain));
            }
        b.Add(leg, Merge(tyres), tyre);
    }
    // Wing pods with their stowed drogues, and the centreline hose trailing 25 m behind and
    // below the tail with the basket at its end; the hose swings about its exit.
    for (float x : {-15.5f, 15.5f}) {
        const Vec3 pod(x, -1.6f, -4.5f);
        b.Add(fus, Body({{pod.z + 2.2f, pod.y, 0.05f, 0.05f, 0.05f, 2, x}, {pod.z + 1.6f, pod.y, 0.38f, 0.38f, 0.38f, 2, x},
                         {pod.z - 1.6f, pod.y, 0.38f, 0.38f, 0.38f, 2, x}, {pod.z - 2.0f, pod.y, 0.3f, 0.3f, 0.3f, 2, x}},
                        12, plain),
              metal);
    }
    const Vec3 exit(0, -1.9f, -17.0f);
    const Vec3 basket = exit + Vec3(0, -6.5f, -25.0f);
    const int hose = b.Node("Drogue", -1, exit, Tube(exit, basket, {{0, 0.07f}, {1, 0.07f}}, 6, plain), dark);
    b.Add(hose, Box(exit + Vec3(0, 0.3f, 0.5f), Vec3(1.2f, 0.7f, 2.5f)), metal);  // the hose drum unit's fairing
    const Vec3 back = engine::Normalize(basket - exit);
    const int bask = b.Node("Basket", hose, basket,
                            Merge({Tube(basket - back * 0.1f, basket + back * 0.5f, {{0, 0.15f}, {1, 0.2f}}, 10, plain),
                                   Tube(basket + back * 0.5f, basket + back * 1.4f, {{0, 0.22f}, {1, 0.42f}}, 16, plain, false)}),
                            orange);
    b.Node("RefuelTrigger", bask, basket + back * 1.2f);
    b.Node("Smoke", -1, Vec3(7.6f, -2.9f, 0.5f));
    b.Node("CenterOfMass", -1, Vec3(0, 0, 2));
    AsTrafficModel(b, "Airframe");
    return b.Save(folder + "/E767.glb");
}

}  // namespace

bool WriteTraffic(const std::string& folder) { return WriteTanker(folder); }

}  // namespace gen
