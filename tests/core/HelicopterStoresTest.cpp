// The AB 212's stores in the level scene, with the real helicopter and its control layout: the
// store step arms the anti-submarine store, the action button (pressed by its key) empties the
// bucket before it drops the store, and a bucket filled again brings the button back.
#include <memory>
#include <string>

#include "cockpit/ControlLayouts.h"
#include "cockpit/ControlPanelManager.h"
#include "core/steps/LevelStep_AntiSom.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "missions/AntiSom.h"
#include "missions/BambiBucket.h"
#include "tests/core/LevelFixture.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/VehicleTemplates.h"

using namespace engine;

namespace {

struct HelicopterStoresTest : LevelFixture {
    FixtureLevel* level = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        VehicleTemplates::Register();  // the real helicopter
        ControlLayouts::Register();    // with the action button in its layout
        FixtureLevel::stepCount = 0;
        Master::SetAircraft("AB212");
        level = &Open("0302");  // an AB 212 mission
    }
    void TearDown() override {
        Input::Reset();
        LevelFixture::TearDown();
    }
    Aircraft_AB212& Heli() { return dynamic_cast<Aircraft_AB212&>(*level->ActiveAircraft); }
    SceneObject* ActionButton() const { return ControlPanelManager::instance ? ControlPanelManager::instance->Dock.get() : nullptr; }
    // The action key for one frame: it clicks the button, which exists only while it shows.
    void PressAction() {
        Input::SetButton("Spoilers Down", true);
        rt.Frame(kStep);
        Input::SetButton("Spoilers Down", false);
        rt.Frame(kStep);
    }
    int Stores() const { return static_cast<int>(rt.FindObjectsOfType<AntiSom>().size()); }
};

}  // namespace

TEST_F(HelicopterStoresTest, TheButtonEmptiesTheBucketFirstAndDropsTheArmedStoreOnlyWithoutIt) {
    rt.CreateObject("SUB").transform().SetPosition(Vec3(0, 0, 40000));
    auto step = std::make_unique<LevelStep_AntiSom>(std::make_shared<TextMessageEntity>(), "SUB");
    LevelStep_AntiSom& drop = *step;
    level->Steps.push_back(std::move(step));
    level->Steps.push_back(std::make_unique<FixtureStep>());
    Fly(*level);
    Aircraft_AB212& heli = Heli();

    // The layout's own button stands in the panel's place, showing since the store step armed the store.
    SceneObject* button = ActionButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponentInChildren<Button>(true), nullptr) << "the panel holds the layout's button";
    EXPECT_TRUE(heli.AntiSom);
    EXPECT_TRUE(button->activeSelf());

    // The bucket comes out hanging on its line under the hook, swinging on its hinge.
    heli.EnableBambiBucket();
    BambiBucket* bucket = heli.Bucket();
    ASSERT_NE(bucket, nullptr);
    rt.Frame(kStep);
    EXPECT_TRUE(bucket->sceneObject().activeInHierarchy());
    EXPECT_TRUE(bucket->sceneObject().GetComponent<HingeJoint>()->isHolding());
    const Vec3 below = heli.transform().TransformPoint(bucket->Hook) - bucket->transform().position();
    EXPECT_NEAR(below.y, BambiBucket::kLine, 0.5f);

    // Bucket and store both ready: the press empties the bucket and leaves the store aboard.
    PressAction();
    EXPECT_EQ(bucket->particlesLeft, BambiBucket::kWaterParticles) << "the stream starts";
    EXPECT_EQ(Stores(), 0);
    EXPECT_FLOAT_EQ(drop.speed, 0) << "no store left, so no drop was judged";
    EXPECT_FALSE(button->activeSelf());
    PressAction();  // the key does nothing while the button is hidden
    EXPECT_EQ(Stores(), 0);

    // Filled again in the sea: heavier on the line, and the button is back.
    bucket->Entered(rt.CreateObject("Ocean"));
    EXPECT_TRUE(bucket->Full);
    EXPECT_FLOAT_EQ(bucket->sceneObject().GetComponent<Rigidbody>()->mass(), BambiBucket::kEmptyMass + BambiBucket::kWaterMass);
    EXPECT_TRUE(button->activeSelf());

    // Without the bucket the press drops the store: 5 m to the right and 1 m below, moving with
    // the helicopter, its speed and height noted by the step.
    heli.DisableBambiBucket();
    const Vec3 at = heli.transform().TransformPoint(Vec3(5, -1, 0));
    Input::SetButton("Spoilers Down", true);
    rt.Frame(kStep);
    Input::SetButton("Spoilers Down", false);
    std::vector<AntiSom*> stores = rt.FindObjectsOfType<AntiSom>();
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_LT(Distance(stores[0]->transform().position(), at), 0.5f + Magnitude(heli.Velocity) * kStep);
    EXPECT_LT(Distance(stores[0]->sceneObject().GetComponent<Rigidbody>()->velocity(), heli.Velocity), 1.0f);
    EXPECT_FLOAT_EQ(drop.speed, heli.Velocita);
    EXPECT_GT(drop.altitude, 100);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(heli.AntiSom) << "the store stays armed; the hidden button keeps it from a second drop";
}
