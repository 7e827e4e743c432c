// The world database over small in-memory world texts: records, name shortening, the airport
// cache, waypoint tiles, zones, start-up and the default flight plan.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "world/BundleCache.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"
#include "world/TW_Weather.h"

using engine::Log;
using engine::Prefs;
using engine::Resources;

namespace {

// Besides plain records the text holds an empty line, a CRLF ending and a second LIBG at 0, 0.
// LIPX must stay in it because the default flight plan starts there, and several tests count five
// records, the duplicate included.
const char* kAirports =
    "1;LIBG;Taranto-Grottaglie Airport;40.5175;17.4032;EU;IT;Grottaglie;172;9905\n"
    "\n"
    "2;LICC;Catania Fontanarossa Airport;37.4668;15.0664;EU;IT;Catania;76;7989\r\n"
    "3;LIQW;Sarzana-Luni Air Base;44.088;9.9878;EU;IT;Sarzana;115;4350\n"
    "4;LIPX;Verona Villafranca Airport;45.3957;10.8885;EU;IT;Verona;44;10064\n"
    "5;LIBG;Duplicate Of Taranto;0;0;EU;IT;Nowhere;0;0\n";

// The world lists, resources and preferences are global, so the fixture sets them up and clears
// them around each test. It does not call Init: a test can first replace texts or store
// preferences, which Init then reads.
class WorldDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is process-wide state. It is kept here so that TearDown can put it back, also
        // after the bundle test has pointed it at a temporary folder.
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/resources");
        Prefs::Use(engine::PreferencesStore::OpenInMemory());
        // Init does nothing the second time and LoadAirports keeps its parsed list, so without
        // this reset the texts added below would not be read after an earlier test had loaded its
        // own.
        TW_Main::Reset();
        Resources::AddMemoryText("tworld/data/airports", kAirports);
        Resources::AddMemoryText("tworld/data/cities", "0;Taranto;40.4644;17.247;198283\n1;Grottaglie;40.5364;17.4361;32000\n");
        Resources::AddMemoryText("tworld/data/buildings", "Buildings/Lighthouse;40.47;17.2\n");
    }
    void TearDown() override {
        TW_Main::Reset();
        Resources::ClearMemory();
        Resources::SetRoot(savedRoot_);
        Prefs::Use(nullptr);
    }

private:
    std::string savedRoot_;
};

TEST(AirportRecordTest, ParsesAllTenFields) {
    const std::optional<TW_Airport> a =
        TW_Airport::Parse("7;LIBG;Taranto-Grottaglie Airport;40.5175;17.4032;EU;IT;Grottaglie;172;9905");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Ident, "LIBG");
    // The type is not part of the line: Parse gives an airport the type X, the code that isAirport
    // and the icon table go by. The leading number of the line does not appear in the record's
    // texts.
    EXPECT_EQ(a->Type, "X");
    EXPECT_TRUE(a->isAirport());
    EXPECT_EQ(a->Name, "Taranto-Grottaglie Airport");
    EXPECT_FLOAT_EQ(a->Latitude, 40.5175f);
    EXPECT_FLOAT_EQ(a->Longitude, 17.4032f);
    EXPECT_EQ(a->Continent, "EU");
    EXPECT_EQ(a->Country, "IT");
    EXPECT_EQ(a->City, "Grottaglie");
    EXPECT_FLOAT_EQ(a->Orientation, 172);
    EXPECT_FLOAT_EQ(a->Lenght, 9905);
    // The uid is WP, the type, the identifier, then longitude, X and latitude. The longitude comes
    // first here, although the line has the latitude first.
    EXPECT_EQ(a->uid, "WPXLIBG17.4032X40.5175");
    EXPECT_EQ(a->MenuDescription(), "LIBG GROTTAGLIE IT");
    EXPECT_EQ(a->ToString(), "[TW_Airport WPXLIBG17.4032X40.5175 LIBG EU IT Grottaglie Taranto-Grottaglie Airport 40.5175 17.4032]");
    EXPECT_EQ(a->IconId(), 8);
}

TEST(AirportRecordTest, BrokenLinesAreRefusedWithAWarning) {
    Log::StartCapture();
    EXPECT_FALSE(TW_Airport::Parse("1;LIBG;Taranto;40.5"));
    // A comma is not a decimal sign here, so 40,5 is no number and the record is refused, not read
    // as 40 or 405.
    EXPECT_FALSE(TW_Airport::Parse("1;LIBG;Taranto;40,5;17.4;EU;IT;X;0;0"));  // en-US only
    Log::StopCapture();
    // A runway the data lacks is 0, the airport is kept.
    const std::optional<TW_Airport> a = TW_Airport::Parse("1;ZZZZ;Field;1;2;EU;IT;X;;");
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->Lenght, 0);
}

TEST(AirportRecordTest, NameShortening) {
    struct Case {
        const char* name;
        const char* shortened;
    };
    // Shortening works in two steps, tested against 35 characters before each. First the blanks
    // around dashes and slashes go, then the word Airport with its blank, wherever it occurs. The
    // name with slashes drops from 37 to 33 in the first step and keeps Airport; the one with
    // Airport twice has 44 characters, no dash, and ends at 28.
    const Case cases[] = {
        // exactly 35 characters: unchanged, " Airport" and " - " included
        {"Aaaaaaaaaaaaaaaaaa - Bbbbbbb Airport", "Aaaaaaaaaaaaaaaaaa-Bbbbbbb Airport"},
        {"Aaaaaaaaaaaaaaaaa - Bbbbbbb Airport", "Aaaaaaaaaaaaaaaaa - Bbbbbbb Airport"},
        // 40 characters: the dash alone brings it to 38, still long, so " Airport" goes too
        {"Aaaaaaaaaaaaaaaaaaaaaa - Bbbbbbb Airport", "Aaaaaaaaaaaaaaaaaaaaaa-Bbbbbbb"},
        // 37 with the dash: losing its blanks is enough, " Airport" stays
        {"Aaaaaaaaaaaaaaaaaaa - Bbbbbbb Airport", "Aaaaaaaaaaaaaaaaaaa-Bbbbbbb Airport"},
        {"Alpha / Beta / Gamma Regional Airport", "Alpha/Beta/Gamma Regional Airport"},
        {"Very Long International Name Airport Airport", "Very Long International Name"},
        {"Short Airport", "Short Airport"},
    };
    for (const Case& c : cases) EXPECT_EQ(TW_Airport::ShortenName(c.name), c.shortened) << c.name;
}

TEST(WaypointRecordTest, TypeTable) {
    struct Case {
        const char* code;
        int icon;
        const char* description;
    };
    // Codes match as a whole and by case: x and EE are unknown although X and E exist. An unknown
    // or empty code gives icon 999 and a dash instead of failing. Types can share an icon and
    // still differ in description, as E and 5 do.
    const Case cases[] = {{"L", 1, "COORDN-FIX"}, {"9", 1, "NRS-WAYPOINT"}, {"D", 2, "GPS-WP"},
                          {"C", 2, "MIL-WAYPOINT"}, {"J", 4, "VOR/TACAN"}, {"E", 5, "VOR"},
                          {"5", 5, "VOR/DME"},       {"G", 6, "NDB/DME"},    {"F", 7, "TACAN"},
                          {"X", 8, "AIRPORT"},       {"x", 999, "-"},        {"EE", 999, "-"},
                          {"", 999, "-"},            {"3", 999, "-"}};
    for (const Case& c : cases) {
        TW_Waypoint wp;
        wp.Type = c.code;
        EXPECT_EQ(wp.IconId(), c.icon) << c.code;
        EXPECT_EQ(wp.Description(), c.description) << c.code;
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses. The check fails if a code other than X counts as an airport.
        EXPECT_FALSE(c.code != std::string("X") && wp.isAirport());
    }
}

TEST(WaypointRecordTest, LineAndPartialLines) {
    const TW_Waypoint full = TW_Waypoint::Parse("40.5;17.25;4;TRN");
    EXPECT_FLOAT_EQ(full.Latitude, 40.5f);
    EXPECT_FLOAT_EQ(full.Longitude, 17.25f);
    EXPECT_EQ(full.Type, "4");
    EXPECT_EQ(full.Ident, "TRN");
    EXPECT_EQ(full.uid, "WP4TRN17.25X40.5");
    // ToString writes the fields in the order Parse reads them and ends the line, so its output
    // can serve as a line of a tile text.
    EXPECT_EQ(full.ToString(), "40.5;17.25;4;TRN\n");

    Log::StartCapture();
    // Unlike an airport, a waypoint with missing fields is not refused. Parse returns the record
    // with what it had read, and the uid stays empty because the identifier it needs is absent.
    const TW_Waypoint three = TW_Waypoint::Parse("45.1;9.2;E");
    EXPECT_TRUE(Log::CapturedContains("value:45.1;9.2;E", engine::LogLevel::Warning));
    Log::StopCapture();
    EXPECT_FLOAT_EQ(three.Latitude, 45.1f);
    EXPECT_FLOAT_EQ(three.Longitude, 9.2f);
    EXPECT_EQ(three.Type, "E");
    EXPECT_EQ(three.Ident, "");
    EXPECT_EQ(three.uid, "");

    Log::StartCapture();
    const TW_Waypoint bad = TW_Waypoint::Parse("45.1;nine;E;VOR");
    EXPECT_TRUE(Log::CapturedContains("value:45.1;nine;E;VOR", engine::LogLevel::Warning));
    Log::StopCapture();
    // Reading stops at the first bad field: the latitude is kept, the longitude stays 0, and the
    // type is empty although the line has an E further on.
    EXPECT_FLOAT_EQ(bad.Latitude, 45.1f);
    EXPECT_FLOAT_EQ(bad.Longitude, 0);
    EXPECT_EQ(bad.Type, "");
}

TEST(RecordTest, CitiesAndBuildings) {
    const std::optional<TW_City> city = TW_City::Parse("0;Taranto;40.4644;17.247;198283");
    ASSERT_TRUE(city);
    EXPECT_EQ(city->Name, "Taranto");
    EXPECT_EQ(city->Population, 198283);
    EXPECT_FLOAT_EQ(city->Latitude, 40.4644f);
    EXPECT_FLOAT_EQ(city->Longitude, 17.247f);
    Log::StartCapture();
    // The population must be a number; a word there refuses the city, and a building without its
    // longitude is refused in the same way.
    EXPECT_FALSE(TW_City::Parse("0;Taranto;40.4644;17.247;many"));
    EXPECT_FALSE(TW_Building::Parse("Buildings/Tower;40.1"));
    Log::StopCapture();
    const std::optional<TW_Building> b = TW_Building::Parse("Buildings/Tower;40.1;17.2");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->ToString(), "[TW_Building] Buildings/Tower 40.1 17.2");
}

TEST(ZoneTest, RectanglesAndChecks) {
    const TW_ZoneHD zone("LIBG_HD", 40.51617f, 17.404785f, 25, 40000, 45000);
    // In a zone rectangle x and width run along the latitude, y and height along the longitude,
    // the reverse of TW_Coordinate::GetArea. The outer range is the inner one scaled by 45000 /
    // 40000 = 1.125: 0.3607 * 1.125 = 0.4058.
    EXPECT_NEAR(zone.zoneRangeIn.width / 2, 0.3607f, 1e-4f);
    EXPECT_NEAR(zone.zoneRangeIn.height / 2, 0.4283f, 1e-4f);
    EXPECT_NEAR(zone.zoneRangeOut.width / 2, 0.4058f, 1e-4f);
    EXPECT_NEAR(zone.zoneRangeOut.height / 2, 0.4819f, 1e-4f);

    Log::StartCapture();
    EXPECT_TRUE(zone.CheckIn(40.51617f, 17.404785f));
    EXPECT_TRUE(Log::CapturedContains("IN 0"));
    EXPECT_FALSE(zone.CheckOut(40.51617f, 17.404785f));
    // Between the two ranges: neither in nor out.
    EXPECT_FALSE(zone.CheckIn(40.51617f + 0.38f, 17.404785f));
    // The offset 0.38 lies between the half widths 0.3607 and 0.4058. A false CheckIn therefore
    // does not mean out, and a caller must treat the band between the ranges as its own case.
    EXPECT_FALSE(zone.CheckOut(40.51617f + 0.38f, 17.404785f));
    EXPECT_TRUE(zone.CheckOut(40.51617f, 17.404785f + 0.5f));
    EXPECT_TRUE(Log::CapturedContains("OUT "));
    Log::StopCapture();
    // Minimum edge inclusive, maximum exclusive.
    EXPECT_TRUE(zone.CheckIn(zone.zoneRangeIn.x, zone.zoneRangeIn.y));
    // xMax is a latitude here, so it goes in as the first argument; the longitude stays at the
    // centre to leave this edge as the one reason for the refusal.
    EXPECT_FALSE(zone.CheckIn(zone.zoneRangeIn.xMax(), 17.404785f));
}

TEST_F(WorldDatabaseTest, LoadsEveryTextAndSkipsEmptyLines) {
    TW_Main::Init();
    ASSERT_EQ(TW_Main::Airports.size(), 5u);
    // LICC is at index 1, directly after the first record, so the empty line between them has left
    // no entry.
    EXPECT_EQ(TW_Main::Airports[1]->Ident, "LICC");
    EXPECT_EQ(TW_Main::Airports[1]->Lenght, 7989);  // CRLF line read the same
    ASSERT_EQ(TW_Main::Cities.size(), 2u);
    EXPECT_EQ(TW_Main::Cities[0].Name, "Taranto");
    ASSERT_EQ(TW_Main::Buildings.size(), 1u);
    EXPECT_EQ(TW_Main::Buildings[0]->ResourceName, "Buildings/Lighthouse");
    ASSERT_EQ(TW_Main::ZoneHDs.size(), 3u);
    EXPECT_EQ(TW_Main::ZoneHDs[0].ID, "LIQW_HD");
    EXPECT_EQ(TW_Main::ZoneHDs[2].ID, "LICC_HD");
    // With no TW_Airport preference stored, the default airport is LIBG.
    EXPECT_EQ(TW_Main::DefaultAirport, "LIBG");
    EXPECT_TRUE(TW_Main::initialized);
}

TEST_F(WorldDatabaseTest, SecondInitChangesNothing) {
    TW_Main::Init();
    // Holding the pointers lets the checks below tell the same objects from equal ones that were
    // built again.
    const std::shared_ptr<TW_Airport> first = TW_Main::Airports[0];
    const auto plan = TW_Main::FlightPlan;
    // If the second Init did its work again, this text would leave one airport and the preference
    // would make LICC the default.
    Resources::AddMemoryText("tworld/data/airports", "1;ZZZZ;Other;1;1;EU;IT;X;0;0\n");
    Prefs::SetString("TW_Airport", "LICC");
    TW_Main::Init();
    EXPECT_EQ(TW_Main::Airports.size(), 5u);
    EXPECT_EQ(TW_Main::Airports[0], first);
    EXPECT_EQ(TW_Main::FlightPlan, plan);
    EXPECT_EQ(TW_Main::DefaultAirport, "LIBG");
    // The parsed list is kept for the whole run: LoadAirports does not read the text again.
    EXPECT_EQ(TW_Main::LoadAirports().size(), 5u);
}

TEST_F(WorldDatabaseTest, GetAirportIsExactFirstMatchAndCachesMisses) {
    // Init has not run, so the lookup has to load the airport list itself.
    const std::shared_ptr<TW_Airport> libg = TW_Main::getAirport("LIBG");
    ASSERT_TRUE(libg);
    EXPECT_EQ(libg->Name, "Taranto-Grottaglie Airport");  // the first LIBG line, not the duplicate
    // The counter rises when a lookup walks the list. A repeated identifier is answered from the
    // cache and leaves it unchanged.
    EXPECT_EQ(TW_Main::AirportScans(), 1);
    EXPECT_EQ(TW_Main::getAirport("LIBG"), libg);
    EXPECT_EQ(TW_Main::AirportScans(), 1);

    EXPECT_EQ(TW_Main::getAirport("ZZZZ"), nullptr);
    EXPECT_EQ(TW_Main::AirportScans(), 2);
    EXPECT_EQ(TW_Main::getAirport("ZZZZ"), nullptr);
    // The miss is remembered too, so asking again for an unknown airport costs no second walk. An
    // airport added to the list later would not be found under an identifier cached as missing.
    EXPECT_EQ(TW_Main::AirportScans(), 2);

    EXPECT_EQ(TW_Main::getAirport("libg"), nullptr);  // case-sensitive
    EXPECT_EQ(TW_Main::getAirport(""), nullptr);
}

TEST_F(WorldDatabaseTest, DefaultAirportPreference) {
    // The preference has to be stored before Init, which reads it once; later changes go through
    // SetDefaultAirport, which updates the field and the store together.
    Prefs::SetString("TW_Airport", "LICC");
    TW_Main::Init();
    EXPECT_EQ(TW_Main::DefaultAirport, "LICC");
    TW_Main::SetDefaultAirport("LIQW");
    EXPECT_EQ(TW_Main::DefaultAirport, "LIQW");
    EXPECT_EQ(Prefs::GetString("TW_Airport"), "LIQW");
}

TEST_F(WorldDatabaseTest, DefaultFlightPlanStartsAtLIPXAndIsStored) {
    TW_Main::Init();
    ASSERT_TRUE(TW_Main::UserFlightPlan);
    // Both pointers share one plan object, so a change made through either shows in the other.
    EXPECT_EQ(TW_Main::FlightPlan, TW_Main::UserFlightPlan);
    ASSERT_EQ(TW_Main::FlightPlan->Targets().size(), 1u);
    EXPECT_EQ(TW_Main::FlightPlan->Targets()[0]->Ident, "LIPX");
    // A plan is stored as its identifiers, each followed by a semicolon, the last one included.
    EXPECT_EQ(Prefs::GetString("FlyPlan"), "LIPX;");
}

TEST_F(WorldDatabaseTest, StoredFlightPlanIsLoadedAndUnknownTargetsSkipped) {
    Prefs::SetString("FlyPlan", "LIBG;XXXX;LICC;");
    TW_Main::Init();
    const auto& targets = TW_Main::FlightPlan->Targets();
    // The text has three identifiers and a final semicolon: XXXX is dropped and the empty piece
    // after the last semicolon adds no target.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]->Ident, "LIBG");
    EXPECT_EQ(targets[1]->Ident, "LICC");
    // The total is in kilometres and runs straight from LIBG to LICC, as if the skipped target
    // were not there.
    EXPECT_NEAR(TW_Main::FlightPlan->TotalDistance, 394.8f, 0.5f);
    EXPECT_EQ(Prefs::GetString("FlyPlan"), "LIBG;XXXX;LICC;");  // loading does not rewrite it
}

TEST_F(WorldDatabaseTest, MissingLIPXLeavesAnEmptyPlanAndStoresNothing) {
    // Adding a text under a path already in use replaces the one from SetUp, so LIPX is gone
    // before Init reads the list.
    Resources::AddMemoryText("tworld/data/airports", "1;LIBG;Taranto;40.5175;17.4032;EU;IT;Grottaglie;172;9905\n");
    Log::StartCapture();
    TW_Main::Init();
    EXPECT_TRUE(Log::CapturedContains("LIPX", engine::LogLevel::Warning));
    Log::StopCapture();
    // The plan object exists even with no targets, so code that reads FlightPlan after Init gets
    // an empty plan and no null pointer.
    ASSERT_TRUE(TW_Main::FlightPlan);
    EXPECT_TRUE(TW_Main::FlightPlan->Targets().empty());
    EXPECT_TRUE(TW_Main::FlightPlan->Points().empty());
    // With no key stored, a later start whose data does contain LIPX can still build the default
    // plan.
    EXPECT_FALSE(Prefs::HasKey("FlyPlan"));
}

TEST_F(WorldDatabaseTest, MissingWorldTextsGiveEmptyLists) {
    Resources::ClearMemory();
    Log::StartCapture();
    TW_Main::Init();
    Log::StopCapture();
    EXPECT_TRUE(TW_Main::Airports.empty());
    EXPECT_TRUE(TW_Main::Cities.empty());
    EXPECT_TRUE(TW_Main::Buildings.empty());
    EXPECT_EQ(TW_Main::getAirport("LIBG"), nullptr);
    EXPECT_TRUE(TW_Main::FlightPlan->Targets().empty());
}

TEST_F(WorldDatabaseTest, ReportListIsSeededOnceFromTheResource) {
    Resources::AddMemoryText("tworld/data/airportmetars", "LIBG 281150Z 31012KT 9999 FEW025 16/09 Q1018\n");
    TW_Main::Init();
    EXPECT_EQ(Prefs::GetString("airportmetars"), "LIBG 281150Z 31012KT 9999 FEW025 16/09 Q1018\n");
    // From now on the stored text wins over the resource.
    Prefs::SetString("airportmetars", "LICC 281150Z 00000KT CAVOK 25/15 Q1012\n");
    // LoadWeathers can run again after Init. It finds the key present and leaves the stored text
    // alone.
    TW_Main::LoadWeathers();
    EXPECT_EQ(Prefs::GetString("airportmetars"), "LICC 281150Z 00000KT CAVOK 25/15 Q1012\n");
}

TEST_F(WorldDatabaseTest, ReportLinesGiveAirportsTheirWeather) {
    Prefs::SetString("airportmetars",
                     "ZZZZ 281150Z 27005MPS CAVOK 25/15 Q1012\n"
                     "\n"
                     "LIBG 281150Z 31012KT 9999 FEW025 16/09 Q1018\n"
                     "LIBG  281250Z 18015KT 5000 RA OVC010 12/10 Q1002  \n"
                     "LICC\n");
    TW_Main::Init();
    // The unknown identifier and the empty line are ignored; the later LIBG line replaces the
    // earlier one, so each airport has one report weather.
    ASSERT_EQ(TW_Main::Weathers.size(), 2u);
    const auto libg = TW_Main::getAirport("LIBG");
    EXPECT_EQ(libg->CurrentWeather, TW_Main::Weathers[0]);
    // The four letters of the identifier are cut from the front and the rest is kept with its
    // leading blanks, two in this line. Blanks at the end of the line are removed.
    EXPECT_EQ(libg->CurrentWeather->Metar, "  281250Z 18015KT 5000 RA OVC010 12/10 Q1002");
    EXPECT_FLOAT_EQ(libg->CurrentWeather->Latitude, libg->Latitude);
    // An identifier alone still names its airport; an airport without a line gets a random one.
    EXPECT_EQ(TW_Main::getAirport("LICC")->CurrentWeather, TW_Main::Weathers[1]);
    ASSERT_TRUE(TW_Main::getAirport("LIQW")->CurrentWeather);
    // An empty Metar marks a weather that did not come from a report. This random weather is also
    // not in Weathers, which holds two entries for the two reported airports.
    EXPECT_TRUE(TW_Main::getAirport("LIQW")->CurrentWeather->Metar.empty());

    // A reload rebuilds everything from the stored list.
    Prefs::SetString("airportmetars", "LIQW 281150Z 00000KT CAVOK 25/15 Q1012\n");
    TW_Main::LoadWeathers();
    ASSERT_EQ(TW_Main::Weathers.size(), 1u);
    EXPECT_EQ(TW_Main::getAirport("LIQW")->CurrentWeather, TW_Main::Weathers[0]);
    // LIBG had a report before the reload. Its old weather must be replaced, or it would go on
    // showing a report that is no longer in the list.
    EXPECT_TRUE(TW_Main::getAirport("LIBG")->CurrentWeather->Metar.empty());
}

TEST_F(WorldDatabaseTest, NoReportResourceLeavesThePreferenceUnset) {
    TW_Main::Init();
    // The key stays absent, not empty, so a report resource found at a later start can still seed
    // it.
    EXPECT_FALSE(Prefs::HasKey("airportmetars"));
}

TEST_F(WorldDatabaseTest, WaypointTiles) {
    // The first line has blanks at both ends and the second a CRLF ending; both must read like
    // plain lines. The third lacks its identifier and lies outside column 35, and is still kept:
    // the loader does not compare positions with the tile.
    Resources::AddMemoryText("tworld/waypoints/waypoint_35_28",
                             "  40.5;17.25;4;TRN  \n\n40.6;17.1;E;GRT\r\n45.1;9.2;E\n");
    Log::StartCapture();
    const TW_WaypointList wps = TW_Main::LoadWaypoints(35, 28);
    EXPECT_TRUE(Log::CapturedContains("value:45.1;9.2;E", engine::LogLevel::Warning));
    Log::StopCapture();
    ASSERT_EQ(wps.size(), 3u);
    EXPECT_EQ(wps[0]->Ident, "TRN");
    EXPECT_EQ(wps[1]->Ident, "GRT");
    EXPECT_EQ(wps[2]->Type, "E");
    EXPECT_EQ(wps[2]->uid, "");
    // Parsed on every call: new records each time.
    EXPECT_NE(TW_Main::LoadWaypoints(35, 28)[0], wps[0]);

    // No tile: no waypoints and no warning (the loader only notes its attempts).
    Log::StartCapture();
    EXPECT_TRUE(TW_Main::LoadWaypoints(3, 4).empty());
    // A negative column gives an empty list just like a missing tile, so callers may ask beyond
    // the western edge.
    EXPECT_TRUE(TW_Main::LoadWaypoints(-1, 4).empty());
    for (const engine::LogLine& line : Log::StopCapture()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

    // Tile names pad column and row to two digits: 3 and 4 become 03_04.
    Resources::AddMemoryText("tworld/waypoints/waypoint_03_04", "1;2;D;ONE\n");
    ASSERT_EQ(TW_Main::LoadWaypoints(3, 4).size(), 1u);
}

TEST_F(WorldDatabaseTest, WaypointTileFromTheWorldBundle) {
    // A tile missing from the built-in resources is looked up in the world bundle folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ondavar_wp_bundle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scene6resources");
    Resources::SetRoot(root.string());
    // The cache is reset after the root changes and again when the test is done with it, so that
    // nothing cached for one root is used under another.
    BundleCache::Reset();
    Resources::AddMemoryText("scene6resources/waypoint_05_06", "10.5;-150.25;F;TCN\n");
    Resources::AddMemoryText("tworld/waypoints/waypoint_05_07", "11;-150;E;OWN\n");
    // This tile exists in both places with different identifiers, so the identifier shows which
    // source was read.
    Resources::AddMemoryText("scene6resources/waypoint_05_07", "12;-150;E;BUNDLED\n");

    // The three loads come first, then the clean-up, then the checks. A failed ASSERT leaves the
    // test at once, and with the checks first the temporary folder would stay behind.
    const TW_WaypointList fromBundle = TW_Main::LoadWaypoints(5, 6);
    const TW_WaypointList own = TW_Main::LoadWaypoints(5, 7);
    const bool missing = TW_Main::LoadWaypoints(5, 8).empty();
    BundleCache::Reset();
    std::filesystem::remove_all(root);

    ASSERT_EQ(fromBundle.size(), 1u);
    EXPECT_EQ(fromBundle[0]->Ident, "TCN");
    EXPECT_FLOAT_EQ(fromBundle[0]->Longitude, -150.25f);
    // The built-in resource wins over the bundle.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->Ident, "OWN");
    EXPECT_TRUE(missing);
}

TEST_F(WorldDatabaseTest, NearestAirport) {
    TW_Main::Init();
    // Arguments are latitude, then longitude. The point is about 25 km from the first LIBG, while
    // the duplicate at 0, 0 is far away.
    std::shared_ptr<TW_Airport> nearest = TW_Main::GetNearestAirport(40.4f, 17.2f);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Ident, "LIBG");
    EXPECT_NEAR(TW_Main::GetNearestAirportDistance(40.5175f, 17.4032f), 0.0f, 1.0f);
    const std::shared_ptr<TW_Airport> libg = TW_Main::getAirport("LIBG");
    // Its own identifier is skipped, the duplicate LIBG included.
    nearest = TW_Main::GetNearestAirport(*libg);
    ASSERT_TRUE(nearest);
    // Without the skip the airport itself would win at distance 0; Catania is next, about 394 km
    // away.
    EXPECT_EQ(nearest->Ident, "LICC");
    // Nothing within 1000 km.
    EXPECT_EQ(TW_Main::GetNearestAirport(-60.0f, -120.0f), nullptr);
    // With no airport in range the distance is the search limit in metres, 1000 km, and not a
    // negative or infinite mark. A null result from GetNearestAirport is the clear sign that there
    // is none.
    EXPECT_FLOAT_EQ(TW_Main::GetNearestAirportDistance(-60.0f, -120.0f), 1000000.0f);
}

}  // namespace
