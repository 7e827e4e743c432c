// The polar terrain: entering near a pole, the pole point and the coordinates it gives, one shift
// per crossing with the 3 s hold, the hand-over at 15° and 16°, the turn it makes, and replays.
#include <gtest/gtest.h>

#include <cmath>

#include "TerrainWorldFixture.h"
#include "world/TW_TerrainManagerPolar.h"
#include "world/TW_TerrainPartPolar.h"

using namespace terraintest;
using engine::Vec3;

namespace {

constexpr float kTile = TW_TerrainManagerPolar::TileSize;
constexpr float kDeg = TW_TerrainManagerPolar::MetresPerDegree;

struct PolarTerrainTest : ::testing::Test {
    World w;
    TW_TerrainManagerPolar* polar = nullptr;

    void SetUp() override {
        w.Build();
        polar = &TW_TerrainManagerPolar::Create(w.wm->sceneObject());
        w.wm->TerrainManagerPolar.Reset(polar);
    }
    void TearDown() override { Master::SetReplay(false); }
    // Loads at a latitude and runs the nine steps; the vehicle stands at the origin.
    void EnterAt(float lat, float lon) {
        w.vehicle->transform().SetPosition(Vec3(0, 800, 0));
        w.wm->LoadWorld(lat, lon);
        for (int i = 0; i < 12 && !polar->Loaded; ++i) w.rt.Frame(0.02f);
        ASSERT_TRUE(polar->Loaded);
        ASSERT_FALSE(polar->IsLoading());
    }
    void Step() { polar->FixedUpdate(); }
};

TEST_F(PolarTerrainTest, EnteringPutsThePoleAheadAndTracksTheVehicleFromIt) {
    EnterAt(80, 33);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Polar);
    EXPECT_NEAR(polar->poloPosition.z, 10 * kDeg, 1);
    Step();
    EXPECT_NEAR(w.wm->CurrentLatitude, 80, 1e-4f);
    EXPECT_NEAR(w.wm->CurrentLongitude, 0, 1e-4f) << "the north-up meridian, not the vehicle's old longitude";
    // Every tile carries the same relief, and tiles meet at their shared edges.
    TW_TerrainPartPolar* centre = polar->terrainPart[1][1].get();
    TW_TerrainPartPolar* east = polar->terrainPart[2][1].get();
    ASSERT_TRUE(centre->ValidData && east->ValidData);
    for (int row = 0; row < 65; ++row)
        EXPECT_FLOAT_EQ(centre->Data[row * 65 + 64], east->Data[row * 65]) << "row " << row;
    auto ground = TW_WorldManager::GroundHeight(100, 100);
    ASSERT_TRUE(ground);
    EXPECT_GT(*ground, 0) << "ice above the sea";

    // Flying 50 km east at that latitude moves the longitude on and keeps the latitude near 80°.
    w.vehicle->transform().SetPosition(Vec3(12000, 800, 0));
    Step();
    EXPECT_GT(w.wm->CurrentLongitude, 0.5f);
    EXPECT_LT(w.wm->CurrentLatitude, 80.001f);
    // The vehicle's own coordinate maps onto it; the longitude plays no part.
    const Vec3 own = w.wm->WorldPositionFromCoords(w.wm->CurrentLatitude, w.wm->CurrentLongitude);
    EXPECT_NEAR(own.x, 12000, 2);
    EXPECT_NEAR(own.z, 0, 2);
    EXPECT_EQ(w.wm->WorldPositionFromCoords(79, 10), w.wm->WorldPositionFromCoords(79, -120));
}

TEST_F(PolarTerrainTest, ACrossingShiftsOnceAndTheNextWaitsForTheNeighbourCall) {
    EnterAt(82, 0);
    TW_TerrainPartPolar* southWest = polar->terrainPart[0][2].get();
    const Vec3 pole = polar->poloPosition;
    // Beyond both the north and the east edge: north wins, alone.
    w.vehicle->transform().SetPosition(Vec3(kTile / 2 + 10, 800, kTile / 2 + 10));
    Step();
    EXPECT_EQ(polar->pxoffsety, 1);
    EXPECT_EQ(polar->pxoffsetx, 0);
    EXPECT_EQ(polar->terrainPart[0][0].get(), southWest) << "the south row comes round to the north";
    EXPECT_EQ(w.vehicle->transform().position(), Vec3(kTile / 2 + 10, 800, -kTile / 2 + 10));
    EXPECT_EQ(polar->poloPosition, pole - Vec3(0, 0, kTile));
    EXPECT_TRUE(polar->IsLoading());

    // Still beyond the east edge: nothing until the neighbour call 3 s on, then the east shift.
    for (int i = 0; i < 100; ++i) {
        w.rt.Frame(0.02f);
        Step();
    }
    EXPECT_EQ(polar->pxoffsetx, 0) << "2 s after the shift";
    for (int i = 0; i < 60 && polar->pxoffsetx == 0; ++i) {
        w.rt.Frame(0.02f);
        Step();
    }
    EXPECT_EQ(polar->pxoffsetx, 1);
    EXPECT_NEAR(w.vehicle->transform().position().x, -kTile / 2 + 10, 1e-2f);
}

TEST_F(PolarTerrainTest, HandsBackBeyondFifteenDegreesEastWestAndSixteenNorthSouth) {
    struct Case {
        float fromPole;  // degrees between the pole point and the vehicle's crossing
        Vec3 crossing;
        bool handsBack;
    } cases[] = {
        {15.1f, Vec3(kTile / 2 + 1, 800, 0), true},    // east, past 15°
        {14.9f, Vec3(-kTile / 2 - 1, 800, 0), false},  // west, within 15°
        {15.5f, Vec3(0, 800, -kTile / 2 - 1), false},  // south, past 15° but within 16°
        {16.1f, Vec3(0, 800, -kTile / 2 - 1), true},   // south, past 16°
    };
    for (const Case& c : cases) {
        EnterAt(80, 0);
        // The vehicle has flown far from the pole: the pole point lies that far from the crossing.
        polar->poloPosition = Vec3(c.crossing.x, 0, c.crossing.z + c.fromPole * kDeg);
        w.vehicle->transform().SetPosition(c.crossing);
        Step();
        const bool handedBack = w.wm->TerrainMode == TW_TerrainMode::Standard;
        EXPECT_EQ(handedBack, c.handsBack) << c.fromPole << "° from the pole";
        if (!handedBack) {
            EXPECT_EQ(std::abs(polar->pxoffsetx) + std::abs(polar->pxoffsety), 1);
        } else {
            EXPECT_FALSE(polar->enabled());
            EXPECT_NEAR(w.wm->CurrentLatitude, 90 - c.fromPole, 1e-3f);
        }
        w.rt.Frame(3.1f);  // any neighbour call of a shift
    }
}

TEST_F(PolarTerrainTest, HandOverTurnsTheVehicleAndItsRigToGeographicNorth) {
    EnterAt(80, 0);
    const Vec3 at(kTile / 2 + 1, 800, 0);
    // Geographic north lies 20° left of the scene's north here.
    const float r = 15.5f * kDeg, a = -20 * engine::kDeg2Rad;
    polar->poloPosition = Vec3(at.x + r * std::sin(a), 0, at.z + r * std::cos(a));
    w.vehicle->transform().SetPosition(at);
    w.vehicle->transform().SetEulerAngles(Vec3(5, 90, 0));
    w.camera->transform().SetPosition(at + Vec3(-30, 5, 0));  // behind the vehicle
    Step();
    ASSERT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    const engine::Transform& v = w.vehicle->transform();
    EXPECT_NEAR(v.eulerAngles().y, 110, 0.01f) << "yaw less the pole heading";
    EXPECT_NEAR(v.eulerAngles().x, 5, 0.01f) << "pitch kept";
    const Vec3 back = w.camera->transform().position() - v.position();
    EXPECT_NEAR(engine::Distance(back, Vec3(0, 5, 0) - 30.0f * engine::Vec3(std::sin(110 * engine::kDeg2Rad), 0,
                                                                            std::cos(110 * engine::kDeg2Rad))),
                0, 0.01f)
        << "the rig stays behind the vehicle, turned with it";
}

TEST_F(PolarTerrainTest, AReplayChangesNeitherCoordinatesNorGrid) {
    EnterAt(80, 0);
    Step();
    Master::SetReplay(true);
    w.vehicle->transform().SetPosition(Vec3(0, 800, kTile / 2 + 100));
    Step();
    EXPECT_NEAR(w.wm->CurrentLatitude, 80, 1e-4f);
    EXPECT_EQ(polar->pxoffsety, 0);
    EXPECT_FALSE(polar->IsLoading());
}

}  // namespace
