// The small mission objects in a level: the water bucket's stream and its fill, the dropped
// store's splash, the gate's and the flying frame's contacts, and the hazard's clock.
#include <memory>
#include <string>
#include <vector>

#include "cockpit/ControlPanelManager.h"
#include "core/steps/LevelStep_Gate.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/AntiSom.h"
#include "missions/BambiBucket.h"
#include "missions/ExplosionRandomTime.h"
#include "missions/FlyingRect.h"
#include "missions/Gate.h"
#include "missions/TrajectoryControllerTutorial.h"
#include "tests/core/LevelFixture.h"
#include "vehicles/Aircraft_AB212.h"

using namespace engine;

namespace {

// The tests open a play item's fixture level through FlyItem, which queues the steps under test
// ahead of a plain FixtureStep and starts the flight. They then build the few scene objects they
// need and either run frames or call an object's contact handler directly with a chosen collider
// or object. Results are read from the objects, the steps and the vehicle. FlyItem has to come
// first in each test, because Vehicle() dereferences the level it sets.
struct MissionObjectsTest : LevelFixture {
    FixtureLevel* level = nullptr;

    // Flies the play item's fixture level with the steps given; "0103" is flown with the
    // utility helicopter, the fixture level flying the selected vehicle.
    void FlyItem(const char* id, std::vector<std::unique_ptr<LevelStep>> steps = {}) {
        FixtureLevel::stepCount = 0;
        // The vehicle is chosen before Open, since the level takes whichever one is selected at
        // that moment.
        Master::SetAircraft(PlayBox::Find(id)->aircraft);
        level = &Open(id);
        // The given steps go in first, so a single given step is index 0 and the FixtureStep after
        // it is index 1. The gate test relies on these indices.
        for (auto& s : steps) level->Steps.push_back(std::move(s));
        level->Steps.push_back(std::make_unique<FixtureStep>());
        Fly(*level);
    }
    void SetUp() override {
        LevelFixture::SetUp();
        // Registered after the base set-up, and needed before an item flown with this helicopter
        // is opened.
        engine::Templates::Register("Aircrafts/AB212/Aircraft", [](SceneObject& root) {
            root.AddComponent<Aircraft_AB212>().InitialMaxSpeed = 100;
            root.CreateChild("CockpitCamera");
        });
    }
    Aircraft& Vehicle() { return *level->ActiveAircraft; }
    SceneObject& Object(const std::string& name, const Vec3& at) {
        SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    // Puts the vehicle back before each frame, so it can drift by no more than one frame's flight.
    // Adding 0.5 rounds the number of frames to the nearest whole one instead of cutting off a
    // frame lost to float division.
    void HoldAt(const Vec3& at, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            Vehicle().SetPosition(at);
            rt.Frame(kStep);
        }
    }
    // A bucket hanging under a still body (the fixture's vehicle has none) whose particles last.
    BambiBucket& HangBucket(const Vec3& at) {
        SceneObject& hook = Object("Hook", at);
        auto& carrier = hook.AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or by the load hanging on it, so the bucket
        // stays where the test put it.
        carrier.SetKinematic(true);
        BambiBucket& bucket = BambiBucket::Attach(carrier, Vec3(0, -1, 0));
        bucket.sceneObject().SetActive(true);
        // No particle expires within a test, so particleCount() is the total released so far and
        // not just those still alive.
        bucket.Water->startLifetime = 1000;
        return bucket;
    }
};

// ---- The water bucket ----

TEST_F(MissionObjectsTest, TheBucketStreamsFortyParticlesASecondAndStopsAtTheHundredth) {
    FlyItem("0103a");
    BambiBucket& bucket = HangBucket(Vec3(0, 300, 0));
    Vehicle().Velocity = Vec3(10, 0, 20);
    bucket.Release();
    EXPECT_EQ(bucket.PendingReplayEvents, "release");
    EXPECT_EQ(bucket.Water->particleCount(), 0) << "nothing leaves before the next step";

    std::vector<int> perStep;
    int before = 0;
    for (int i = 0; i < 10; ++i) {
        rt.Frame(kStep);
        perStep.push_back(bucket.Water->particleCount() - before);
        before = bucket.Water->particleCount();
    }
    // Forty a second is 0.8 of a particle in each 0.02 s step. The running sum goes 0.8, 1.6, 2.4,
    // 3.2, 4.0, and a particle leaves whenever it passes a whole number: none in the first step,
    // one in each of the next four, then the same again.
    EXPECT_EQ(perStep, (std::vector<int>{0, 1, 1, 1, 1, 0, 1, 1, 1, 1}));
    for (const Particle& p : bucket.Water->particles()) {
        EXPECT_NEAR(p.velocity.x, 10, 3.01f) << "the helicopter's velocity and a sideways wobble";
        EXPECT_NEAR(p.velocity.z, 20, 3.01f);
    }
    // With the ten steps above, 0.2 s, this makes 2.5 s of flow, and 40 times 2.5 is 100.
    Seconds(2.3f);
    EXPECT_EQ(bucket.Water->particleCount(), 100) << "all of it after 2.5 s";
    Seconds(1);
    EXPECT_EQ(bucket.Water->particleCount(), 100) << "and no more";
}

TEST_F(MissionObjectsTest, ASecondReleaseRestartsTheCountWithTheNewVelocity) {
    FlyItem("0103a");
    BambiBucket& bucket = HangBucket(Vec3(0, 300, 0));
    bucket.Release();
    Seconds(1);
    const int first = bucket.Water->particleCount();
    EXPECT_EQ(first, 40);
    Vehicle().Velocity = Vec3(0, 0, -50);
    bucket.Release();
    Seconds(3);
    // The second release pours a full hundred: 40 + 100 = 140. Had it only finished the first
    // load, the total would have stopped at 100.
    EXPECT_EQ(bucket.Water->particleCount(), first + 100);
    EXPECT_NEAR(bucket.Water->particles().back().velocity.z, -50, 3.01f);
}

TEST_F(MissionObjectsTest, TheSeaFillsTheHelicoptersBucketAndTellsTheRefillStep) {
    std::vector<std::unique_ptr<LevelStep>> steps;
    steps.push_back(std::make_unique<LevelStep_RefillWater>(std::make_shared<TextMessageEntity>(), ""));
    // The raw pointer stays valid after the move below, because moving a unique_ptr hands over
    // ownership without relocating the step.
    auto* refill = static_cast<LevelStep_RefillWater*>(steps.back().get());
    FlyItem("0103", std::move(steps));
    ASSERT_NE(dynamic_cast<Aircraft_AB212*>(&Vehicle()), nullptr);
    BambiBucket& bucket = HangBucket(Vec3(0, 40, 0));
    // Rock and Ocean are both bare objects at the origin, so the name is all that tells them
    // apart.
    bucket.Entered(Object("Rock", Vec3(0)));
    EXPECT_FALSE(bucket.Full) << "only the sea fills it";
    ControlPanelManager* panel = ControlPanelManager::instance.get();
    // The dock is switched off beforehand so that finding it active afterwards can only come from
    // the filling. Panel and dock may both be absent here, hence the null checks.
    if (panel && panel->Dock) panel->Dock->SetActive(false);
    bucket.Entered(Object("Ocean", Vec3(0)));
    EXPECT_TRUE(bucket.Full);
    EXPECT_TRUE(refill->refilled);
    if (panel && panel->Dock) {
        EXPECT_TRUE(panel->Dock->activeSelf()) << "the release button is back";
    }
    // Filling sets the refilled flag at once, while the step is accomplished only as frames run,
    // so it gets 2.2 s.
    HoldAt(Vec3(0, 40, 0), 2.2f);
    EXPECT_TRUE(refill->Accomplished);
}

TEST_F(MissionObjectsTest, TheSeaFillsNothingWhileAnotherVehicleIsFlown) {
    std::vector<std::unique_ptr<LevelStep>> steps;
    steps.push_back(std::make_unique<LevelStep_RefillWater>(std::make_shared<TextMessageEntity>(), ""));
    auto* refill = static_cast<LevelStep_RefillWater*>(steps.back().get());
    // Same step, bucket and sea as in the test before; only the vehicle differs.
    FlyItem("0102", std::move(steps));
    BambiBucket& bucket = HangBucket(Vec3(0, 40, 0));
    bucket.Entered(Object("Ocean", Vec3(0)));
    EXPECT_FALSE(bucket.Full);
    EXPECT_FALSE(refill->refilled);
}

// ---- The dropped store ----

TEST_F(MissionObjectsTest, AStoreOnAShipMakesNoSplashEvenWithTheSeaMetInTheSameStep) {
    struct Case {
        const char* name;
        float x;  // of the drop; the ship lies at x = 0
        bool splash;
    };
    for (const Case& c : {Case{"on the deck", 0, false}, Case{"beside the ship", 60, true}}) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so each case tears that world down and
        // builds a new one. A Spray left by one case can then not be found in the next.
        TearDown();
        SetUp();
        FlyItem("0103a");
        HoldAt(Vec3(0, 500, -3000), 0.1f);
        // The sea's trigger under the surface, the hull down into it and its deck just above.
        auto& sea = Object("Ocean", Vec3(0, -50, 0)).AddComponent<BoxCollider>();
        sea.SetSize(Vec3(2000, 100, 2000));
        sea.SetTrigger(true);
        auto& hull = Object("Ship", Vec3(0, -2, 0)).AddComponent<BoxCollider>();
        // The hull spans y from -4.5 to 0.5 and x from -10 to 10, and the sea's top is at y = 0. A
        // drop at x = 60 therefore misses the ship. From 0.9, a 0.02 s step at 60 m/s covers 1.2 m
        // and ends at -0.3, below both deck and surface.
        hull.SetSize(Vec3(20, 5, 100));
        SceneObject* store = rt.Instantiate(AntiSom::kTemplate, Vec3(c.x, 0.9f, 0), kIdentity);
        ASSERT_NE(store, nullptr);
        // The Ref reads as empty once the object is destroyed, which the plain pointer could not
        // show.
        Ref<SceneObject> kept;
        kept.Reset(store);
        // Fast enough to reach the deck and the sea below it in one step.
        store->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, -60, 0));
        HoldAt(Vec3(0, 500, -3000), 0.2f);
        EXPECT_FALSE(kept) << "the store ends at its first contact";
        EXPECT_EQ(rt.Find("Spray") != nullptr, c.splash);
    }
}

// ---- Gates and flying frames ----

TEST_F(MissionObjectsTest, AGateAnswersOnlyTheVehiclesFuselageWhenItIsTheCurrentGateStepsTarget) {
    std::vector<std::unique_ptr<LevelStep>> steps;
    steps.push_back(std::make_unique<LevelStep_Gate>(std::make_shared<TextMessageEntity>(), "G1"));
    auto* gateStep = static_cast<LevelStep_Gate*>(steps.back().get());
    FlyItem("0102", std::move(steps));
    Gate::RegisterTemplate();
    SceneObject* g0 = rt.Instantiate(Gate::kTemplate, Vec3(0, 0, 1000), kIdentity);
    SceneObject* g1 = rt.Instantiate(Gate::kTemplate, Vec3(0, 0, 2000), kIdentity);
    ASSERT_TRUE(g0 && g1);
    g0->SetName("G0");
    g1->SetName("G1");
    SceneObject& vehicle = Vehicle().sceneObject();
    auto& fuse = vehicle.CreateChild(Gate::kFuseCollider).AddComponent<BoxCollider>();
    auto& wing = vehicle.CreateChild("Wing").AddComponent<BoxCollider>();
    SceneObject& loose = Object(Gate::kFuseCollider, Vec3(0));  // a fuselage on no vehicle
    auto& looseBox = loose.AddComponent<BoxCollider>();

    // The three refused contacts come before the accepted one, because a pass moves the level on
    // to the next step.
    g1->GetComponent<Gate>()->OnTriggerEnter(wing);
    g1->GetComponent<Gate>()->OnTriggerEnter(looseBox);
    g0->GetComponent<Gate>()->OnTriggerEnter(fuse);
    EXPECT_FALSE(gateStep->Accomplished) << "the wing, a loose fuselage and another gate pass nothing";
    g1->GetComponent<Gate>()->OnTriggerEnter(fuse);
    EXPECT_TRUE(gateStep->Accomplished);
    ASSERT_EQ(level->CurrentStepIndex, 1);
    g1->GetComponent<Gate>()->OnTriggerEnter(fuse);
    EXPECT_FALSE(level->Steps[1]->Accomplished) << "a step that is no gate step is left alone";
    // The template register is static and would carry the gate over into later tests.
    Templates::Unregister(std::string(Gate::kTemplate));
}

TEST_F(MissionObjectsTest, TheFlyingFrameRaisesItsEventForTheFuselageOnly) {
    FlyItem("0102");
    SceneObject& path = Object("Tutor", Vec3(100, 300, 0));
    path.transform().SetEulerAngles(Vec3(0, 90, 0));
    auto& tutor = path.AddComponent<TrajectoryControllerTutorial>();
    tutor.aaa();
    const std::vector<FlyingRect*> made = rt.FindObjectsOfType<FlyingRect>();
    ASSERT_EQ(made.size(), 1u) << "made by the tutorial path";
    FlyingRect* rect = made.front();
    // A heading of 90 degrees points the path along +x, so its right is -z, and 50 m that way from
    // z = 0 is z = -50.
    EXPECT_NEAR(Distance(rect->transform().position(), Vec3(100, 300, -50)), 0, 0.01f) << "50 m to the path's right";

    std::vector<FlyingRect*> senders;
    rect->RectHit.push_back([&](FlyingRect& sender, const FlyingRect::EventArgs&) { senders.push_back(&sender); });
    auto& wing = Vehicle().sceneObject().CreateChild("Wing").AddComponent<BoxCollider>();
    auto& fuse = Vehicle().sceneObject().CreateChild(Gate::kFuseCollider).AddComponent<BoxCollider>();
    rect->OnTriggerEnter(wing);
    EXPECT_TRUE(senders.empty());
    rect->OnTriggerEnter(fuse);
    EXPECT_EQ(senders, std::vector<FlyingRect*>{rect});
}

// ---- The hazard ----

TEST_F(MissionObjectsTest, TheHazardCountsOnlyTheTimeSpentNearIt) {
    struct Case {
        float secondNear;
        bool crashed;
    };
    // The first stay near the mine lasts 1 s, so the totals are 2.1 s and 1.9 s, on either side of
    // a 2 s limit. The 5 s spent 80 m away would exceed it alone if they counted.
    for (const Case& c : {Case{1.1f, true}, Case{0.9f, false}}) {
        SCOPED_TRACE(c.secondNear);
        TearDown();
        SetUp();
        FlyItem("0102");
        const Vec3 mine(0, 100, 5000);
        auto& hazard = Object("Mine", mine).AddComponent<ExplosionRandomTime>();
        HoldAt(mine + Vec3(0, 0, 60), 1);
        HoldAt(mine + Vec3(0, 0, 80), 5);
        EXPECT_FALSE(Vehicle().Crashed());
        // Now on the other side of the mine: the distance counts, not the direction.
        HoldAt(mine + Vec3(0, 0, -60), c.secondNear);
        EXPECT_EQ(Vehicle().Crashed(), c.crashed);
        EXPECT_EQ(hazard.enabled(), !c.crashed) << "a hazard goes off once";
    }
}

}  // namespace
