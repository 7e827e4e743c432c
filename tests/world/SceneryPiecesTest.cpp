// Runway strips and joined lines, the specular switch of replays, and the spinning pieces.
#include <gtest/gtest.h>

#include "core/Level.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/vehicles/FlightFixture.h"
#include "world/ReplayMaterial.h"
#include "world/RotateAR3.h"
#include "world/RunwayGenerator.h"
#include "world/SimpleRotation.h"

using engine::Vec3;

namespace {

// Three separate pieces of scenery code are checked here by their numbers. RunwayGenerator gathers
// vertices, triangles and texture coordinates in arrays that grow from call to call, and builds
// meshes from them. ReplayMaterial chooses between two global shader keywords by the camera's
// distance and field of view, for which ReplayRig supplies a level, a motionless aircraft and a
// camera. The spinning pieces run side by side under a normal and a stopped time scale.
TEST(RunwayGeneratorTest, AThousandMetreRunwayGivesAStripOfThreeSegments) {
    engine::Runtime rt;
    auto& gen = rt.CreateObject("Runways").AddComponent<RunwayGenerator>();
    auto& holder = rt.CreateObject("Strip").AddComponent<engine::MeshFilter>();
    gen.RunwaysMeshes.emplace_back(&holder);
    World_runway r;
    r.Lenght = 1000;
    // Heading 90 lays the strip along x, so the distances along it appear in x while z stays at
    // the offset's 50.
    r.Heading = 90;
    r.Offset = Vec3(100, 0, 50);
    gen.BuildRunway({r});

    // The middle half: 500 m as 200, 200 and 100 m, from 250 m west of the centre eastwards.
    ASSERT_EQ(gen.vertices.size(), 8u);
    // Four pairs of vertices bound three segments, each of two triangles: 3 * 2 * 3 = 18 indices.
    ASSERT_EQ(gen.triangles.size(), 18u);
    // The texture runs to and fro at 100 m per unit: 2 to 0 over the first 200 m, 0 to 2 over the
    // next, then 2 to 1 over the last 100 m. Neighbouring segments can therefore share a pair of
    // vertices without a seam.
    const float v[] = {2, 0, 2, 1};
    const float along[] = {-250, -50, 150, 250};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(gen.uv[2 * i].y, v[i], 1e-5);
        EXPECT_NEAR(gen.uv[2 * i].x, 1, 1e-5);
        EXPECT_NEAR(gen.uv[2 * i + 1].x, 0, 1e-5);
        const Vec3 mid = (gen.vertices[2 * i] + gen.vertices[2 * i + 1]) * 0.5f;
        EXPECT_NEAR(mid.x, 100 + along[i], 1e-3);
        EXPECT_NEAR(mid.z, 50, 1e-3);
    }
    const float width = engine::Distance(gen.vertices[0], gen.vertices[1]);
    EXPECT_GE(width, 50);
    EXPECT_LE(width, 59);
    ASSERT_EQ(gen.lines.size(), 1u);
    EXPECT_NEAR(engine::Magnitude(gen.lines[0].lineVect), 500, 1e-3);
    ASSERT_TRUE(holder.mesh);
    EXPECT_EQ(holder.mesh->vertices.size(), 8u);

    // Every call adds to the strips before it.
    gen.BuildRunway({r});
    EXPECT_EQ(gen.vertices.size(), 16u);
    EXPECT_EQ(holder.mesh->vertices.size(), 16u);
}

TEST(RunwayGeneratorTest, LinesBridgeToTheLineBeforeAndQuadsCanBeDoubleFaced) {
    engine::Runtime rt;
    auto& gen = rt.CreateObject("Lines").AddComponent<RunwayGenerator>();
    gen.AddLine(Vec3(0, 0, 0), Vec3(0, 0, 100), 10);
    EXPECT_EQ(gen.vertices.size(), 4u);
    EXPECT_EQ(gen.triangles.size(), 6u);  // one quad, no bridge
    gen.AddLine(Vec3(0, 0, 120), Vec3(0, 0, 200), 10);
    // The bridge fills the gap from z = 100 to z = 120, so the call adds 6 + 6 indices.
    EXPECT_EQ(gen.triangles.size(), 18u);  // a bridge and a quad
    // The last argument turns the bridge off, so only the line's own 6 indices are added.
    gen.AddLine(Vec3(0, 0, 220), Vec3(0, 0, 300), 10, false);
    EXPECT_EQ(gen.triangles.size(), 24u);
    gen.AddQuad(Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1), true);
    EXPECT_EQ(gen.triangles.size(), 36u);
    // Three lines and one quad at 4 vertices each make 16: neither the bridge nor the back face
    // adds vertices, they only index existing ones.
    EXPECT_EQ(gen.BuildMesh()->vertices.size(), 16u);
}

struct ReplayRig : ::testing::Test {
    FlightWorld w;
    Level* level = nullptr;
    engine::Camera* cam = nullptr;
    ReplayMaterial* rm = nullptr;
    void SetUp() override {
        engine::SceneObject& lo = w.rt.CreateObject("Level");
        // The level object is never activated; it serves only to hold the fields that the material
        // switch reads.
        lo.SetActive(false);
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
        Aircraft& jet = w.Spawn("HAR", Vec3(0, 500, 0), 0, 0);
        jet.SetEnabled(false);  // it hangs still while the camera is placed round it
        // A kinematic body does not fall during the frames, which would alter the distance being
        // tested.
        if (auto* body = jet.sceneObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
        level->ActiveAircraft.Reset(&jet);
        engine::SceneObject& camGo = w.rt.CreateObject("MainCamera");
        cam = &camGo.AddComponent<engine::Camera>();
        level->MainCamera.Reset(&camGo);
        rm = &w.rt.CreateObject("Specular").AddComponent<ReplayMaterial>();
    }
    void TearDown() override {
        Master::SetReplay(false);
        // ActiveLevel is static and would otherwise still refer to this test's level after the
        // world is gone.
        Level::ActiveLevel.Reset();
    }
    bool SpecularAt(float distance, float fov) {
        level->MainCamera->transform().SetPosition(level->ActiveAircraft->transform().position() + Vec3(distance, 0, 0));
        cam->fieldOfView = fov;
        w.Frames(1);
        // The two keywords must be exact opposites: both on or both off fails one of these checks.
        EXPECT_EQ(engine::Shader::IsKeywordEnabled(ReplayMaterial::kOn), rm->useHighMaterial);
        EXPECT_NE(engine::Shader::IsKeywordEnabled(ReplayMaterial::kOff), rm->useHighMaterial);
        return rm->useHighMaterial;
    }
};

TEST_F(ReplayRig, SpecularOnlyNearAndWideInReplays) {
    // Both values lie outside the replay limits tested below, yet the high material stays on.
    EXPECT_TRUE(SpecularAt(1000, 30));  // in play, always
    Master::SetReplay(true);
    EXPECT_TRUE(SpecularAt(199, 60));
    // Each of these two cases breaks one limit and keeps the other, so both are needed: the
    // distance limit lies between 199 and 201 m, and a field of view of 60 still passes while 59
    // does not.
    EXPECT_FALSE(SpecularAt(201, 60));
    EXPECT_FALSE(SpecularAt(199, 59));
    EXPECT_TRUE(SpecularAt(150, 75));
    Master::SetReplay(false);
    level->TimeEnabled = false;  // a stopped clock watches like a replay
    EXPECT_FALSE(SpecularAt(500, 60));
}

TEST(SpinningPieces, RealTimeSpinGoesOnThroughAPauseAndGameTimeSpinStops) {
    engine::Runtime rt;
    engine::SceneObject& dish = rt.CreateObject("Dish");
    auto& spin = dish.AddComponent<SimpleRotation>();
    spin.angle = Vec3(0, 90, 0);
    engine::SceneObject& sock = rt.CreateObject("Sock");
    sock.AddComponent<RotateAR3>().Speed = Vec3(0, 30, 0);
    rt.Frames(11, 0.1f);  // the first frame only starts the real-time clock
    // Ten counted frames of 0.1 s at 90° per second give 90°, while the sock counts all eleven: 30
    // * 1.1 = 33°.
    EXPECT_NEAR(dish.transform().eulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(sock.transform().eulerAngles().y, 33, 0.5f);
    rt.SetTimeScale(0);
    rt.Frames(10, 0.1f);
    // The real-time clock is already running, so all ten frames count and add another 90°.
    EXPECT_NEAR(dish.transform().eulerAngles().y, 180, 0.5f);
    EXPECT_NEAR(sock.transform().eulerAngles().y, 33, 0.5f);
}

}  // namespace
