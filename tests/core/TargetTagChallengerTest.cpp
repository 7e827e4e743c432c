// Placing the vehicle relative to a reference, on the ground found by the level's one ground
// ray (which also reaches terrain below sea level) or in flight.
#include "core/ChallengerRelativePosition.h"
#include "core/GroundProbe.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// Places the level's active vehicle relative to a reference and checks the spot, height and course
// it ends up with against ground of known height. SetUp opens a level and turns the reference to a
// yaw of 90 degrees, so its forward is world +x. A test lays a slab with Ground or leaves the sea
// open, calls setChallengerPosition and reads the level's Start fields and the vehicle's
// transform. The last test goes through DrawRandomStart and compares two draws.
struct ChallengerTest : LevelFixture {
    FixtureLevel* level = nullptr;
    Transform* reference = nullptr;
    void SetUp() override {
        LevelFixture::SetUp();
        level = &Open("0102");
        SceneObject& ils = rt.CreateObject("ILS");
        ils.transform().SetEulerAngles({0, 90, 0});
        reference = &ils.transform();
    }
    // A slab of ground on a layer, its top at the given height.
    void Ground(float top, int layer = 15) {
        SceneObject& g = rt.CreateObject("Ground");
        g.SetLayer(layer);
        // The box is 100 m thick and centred on its position, so a top of 120 needs a centre at
        // 70.
        g.transform().SetPosition({0, top - 50, 0});
        g.AddComponent<BoxCollider>().SetSize({100000, 100, 100000});
        // No frame runs between moving the slab and the ray, so physics has to be told of the new
        // position here.
        Physics::SyncTransforms();
    }
    Aircraft& Vehicle() { return *level->ActiveAircraft; }
};

TEST_F(ChallengerTest, OnTheGroundSixKilometresAlongTheReferenceFacingBack) {
    Ground(120);
    level->setChallengerPosition(*reference, ChallengerRelativePosition(false, 0, 6000, 0, 500));
    EXPECT_NEAR(level->StartX, 6000, 0.01);
    EXPECT_NEAR(level->StartZ, 0, 0.01);
    // Ground at 120 plus 3 m of clearance; the 500 passed as height plays no part on the ground.
    EXPECT_NEAR(level->StartY, 123, 0.05);
    EXPECT_NEAR(Vehicle().transform().position().x, 6000, 0.01);
    EXPECT_NEAR(Vehicle().transform().position().y, 123, 0.05);
    EXPECT_NEAR(Vehicle().transform().eulerAngles().y, 270, 1e-3);
}

TEST_F(ChallengerTest, TheGroundRayFindsTerrainBelowSeaLevelAndOnlyOnTheTerrainLayer) {
    Ground(-40);
    level->setChallengerPosition(*reference, ChallengerRelativePosition(false, 90, 1000, 30, 0));
    // Turned 90 degrees from +x: along -z.
    EXPECT_NEAR(level->StartX, 0, 0.01);
    EXPECT_NEAR(level->StartZ, -1000, 0.01);
    EXPECT_NEAR(level->StartY, -37, 0.05);  // single precision over a 40 km ray
    // Reference 90 + 180 to face back + 30 = 300. The bearing of 90 moves the spot but does not
    // turn the vehicle.
    EXPECT_NEAR(Vehicle().transform().eulerAngles().y, 300, 1e-3);
    float h = 0;
    EXPECT_TRUE(GroundProbe::HeightBelow(5, 5, h));
    EXPECT_NEAR(h, -40, 0.05);
}

TEST_F(ChallengerTest, OpenSeaGivesNineThousandMetresAndOtherLayersAreNotGround) {
    Ground(200, 4);  // water layer: not ground
    level->setChallengerPosition(*reference, ChallengerRelativePosition(false, 0, 6000, 0, 0));
    // Had the slab counted as ground, the result would be 203.
    EXPECT_FLOAT_EQ(level->StartY, 9000);
    EXPECT_NEAR(Vehicle().transform().position().y, 9000, 0.01);
}

TEST_F(ChallengerTest, InFlightAtItsHeightAndTheStartSpeedLeavingTheStartFields) {
    Rigidbody& body = Vehicle().sceneObject().AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    level->StartX = level->StartY = level->StartZ = 1;
    level->StartSpeed = 150;
    level->setChallengerPosition(*reference, ChallengerRelativePosition(true, 0, 6000, 0, 1500));
    EXPECT_NEAR(Vehicle().transform().position().x, 6000, 0.01);
    EXPECT_NEAR(Vehicle().transform().position().y, 1500, 0.01);
    EXPECT_NEAR(body.velocity().x, -150, 0.01) << "flying back towards the reference";
    // The 1s written above would show it if the in-flight branch stored its position here.
    EXPECT_FLOAT_EQ(level->StartX, 1);
    EXPECT_FLOAT_EQ(level->StartY, 1);
    EXPECT_FLOAT_EQ(ChallengerRelativePosition().distance, 6000);
}

TEST_F(ChallengerTest, TheRandomStartUsesTheSameRayAboveTheGround) {
    Random::InitState(77);
    level->DrawRandomStart();
    const float overSea = level->StartY;
    EXPECT_GE(overSea, 1200);
    Ground(-300);
    // The same seed repeats the draw, so the 300 m difference comes from the slab alone.
    Random::InitState(77);
    level->DrawRandomStart();
    EXPECT_NEAR(level->StartY, overSea - 300, 0.05);
}

}  // namespace
