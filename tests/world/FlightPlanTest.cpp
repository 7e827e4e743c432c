// Flight plans over a small world of sea airports: legs split on the great circle with generated
// points numbered by their place, snapping to a navigation point, removal and rerouting, the
// antimeridian, the stored form and the origin's report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/TextFormat.h"
#include "tests/world/NavigationRegistries.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"
#include "world/TW_Weather.h"

namespace {

// On the equator a degree of longitude is 111.19 km on the 6371 km sphere.
constexpr const char* kSeaAirports =
    "1;SEAA;Sea A;0;-30;AF;XX;A;90;9000\n"
    "2;SEAB;Sea B;0;-27.7517;AF;XX;B;90;9000\n"  // 250 km east of SEAA
    "3;SEAC;Sea C;0;-21.0063;AF;XX;C;90;9000\n"  // 1000 km east of SEAA
    "4;SEAD;Sea D;0;-12.0126;AF;XX;D;90;9000\n"  // 1000 km east of SEAC
    "5;DATE;Date line west;10;175;OC;XX;W;90;9000\n"
    "6;LINE;Date line east;10;-175;OC;XX;E;90;9000\n";

using Route = std::vector<std::string>;

struct FlightPlanTest : ::testing::Test {
    // Declared before the plan, so the airports are registered before it is constructed and
    // outlive it.
    NavigationRegistries world{kSeaAirports};
    TW_FlightPlan plan;

    void Add(const char* ident) {
        auto airport = TW_Main::getAirport(ident);
        // A failed assertion leaves only this helper, not the calling test, which goes on without
        // the target.
        ASSERT_TRUE(airport) << ident;
        plan.AddTarget(airport);
    }
    std::vector<std::string> Idents() const {
        std::vector<std::string> out;
        for (const auto& p : plan.Points()) out.push_back(p->Ident);
        return out;
    }
    static std::string TileOf(float lon, float lat) {
        const TW_Coordinate c(lon, lat);
        // The column is the longitude counted from -180 in steps of 5.625 degrees. For -25.5 that
        // is 154.5 / 5.625 = 27.47, cut to 27.
        return engine::Format("tworld/waypoints/waypoint_{0:00}_{1:00}", static_cast<int>((lon + 180) / 5.625f),
                              c.QuadroY());
    }
};

TEST_F(FlightPlanTest, LegsSplitAtTheirMidpointsUntilShorterThan300Km) {
    struct Case {
        const char* to;
        Route route;
        float km;
    };
    // A leg of 250 km is short enough to stay whole. One of 1000 km is halved to 500 and again to
    // 250, which takes three generated points.
    const Case cases[] = {
        {"SEAB", {"SEAA", "SEAB"}, 250},
        {"SEAC", {"SEAA", "R001", "R002", "R003", "SEAC"}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        plan.Reset();
        Add("SEAA");
        Add(c.to);
        EXPECT_EQ(Idents(), c.route);
        EXPECT_NEAR(plan.TotalDistance, c.km, 1);
        for (size_t i = 1; i < plan.Points().size(); ++i) {
            EXPECT_LT(*plan.Points()[i - 1] - *plan.Points()[i], 300);
            EXPECT_GT(plan.Points()[i]->Longitude, plan.Points()[i - 1]->Longitude) << "in flying order";
        }
    }
    // The plan still holds the last case here. The uid carries the bare number, while the
    // identifier pads it to three digits.
    EXPECT_EQ(plan.Points()[1]->uid, "GPSROUTE__1");
    EXPECT_EQ(plan.Points()[1]->Type, "D");
}

TEST_F(FlightPlanTest, MidpointSnapsToANavigationPointWithin100Km) {
    // The first midpoint of SEAA-SEAC lies at about -25.503 on the equator.
    engine::Resources::AddMemoryText(TileOf(-25.5f, 0),
                                     "0.5;-25.0;V;NEAR\n"      // about 78 km off
                                     "3.0;-25.5;V;FAR\n");     // about 333 km off
    // The navigation points must be in place before the targets, since the route is built as
    // targets are added.
    Add("SEAA");
    Add("SEAC");
    // NEAR takes the place of R002, yet the next point is still R003, because numbers follow the
    // position in the route. The neighbouring points lie about 200 km or more from NEAR and stay
    // generated.
    EXPECT_EQ(Idents(), (Route{"SEAA", "R001", "NEAR", "R003", "SEAC"}));
}

TEST_F(FlightPlanTest, RemovingTheMiddleTargetReroutesAndRenumbers) {
    Add("SEAA");
    Add("SEAB");
    Add("SEAD");
    // Halving 1750 km three times gives eight legs of about 219 km, hence seven generated points
    // beside the three targets.
    ASSERT_EQ(plan.Points().size(), 3u + 7u) << "SEAB to SEAD is 1750 km";
    EXPECT_FALSE(plan.RemoveAirport("NONE"));
    ASSERT_TRUE(plan.RemoveAirport("SEAB"));
    ASSERT_EQ(plan.Targets().size(), 2u);
    const Route route = Idents();
    ASSERT_EQ(route.size(), 9u) << "2000 km: seven generated points";
    EXPECT_EQ(route.front(), "SEAA");
    EXPECT_EQ(route.back(), "SEAD");
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        // Numbers without gaps show that the points between the remaining targets were made anew,
        // with none kept from the old route.
        EXPECT_EQ(route[i], engine::Format("R{0:000}", static_cast<int>(i)));
        EXPECT_EQ(plan.Points()[i]->uid, "GPSROUTE__" + std::to_string(i));
    }
    EXPECT_NEAR(plan.TotalDistance, 2000, 2);
}

TEST_F(FlightPlanTest, AcrossTheAntimeridianLongitudesStayInRange) {
    // A plain average of 170 and -170 would be 0, on the far side of the world. The absolute value
    // is compared because 180 and -180 are the same meridian.
    const TW_Coordinate mid = TW_FlightPlan::CalculateOrthodromicMidPoint({170, 0}, {-170, 0});
    EXPECT_NEAR(std::abs(mid.Longitude), 180, 0.01f);
    EXPECT_LE(std::abs(mid.Longitude), 180);
    const TW_Coordinate east = TW_FlightPlan::CalculateOrthodromicMidPoint({-170, 0}, {170, 0});
    EXPECT_LE(std::abs(east.Longitude), 180);
    Add("DATE");
    Add("LINE");
    ASSERT_GT(plan.Points().size(), 2u) << "1095 km";
    for (const auto& p : plan.Points()) {
        EXPECT_GE(p->Longitude, -180) << p->Ident;
        EXPECT_LE(p->Longitude, 180) << p->Ident;
        EXPECT_GT(std::abs(p->Longitude), 170) << p->Ident << " stays near the date line, not across the world";
    }
}

TEST_F(FlightPlanTest, StoredFormRoundTripsAndSkipsUnknownIdents) {
    Add("SEAA");
    Add("SEAC");
    // Only the targets are written, each followed by a semicolon; R001 to R003 are left out.
    plan.SaveData();
    EXPECT_EQ(engine::Prefs::GetString("FlyPlan"), "SEAA;SEAC;");
    TW_FlightPlan loaded;
    ASSERT_TRUE(loaded.LoadData());
    EXPECT_EQ(loaded.SerializeData(), "SEAA;SEAC;");
    EXPECT_EQ(loaded.Points().size(), 5u) << "the route is rebuilt, not stored";
    // Loading replaces the earlier targets, so SEAC is gone afterwards, and the unknown XXXX is
    // passed over without failing the load.
    ASSERT_TRUE(loaded.LoadData("SEAA;XXXX;SEAB;"));
    EXPECT_EQ(loaded.SerializeData(), "SEAA;SEAB;");
    EXPECT_FALSE(loaded.LoadData(""));
    EXPECT_EQ(loaded.SerializeData(), "SEAA;SEAB;") << "empty data leaves the plan";
}

TEST_F(FlightPlanTest, OriginAndDestinationReports) {
    EXPECT_EQ(plan.GetOriginMetar(), "");
    Add("SEAA");
    Add("SEAB");
    EXPECT_EQ(plan.GetOriginMetar(), "") << "no report for the origin";
    auto report = std::make_shared<TW_Weather>();
    // The report starts with a space of its own, which is why two spaces follow the identifier in
    // the expected text.
    report->Metar = " 121250Z 27010KT CAVOK 21/12 Q1015";
    // The report is attached after the airport joined the plan, so the plan has to read it from
    // the shared airport when asked.
    TW_Main::getAirport("SEAA")->CurrentWeather = report;
    EXPECT_EQ(plan.GetOriginMetar(), "SEAA  121250Z 27010KT CAVOK 21/12 Q1015");
    EXPECT_EQ(plan.GetOriginWeather().Metar, report->Metar);
    EXPECT_EQ(plan.GetDestinationMetar(), "");
    // Without a report at the destination the text is empty, but the weather falls back to the one
    // from the settings.
    EXPECT_EQ(plan.GetDestinationWeather().Metar, TW_Weather::GetFromSettings().Metar);
}

}  // namespace
