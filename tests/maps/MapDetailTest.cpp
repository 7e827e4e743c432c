// The world map's detail layer: which quadro block lies under the view, the one-block-a-frame
// loads with their row and column shifts, superseded passes, the cache and the stand-in image.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "maps/MapDetail.h"
#include "maps/MapInGame.h"
#include "maps/MapMoveWorld.h"
#include "maps/MapRig.h"
#include "world/BundleCache.h"

using namespace engine;

namespace {

// A land height image of one grey level, so each quadro's block can be told apart by colour.
std::string HeightPng(float red) {
    const std::vector<uint8_t> png = Image(MapDetail::kBlockPixels, MapDetail::kBlockPixels, Color(red, 0, 0, 1)).EncodePng();
    return std::string(png.begin(), png.end());
}

class MapDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Input::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        savedRoot_ = Resources::Root();
        // A data folder with no images: the test supplies each quadro it wants.
        Resources::SetRoot((std::filesystem::temp_directory_path() / "ondavar-mapdetail-none").string());
        BundleCache::Reset();
        MapRig::RegisterTemplates();
        world = MapRig::BuildWorld(rt.scene());
        world.root->SetActive(true);
        detail = world.detail;
        camera = detail->cameraRef.get();
        rt.Frame(kStep);
    }
    void TearDown() override {
        Resources::ClearMemory();
        Resources::SetRoot(savedRoot_);
        BundleCache::Reset();
        Prefs::Use(nullptr);
    }
    void View(float x, float y, float size) {
        world.map1->transform().SetLocalPosition(Vec3(x, y, 0));
        camera->orthographicSize = size;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kStep);
    }
    // Frames until the pass under way completes (a full pass takes 16 frames and a few more).
    void Settle() { Frames(24); }
    void Provide(int column, int row, float red) { Resources::AddMemoryText(MapDetail::HeightPath(column, row), HeightPng(red)); }
    Color BlockPixel(int bx, int by) const { return detail->World->image.GetPixel(bx * 256 + 128, by * 256 + 128); }
    bool Shown() const { return detail->sceneObject().GetComponent<MeshRenderer>()->enabled(); }

    static constexpr float kStep = 0.02f;
    Runtime rt;
    MapRig::WorldMap world;
    MapDetail* detail = nullptr;
    Camera* camera = nullptr;
    std::string savedRoot_;
};

void ExpectNear(Color a, Color b, const std::string& what) {
    EXPECT_NEAR(a.r, b.r, 1.5f / 255) << what;
    EXPECT_NEAR(a.g, b.g, 1.5f / 255) << what;
    EXPECT_NEAR(a.b, b.b, 1.5f / 255) << what;
}

TEST_F(MapDetailTest, TheMapsPositionPicksTheBlockAndFarPositionsWrapOntoTheGrid) {
    struct Case {
        float x, y;
        int qx, qy;
        float deltaX;
    };
    const Case cases[] = {
        {0, 0, 30, 19, 0},           // the middle of the map
        {2.5f, 0, 54, 19, -0.625f},  // over the copy on the left: the layer goes one map across
        {-3, 0, 14, 19, 0.75f},      // over the copy on the right
        {0, -1, 30, 35, 0},          // the view moved north
        {0, 1.3f, 30, 41, 0},
        {7, 0, 46, 19, -0.75f},      // far positions wrap fully
        {0, -3, 30, 25, 0},
        {-9, 0, 46, 19, 1.25f},
        {0, 2, 30, 29, 0},
    };
    for (const Case& c : cases) {
        View(c.x, c.y, 0.05f);
        detail->isMapMoving(false);
        const std::string at = "map at " + std::to_string(c.x) + ", " + std::to_string(c.y);
        EXPECT_EQ(detail->quadro_x, c.qx) << at;
        EXPECT_EQ(detail->quadro_y, c.qy) << at;
        EXPECT_NEAR(detail->newDetailMapDelta.x, c.deltaX, 1e-5f) << at;
        EXPECT_NEAR(detail->newDetailMapDelta.y, (c.qy - 19) / 42.0f, 1e-5f) << at;
        EXPECT_FLOAT_EQ(detail->newDetailMapDelta.z, -0.01f) << at;
    }
    // Every block of the last pass names a quadro inside the 64 x 42 grid.
    Settle();
    for (const auto& column : detail->blockSource)
        for (const std::string& path : column) {
            ASSERT_EQ(path.size(), MapDetail::HeightPath(0, 0).size()) << path;
            const int qx = std::stoi(path.substr(path.size() - 5, 2)), qy = std::stoi(path.substr(path.size() - 2));
            EXPECT_TRUE(qx >= 0 && qx < 64 && qy >= 0 && qy < 42) << path;
        }
}

TEST_F(MapDetailTest, AStillMapAtCloseZoomLoadsOneBlockAFrameAndThenShows) {
    View(0, 0, 0.05f);
    Frames(8);
    EXPECT_EQ(detail->textured_QuadroX, -100) << "incomplete while the pass runs";
    EXPECT_LT(detail->lastPassBlocks.size(), 16u) << "at most one block a frame";
    EXPECT_FALSE(Shown());
    Settle();
    EXPECT_EQ(detail->textured_QuadroX, 30);
    EXPECT_EQ(detail->textured_QuadroY, 19);
    EXPECT_EQ(detail->lastPassBlocks.size(), 16u);
    EXPECT_TRUE(Shown());
    const Vec3 at = detail->sceneObject().transform().localPosition();
    EXPECT_NEAR(at.x, 0, 1e-6f);
    EXPECT_NEAR(at.y, 0, 1e-6f);
    EXPECT_FLOAT_EQ(at.z, -0.01f);
    EXPECT_EQ(detail->blockSource[0][0], MapDetail::HeightPath(30, 19));
    EXPECT_EQ(detail->blockSource[3][2], MapDetail::HeightPath(33, 21));
    // Zoomed out over another block: hidden, nothing loaded.
    View(-0.5f, 0, 0.2f);
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(detail->passesCompleted, 1);
}

TEST_F(MapDetailTest, MovingOneQuadroUpOrRightShiftsTheTextureAndLoadsOnlyTheNewRowOrColumn) {
    for (int qx = 30; qx < 35; ++qx)
        for (int qy = 19; qy < 24; ++qy) Provide(qx, qy, 0.15f + 0.01f * (qx - 30) + 0.002f * (qy - 19));
    View(0, 0, 0.05f);
    Settle();
    const Color row1 = BlockPixel(2, 1);
    // The map moves down by one quadro: the view goes one row north.
    View(0, -1.0f / 16, 0.05f);
    Settle();
    EXPECT_EQ(detail->textured_QuadroY, 20);
    const std::vector<std::pair<int, int>> row3 = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(detail->lastPassBlocks, row3);
    ExpectNear(BlockPixel(2, 0), row1, "row 1 copied into row 0");
    EXPECT_EQ(detail->blockSource[1][3], MapDetail::HeightPath(31, 23));
    // Then one quadro east: only column 3 is read.
    View(-1.0f / 16, -1.0f / 16, 0.05f);
    Settle();
    EXPECT_EQ(detail->textured_QuadroX, 31);
    const std::vector<std::pair<int, int>> column3 = {{3, 0}, {3, 1}, {3, 2}, {3, 3}};
    EXPECT_EQ(detail->lastPassBlocks, column3);
    EXPECT_EQ(detail->blockSource[0][0], MapDetail::HeightPath(31, 20));
    ExpectNear(BlockPixel(3, 3), MapInGame::PictureColour(Color(0.15f + 0.04f + 0.008f, 0, 0, 1)), "the new corner block");
}

TEST_F(MapDetailTest, ASupersededPassLeavesTheTextureIncompleteSoTheNextLoadsEveryBlock) {
    View(0, 0, 0.05f);
    for (int i = 0; i < 40 && detail->lastPassBlocks.size() < 2; ++i) Frames(1);
    ASSERT_EQ(detail->lastPassBlocks.size(), 2u);
    // One column east while zoomed out: the pass is out of date and writes no more.
    View(-1.0f / 16, 0, 0.2f);
    Settle();
    EXPECT_EQ(detail->lastPassBlocks.size(), 2u);
    EXPECT_EQ(detail->textured_QuadroX, -100);
    EXPECT_EQ(detail->passesCompleted, 0);
    // Back in close: a neighbouring block, yet all sixteen are read again.
    View(-1.0f / 16, 0, 0.05f);
    Settle();
    EXPECT_EQ(detail->textured_QuadroX, 31);
    EXPECT_EQ(detail->lastPassBlocks.size(), 16u);
}

TEST_F(MapDetailTest, ABlockAtColumn62WrapsToColumnsZeroAndOne) {
    View(2.0f, 0, 0.05f);
    Settle();
    EXPECT_EQ(detail->textured_QuadroX, 62);
    for (int by = 0; by < 4; ++by) {
        EXPECT_EQ(detail->blockSource[1][by], MapDetail::HeightPath(63, 19 + by));
        EXPECT_EQ(detail->blockSource[2][by], MapDetail::HeightPath(0, 19 + by));
        EXPECT_EQ(detail->blockSource[3][by], MapDetail::HeightPath(1, 19 + by));
    }
    EXPECT_NEAR(detail->sceneObject().transform().localPosition().x, -0.5f, 1e-6f) << "on the copy in view";
}

TEST_F(MapDetailTest, TheCacheKeepsTheTwelveImagesThatCameFirst) {
    View(0, 0, 0.05f);
    Settle();
    View(-1.0f / 16, 0, 0.05f);  // four more: twenty images read in all
    Settle();
    ASSERT_EQ(detail->assetCache.size(), 12u);
    std::set<std::string> kept;
    for (const auto& entry : detail->assetCache) kept.insert(entry.first);
    EXPECT_TRUE(kept.count(MapDetail::HeightPath(30, 19)));
    EXPECT_TRUE(kept.count(MapDetail::HeightPath(32, 22)));
    EXPECT_FALSE(kept.count(MapDetail::HeightPath(33, 19))) << "the thirteenth image of the first pass";
    EXPECT_FALSE(kept.count(MapDetail::HeightPath(34, 19)));
}

TEST_F(MapDetailTest, AMissingImageShowsTheStandInAndABrokenOneOpenSea) {
    const std::string standIn = HeightPng(0.2f);
    detail->emptyElevationMap = std::make_shared<const std::vector<uint8_t>>(standIn.begin(), standIn.end());
    Provide(30, 19, 0.25f);
    Resources::AddMemoryText(MapDetail::HeightPath(31, 19), "not an image");
    View(0, 0, 0.05f);
    Settle();
    ExpectNear(BlockPixel(0, 0), MapInGame::PictureColour(Color(0.25f, 0, 0, 1)), "the image of the quadro");
    ExpectNear(BlockPixel(0, 1), MapInGame::PictureColour(Color(0.2f, 0, 0, 1)), "the stand-in");
    ExpectNear(BlockPixel(1, 0), MapInGame::PictureColour(Color(0.05f, 1, 0, 1)), "a broken image reads as sea");
    EXPECT_EQ(detail->textured_QuadroX, 30) << "the pass still completes";
}

TEST_F(MapDetailTest, TheAirspaceFollowsTheBlockBelowItsZoomAndEmptiesAboveIt) {
    View(0, 0, 0.03f);
    Settle();
    EXPECT_EQ(detail->airspace_quadro_x, 30);
    EXPECT_EQ(detail->airspace_quadro_y, 19);
    View(0, 0, 0.05f);
    Frames(2);
    EXPECT_EQ(detail->airspace_quadro_x, -1);
    EXPECT_EQ(detail->airspace_quadro_y, -1);
    EXPECT_TRUE(Shown()) << "the detail stays below 0.1";
}

TEST(MapDetailLerp, QuadroIndicesWrapOnTheGrid) {
    EXPECT_EQ(MapDetail::LerpQuadroX(-1), 63);
    EXPECT_EQ(MapDetail::LerpQuadroX(64), 0);
    EXPECT_EQ(MapDetail::LerpQuadroX(130), 2);
    EXPECT_EQ(MapDetail::LerpQuadroY(42), 0);
    EXPECT_EQ(MapDetail::LerpQuadroY(-43), 41);
}

}  // namespace
