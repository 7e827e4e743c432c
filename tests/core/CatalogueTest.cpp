// The vehicle and scenario catalogues: order and fields, the selected vehicle's fallback,
// random choices and the per-vehicle fuel setting.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Prefs.h"

using engine::Prefs;

namespace {

// Checks the vehicle and scenario catalogues held by Master: their contents and order, the
// fallback for an unknown selection, the random picks and the fuel setting kept per vehicle. The
// catalogues, the preference store and the device description are global state, so the fixture
// resets Master and swaps in an in-memory store and a fake device before each test. Fuel settings
// are a share from 0 to 1 of a vehicle's range and pass between kilograms, the record and the
// store.
struct CatalogueTest : ::testing::Test {
    void SetUp() override {
        Master::ResetForTests();
        Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceInfo::UseFake({});
    }
    void TearDown() override {
        Master::ResetForTests();
        engine::DeviceInfo::UseMachine();
    }
    // Gives back the catalogue's own shared record, so a setting made through it is seen by a
    // later lookup until the catalogue is rebuilt. An unknown id gives nullptr, which the tests
    // here don't check for, so pass only ids from the table below.
    static std::shared_ptr<AircraftItem> Vehicle(const std::string& id) {
        for (auto& a : Master::Aircrafts())
            if (a->ID == id) return a;
        return nullptr;
    }
};

std::vector<std::string> Ids(const AircraftList& l) {
    std::vector<std::string> out;
    for (auto& a : l) out.push_back(a->ID);
    return out;
}
std::vector<std::string> Ids(const ScenarioList& l) {
    std::vector<std::string> out;
    for (auto& s : l) out.push_back(s->ID);
    return out;
}

TEST_F(CatalogueTest, VehiclesInOrderWithTheirFields) {
    struct Row {
        const char* id;
        const char* name;
        bool ship;
        float empty, internal, external;
    };
    const Row rows[] = {
        {"HAR", "AV-8B HARRIER II PLUS", false, 7000, 3500, 3600}, {"F35", "F-35B LIGHTNING II", false, 13200, 4000, 0},
        {"AB212", "AB 212", false, 7000, 3500, 3600},             {"EH101", "EH101", false, 7000, 3500, 3600},
        {"TIRNA", "DESTROYER", true, 7000, 3500, 3600},           {"BRAMEL", "CARRIER", true, 7000, 3500, 3600},
        {"ZODIAC", "HURRICANE 753", true, 15000, 100, 0},         {"LINDORMA", "SAILBOAT SCHOOL", true, 7000, 3500, 3600},
    };
    const AircraftList& all = Master::Aircrafts();
    // Stops the test on a wrong count, because the loop indexes rows by the catalogue's size and
    // would run past the table's end if a vehicle were added.
    ASSERT_EQ(all.size(), std::size(rows));
    for (size_t i = 0; i < all.size(); ++i) {
        const AircraftItem& a = *all[i];
        const Row& r = rows[i];
        EXPECT_EQ(a.ID, r.id);
        EXPECT_EQ(a.Name, r.name) << r.id;
        EXPECT_EQ(a.Description, r.name) << r.id;
        EXPECT_EQ(a.isShip, r.ship) << r.id;
        EXPECT_EQ(a.EmptyWeight, r.empty) << r.id;
        EXPECT_EQ(a.InternalFuel, r.internal) << r.id;
        EXPECT_EQ(a.ExternalFuel, r.external) << r.id;
        EXPECT_TRUE(a.CarrierEnabled && a.Vertical) << r.id;
        // A helicopter's sheet is its own, not a jet's.
        const bool helicopter = a.ID == "AB212" || a.ID == "EH101";
        EXPECT_EQ(a.Details.find("ROTARY WING") != std::string::npos, helicopter) << r.id;
        EXPECT_FALSE(a.isNew) << r.id;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the sheet begins with this heading.
        EXPECT_EQ(a.Details.rfind(helicopter ? "[228B22][b]ROTARY WING\n[/b][ffffff]Length: "
                                             : "[228B22][b]VERTICAL VECTOR\n[/b][ffffff]Length: ",
                                  0),
                  0u)
            << r.id;
    }
    EXPECT_NE(all[1]->Details.find("Pratt&Whitney F135"), std::string::npos);
    EXPECT_NE(all[2]->Details, all[3]->Details);
    EXPECT_NE(all[3]->Details.find("Rotor diameter: 61 ft (18.59 m)"), std::string::npos);
    EXPECT_EQ(all[4]->Details, all[0]->Details) << "the ships keep the first sheet";

    // The available list has its own order: ZODIAC stands before BRAMEL here, but after it in the
    // full list.
    EXPECT_EQ(Ids(Master::AircraftsAvailable()),
              (std::vector<std::string>{"HAR", "F35", "AB212", "EH101", "TIRNA", "ZODIAC", "BRAMEL", "LINDORMA"}));
    // Compares the pointers, not the fields: ZODIAC is at index 5 here and at 6 in the full list,
    // and both must be one record, or fuel set through one list would be missing from the other.
    EXPECT_EQ(Master::AircraftsAvailable()[5], all[6]) << "the lists share their records";
}

TEST_F(CatalogueTest, ScenariosInOrderWithTheirFields) {
    const ScenarioList& all = Master::Scenarios();
    ASSERT_EQ(Ids(all), (std::vector<std::string>{"TARANTO", "LASPEZIA", "CATANIA"}));
    EXPECT_EQ(Ids(Master::ScenariosAvailable()), Ids(all));
    const char* scenes[] = {"sceneTAR", "sceneSPE", "sceneCAT"};
    const char* airports[] = {"LIBG", "LIQW", "LICC"};
    // Pads are held as one string with semicolons between them, and the random pick further down
    // must return single names out of it.
    const char* heli[] = {"LND", "LND;LND2;LND3", "LND;LND2"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(all[i]->Scene, scenes[i]);
        EXPECT_EQ(all[i]->Airports, airports[i]);
        EXPECT_EQ(all[i]->AirportsHeli, heli[i]);
        EXPECT_EQ(all[i]->Docks, "DK1");
    }
}

TEST_F(CatalogueTest, UnknownSelectedVehicleFallsBackToTheFirstJet) {
    Master::SetAircraft("F35");
    EXPECT_EQ(Master::SelectedAircraftItem()->ID, "F35");
    Master::SetAircraft("XYZ");
    EXPECT_EQ(Master::SelectedAircraftItem()->ID, "HAR");
    // The stored id must be corrected too, not just the record handed back, so that code reading
    // the id alone agrees with it.
    EXPECT_EQ(Master::Aircraft(), "HAR");
}

TEST_F(CatalogueTest, RandomChoicesStayWithinTheirLists) {
    std::set<std::string> vehicles, pads, scenarios;
    // With 400 draws from at most four choices, missing one by chance is practically impossible if
    // the draws are roughly even, so the exact sets below can be compared without fixing a seed.
    for (int i = 0; i < 400; ++i) {
        vehicles.insert(Master::GetRandomAircraft());
        pads.insert(Master::Scenarios()[1]->GetRandomAirportHeli());
        scenarios.insert(Master::GetRandomScenario()->ID);
        EXPECT_EQ(Master::Scenarios()[0]->GetRandomAirportHeli(), "LND");
    }
    EXPECT_EQ(vehicles, (std::set<std::string>{"AB212", "EH101", "F35", "HAR"})) << "never a ship";
    EXPECT_EQ(pads, (std::set<std::string>{"LND", "LND2", "LND3"}));
    EXPECT_EQ(scenarios, (std::set<std::string>{"CATANIA", "LASPEZIA", "TARANTO"}));
    EXPECT_EQ(Master::Scenarios()[2]->GetRandomDock(), "DK1");
    EXPECT_EQ(Master::Scenarios()[2]->GetRandomAirport(), "LICC");
}

TEST_F(CatalogueTest, FuelDefaultsWithoutAStoredSetting) {
    struct Case {
        const char* id;
        float setting, kg;
        bool tanks;
    };
    // The HAR default works out as 700 + 4/11 * 6400 = 3027.27 kg, which fits in its 3500 kg of
    // internal fuel, so no external tanks are expected.
    const Case cases[] = {{"F35", 1, 4000, false}, {"ZODIAC", 1, 100, false}, {"HAR", 4.0f / 11, 3027.2727f, false}};
    for (const Case& c : cases) {
        auto a = Vehicle(c.id);
        EXPECT_NEAR(a->GetSettingFuel(), c.setting, 1e-6) << c.id;
        EXPECT_NEAR(a->GetSettingFuelKg(), c.kg, 0.01) << c.id;
        EXPECT_EQ(a->HasSettingFuelTanks(), c.tanks) << c.id;
    }
    // A share of 0.6 means 700 + 0.6 * 6400 = 4540 kg, more than the 3500 kg held inside, so tanks
    // are needed.
    EXPECT_TRUE(Vehicle("HAR")->HasFuelTanks(0.6f));
}

TEST_F(CatalogueTest, FuelByKilogramsIsClampedToTheTanks) {
    auto har = Vehicle("HAR");
    // The HAR range runs from 700 kg to 3500 + 3600 = 7100 kg. Halfway, 3900 kg gives (3900 - 700)
    // / 6400 = 0.5, while 600 and 9000 are held at the ends, 0 and 1.
    const std::pair<float, float> cases[] = {{600, 0}, {700, 0}, {3900, 0.5f}, {7100, 1}, {9000, 1}};
    for (auto [kg, setting] : cases) {
        har->SetSettingFuelKg(kg);
        EXPECT_FLOAT_EQ(har->GetSettingFuel(), setting) << kg;
    }
}

TEST_F(CatalogueTest, FuelSettingRoundTripsThroughTheStore) {
    auto har = Vehicle("HAR");
    har->SetSettingFuel(0.75f);
    EXPECT_FALSE(Prefs::HasKey("HAR_Fuel")) << "only SaveSettingFuel writes";
    har->SaveSettingFuel();
    EXPECT_EQ(Prefs::TypeOf("HAR_Fuel"), engine::PrefType::Float);

    Master::LoadAircrafts();  // a rebuilt catalogue reads the store again
    // The vehicle is looked up again because har was taken from the catalogue before the rebuild.
    EXPECT_FLOAT_EQ(Vehicle("HAR")->GetSettingFuel(), 0.75f);
    EXPECT_FLOAT_EQ(Vehicle("HAR")->GetSettingFuelKg(), 700 + 0.75f * 6400);

    Prefs::SetFloat("F35_Fuel", 7.5f);  // damaged: outside the tanks
    EXPECT_FLOAT_EQ(Vehicle("F35")->GetSettingFuel(), 1);
}

}  // namespace
