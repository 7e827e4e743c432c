// The world texts shipped in data/: every airport the game names exists, the files parse
// cleanly and the waypoint tiles around the naval bases are there.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using engine::Log;
using engine::LogLevel;
using engine::Resources;

namespace {

// Loads the world data once for the whole suite, from the root given by ONDAVAR_DATA_DIR, and then
// checks the static state that TW_Main holds. The log lines of that one load are kept in
// captured_, since the load is over before the first test runs. The tests look up airports, lists
// and waypoint tiles in the shared state, so none of them calls Init again. Tear-down resets
// TW_Main and puts the former resource root back for later suites.
class ShippedWorldDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Read before SetRoot replaces it, or tear-down would have no former root to restore.
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        TW_Main::Reset();
        // Capture spans Init alone, so captured_ holds what the load logged and nothing from the
        // Reset before it.
        Log::StartCapture();
        TW_Main::Init();
        captured_ = Log::StopCapture();
    }
    static void TearDownTestSuite() {
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        Resources::SetRoot(savedRoot_);
    }
    // Static because the suite hooks run without a fixture object, and each test gets a new one.
    static inline std::string savedRoot_;
    static inline std::vector<engine::LogLine> captured_;
};

TEST_F(ShippedWorldDataTest, EveryNamedAirportExists) {
    struct Case {
        const char* ident;
        float latitude, longitude;
    };
    const Case cases[] = {{"LIBG", 40.5175f, 17.4032f}, {"LIQW", 44.088f, 9.988f}, {"LICC", 37.4668f, 15.0664f},
                          {"LIPX", 45.395f, 10.8873f},  {"KNJK", 32.8292f, -115.672f}};
    for (const Case& c : cases) {
        const std::shared_ptr<TW_Airport> a = TW_Main::getAirport(c.ident);
        // An ASSERT, as the lines below dereference the pointer; the loop ends at the first
        // missing airport.
        ASSERT_TRUE(a) << c.ident;
        // 0.01 degrees of latitude is about 1.1 km, so small corrections to the data still pass.
        EXPECT_NEAR(a->Latitude, c.latitude, 0.01f) << c.ident;
        EXPECT_NEAR(a->Longitude, c.longitude, 0.01f) << c.ident;
        EXPECT_FALSE(a->Name.empty());
        EXPECT_LE(a->Name.size(), 60u);
        EXPECT_GT(a->Lenght, 0) << c.ident;
    }
    EXPECT_EQ(TW_Main::getAirport("LIBG")->Continent, "EU");
    EXPECT_EQ(TW_Main::getAirport("LIBG")->Country, "IT");
}

TEST_F(ShippedWorldDataTest, FilesParseWithoutWarnings) {
    for (const engine::LogLine& line : captured_) {
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
    // Lower bounds rather than exact counts, so the lists can grow without a change here.
    EXPECT_GT(TW_Main::Airports.size(), 5000u);
    EXPECT_GT(TW_Main::Cities.size(), 10000u);
    EXPECT_FALSE(TW_Main::Buildings.empty());
    for (const auto& a : TW_Main::Airports) {
        ASSERT_EQ(a->Ident.size(), 4u) << a->ToString();
        // A NaN coordinate fails too, since every comparison with it is false.
        ASSERT_TRUE(a->Latitude >= -90 && a->Latitude <= 90 && a->Longitude >= -180 && a->Longitude <= 180)
            << a->ToString();
    }
    // The default plan found its first airport.
    ASSERT_EQ(TW_Main::FlightPlan->Targets().size(), 1u);
    EXPECT_EQ(TW_Main::FlightPlan->Targets()[0]->Ident, "LIPX");
}

TEST_F(ShippedWorldDataTest, WaypointTilesAroundTheNavalBases) {
    for (const char* ident : {"LIBG", "LIQW", "LICC"}) {
        const std::shared_ptr<TW_Airport> base = TW_Main::getAirport(ident);
        ASSERT_TRUE(base);
        // A fresh capture for each base ties a bad line to the ident in the message.
        Log::StartCapture();
        const TW_WaypointList wps = TW_Main::LoadWaypoints(base->QuadroX(), base->QuadroY());
        // Every shipped line parses: no "value:" warning (the loader only notes its attempts).
        for (const engine::LogLine& line : Log::StopCapture())
            EXPECT_EQ(line.level, engine::LogLevel::Info) << ident << ": " << line.text;
        bool foundBase = false;
        for (const auto& wp : wps) {
            EXPECT_FALSE(wp->uid.empty());
            // The tile may hold only waypoints of the quadro asked for, and the base itself must
            // be among them.
            EXPECT_EQ(wp->QuadroX(), base->QuadroX()) << wp->Ident;
            EXPECT_EQ(wp->QuadroY(), base->QuadroY()) << wp->Ident;
            foundBase = foundBase || wp->Ident == ident;
        }
        EXPECT_TRUE(foundBase) << ident;
    }
    // Far from the bases there is no tile, and so no waypoint.
    EXPECT_TRUE(TW_Main::LoadWaypoints(0, 0).empty());
}

}  // namespace
