// The world pixel grid, quadros, great-circle distance and bearing, and the coordinate texts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Culture.h"
#include "world/TW_Coordinate.h"
#include "world/TW_Main.h"
#include "world/TW_WorldGrid.h"

TEST(WorldGridTest, QuadroColumnsAndRows) {
    struct Case {
        float longitude, latitude;
        int qx, qy;
    };
    // A turn of 16384 pixels holds 64 columns of 256 pixels, 5.625 degrees each. Taranto:
    // (17.404785 + 180) / 5.625 = 35.09, column 35. The equator is at pixel 5376, and 5376 / 256 =
    // 21.
    const Case cases[] = {
        {179.99f, 0.0f, 63, 21}, {-180.0f, 0.0f, 0, 21}, {0.0f, 0.0f, 32, 21},
        {17.404785f, 40.51617f, 35, 28},  // Taranto
        {-179.99f, -75.0f, 0, 0},         {9.98889f, 44.08889f, 33, 29},
    };
    for (const Case& c : cases) {
        const TW_Coordinate p(c.longitude, c.latitude);
        EXPECT_EQ(p.QuadroX(), c.qx) << c.longitude;
        EXPECT_EQ(p.QuadroY(), c.qy) << c.latitude;
    }
}

TEST(WorldGridTest, QuadrosOfPolesAndBrokenPositionsStayDefined) {
    // Converting NaN or a number too large for int is undefined in C++, so both must be dealt with
    // before the cast. Large values keep their sign.
    EXPECT_EQ(TW_WorldGrid::QuadroX(std::nanf("")), 0);
    EXPECT_GT(TW_WorldGrid::QuadroX(1e30f), 1000000);
    EXPECT_LT(TW_WorldGrid::QuadroX(-1e30f), -1000000);
    // The pole lies south of the first row, so a valid latitude can give a negative row; callers
    // must not use it as an index unchecked.
    EXPECT_LT(TW_WorldGrid::QuadroY(-90.0f), 0);
    EXPECT_EQ(TW_WorldGrid::QuadroY(std::nanf("")), 0);
}

TEST(WorldGridTest, RowsSpanAboutSeventyFiveAndAHalfDegrees) {
    EXPECT_NEAR(TW_WorldGrid::LatitudeFromPixel(0), -75.497f, 0.001f);
    EXPECT_NEAR(TW_WorldGrid::LatitudeFromPixel(10752), 75.497f, 0.001f);
    EXPECT_FLOAT_EQ(TW_WorldGrid::PixelFromLatitude(0), 5376.0f);
    // Forward and inverse use different precisions of the factor: the round trip stays
    // well within a pixel.
    for (float lat : {-60.0f, -12.5f, 37.46678f, 44.08889f, 70.0f}) {
        EXPECT_NEAR(TW_WorldGrid::LatitudeFromPixel(TW_WorldGrid::PixelFromLatitude(lat)), lat, 1e-3f);
    }
}

TEST(WorldGridTest, LongitudeFromPixelWrapsOnlyWhenAsked) {
    EXPECT_FLOAT_EQ(TW_WorldGrid::PixelFromLongitude(-180.0f), 0.0f);
    EXPECT_FLOAT_EQ(TW_WorldGrid::LongitudeFromPixel(16384.0f + 8192.0f), 0.0f);
    // 24576 pixels are one and a half turns: 24576 * 360 / 16384 - 180 = 360, which wraps to 0. In
    // the next case -4096 gives -270, which wraps to 90.
    EXPECT_FLOAT_EQ(TW_WorldGrid::LongitudeFromPixel(16384.0f + 8192.0f, false), 360.0f);
    EXPECT_FLOAT_EQ(TW_WorldGrid::LongitudeFromPixel(-4096.0f), 90.0f);
}

TEST(WorldGridTest, QuadroConstructorGivesTheSouthWestCorner) {
    const TW_Coordinate c = TW_Coordinate::FromQuadro(0, 21);
    EXPECT_FLOAT_EQ(c.Longitude, -180.0f);
    EXPECT_NEAR(c.Latitude, 0.0f, 1e-6f);
    const TW_Coordinate taranto = TW_Coordinate::FromQuadro(35, 28);
    // 35 * 5.625 - 180 = 16.875, the western edge of the column.
    EXPECT_FLOAT_EQ(taranto.Longitude, 16.875f);
    EXPECT_EQ(TW_Coordinate(taranto.Longitude + 0.01f, taranto.Latitude + 0.01f).QuadroY(), 28);
    EXPECT_EQ(TW_Coordinate(taranto.Longitude, taranto.Latitude - 0.01f).QuadroY(), 27);
}

TEST(WorldGridTest, MetresPerDegree) {
    EXPECT_NEAR(TW_WorldGrid::MetresPerDegreeLatitude(0), 110574.3f, 0.1f);
    EXPECT_NEAR(TW_WorldGrid::MetresPerDegreeLatitude(45), 111131.8f, 0.5f);
    // A degree of longitude shrinks with the cosine of the latitude, so at 60 degrees about half
    // its equatorial length remains.
    EXPECT_NEAR(TW_WorldGrid::MetresPerDegreeLongitude(60), 55566.5f, 0.5f);
}

TEST(GeoMathsTest, DistancesAndBearings) {
    EXPECT_NEAR(TW_Main::Distance(0, 0, 0, 1), 111195.0f, 5.0f);
    // The minus operator gives kilometres, TW_Main::Distance metres. The argument order differs
    // too: Distance takes latitude first, TW_Coordinate longitude first.
    EXPECT_NEAR(TW_Coordinate(0, 0) - TW_Coordinate(1, 0), 111.195f, 0.005f);
    EXPECT_FLOAT_EQ(TW_Main::Distance(40, 17, 40, 17), 0.0f);
    // Antipodes: rounding must not turn the half-turn into NaN.
    EXPECT_NEAR(TW_Main::Distance(0, 0, 0, 180), 20015.1e3f, 100.0f);
    // Taranto to Catania, about 394 km.
    EXPECT_NEAR(TW_Coordinate(17.404785f, 40.51617f) - TW_Coordinate(15.0639f, 37.46678f), 394.8f, 0.5f);

    const TW_Coordinate origin(0, 0);
    EXPECT_NEAR(TW_Coordinate::TargetHeading(origin, TW_Coordinate(0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(TW_Coordinate::TargetHeading(origin, TW_Coordinate(1, 0)), 90.0f, 1e-4f);
    // Headings west of north are negative, so code that needs 0 to 360 must convert them.
    EXPECT_NEAR(TW_Coordinate::TargetHeading(origin, TW_Coordinate(-1, 0)), -90.0f, 1e-4f);
    EXPECT_NEAR(TW_Coordinate::TargetHeading(origin, TW_Coordinate(0, -1)), 180.0f, 1e-4f);
}

TEST(GeoMathsTest, AreaOfTwoPoints) {
    // The points may come in either order; the smaller longitude and latitude become the corner.
    const TW_Rect r = TW_Coordinate::GetArea(TW_Coordinate(15, 40), TW_Coordinate(10, 44));
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 5);
    EXPECT_FLOAT_EQ(r.height, 4);
}

TEST(CoordinateTextTest, FormatCoordinateUsesHemispheres) {
    // Zero counts as south and west: N and E need a value above zero.
    EXPECT_EQ(TW_Coordinate::FormatCoordinate(0, 0), "0.0S 0.0W");
    EXPECT_EQ(TW_Coordinate::FormatCoordinate(-33.87f, 151.21f), "33.9S 151.2E");
    EXPECT_EQ(TW_Coordinate::FormatCoordinate(40.51617f, -17.404785f), "40.5N 17.4W");
}

TEST(CoordinateTextTest, DisplayTextsFollowTheDisplayCulture) {
    const TW_Coordinate c(17.404785f, 40.51617f);
    EXPECT_EQ(c.ToString(engine::Culture::Get("en-US")), "40.5162,17.4048");
    // With a decimal comma the separator looks the same as the decimal sign, so this text suits
    // display and cannot be split back into two numbers.
    EXPECT_EQ(c.ToString(engine::Culture::Get("it-IT")), "40,5162,17,4048");
    // The explicit return type matters: without it the lambda would return a copy of the culture,
    // not a reference.
    TW_Coordinate::SetDisplayCulture([]() -> const engine::Culture& { return engine::Culture::Get("de-DE"); });
    EXPECT_EQ(c.ToDecimalGradeString(), "40,5162, 17,4048");
    EXPECT_EQ(c.ToString(), "40,5162,17,4048");
    // The culture source is static and no fixture resets it, so the test does so itself.
    TW_Coordinate::SetDisplayCulture(nullptr);
    EXPECT_EQ(c.ToString(), "40.5162,17.4048");
}

TEST(CoordinateTextTest, DistanceToTheWorldManagerPosition) {
    const TW_Coordinate c(1, 0);
    // Without a position source the distance is a fixed 100000 m, not 0, so an unknown position
    // does not look like arrival.
    EXPECT_FLOAT_EQ(c.Distance(), 100000.0f);
    TW_Coordinate::SetCurrentPositionSource([] { return std::optional<engine::Vec2>(engine::Vec2(0, 0)); });
    EXPECT_NEAR(c.Distance(), 111195.0f, 5.0f);
    TW_Coordinate::SetCurrentPositionSource(nullptr);
    EXPECT_FLOAT_EQ(c.Distance(), 100000.0f);
}
