// The map rig's geometry: the projections and their round trips, the angle folding, the polar
// placement, the visible bounds and the in-map tests, and the re-basing of a position across the date line.
#include <cmath>

#include "MapRigFixture.h"

using namespace engine;
using maptest::MapRigTest;

namespace {

TEST_F(MapRigTest, ProjectionRoundTripsWithinAPixelAndClampsBeyondTheImage) {
    struct Row {
        float lat;
        float pixel;  // expected, world-image y
        bool roundTrip;
    };
    // 2607.5945 = 16384 / 2 pi pixels per radian of the Mercator ordinate.
    for (Row r : {Row{0, 5376, true}, Row{45, 5376 + 2607.5945f * 0.88137359f, true},
                  Row{-45, 5376 - 2607.5945f * 0.88137359f, true}, Row{75, 5376 + 2607.5945f * 2.0276f, true},
                  Row{-75, 5376 - 2607.5945f * 2.0276f, true}, Row{80, 10752, false}, Row{-80, 0, false},
                  Row{90, 10752, false}, Row{-90, 0, false}}) {
        const float y = move->CalculatePixelFromLatitude(r.lat);
        EXPECT_NEAR(y, r.pixel, 1.0f) << r.lat;
        if (r.roundTrip) {
            EXPECT_NEAR(move->CalculatePixelFromLatitude(move->CalculateLatitudeFromPixel(y)), y, 1.0f) << r.lat;
        }
    }
    EXPECT_NEAR(move->CalculatePixelFromLatitude(75.497f), 10752, 2);
    for (float lon : {-180.0f, -90.0f, 0.0f, 17.9f, 180.0f}) {
        const float x = move->CalculatePixelFromLongitude(lon);
        EXPECT_NEAR(x, (lon + 180) / 360 * 16384, 0.01f);
        EXPECT_NEAR(move->CalculateLongitudeFromPixel(x), lon, 1e-3f);
    }
}

TEST_F(MapRigTest, ReformAngleFoldsIntoTheOpenLowerHalfTurn) {
    struct Row {
        float in, out;
    };
    for (Row r : {Row{190, -170}, Row{-190, 170}, Row{180, 180}, Row{-180, 180}, Row{0, 0}, Row{359, -1}, Row{540, 180},
                  Row{-721, -1}, Row{17.5f, 17.5f}})
        EXPECT_FLOAT_EQ(MapMove::ReformAngle(r.in), r.out) << r.in;
}

TEST_F(MapRigTest, PolarPlacementIsSixteenDegreesToTheUnitAroundThePole) {
    move->Polar = manager->Polar = true;
    move->SetMapCenterStart(85, 0);
    struct Row {
        float lat, lon;
        Vec2 at;
    };
    for (Row r : {Row{69, 90, {1, 0}}, Row{69, 0, {0, -1}}, Row{77, 180, {0, 0.5f}}, Row{85, 45, {0, 0}}}) {
        const Vec3 p = manager->CalculateRelativePosition(r.lat, r.lon);
        EXPECT_NEAR(p.x, r.at.x, 1e-5f) << r.lat << " " << r.lon;
        EXPECT_NEAR(p.y, r.at.y, 1e-5f) << r.lat << " " << r.lon;
    }
    // Within 16 degrees of the centre everything counts as on the map.
    EXPECT_TRUE(move->IsInMap(70, -120));
    EXPECT_FALSE(move->IsInMap(60, -120));
}

TEST_F(MapRigTest, BoundsFollowTheViewAndTheScreenCentreReadsBack) {
    Centre(40, 15, 0.2f);
    manager->ZoomImmediate(41, 16.5f, 0.2f);
    EXPECT_NEAR(move->CurrentPosition.x, 16.5f, 0.01f);
    EXPECT_NEAR(move->CurrentPosition.y, 41, 0.01f);
    const Vec2 c = manager->CalculateCoordinates(ScreenCentre());
    EXPECT_NEAR(c.x, 16.5f, 0.01f);
    EXPECT_NEAR(c.y, 41, 0.01f);
    // The bounds span the view: 2 x size scene units high, the aspect wider.
    EXPECT_LT(move->CurrentBoundP1.x, 16.5f);
    EXPECT_GT(move->CurrentBoundP2.x, 16.5f);
    const float degreesWide = 2 * 0.2f * (1280.0f / 720) * 512 / 16384 * 360;
    EXPECT_NEAR(move->CurrentBoundP2.x - move->CurrentBoundP1.x, degreesWide, 0.01f);
    EXPECT_TRUE(manager->IsInMap(41, 16.5f));
    EXPECT_FALSE(manager->IsInMap(41, 30));
    EXPECT_FALSE(manager->IsInMap(60, 16.5f));
}

TEST_F(MapRigTest, AScreenOfNoSizeKeepsTheLastBounds) {
    Centre(40, 15, 0.2f);
    const Vec2 p1 = move->CurrentBoundP1, p2 = move->CurrentBoundP2;
    Screen::width = Screen::height = 0;
    camera->orthographicSize = 0.5f;
    move->UpdateBounds();
    manager->Map_EndMove();  // the visibility pass copes too
    Screen::width = 1280;
    Screen::height = 720;
    EXPECT_EQ(move->CurrentBoundP1, p1);
    EXPECT_EQ(move->CurrentBoundP2, p2);
    EXPECT_FALSE(std::isnan(move->CurrentPosition.x));
}

TEST_F(MapRigTest, InMapAcrossTheDateLineAndInTheFixedRectangle) {
    move->Polar = false;
    move->CurrentBoundP1 = {170, -10};
    move->CurrentBoundP2 = {-170, 10};
    for (auto [lon, in] : {std::pair{175.0f, true}, std::pair{-175.0f, true}, std::pair{0.0f, false}, std::pair{-170.0f, false}})
        EXPECT_EQ(move->IsInMap(0, lon), in) << lon;
    EXPECT_FALSE(move->IsInMap(10, 175));  // upper bounds are open
    move->MapCenterStart = {10, 40};
    move->MapWidth = 20;
    move->MapHeight = 10;
    EXPECT_TRUE(move->IsInMap2(35, 0));
    EXPECT_FALSE(move->IsInMap2(45, 10));
    EXPECT_FALSE(move->IsInMap2(40, 20));
}

TEST_F(MapRigTest, PositionAcrossTheDateLineRebasesTheCentreAndItsBoundsAtOnce) {
    Centre(0, 179, 0.2f);
    const Vec3 p = manager->CalculatePosition(0, -179);
    // The centre moved to the copy of the world on the point's side, and the bounds with it.
    EXPECT_FLOAT_EQ(move->MapCenterStart.x, -181);
    EXPECT_NEAR(move->MapImageCenterStart.x, move->CalculatePixelFromLongitude(-181), 0.01f);
    EXPECT_NEAR(move->CurrentImagePosition.x, move->MapImageCenterStart.x, 0.01f);
    // Two degrees east of the centre, not a world away.
    EXPECT_NEAR(p.x, 2.0f / 360 * 16384 / 512, 1e-3f);
    // Near 0 degrees a single map keeps its centre: both sides are on the same copy.
    Centre(0, -0.5f, 0.2f);
    const Vec3 q = manager->CalculatePosition(0, 0.5f);
    EXPECT_FLOAT_EQ(move->MapCenterStart.x, -0.5f);
    EXPECT_NEAR(q.x, 1.0f / 360 * 16384 / 512, 1e-3f);
}

}  // namespace
