// The HAR flown through the input hub at night over LIBG: the runway's lights and the jet's own
// landing lights are lit on the tiers that show them and dark on the low tier; raising the gear
// puts the landing lights out. A ditched jet rests on the free flight's sea.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/FlightControls.h"
#include "app/FreeFlight.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"
#include "world/lights/LightsGroup.h"

namespace {

struct NightFlight : ::testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        QualitySet::ResetForTests();
        TW_Main::Reset();
    }
    void TearDown() override {
        LightsGroup::SetSceneNight(false, true);
        Master::ResetForTests();
        QualitySet::ResetForTests();
        TW_Main::Reset();
        engine::Log::SetQuiet(false);
    }
    // Lit halos under a group's object (the group itself lit, each halo shown).
    static int LitHalos(const engine::SceneObject& root) {
        int n = 0;
        for (engine::Halo* h : root.GetComponentsInChildren<engine::Halo>(true)) n += h->isActiveAndEnabled();
        return n;
    }
};

TEST_F(NightFlight, RunwayAndLandingLightsAtNightByTier) {
    struct Case {
        const char* tier;
        bool lit;
    };
    for (const Case c : {Case{QualitySet::kFull, true}, Case{QualitySet::kLow, false}}) {
        QualitySet::ResetForTests();
        engine::Prefs::SetString("DetailLevel", c.tier);
        app::FreeFlight flight;
        app::FreeFlight::Setup setup;
        setup.airport = "LIBG";
        setup.height = 300;
        setup.utc = engine::DateTime{2024, 1, 15, 22, 0, 0, 0, 0, engine::DateTimeKind::Utc};  // night at 40.5° N, 17.4° E
        ASSERT_EQ(flight.Start(setup), "") << c.tier;
        ASSERT_NE(app::AddFlightControls(flight), nullptr);  // the hub flies the free flight's jet
        ASSERT_TRUE(LightsGroup::SceneNight());
        Aircraft& har = *flight.vehicle();
        InputManager& hub = *flight.hub();
        engine::SceneObject* runway = flight.runtime().Find("RunwayLights");
        ASSERT_NE(runway, nullptr);
        engine::SceneObject* landing = har.sceneObject().FindInDescendants("LandingLights");
        ASSERT_NE(landing, nullptr);
        auto* landingGroup = landing->GetComponent<LightsGroup>();

        flight.Run(1);
        EXPECT_EQ(runway->GetComponent<LightsGroup>()->lit(), c.lit) << c.tier;
        EXPECT_EQ(LitHalos(*runway) > 40, c.lit) << c.tier << ": " << LitHalos(*runway) << " runway halos lit";
        EXPECT_FALSE(landingGroup->lit()) << "the gear is up in flight";

        hub.AnimLandingGearDown();
        flight.Run(3);
        ASSERT_FALSE(flight.Crashed());
        EXPECT_EQ(landingGroup->lit(), c.lit) << c.tier;
        EXPECT_EQ(LitHalos(*landing), c.lit ? 1 : 0) << c.tier;
        EXPECT_EQ(landing->FindChild("LandingLight")->GetComponent<engine::Light>()->isActiveAndEnabled(), c.lit);

        hub.AnimLandingGearUp();
        flight.Run(2);
        EXPECT_EQ(landingGroup->lit(), c.lit) << "lit while the gear is still travelling";
        flight.Run(4);  // the gear is in after 5 s
        EXPECT_FALSE(landingGroup->lit()) << c.tier << ": the gear hidden puts the landing lights out";
        EXPECT_EQ(LitHalos(*landing), 0);
        EXPECT_EQ(runway->GetComponent<LightsGroup>()->lit(), c.lit);
        LightsGroup::SetSceneNight(false, true);
    }
}

TEST_F(NightFlight, ByDayNothingIsLitAndADitchedJetRestsOnTheSea) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.airport = "LIBG";
    setup.utc = engine::DateTime{2024, 6, 21, 10, 0, 0, 0, 0, engine::DateTimeKind::Utc};
    ASSERT_EQ(flight.Start(setup), "");
    flight.Run(1);
    engine::SceneObject* runway = flight.runtime().Find("RunwayLights");
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(LitHalos(*runway), 0);

    // The free flight's sea is the "Ocean": a crash into it sinks the wreck a few metres onto it.
    Aircraft& har = *flight.vehicle();
    engine::SceneObject* ocean = flight.runtime().Find("Ocean");
    ASSERT_NE(ocean, nullptr);
    // Out over the Gulf of Taranto, where no land is under the water.
    engine::Vec3 sea = flight.world()->WorldPositionFromCoords(40.25, 17.2);
    ASSERT_LE(flight.world()->GroundHeight(sea.x, sea.z).value_or(-1.0f), 0.0f);
    sea.y = 5;
    har.SetPosition(sea);
    flight.Run(0.1);
    har.Collisione("Ocean");
    flight.Run(20);
    const float y = har.transform().position().y;
    EXPECT_GT(y, -15) << "the wreck rests a few metres down instead of sinking on";
    EXPECT_LT(y, -2) << "it went under";
    EXPECT_NEAR(ocean->transform().position().x, har.transform().position().x, 1) << "the sea follows the vehicle";
}

}  // namespace
