// The free flight that starts on the carrier: the ship under way off the coast, the jet parked on
// its taxi spot riding the moving, rocking deck.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/FreeFlight.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Carrier.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// Runs a free flight started on the carrier for the two jets listed at the end and checks that the
// parked aircraft moves with the ship. The fixture resets input, Master and TW_Main on both sides
// of a run, because they are shared by the whole process. The test notes the jet's place in the
// ship's own axes once it has settled, then compares it after a longer run.
struct CarrierStartTest : ::testing::TestWithParam<const char*> {
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so it
        // must cope with a setup that stopped here.
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        Master::ResetForTests();
        TW_Main::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Log::SetQuiet(false);
    }
};

}  // namespace

TEST_P(CarrierStartTest, TheJetStaysParkedOnTheDeckOfTheCarrierUnderWay) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.vehicle = GetParam();
    setup.onCarrier = true;
    ASSERT_EQ(flight.Start(setup), "");
    Aircraft& har = *flight.vehicle();
    Carrier* carrier = har.ActiveCarrierComponent();
    ASSERT_NE(carrier, nullptr);
    const engine::Transform& ship = carrier->CarrierShip->transform();
    const engine::Vec3 start = carrier->transform().position();
    const engine::Vec3 at = carrier->transform().position();
    // A place without height data counts as 0 and so fails the check.
    EXPECT_LT(flight.world()->GroundHeight(at.x, at.z).value_or(0), -30) << "on deep water, off the land";
    flight.Run(2);  // settles on its wheels
    ASSERT_EQ(har.Stato, eAereoState::APPONTATO);
    EXPECT_EQ(har.transform().parent(), &ship) << "rides the ship";
    // Measured in the ship's axes, so her travel and rocking drop out of the later comparison.
    const engine::Vec3 spot = ship.InverseTransformPoint(har.transform().position());
    EXPECT_LT(engine::Distance(spot, carrier->TaxiPosition), 0.5f);
    flight.Run(30);
    EXPECT_GT(engine::Distance(start, carrier->transform().position()), 300) << "the ship is under way";
    EXPECT_EQ(har.Stato, eAereoState::APPONTATO);
    EXPECT_LT(engine::Distance(spot, ship.InverseTransformPoint(har.transform().position())), 0.3f) << "kept its spot";
    EXPECT_GT(har.transform().position().y, 15) << "on the deck, not in the sea";
}

// The lambda makes the vehicle id the test's suffix, which gtest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothJets, CarrierStartTest, ::testing::Values("HAR", "F35"),
                         [](const auto& info) { return std::string(info.param); });
