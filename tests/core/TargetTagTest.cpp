// The target registry as tags are enabled, disabled and destroyed, and the marker's size rule.
#include <gtest/gtest.h>

#include "core/StateManager.h"
#include "core/TargetAnimation.h"
#include "core/TargetTag.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using engine::Vec3;

namespace {

// Checks the static list of target tags and the lookup by name on it, then how a marker's scale
// follows the vehicle's distance. Tags enter the list when they are enabled, and Registered turns
// it into plain pointers so that content and order can be compared at once. The list outlives each
// Runtime, so the fixture clears it before and after a test. The marker test does without the
// fixture: it writes a position into the telemetry, runs one frame and reads the scale.
struct TargetTagTest : ::testing::Test {
    engine::Runtime rt;
    void SetUp() override { TargetTag::AllTargetTags.clear(); }
    void TearDown() override { TargetTag::AllTargetTags.clear(); }

    // A tag named before it is enabled, as a template builds it.
    TargetTag& Tag(const std::string& name) {
        auto& obj = rt.CreateObject("obj_" + name);
        // Registration goes by name, so the object stays inactive until Name is set; otherwise the
        // tag would be enabled while still unnamed.
        obj.SetActive(false);
        auto& tag = obj.AddComponent<TargetTag>();
        tag.Name = name;
        obj.SetActive(true);
        return tag;
    }
    static std::vector<TargetTag*> Registered() {
        std::vector<TargetTag*> out;
        for (auto& r : TargetTag::AllTargetTags) out.push_back(r.get());
        return out;
    }
};

TEST_F(TargetTagTest, DefaultsAndTheWaypointLatch) {
    TargetTag& t = Tag("CAR");
    EXPECT_FLOAT_EQ(t.Distance, 10000);
    EXPECT_FLOAT_EQ(t.OnDistance, 1500);
    EXPECT_FALSE(t.IsWaypoint || t.IsMainTarget || t.IsAirTarget);
    t.SetIsWaypoint();
    t.SetIsWaypoint();
    EXPECT_TRUE(t.IsWaypoint);
}

TEST_F(TargetTagTest, EnablingRegistersOncePerNameTheLatestWins) {
    TargetTag& a = Tag("SHP");
    TargetTag& b = Tag("CAR");
    EXPECT_EQ(Registered(), (std::vector<TargetTag*>{&a, &b}));
    TargetTag& a2 = Tag("SHP");
    // The older SHP entry is dropped and the new one joins at the end, behind CAR.
    EXPECT_EQ(Registered(), (std::vector<TargetTag*>{&b, &a2}));
    EXPECT_EQ(TargetTag::Find("SHP"), &a2);
    // Enabling the first again takes the name back.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Registered(), (std::vector<TargetTag*>{&b, &a}));
}

TEST_F(TargetTagTest, DisablingKeepsTheTagButFindersSkipIt) {
    TargetTag& t = Tag("GATE1");
    t.SetEnabled(false);
    EXPECT_EQ(Registered(), (std::vector<TargetTag*>{&t}));
    EXPECT_EQ(TargetTag::Find("GATE1"), nullptr);
    t.sceneObject().SetActive(false);
    EXPECT_EQ(TargetTag::Find("GATE1"), nullptr);
}

TEST_F(TargetTagTest, DestroyingRemovesAndDoesNotRestoreAnEarlierTagOfTheName) {
    Tag("REF");
    TargetTag& second = Tag("REF");
    TargetTag& other = Tag("WP1");
    rt.Destroy(&second.sceneObject());
    // Destruction is carried out during the frame, so one has to run before the registry is read.
    rt.Frame(0.02f);
    EXPECT_EQ(Registered(), (std::vector<TargetTag*>{&other}));
    EXPECT_EQ(TargetTag::Find("REF"), nullptr);
    // Destroying a tag that was replaced (not registered) changes nothing.
    TargetTag& x = Tag("X");
    Tag("X");
    rt.Destroy(&x.sceneObject());
    rt.Frame(0.02f);
    ASSERT_NE(TargetTag::Find("X"), nullptr);
    // What remains is WP1 and the second X.
    EXPECT_EQ(Registered().size(), 2u);
}

TEST_F(TargetTagTest, TheEndOfTheSceneEmptiesTheRegistry) {
    {
        // This Runtime ends with the inner scope and takes its objects, and so the tag, with it.
        engine::Runtime level;
        auto& obj = level.CreateObject("T");
        obj.AddComponent<TargetTag>().Name = "T";
        EXPECT_EQ(TargetTag::AllTargetTags.size(), 1u);
    }
    EXPECT_TRUE(TargetTag::AllTargetTags.empty());
}

TEST(TargetAnimation, SizeGrowsWithTheDistanceToTheVehicle) {
    engine::Runtime rt;
    auto& telemetryObj = rt.CreateObject("StateManager");
    StateManager& sm = telemetryObj.AddComponent<StateManager>();
    auto& marker = rt.CreateObject("Marker");
    auto& model = marker.CreateChild("drawing");
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>();
    renderer.sharedMaterials = {shared, std::make_shared<engine::Material>()};
    auto& anim = marker.AddComponent<TargetAnimation>();
    ASSERT_EQ(anim.drawing.get(), &model);

    struct Case {
        float distance, k;
    };
    // These values fit k = (distance - 200) / 6000, held between 0.001 and 1: 3200 gives 3000 /
    // 6000 = 0.5, and 20000 stays at 1.
    for (Case c : {Case{100, 0.001f}, Case{200, 0.001f}, Case{3200, 0.5f}, Case{6200, 1}, Case{20000, 1}}) {
        sm.AircraftPosition = {0, 0, c.distance};
        rt.Frame(0.1f);
        EXPECT_NEAR(anim.ScaleFactor(c.distance), c.k, 1e-5) << c.distance;
        // Width starts from 3 while height starts from almost nothing: at k = 0.5 they are 11.5
        // and 25.
        EXPECT_NEAR(marker.transform().localScale().x, 3 + 17 * c.k, 1e-3) << c.distance;
        EXPECT_NEAR(marker.transform().localScale().y, 50 * c.k, 1e-3) << c.distance;
    }
    // The textures scroll on this marker's own materials, not on the shared one.
    EXPECT_GT(renderer.sharedMaterials[0]->mainTextureOffset.x, 0);
    // An offset on the shared material would scroll every other renderer that uses it.
    EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, 0);
    EXPECT_LT(renderer.sharedMaterials[1]->mainTextureOffset.y, 0);
}

}  // namespace
