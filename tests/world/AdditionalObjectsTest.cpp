// A level's extra objects at an airport of the level scene: none asked for, the two ends of a
// runway, a pose kept when lifted off the marker, and a permanent object made once however often
// the airport loads.
#include <memory>
#include <string>

#include "tests/core/LevelFixture.h"
#include "world/TW_AdditionalLevelObject.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

struct AdditionalObjectsTest : LevelFixture {
    FixtureLevel* level = nullptr;
    SceneObject* airport = nullptr;
    int made = 0;

    void SetUp() override {
        LevelFixture::SetUp();
        // The list of aids is static, so it is emptied before and after each test. Aids left from
        // another test could otherwise be found as this airport's runway ends.
        TW_ILS::AllILSs.clear();
        // The factory counts instead of building anything. It captures this fixture, so TearDown
        // has to unregister it before the fixture is destroyed.
        Templates::Register("Extra/Box", [this](SceneObject&) { ++made; });
        level = &Open("0102");
        Fly(*level);
        airport = &rt.CreateObject("Airport");
        airport->transform().SetPosition(Vec3(100, 0, 200));
        SceneObject& runway = airport->CreateChild("Runway");
        // The two ends face each other: order 0 at z -1000 heads 0 degrees, and order 1 at z 1000
        // heads 180.
        Aid(runway, "ILS_A", 0, Vec3(0, 0, -1000), 0);
        Aid(runway, "ILS_B", 1, Vec3(0, 0, 1000), 180);
    }
    void TearDown() override {
        Templates::Unregister("Extra/Box");
        TW_ILS::AllILSs.clear();
        LevelFixture::TearDown();
    }
    static void Aid(SceneObject& runway, const char* name, int order, const Vec3& at, float heading) {
        SceneObject& o = runway.CreateChild(name);
        // The object stays inactive until its identifier and order are filled in, so that
        // activation sees a complete aid.
        o.SetActive(false);
        o.transform().SetLocalPosition(at);
        o.transform().SetLocalEulerAngles(Vec3(0, heading, 0));
        auto& ils = o.AddComponent<TW_ILS>();
        ils.ILS_ID = std::string("LIBG_0_") + name;
        ils.runwayOrder = order;
        o.SetActive(true);
    }
    void Ask(const TW_AdditionalLevelObject& record) {
        level->worldAdditionalObjects.push_back(std::make_shared<TW_AdditionalLevelObject>(record));
    }
    void Load() { TW_Main::LoadAdditionalObjecs("LIBG", airport->transform()); }
    SceneObject* Named(const std::string& name) { return rt.Find(name); }
};

TEST_F(AdditionalObjectsTest, NothingAskedNothingMade) {
    Load();
    EXPECT_EQ(made, 0);
    Ask(TW_AdditionalLevelObject("LICC", false, Vec3(0), Vec3(0), "Extra/Box", false, 0, false, "other"));
    Load();
    EXPECT_EQ(made, 0) << "another airport's object";
}

TEST_F(AdditionalObjectsTest, BothRunwayEndsAndALiftedPose) {
    Ask(TW_AdditionalLevelObject("LIBG", false, Vec3(5, 0, 10), Vec3(0, 90, 0), "Extra/Box", false, 0, false, "near"));
    // The odd end stands at (100, 0, 1200) in the scene and is turned by 180 degrees. The offset
    // (5, 0, 10) therefore becomes (-5, 0, -10), and the object lands at (95, 0, 1190).
    Ask(TW_AdditionalLevelObject("LIBG", true, Vec3(5, 0, 10), Vec3(0), "Extra/Box", true, 0, false, "far"));
    Load();
    EXPECT_EQ(made, 2);
    SceneObject* near = Named("near");
    SceneObject* far = Named("far");
    ASSERT_TRUE(near && far);
    EXPECT_EQ(near->transform().parent()->sceneObject().name(), "ILS_A") << "even runwayOrder";
    // An object that is not lifted stays a child of the aid, so its local position is the
    // requested offset unchanged.
    EXPECT_NEAR(Distance(near->transform().localPosition(), Vec3(5, 0, 10)), 0, 1e-3f);
    EXPECT_NEAR(near->transform().eulerAngles().y, 90, 1e-2f);
    EXPECT_EQ(far->transform().parent(), &airport->transform()) << "lifted to the aid's grandparent";
    // The odd end looks back along the runway: its local +z points at -z in the scene.
    EXPECT_NEAR(Distance(far->transform().position(), Vec3(100 - 5, 0, 200 + 1000 - 10)), 0, 1e-2f);
}

TEST_F(AdditionalObjectsTest, APermanentObjectIsMadeOnceUnderTheAirNode) {
    Ask(TW_AdditionalLevelObject("LIBG", false, Vec3(0, 0, 50), Vec3(0), "Extra/Box", false, 0, true, "x"));
    Load();
    // The second load of the same airport has to find the object already there, so the count stays
    // at 1.
    Load();
    EXPECT_EQ(made, 1);
    SceneObject* point = Named("x");
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(TW_WorldManager::instance() && TW_WorldManager::instance()->Airs);
    EXPECT_EQ(point->transform().parent(), &TW_WorldManager::instance()->Airs->transform());
    ASSERT_EQ(point->children().size(), 1u);
    EXPECT_EQ(point->children().front()->name(), "x") << "the object hangs under its reference point";
}

}  // namespace
