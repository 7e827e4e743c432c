// The standard terrain: staged loading with progress, the scroll at 500 m past the centre tile
// with its order, hold and floating-origin shift, the buffer bounds, heights with and without
// noise, the texture mix table and runway halos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TerrainWorldFixture.h"
#include "engine/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frontend/IUpdateProgress.h"

using namespace terraintest;
using engine::Vec3;

namespace {

class ProgressRecorder : public IUpdateProgress {
public:
    void UpdateProgress(float f) override { values.push_back(f); }
    void Completed() override { completedAfter = static_cast<int>(values.size()); }
    std::vector<float> values;
    int completedAfter = -1;
};

// Flies the vehicle along a fixed velocity in the physics step and derives its speed from
// successive positions, moving its last position with the floating origin as the telemetry does.
class DerivedSpeed : public engine::Behaviour {
public:
    Vec3 velocity{0, 0, 0};
    Vec3 last{0};
    bool haveLast = false;
    float maxJump = 0, speed = 0;
    int token = 0;
    void Awake() override {
        token = TW_WorldManager::VehicleShifted.Subscribe([this](const Vec3& d) { last += d; });
    }
    void OnDestroy() override { TW_WorldManager::VehicleShifted.Unsubscribe(token); }
    void FixedUpdate() override {
        const float dt = engine::Runtime::Current().fixedDeltaTime();
        transform().SetPosition(transform().position() + velocity * dt);
        const Vec3 p = transform().position();
        if (haveLast) {
            const float s = engine::Magnitude(p - last) / dt;
            maxJump = std::max(maxJump, std::fabs(s - engine::Magnitude(velocity)));
            speed = s;
        }
        last = p;
        haveLast = true;
    }
};

struct TerrainTest : ::testing::Test {
    World w;
    void SetUp() override { w.Build(); }
    void LoadNearTaranto() { w.LoadAt(40.7f, 17.9f); }
};

TEST_F(TerrainTest, StagedLoadReportsNinthsThenCompletes) {
    ProgressRecorder progress;
    w.wm->LoadWorld(40.7f, 17.9f);
    w.tm->LoadWorld(&progress);  // the page the world manager would have opened
    for (int i = 0; i < 15; ++i) w.rt.Frame(0.02f);
    ASSERT_EQ(progress.values.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(progress.values[i], i / 9.0f);
    EXPECT_EQ(progress.completedAfter, 9);  // after 8/9, before the closing 1
    EXPECT_TRUE(w.tm->Loaded);
    EXPECT_FALSE(w.tm->IsLoading());
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            TW_TerrainPart* t = w.tm->terrainPart[c][r].get();
            ASSERT_TRUE(t->loaded);
            EXPECT_EQ(t->transform().localPosition(), w.tm->CellPosition(c, r));
            engine::Terrain* terrain = t->PartTerrain();
            EXPECT_EQ(terrain->leftNeighbor() != nullptr, c > 0);
            EXPECT_EQ(terrain->topNeighbor() != nullptr, r > 0);
        }
    // The centre tile spans -size/2..size/2 around the origin.
    EXPECT_EQ(w.tm->terrainPart[1][1]->transform().position().x, -w.Size() / 2);
}

// A loading page that is a component of the scene.
class ProgressPage : public engine::Behaviour, public IUpdateProgress {
public:
    void UpdateProgress(float) override { ++updates; }
    void Completed() override {}
    int updates = 0;
};

TEST_F(TerrainTest, LoadingPageThatGoesAwayIsNoLongerTold) {
    engine::SceneObject& page = w.rt.CreateObject("LoadingPage");
    auto& receiver = page.AddComponent<ProgressPage>();
    w.wm->LoadWorld(40.7f, 17.9f);
    w.tm->LoadWorld(&receiver);
    w.rt.Frames(2, 0.02f);
    EXPECT_GT(receiver.updates, 0);
    w.rt.Destroy(&page);
    // The remaining stages run without a receiver (and without touching the freed page).
    w.rt.Frames(12, 0.02f);
    EXPECT_TRUE(w.tm->Loaded);
    EXPECT_EQ(w.tm->progressReceiver(), nullptr);
}

TEST_F(TerrainTest, CentreCoordinateIsTheSceneOrigin) {
    LoadNearTaranto();
    w.vehicle->transform().SetPosition(Vec3(0, 100, 0));
    w.tm->FixedUpdate();
    const Vec3 p = w.wm->WorldPositionFromCoords(w.wm->CurrentLatitude, w.wm->CurrentLongitude);
    EXPECT_NEAR(p.x, 0, 0.5f);
    EXPECT_NEAR(p.z, 0, 0.5f);
}

TEST_F(TerrainTest, ScrollsOnlyMoreThan500MetresPastTheEdge) {
    LoadNearTaranto();
    const float size = w.Size();
    const int startY = w.tm->PxStartY;
    w.vehicle->transform().SetPosition(Vec3(0, 800, size / 2 + 499));
    w.rt.Frames(5, 0.02f);
    EXPECT_EQ(w.tm->PxStartY, startY);
    EXPECT_FALSE(w.tm->IsLoading());

    TW_TerrainPart* oldSouth = w.tm->terrainPart[1][2].get();
    w.vehicle->transform().SetPosition(Vec3(0, 800, size / 2 + 501));
    w.rt.Frame(0.02f);
    EXPECT_EQ(w.tm->PxStartY, startY + 16);
    EXPECT_NEAR(w.vehicle->transform().position().z, -size / 2 + 501, 0.05f);
    EXPECT_EQ(w.vehicle->transform().position().y, 800);
    // The south tile came round to the north and waits for its reload.
    EXPECT_EQ(w.tm->terrainPart[1][0].get(), oldSouth);
    w.rt.Frames(5, 0.02f);
    EXPECT_EQ(w.tm->PxStartY, startY + 16);  // once only
}

TEST_F(TerrainTest, FlightAcrossTileEdgesKeepsItsSpeed) {
    LoadNearTaranto();
    auto& fly = w.vehicle->AddComponent<DerivedSpeed>();
    fly.velocity = Vec3(150, 0, 220);
    const int startX = w.tm->PxStartX, startY = w.tm->PxStartY;
    // Long enough to cross a few edges north and east.
    for (int i = 0; i < 60 * 50 * 6 && (w.tm->PxStartY - startY) < 48; ++i) w.rt.Frame(0.02f);
    EXPECT_GE(w.tm->PxStartY - startY, 48);
    EXPECT_GT(w.tm->PxStartX, startX);
    EXPECT_LT(fly.maxJump, 0.5f);
    EXPECT_NEAR(fly.speed, engine::Magnitude(fly.velocity), 0.5f);
    const Vec3 p = w.vehicle->transform().position();
    EXPECT_LE(std::fabs(p.x), w.Size() / 2 + 500 + 20);
    EXPECT_LE(std::fabs(p.z), w.Size() / 2 + 500 + 20);
}

TEST_F(TerrainTest, ScrollReloadsTheFarRowOneTileASecondAndHoldsThreeSeconds) {
    LoadNearTaranto();
    const float size = w.Size();
    // Past the north and the east margin at once: north first.
    w.vehicle->transform().SetPosition(Vec3(size / 2 + 600, 800, size / 2 + 600));
    w.rt.Frame(0.02f);
    const int startX = w.tm->PxStartX;
    TW_TerrainPart* row[3] = {w.tm->terrainPart[0][0].get(), w.tm->terrainPart[1][0].get(), w.tm->terrainPart[2][0].get()};
    for (auto* t : row) EXPECT_FALSE(t->loaded);
    auto loadedCount = [&] { return int(row[0]->loaded) + int(row[1]->loaded) + int(row[2]->loaded); };
    std::vector<int> countAt;
    for (int step = 1; step <= 160; ++step) {  // 3.2 s in 0.02 s frames
        w.rt.Frame(0.02f);
        if (step == 20 || step == 70 || step == 120) countAt.push_back(loadedCount());
        if (step < 148) {
            EXPECT_TRUE(w.tm->IsLoading()) << step;
        }
    }
    // 0.4 s: the first (west) tile is done; 1.4 s the second; 2.4 s all three.
    EXPECT_EQ(countAt, (std::vector<int>{1, 2, 3}));
    // The east scroll followed only after the hold.
    EXPECT_EQ(w.tm->PxStartX, startX + 16);
}

TEST_F(TerrainTest, AtTheBufferBoundTheWorldIsReloadedAroundTheVehicle) {
    LoadNearTaranto();
    const float size = w.Size();
    w.tm->PxStartY = 440;
    w.vehicle->transform().SetPosition(Vec3(0, 800, size / 2 + 600));
    w.rt.Frame(0.02f);
    EXPECT_EQ(w.tm->PxStartY, 456);
    w.rt.Frames(160, 0.02f);
    ASSERT_FALSE(w.tm->IsLoading());

    const int quadroY = w.wm->QuadroY;
    engine::Log::StartCapture();
    w.vehicle->transform().SetPosition(Vec3(0, 800, size / 2 + 600));
    w.rt.Frame(0.02f);
    EXPECT_TRUE(engine::Log::CapturedContains("Load world at"));
    engine::Log::StopCapture();
    EXPECT_FALSE(w.tm->Loaded);
    EXPECT_TRUE(w.tm->IsLoading());
    w.rt.Frames(12, 0.02f);
    EXPECT_TRUE(w.tm->Loaded);
    EXPECT_EQ(w.wm->QuadroY, quadroY + 1);
    // Put back at its coordinate inside the new block's centre tile.
    const Vec3 p = w.vehicle->transform().position();
    EXPECT_LE(std::fabs(p.z), size / 2 + 16);
}

TEST_F(TerrainTest, NoScrollDuringReplay) {
    LoadNearTaranto();
    Master::SetReplay(true);
    const float lat = w.tm->CurrentLatitude;
    w.vehicle->transform().SetPosition(Vec3(0, 800, w.Size() / 2 + 900));
    w.rt.Frames(3, 0.02f);
    EXPECT_FALSE(w.tm->IsLoading());
    EXPECT_EQ(w.tm->CurrentLatitude, lat);
    Master::SetReplay(false);
    w.rt.Frame(0.02f);
    EXPECT_TRUE(w.tm->IsLoading());
}

TEST(TerrainHeightTest, WaterKeepsItsHeightAndLandGetsNoiseScaledByHeightAndTown) {
    World w;
    // Quadro 35/28: the west half sea (green 0.5), the east half land; the top rows urban.
    AddImage(HeightName(35, 28), Filled(256, 256, [](int x, int y) {
                 if (x < 128) return engine::Color(RedOf(-50), 0.5f, 0, 1);
                 return engine::Color(RedOf(600), 0, y >= 200 ? 1.0f : 0.0f, 1);
             }));
    w.Build();
    w.wm->LoadWorld(TW_WorldGrid::LatitudeFromPixel(28 * 256 + 150), TW_WorldGrid::LongitudeFromPixel(35 * 256 + 150));
    w.tm->Initialize();
    std::vector<float> noise(65 * 65, 0.5f);
    TW_TerrainPart* t = w.tm->Terrains[0].get();
    const float bx = 35 * 256 - w.wm->PxAbsQuadroStartX, by = 28 * 256 - w.wm->PxAbsQuadroStartY;
    t->CalculateData(noise, bx + 32, by + 32);  // deep in the sea
    EXPECT_TRUE(t->HasWater);
    EXPECT_NEAR(t->Data[10 * 65 + 10], RedOf(-50), 1.0f / 255);
    t->CalculateData(noise, bx + 160, by + 32);  // open land
    EXPECT_FALSE(t->HasWater);
    EXPECT_NEAR(t->Data[10 * 65 + 10], RedOf(600) * 1.5f, 1.5f / 255);
    t->CalculateData(noise, bx + 160, by + 220);  // town: no noise
    EXPECT_NEAR(t->Data[10 * 65 + 10], RedOf(600), 1.0f / 255);
}

TEST(TerrainHeightTest, WithoutAnyHeightImageTheWorldIsOpenSea) {
    World w;
    // The quadros have no images, and the all-sea fallback cannot be read.
    engine::Resources::AddMemoryText("tworld/heights/heightdata_0", "not an image");
    w.Build();
    w.LoadAt(40.7f, 17.9f);
    for (float x : {-9000.0f, 0.0f, 12000.0f}) {
        const auto h = w.tm->TerrainHeight(x, 0);
        ASSERT_TRUE(h) << x;
        EXPECT_NEAR(*h, -1000, 40) << x;  // a sea floor, as the shipped all-sea image has it
    }
    const engine::Color c = w.wm->World.GetPixel(100, 100);
    EXPECT_EQ(c.g, 1.0f);  // water, not land 1130 m below the sea
}

TEST(TerrainHeightTest, SurfaceBelowAPointIsTheHeightTheImageSays) {
    World w;
    // A slope rising eastwards 20 m per pixel, 100 m at the block's western quadro edge.
    AddImage("tworld/heights/heightdata_0", Filled(256, 256, [](int x, int) {
                 return engine::Color(RedOf(100 + 7.7f * x), 0.0f, 1.0f, 1);  // urban: no noise
             }));
    w.Build();
    w.LoadAt(40.7f, 17.9f);
    for (float x : {-9000.0f, -10.0f, 0.0f, 4000.0f, 12000.0f})
        for (float z : {-12000.0f, 0.0f, 9000.0f}) {
            const auto h = w.tm->TerrainHeight(x, z);
            ASSERT_TRUE(h) << x << "," << z;
            // The ground ray of the level and the world hits the tile's heightfield on layer 15.
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(Vec3(x, 10000, z), engine::Vec3s::down, hit, 20000, 0x8000));
            EXPECT_EQ(hit.collider->sceneObject().layer(), 15);
            EXPECT_NEAR(hit.point.y, *h, 8) << x << "," << z;
            // The buffer pixel under the point, and the image's height there.
            const float px = w.tm->PxStartX + 16 + (x + w.Size() / 2) / (w.Size() / 16);
            const float quadroX = std::fmod(px, 256.0f);
            const float expected = 100 + 7.7f * (quadroX - 0.5f);
            EXPECT_NEAR(*h, expected, 40) << x << "," << z;
        }
}

TEST(TerrainMixTest, WeightsFollowAltitudeWaterTownAndSlope) {
    struct Case {
        float h, g, b, slope;
        bool water, five;
        std::array<float, 5> w;
    } cases[] = {
        {999, 0, 0.25f, 0, false, true, {0.75f, 0, 0, 0.25f, 0}},
        {1000, 0, 0.25f, 0, false, true, {0, 0.75f, 0, 0.25f, 0}},
        {2000, 0, 0.25f, 0, false, true, {0, 0, 0.75f, 0.25f, 0}},
        {-20, 0.6f, 0, 2, true, true, {0, 0, 0.4f, 0, 0.6f}},          // water on a gentle slope stays water
        {-20, 0.6f, 0, 2, true, false, {0, 0.6f, 0.4f, 0, 0}},         // four layers: water in layer 1
        {50, 0.6f, 0, 10, true, true, {1, 0, 0, 0, 0}},                // steep: the water weight never turns negative
        {1500, 0.05f, 0.2f, 0, true, true, {0, 0.76f, 0, 0.19f, 0.05f}},
        {2500, 0.05f, 0.2f, 0, true, false, {0, 0.05f, 0.76f, 0.19f, 0}},
    };
    for (const Case& c : cases) {
        const auto w = TW_TerrainPart::MixWeights(c.h, c.g, c.b, c.slope, c.water, c.five);
        for (int l = 0; l < 5; ++l) {
            EXPECT_NEAR(w[l], c.w[l], 1e-5) << "h " << c.h << " g " << c.g << " layer " << l;
            EXPECT_GE(w[l], 0);
            EXPECT_LE(w[l], 1);
        }
    }
}

TEST(TerrainMixTest, TileUsesTheWaterLayersWhereItHasWaterAndTheSetOfItsQuadro) {
    World w;
    AddImage(HeightName(35, 28), Filled(256, 256, [](int x, int) {
                 return x < 128 ? engine::Color(RedOf(-50), 1, 0, 1) : engine::Color(RedOf(300), 0, 0, 1);
             }));
    w.Build();
    w.LoadAt(TW_WorldGrid::LatitudeFromPixel(28 * 256 + 150), TW_WorldGrid::LongitudeFromPixel(35 * 256 + 150));
    int wet = 0, dry = 0;
    for (auto& t : w.tm->Terrains) {
        const auto& layers = t->PartTerrainDataSD->terrainLayers();
        ASSERT_FALSE(layers.empty());
        EXPECT_EQ(layers[0].texture, "tworld/textures/europe");
        (t->HasWater ? wet : dry)++;
        const auto& mix = t->PartTerrainDataSD->alphamaps();
        ASSERT_EQ(mix.size(), 64u * 64u * layers.size());
        for (float v : mix) ASSERT_TRUE(v >= 0 && v <= 1);
    }
    EXPECT_GT(wet, 0);
    EXPECT_GT(dry, 0);
}

TEST(TerrainHaloTest, HalosAlongARunway) {
    EXPECT_EQ(TW_TerrainPart::HaloCount(2020, 80), 24);
    EXPECT_EQ(TW_TerrainPart::HaloCount(2020, 40), 48);
    EXPECT_EQ(TW_TerrainPart::HaloCount(50, 80), 0);
}

TEST(TerrainHaloTest, RunwaysGetHalosInPairsSpacedByQuality) {
    struct Case {
        const char* tier;
        size_t halos;
        float outermost;
    };
    // 2020 m: the first pair one spacing inside 1000 m, the last at 40 m.
    const Case cases[] = {{QualitySet::kLow, 24, 920}, {QualitySet::kMedium, 48, 960}};
    for (const Case& c : cases) {
        World w;
        engine::Prefs::SetString("DetailLevel", c.tier);
        QualitySet::ResetForTests();
        engine::Templates::Register("tworld/pieces/HaloRunway_45", [](engine::SceneObject&) {});
        engine::SceneObject& container = w.rt.CreateObject("LIBG");
        container.transform().SetPosition(Vec3(100, -1128, 200));
        engine::SceneObject& runway = container.CreateChild("over_runway");
        runway.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
        runway.AddComponent<engine::BoxCollider>().SetSize(Vec3(45.7f, 10, 2020));
        // Only children named exactly so are runways.
        container.CreateChild("over_runway_2").AddComponent<engine::BoxCollider>().SetSize(Vec3(45.7f, 10, 2020));

        TW_TerrainPart::PlaceRunwayHalos(container);
        ASSERT_EQ(runway.children().size(), c.halos) << c.tier;
        EXPECT_TRUE(container.FindChild("over_runway_2")->children().empty());
        float outer = 0, inner = 1e9f, sum = 0;
        for (auto& h : runway.children()) {
            const Vec3 p = h->transform().localPosition();
            EXPECT_FLOAT_EQ(p.x, 0);
            EXPECT_FLOAT_EQ(p.y, 0);
            outer = std::max(outer, std::fabs(p.z));
            inner = std::min(inner, std::fabs(p.z));
            sum += p.z;
        }
        EXPECT_NEAR(outer, c.outermost, 0.5f) << c.tier;
        EXPECT_NEAR(inner, 40, 0.5f) << c.tier;
        EXPECT_NEAR(sum, 0, 0.5f) << "halos come in pairs about the runway's middle";
        engine::Templates::Unregister("tworld/pieces/HaloRunway_45");
        QualitySet::ResetForTests();
    }
}

TEST(TerrainHaloTest, RunwayWithoutItsHaloTemplateStaysDark) {
    World w;
    engine::SceneObject& container = w.rt.CreateObject("LIBG");
    engine::SceneObject& runway = container.CreateChild("over_runway");
    runway.AddComponent<engine::BoxCollider>().SetSize(Vec3(60, 10, 3000));
    TW_TerrainPart::PlaceRunwayHalos(container);
    EXPECT_TRUE(runway.children().empty());
}

}  // namespace
