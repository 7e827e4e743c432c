// The map's mesh builders: ribbon segments and their joints, quads and the icon table, and the
// route of the active flight plan on the three copies of the world, across the date line.
#include "MapRigFixture.h"
#include "engine/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "maps/TLineRender.h"
#include "maps/TQuadsRender.h"
#include "maps/TW_Route.h"
#include "maps/TW_WaypointRender.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;
using maptest::MapRigTest;

namespace {

class MapMeshTest : public MapRigTest {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        // No waypoint tiles: the plan's inserted points are its own.
        Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/resources");
        MapRigTest::SetUp();
        route = manager->sceneObject().GetComponent<TW_Route>();
        line = route->lineRendererMap1.get();
        Centre(0, 0, 0.2f);
    }
    void TearDown() override {
        TW_Main::FlightPlan.reset();
        Resources::SetRoot(savedRoot_);
        MapRigTest::TearDown();
    }
    void Plan(std::initializer_list<Vec2> lonLats) {
        TW_Main::FlightPlan = std::make_shared<TW_FlightPlan>();
        int i = 0;
        for (Vec2 p : lonLats)
            TW_Main::FlightPlan->AddTarget(
                std::make_shared<TW_Waypoint>("T" + std::to_string(i), "T" + std::to_string(i), "D", TW_Coordinate(p)));
        ++i;
        manager->sceneObject().SendMessage("RouteChanged");
    }
    bool LineDrawn() const { return line->sceneObject().GetComponent<MeshRenderer>()->enabled(); }
    TW_Route* route = nullptr;
    TLineRender* line = nullptr;
    std::string savedRoot_;
};

TEST_F(MapMeshTest, ThreePointsMakeTwoSegmentsAndAJointOnEachCopy) {
    Plan({{15, 40}, {16, 40.5f}, {17, 40}});
    ASSERT_EQ(TW_Main::FlightPlan->Points().size(), 3u);
    ASSERT_TRUE(LineDrawn());
    EXPECT_EQ(line->vertices.size(), 3u * 8);
    EXPECT_EQ(line->triangles.size(), 3u * 18);
    // The copies lie one world (4 units) apart; the ribbon is as wide as the zoom asks.
    EXPECT_NEAR(line->vertices[8].x - line->vertices[0].x, 4, 1e-3f);
    EXPECT_NEAR(glm::distance(line->vertices[0], line->vertices[1]), 0.2f * 0.1f + 0.005f, 1e-5f);
    EXPECT_NEAR(line->vertices[0].z, -5, 1e-4f);
}

TEST_F(MapMeshTest, ARouteOverTheDateLineGoesTheShortWayEast) {
    Plan({{170, 0}, {-170, 0}});
    const auto& v = line->vertices;
    ASSERT_GE(v.size(), 8u);
    const size_t perCopy = v.size() / 3;
    // Along one copy every segment heads east, and together they cover 20 degrees, not 340 back west.
    float east = 0;
    for (size_t s = 0; s + 3 < perCopy; s += 4) {
        EXPECT_GT(v[s + 2].x, v[s].x) << s / 4;
        east += v[s + 2].x - v[s].x;
    }
    EXPECT_NEAR(east, 20.0f * 16384 / 360 / 512, 1e-3f);
}

TEST_F(MapMeshTest, APlanOfOnePointDrawsNothingAndRedrawsFollowTheZoom) {
    Plan({{15, 40}, {16, 40}});
    EXPECT_TRUE(LineDrawn());
    Plan({{15, 40}});
    EXPECT_FALSE(LineDrawn());
    Plan({{15, 40}, {16, 40}});
    const int redraws = route->redraws;
    manager->sceneObject().SendMessage("Map_EndMove");  // same zoom: kept
    EXPECT_EQ(route->redraws, redraws);
    camera->orthographicSize = 0.4f;
    manager->sceneObject().SendMessage("Map_EndMove");
    EXPECT_EQ(route->redraws, redraws + 1);
    EXPECT_NEAR(glm::distance(line->vertices[0], line->vertices[1]), 0.4f * 0.1f + 0.005f, 1e-5f);
}

TEST_F(MapMeshTest, QuadsSpanTheirSidesAndIconsTakeTheirTableEntry) {
    TQuadsRender& quads = *map->AirportRender;
    quads.Clear();
    quads.AddQuad(Vec3(0), Vec3(-1, 0, 0), Vec3(0, 1, 0));
    Bounds b;
    b.center = quads.vertices[0];
    for (const Vec3& p : quads.vertices) b.Encapsulate(p);
    EXPECT_EQ(b.min(), Vec3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vec3(1, 1, 0));
    EXPECT_EQ(quads.triangles.size(), 6u);
    // The texture's left edge on the quad's left.
    EXPECT_EQ(quads.vertices[1].x, -1);
    EXPECT_EQ(quads.uv[1].x, 0);
    quads.BuildMesh();
    EXPECT_TRUE(quads.sceneObject().GetComponent<MeshRenderer>()->enabled());
    quads.Clear();
    quads.BuildMesh();
    EXPECT_FALSE(quads.sceneObject().GetComponent<MeshRenderer>()->enabled());

    TW_WaypointRender& icons = *map->WaypointRender;
    icons.Clear();
    for (int id : {8, 999, 0}) icons.AddWayPoint(id, Vec3(0), 1, 1);
    EXPECT_TRUE(icons.vertices.empty());
    icons.AddWayPoint(4, Vec3(0), 0.001f, 0.001f);  // a VORTAC: four times the base size
    ASSERT_EQ(icons.vertices.size(), 4u);
    EXPECT_NEAR(icons.vertices[3].x - icons.vertices[0].x, -0.008f, 1e-6f);
    EXPECT_EQ(icons.uv[1], Vec2(0, 0));
    EXPECT_EQ(icons.uv[2], Vec2(0.5f, 0.5f));
}

}  // namespace
