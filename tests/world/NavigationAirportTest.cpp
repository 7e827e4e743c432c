// The built airport: zone, surface and aids of its runway, set down on the ground, found by
// navigation as a target with its two landing aids.
#include <gtest/gtest.h>

#include <cmath>

#include "core/TargetTag.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "world/TW_AirportTemplate.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"

using namespace engine;

namespace {

class NavigationAirportTest : public ::testing::Test {
protected:
    Runtime rt;
    void SetUp() override {
        TW_ILS::AllILSs.clear();
        Prefs::Use(PreferencesStore::OpenInMemory());
        TW_Main::Reset();
        // 10499 ft of runway on heading 169.
        Resources::AddMemoryText("tworld/data/airports",
                                 "1;LIBG;Taranto-Grottaglie Airport;40.5175;17.4032;EU;IT;Grottaglie;169;10499\n");
        Templates::Unregister("tworld/airports/LIBG");
    }
    void TearDown() override {
        Templates::Unregister("tworld/airports/LIBG");
        TW_ILS::AllILSs.clear();
        TW_Main::Reset();
        Resources::ClearMemory();
    }
};

}  // namespace

TEST_F(NavigationAirportTest, RunwayWithZoneSurfaceAndAidsSetDownOnTheGround) {
    SceneObject& ground = rt.CreateObject("Ground");
    ground.SetLayer(15);
    ground.transform().SetPosition({0, 40, 0});
    ground.AddComponent<BoxCollider>().SetSize({10000, 2, 10000});  // top at 41 m

    TW_AirportTemplate::RegisterStandard();
    ASSERT_TRUE(Templates::Has("tworld/airports/LIBG"));
    SceneObject* root = rt.Instantiate("tworld/airports/LIBG", Vec3(0, -1128, 0), kIdentity);
    ASSERT_NE(root, nullptr);
    rt.Frame(0.02f);
    ASSERT_FALSE(root->children().empty());
    SceneObject& container = *root->children().front();
    EXPECT_NEAR(container.transform().position().y, 41.2f, 0.01);
    EXPECT_NE(container.FindChild("Pieces"), nullptr);
    EXPECT_NE(container.FindChild("Buildings"), nullptr);

    SceneObject* zone = container.FindChild("over_runway");
    ASSERT_NE(zone, nullptr);
    auto* zoneBox = zone->GetComponent<BoxCollider>();
    ASSERT_NE(zoneBox, nullptr);
    EXPECT_TRUE(zoneBox->isTrigger());
    const float length = 10499 * 0.3048f;
    EXPECT_NEAR(zoneBox->size().z, length, 0.01);

    // Straight down onto the runway the solid surface answers, named for the landing rules.
    const float r = 169 * kDeg2Rad;
    const Vec3 along(std::sin(r), 0, std::cos(r));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(along * 1000.0f + Vec3(0, 500, 0), Vec3(0, -1, 0), hit, 1000, kAllLayers,
                                 QueryTriggers::Ignore));
    EXPECT_EQ(hit.sceneObject()->name(), "street");
    // A touchdown on the surface itself records the airport as where the vehicle landed.
    EXPECT_EQ(hit.sceneObject()->parent(), &container);
    EXPECT_NEAR(hit.point.y, 41.2f, 1e-2);

    // One aid per runway end, 300 m in from each threshold, facing along its approach.
    auto aids = TW_ILS::RunwayAids("LIBG", 0);
    ASSERT_EQ(aids.size(), 2u);
    EXPECT_EQ(aids[0]->ILS_ID, "LIBG_0_0");
    EXPECT_EQ(aids[0]->runwayIdent, "17");
    EXPECT_EQ(aids[1]->runwayIdent, "35");
    EXPECT_NEAR(aids[0]->transform().eulerAngles().y, 169, 1e-2);
    EXPECT_NEAR(aids[1]->transform().eulerAngles().y, 349, 1e-2);
    const Vec3 c = container.transform().position();
    EXPECT_NEAR(Distance(aids[0]->transform().position(), c - along * (length / 2 - 300)), 0, 0.05);
    EXPECT_NEAR(Distance(aids[1]->transform().position(), c + along * (length / 2 - 300)), 0, 0.05);
}

TEST(NavigationAirportNames, RunwayDesignators) {
    EXPECT_EQ(TW_AirportTemplate::RunwayIdent(169), "17");
    EXPECT_EQ(TW_AirportTemplate::RunwayIdent(349), "35");
    EXPECT_EQ(TW_AirportTemplate::RunwayIdent(3), "36");
    EXPECT_EQ(TW_AirportTemplate::RunwayIdent(-90), "27");
    EXPECT_EQ(TW_AirportTemplate::RunwayIdent(44), "04");
}
