// The committed vehicle models: real proportions, triangle budgets, sound normals, every part
// the templates wire, the templates built from them, and the fallback when a model is damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft.h"
#include "vehicles/VehicleTemplates.h"

using namespace engine;

namespace {

// A model's real dimensions and the names its template wires. `span` is across x: the wing
// span, a ship's beam, a helicopter's rotor at rest (its blades spread across). `skip` names the
// nodes left out of the bounds: effects off until lit and loads slung below.
struct ModelCase {
    const char* file;
    float length, span;  // m, the real type's
    int minTriangles, maxTriangles;
    std::vector<const char*> parts;
    std::vector<std::string> skip = {"Burner"};
    // Parts that spin, each about its own local axis through its pivot.
    std::vector<std::pair<const char*, Vec3>> spinners = {};
};

const std::vector<const char*> kJetParts = {
    "Fuselage", "Wings", "CockpitCamera", "CenterOfMass", "AileronLeft", "AileronRight", "FlapLeft", "FlapRight",
    "ElevatorLeft", "ElevatorRight", "Hook", "Wire", "RefuelProbe", "EngineGlow", "GearLegs", "GearDoors",
    "WheelFrontLeg", "WheelLeftLeg", "WheelRightLeg", "WheelFrontDoor", "WheelLeftDoor", "WheelRightDoor", "Canopy"};

std::vector<const char*> With(std::vector<const char*> parts, const std::vector<const char*>& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

// What the helicopter templates wire: the rotors (`Rotor_Main_Speed`, `Rotor_Tail_Speed`), the
// nose reference `forw`, the rescue line's start `Rope` under the winch, the doors.
const std::vector<const char*> kHeliParts = {"Fuselage", "Windows", "Rotor_Main_Speed", "Rotor_Tail_Speed", "forw",
                                             "CockpitCamera", "CenterOfMass", "EngineGlow", "DoorLeft", "DoorRight",
                                             "Winch", "Rope"};
const std::vector<std::pair<const char*, Vec3>> kRotors = {{"Rotor_Main_Speed", Vec3(0, 1, 0)},
                                                           {"Rotor_Tail_Speed", Vec3(1, 0, 0)}};

// What every ship template wires: the steerable thrust `Propeller`, the buoyancy reference, the
// spray and wake emitters' points, the mooring rope's point.
const std::vector<const char*> kShipParts = {"Hull", "Propeller", "HullCenter", "engineSpume", "waterSpume", "FrontSpume",
                                             "DockRope", "CockpitCamera", "CenterOfMass"};
const std::vector<std::pair<const char*, Vec3>> kTwinScrews = {{"PropellerLeft", Vec3(0, 0, 1)},
                                                               {"PropellerRight", Vec3(0, 0, 1)}};
// The training ship's rig: yards V<mast>_<yard> from the course up, each with its sail.
const std::vector<const char*> kRig = [] {
    static std::vector<std::string> names;
    for (int m = 1; m <= 3; ++m)
        for (int y = 1; y <= 5; ++y) {
            const std::string yard = "V" + std::to_string(m) + "_" + std::to_string(y);
            names.push_back(yard);
            names.push_back(yard + "_Sail");
        }
    for (const char* n : {"Mast1", "Mast2", "Mast3", "Jibs", "Spanker", "PropellerMain", "RudderMain", "WindOK", "WindKO"})
        names.push_back(n);
    std::vector<const char*> out;
    for (const auto& n : names) out.push_back(n.c_str());
    return out;
}();

// The yards turn with the heading about the mast: each balanced on its pivot like a spinner.
std::vector<std::pair<const char*, Vec3>> Yards(const std::vector<const char*>& names, const char* screw) {
    std::vector<std::pair<const char*, Vec3>> out = {{screw, Vec3(0, 0, 1)}};
    for (const char* n : names)
        if (std::string(n).size() == 4 && n[0] == 'V' && n[2] == '_') out.push_back({n, Vec3(0, 1, 0)});  // V<mast>_<yard>
    return out;
}

const ModelCase kModels[] = {
    {"models/HAR.glb", 14.12f, 9.25f, 2000, 15000,
     With(kJetParts, {"Rudder", "AirBrake", "TankLeft", "TankRight", "WheelMainLeg", "WheelMainDoor", "NozzleFrontLeft",
                      "NozzleFrontRight", "NozzleRearLeft", "NozzleRearRight"})},
    {"models/F35.glb", 15.67f, 10.7f, 2000, 15000,
     With(kJetParts, {"RudderLeft", "RudderRight", "SlatLeft", "SlatRight", "Burner", "Nozzle"})},
    // Helicopters: fuselage length, main rotor diameter.
    {"models/AB212.glb", 12.92f, 14.69f, 2000, 15000,
     With(kHeliParts, {"Skids", "BucketHook", "BambiBucket", "BucketWater"}), {"BucketHook"}, kRotors},
    {"models/EH101.glb", 19.53f, 18.59f, 2000, 15000,
     With(kHeliParts, {"GearLegs", "WheelFrontLeg", "WheelLeftLeg", "WheelRightLeg", "Ramp", "RopeRescueEnd"}), {}, kRotors},
    // Ships: length overall, beam (the carrier's over its flight deck).
    {"models/TIRNA.glb", 147.7f, 16.1f, 2000, 15000,
     With(kShipParts, {"Superstructure", "Deck", "HangarDoor", "Radar", "Gun", "PropellerLeft", "PropellerRight", "RudderLeft",
                       "RudderRight"}),
     {}, kTwinScrews},
    {"models/BRAMEL.glb", 244, 39, 2000, 40000,
     With(kShipParts, {"Deck", "Island", "Radar", "CatapultSpot0", "CatapultSpot1", "CatapultSpot2", "CatapultShuttle0",
                       "CatapultShuttle1", "CatapultShuttle2", "Wire1", "Wire2", "Wire3", "Wire4", "Wire1EndA", "Wire1EndB",
                       "Wire4EndA", "Wire4EndB", "DeckLights", "DropLights", "LandingAidLights", "LandingAidBall",
                       "TaxiPosition", "Elevator1", "Elevator2", "PropellerLeft", "PropellerRight", "RudderLeft", "RudderRight"}),
     {}, kTwinScrews},
    // The rig's yards reach beyond the beam: the masts carrying them are left out of the bounds.
    {"models/LINDORMA.glb", 101, 15.5f, 2000, 15000, With(kShipParts, kRig), {"Mast1", "Mast2", "Mast3"},
     Yards(kRig, "PropellerMain")},
    {"models/LINDORMALOW.glb", 101, 15.5f, 2000, 15000,
     With(kShipParts, {"V1_1", "V1_2", "V1_3", "V2_1", "V2_2", "V2_3", "V2_4", "Spanker", "PropellerMain", "RudderMain"}),
     {"Mast1", "Mast2", "Mast3"}, Yards({"V1_1", "V1_2", "V1_3"}, "PropellerMain")},
    {"models/ZODIAC.glb", 7.5f, 2.9f, 2000, 15000,
     With(kShipParts, {"propeller_dx", "propeller_sx", "ScrewLeft", "ScrewRight", "Crew", "Marine1", "Marine2"}), {},
     {{"ScrewLeft", Vec3(0, 0, 1)}, {"ScrewRight", Vec3(0, 0, 1)}}},
    // Traffic: the tanker (its hose trails out of the bounds) and the jets' wingmen.
    {"models/E767.glb", 48.5f, 47.6f, 2000, 15000,
     {"Fuselage", "Wings", "Tail", "EngineLeft", "EngineRight", "Exhoust", "GearLegs", "WheelFrontLeg", "WheelLeftLeg",
      "WheelRightLeg", "Drogue", "Basket", "RefuelTrigger", "Smoke", "CenterOfMass"},
     {"Drogue"}},  // under the one "Airframe" node a traffic model turns
    {"models/HAR_wingman.glb", 14.12f, 9.25f, 2000, 15000, {"Fuselage", "Exhoust", "GearsGo", "GearDoors", "Smoke", "Hook"}},
    {"models/F35_wingman.glb", 15.67f, 10.7f, 2000, 15000,
     {"Fuselage", "Exhoust", "GearsGo", "GearDoors", "Smoke", "BurnDx", "goBurnDx"}, {"goBurnDx"}},
};

struct DataRoot {
    std::string saved = Resources::Root();
    DataRoot() {
        Resources::SetRoot(ONDAVAR_DATA_DIR);
        ModelLibrary::Clear();
    }
    ~DataRoot() {
        ModelLibrary::Clear();
        Resources::ClearMemory();
        Resources::SetRoot(saved);
    }
};

// Every drawn vertex in model space, by walking the node tree with its transforms; the nodes
// named in `skip` are left out with what hangs under them.
void Collect(const ModelData& d, int index, const Mat4& parent, std::vector<std::pair<const Mesh*, Mat4>>& out,
             const std::vector<std::string>& skip = {}) {
    const ModelNode& n = d.nodes[static_cast<size_t>(index)];
    if (std::find(skip.begin(), skip.end(), n.name) != skip.end()) return;
    const Mat4 local = glm::translate(Mat4(1), n.position) * glm::mat4_cast(n.rotation) * glm::scale(Mat4(1), n.scale);
    const Mat4 world = parent * local;
    for (const auto& p : n.primitives) out.push_back({p.mesh.get(), world});
    for (int c : n.children) Collect(d, c, world, out, skip);
}

}  // namespace

TEST(VehicleModels, ProportionsBudgetsNormalsAndParts) {
    DataRoot data;
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.file);
        auto model = ModelLibrary::Get(c.file);
        ASSERT_NE(model, nullptr);
        const ModelData& d = model->data();
        const int triangles = d.TriangleCount();
        EXPECT_GE(triangles, c.minTriangles);
        EXPECT_LE(triangles, c.maxTriangles);

        // The hull as it stands: the afterburner flame is an effect, off until lit.
        std::vector<std::pair<const Mesh*, Mat4>> meshes;
        for (int r : d.roots) Collect(d, r, Mat4(1), meshes, c.skip);
        Vec3 lo(kInfinity), hi(-kInfinity);
        size_t outward = 0, faces = 0;
        for (const auto& [mesh, m] : meshes) {
            ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
            ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
            ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
            for (size_t i = 0; i < mesh->vertices.size(); ++i) {
                const Vec3 p = Vec3(m * Vec4(mesh->vertices[i], 1));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                ASSERT_NEAR(Magnitude(mesh->normals[i]), 1, 1e-3f) << mesh->name << " vertex " << i;
            }
            // Faces wound the way their normals point (no part turned inside out).
            for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
                const Vec3 a = mesh->vertices[mesh->triangles[t]], b = mesh->vertices[mesh->triangles[t + 1]],
                           e = mesh->vertices[mesh->triangles[t + 2]];
                const Vec3 face = Cross(b - a, e - a);
                if (Magnitude(face) < 1e-8f) continue;
                const Vec3 n = mesh->normals[mesh->triangles[t]] + mesh->normals[mesh->triangles[t + 1]] +
                               mesh->normals[mesh->triangles[t + 2]];
                ++faces;
                outward += Dot(face, n) > 0;
            }
        }
        EXPECT_GT(static_cast<double>(outward), 0.97 * static_cast<double>(faces));
        const Vec3 size = hi - lo;
        EXPECT_NEAR(size.z, c.length, c.length * 0.1f);
        EXPECT_NEAR(size.x, c.span, c.span * 0.1f);

        std::set<std::string> names;
        for (const auto& n : d.nodes) names.insert(n.name);
        for (const char* part : c.parts) EXPECT_TRUE(names.count(part)) << "missing " << part;

        // A spinning part balanced about its axis: its vertices' mean off the axis stays near
        // the pivot, so it turns in place instead of orbiting.
        for (const auto& [name, axis] : c.spinners) {
            SCOPED_TRACE(name);
            const auto node = std::find_if(d.nodes.begin(), d.nodes.end(), [&](const ModelNode& n) { return n.name == name; });
            ASSERT_NE(node, d.nodes.end());
            ASSERT_FALSE(node->primitives.empty());
            Vec3 sum(0);
            float reach = 0;
            size_t count = 0;
            for (const auto& p : node->primitives)
                for (const Vec3& v : p.mesh->vertices) {
                    const Vec3 off = v - axis * Dot(v, axis);
                    sum += off;
                    reach = std::max(reach, Magnitude(off));
                    ++count;
                }
            EXPECT_GT(reach, 0.1f);
            EXPECT_LT(Magnitude(sum / static_cast<float>(count)), 0.05f * reach);
        }
    }
}

TEST(VehicleModels, CarrierWiresAndCatapultsLieOnItsDeck) {
    DataRoot data;
    auto model = ModelLibrary::Get("models/BRAMEL.glb");
    ASSERT_NE(model, nullptr);
    const ModelData& d = model->data();
    // Model-space positions of the named points, through their parents.
    std::vector<Vec3> at(d.nodes.size());
    std::vector<bool> seen(d.nodes.size(), false);
    std::function<void(int, Vec3)> walk = [&](int i, Vec3 parent) {
        at[static_cast<size_t>(i)] = parent + d.nodes[static_cast<size_t>(i)].position;
        seen[static_cast<size_t>(i)] = true;
        for (int c : d.nodes[static_cast<size_t>(i)].children) walk(c, at[static_cast<size_t>(i)]);
    };
    for (int r : d.roots) walk(r, Vec3(0));
    auto point = [&](const std::string& name) {
        for (size_t i = 0; i < d.nodes.size(); ++i)
            if (d.nodes[i].name == name && seen[i]) return at[i];
        ADD_FAILURE() << "missing " << name;
        return Vec3(kInfinity);
    };
    const Vec3 deck = point("Deck");
    float lastZ = -kInfinity;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string wire = "Wire" + std::to_string(n);
        const Vec3 a = point(wire + "EndA"), b = point(wire + "EndB"), mid = point(wire);
        // Just above the deck, spanning the runway from port to starboard, numbered from the stern.
        for (const Vec3& p : {a, b}) EXPECT_NEAR(p.y, deck.y, 0.5f);
        EXPECT_LT(a.x, b.x);
        EXPECT_NEAR(Distance(a, b), 26, 4);
        EXPECT_NEAR(Distance((a + b) * 0.5f, mid), 0, 0.1f);
        EXPECT_GT(mid.z, lastZ + 8);
        EXPECT_LT(mid.z, -30.0f) << "the wires catch in the landing area aft";
        lastZ = mid.z;
    }
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const Vec3 spot = point("CatapultSpot" + std::to_string(c)), shuttle = point("CatapultShuttle" + std::to_string(c));
        EXPECT_NEAR(spot.y, deck.y, 0.01f);
        EXPECT_LT(std::abs(spot.x), 19.5f);
        EXPECT_GT(shuttle.z, spot.z) << "the shuttle waits just ahead of its spot";
    }
    // The bridge camera looks out of the island on the starboard side.
    EXPECT_GT(point("CockpitCamera").x, 10);
    EXPECT_GT(point("CockpitCamera").y, deck.y + 8);
}

TEST(VehicleModels, CockpitsAndShadowsLoadWithTheirParts) {
    DataRoot data;
    const std::vector<const char*> cockpit = {"Panel", "CanopyFrame", "Seat"};
    const struct {
        std::string file;
        std::vector<const char*> parts;
    } cases[] = {
        {"AB212_cockpit", cockpit},   {"EH101_cockpit", cockpit},  {"TIRNA_cockpit", cockpit},
        {"BRAMEL_cockpit", cockpit},  {"ZODIAC_cockpit", cockpit},
        // The training ship's cockpit shows and hides its four sail objects.
        {"LINDORMA_cockpit", With(cockpit, {"V2_1", "V2_2", "V2_3", "V2_4"})},
        {"LINDORMALOW_cockpit", With(cockpit, {"V2_1", "V2_2", "V2_3", "V2_4"})},
        {"AB212_shadow", {"Hull"}},   {"EH101_shadow", {"Hull"}},  {"TIRNA_shadow", {"Hull"}},
        {"BRAMEL_shadow", {"Hull"}},  {"ZODIAC_shadow", {"Hull"}}, {"LINDORMA_shadow", {"Hull"}},
        {"LINDORMALOW_shadow", {"Hull"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto model = ModelLibrary::Get("models/" + c.file + ".glb");
        ASSERT_NE(model, nullptr);
        EXPECT_GT(model->data().TriangleCount(), 50);
        EXPECT_LE(model->data().TriangleCount(), 15000);
        std::set<std::string> names;
        for (const auto& n : model->data().nodes) names.insert(n.name);
        for (const char* part : c.parts) EXPECT_TRUE(names.count(part)) << "missing " << part;
    }
}

TEST(VehicleModels, JetTemplatesWireTheModelsParts) {
    DataRoot data;
    Runtime rt;
    VehicleTemplates::Register();
    Log::StartCapture();
    for (const char* id : {"HAR", "F35"}) {
        SCOPED_TRACE(id);
        SceneObject* go = rt.Instantiate(std::string("Aircrafts/") + id + "/Aircraft");
        ASSERT_NE(go, nullptr);
        const Aircraft* a = go->GetComponent<Aircraft>();
        EXPECT_TRUE(a->goAileronLeft && a->goRudder && a->goRudderV && a->goHook && a->Wire);
        EXPECT_EQ(a->goFlaps.size(), 2u);
        // The fuselage draws the model's mesh, far finer than the stand-in cylinder.
        const auto* body = go->FindPath("Model/Fuselage")->GetComponent<MeshFilter>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->mesh->triangles.size() / 3, 500u);
        EXPECT_EQ(a->MainMaterial, go->FindPath("Model/Fuselage")->GetComponent<MeshRenderer>()->sharedMaterial());
        // The gear clip drives the legs the model holds.
        EXPECT_NE(go->FindPath("Model/GearLegs/WheelFrontLeg"), nullptr);
        // Lowering the hook swings its wire point down and back from the stowed place.
        const Vec3 stowed = a->Wire->transform().position();
        go->GetComponent<Aircraft>()->SetHookEnabled(true);
        const Vec3 lowered = a->Wire->transform().position();
        EXPECT_LT(lowered.y, stowed.y - 0.3f);
        go->GetComponent<Aircraft>()->SetHookEnabled(false);
        EXPECT_NEAR(a->Wire->transform().position().y, stowed.y, 1e-3f);
        EXPECT_NE(rt.Instantiate(std::string("Aircrafts/") + id + "/Cockpit")->FindPath("CockpitView/Seat"), nullptr);
        EXPECT_NE(rt.Instantiate(std::string("Aircrafts/") + id + "/Shadow")->FindChild("Hull"), nullptr);
    }
    for (const auto& l : Log::StopCapture()) EXPECT_EQ(l.text.find("has no part"), std::string::npos) << l.text;
}

TEST(VehicleModels, DamagedModelFallsBackToTheStandInShape) {
    DataRoot data;
    Resources::AddMemoryText("models/HAR.glb", "glTF but not really");
    Runtime rt;
    VehicleTemplates::Register();
    Log::StartCapture();
    SceneObject* go = rt.Instantiate("Aircrafts/HAR/Aircraft");
    const auto lines = Log::StopCapture();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const LogLine& l) { return l.text.find("models/HAR.glb could not be loaded") != std::string::npos; }));
    const Aircraft* a = go->GetComponent<Aircraft>();
    EXPECT_TRUE(a->goAileronLeft && a->goHook && a->Wire);
    ASSERT_NE(go->FindPath("Model/Fuselage")->GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(go->FindPath("Model/GearLegs/WheelMainLeg"), nullptr);
}

TEST(VehicleModels, HarrierSideSilhouetteCoversItsProfile) {
    // The model drawn from the side into a 5 cm grid: the area it covers against the box
    // around it. A lofted jet fills well under its box; a box-and-cylinder stand-in, or parts
    // left at the origin, would not land in this band.
    DataRoot data;
    auto model = ModelLibrary::Get("models/HAR.glb");
    ASSERT_NE(model, nullptr);
    const ModelData& d = model->data();
    std::vector<std::pair<const Mesh*, Mat4>> meshes;
    for (int r : d.roots) {
        // Gear down, stores off, as the chase camera sees it on the deck.
        const std::string& name = d.nodes[static_cast<size_t>(r)].name;
        if (name == "GearDoors" || name == "TankLeft" || name == "TankRight") continue;
        Collect(d, r, Mat4(1), meshes);
    }
    const float cell = 0.05f, z0 = -7.5f, y0 = -2.0f;
    const int w = 320, h = 90;
    std::vector<uint8_t> grid(static_cast<size_t>(w * h), 0);
    for (const auto& [mesh, m] : meshes)
        for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            Vec2 p[3];
            for (int k = 0; k < 3; ++k) {
                const Vec3 v = Vec3(m * Vec4(mesh->vertices[mesh->triangles[t + static_cast<size_t>(k)]], 1));
                p[k] = Vec2((v.z - z0) / cell, (v.y - y0) / cell);
            }
            const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            if (std::abs(area) < 1e-6f) continue;
            const int x0 = std::max(0, static_cast<int>(std::min({p[0].x, p[1].x, p[2].x})));
            const int x1 = std::min(w - 1, static_cast<int>(std::max({p[0].x, p[1].x, p[2].x})));
            const int ya = std::max(0, static_cast<int>(std::min({p[0].y, p[1].y, p[2].y})));
            const int yb = std::min(h - 1, static_cast<int>(std::max({p[0].y, p[1].y, p[2].y})));
            for (int y = ya; y <= yb; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Vec2 q(x + 0.5f, y + 0.5f);
                    float s[3];
                    for (int k = 0; k < 3; ++k) {
                        const Vec2 a = p[k], b = p[(k + 1) % 3];
                        s[k] = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) * (area > 0 ? 1 : -1);
                    }
                    if (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) grid[static_cast<size_t>(y * w + x)] = 1;
                }
        }
    int covered = 0, minX = w, maxX = 0, minY = h, maxY = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (grid[static_cast<size_t>(y * w + x)]) {
                ++covered;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    const float area = covered * cell * cell;
    const float boxArea = (maxX - minX + 1) * (maxY - minY + 1) * cell * cell;
    // The real type's side profile: about 14 m by 3.5 m standing on its gear.
    EXPECT_NEAR((maxX - minX + 1) * cell, 14.1f, 1.4f);
    EXPECT_NEAR((maxY - minY + 1) * cell, 3.55f, 0.5f);
    EXPECT_GT(area / boxArea, 0.3f) << area << " of " << boxArea;
    EXPECT_LT(area / boxArea, 0.6f) << area << " of " << boxArea;
}
