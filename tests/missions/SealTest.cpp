// The soldiers: the one to rescue runs to the landed vehicle within its range and is counted once
// when it touches the vehicle; the walking one rides on what it touched, never on a rope.
#include <memory>
#include <string>

#include "core/steps/LevelStep_RescueSeals.h"
#include "core/steps/LevelStep_RopeRescueSeals.h"
#include "engine/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Seal.h"
#include "missions/SealRescue.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

struct SealTest : LevelFixture {
    FixtureLevel* level = nullptr;
    LevelStep_RescueSeals* rescue = nullptr;

    // The fixture level with a seal-rescue step (two to rescue) before the end.
    void FlyRescue(std::unique_ptr<LevelStep> first = nullptr) {
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
        if (first) level->Steps.push_back(std::move(first));
        auto step = std::make_unique<LevelStep_RescueSeals>(2);
        rescue = step.get();
        level->Steps.push_back(std::move(step));
        level->Steps.push_back(std::make_unique<FixtureStep>());
        Fly(*level);
    }
    Aircraft& Vehicle() { return *level->ActiveAircraft; }
    // A soldier standing on its home point, with the two clips.
    SealRescue& Soldier(const Vec3& at, float range) {
        SceneObject& home = rt.CreateObject("Home");
        home.transform().SetPosition(at);
        SceneObject& o = rt.CreateObject("Soldier");
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetTrigger(true);
        auto& anim = o.AddComponent<Animation>();
        for (const char* name : {"stand", "run"}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->wrapMode = WrapMode::Loop;
            anim.AddClip(clip);
        }
        auto& s = o.AddComponent<SealRescue>();
        s.Center.Reset(&home);
        s.Range = range;
        s.SoldierAnimation.Reset(&anim);
        return s;
    }
    // Frames with the vehicle held on the ground at a point.
    void LandedAt(const Vec3& at, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            Vehicle().SetPosition(at);
            Vehicle().Stato = eAereoState::ATERRA;
            rt.Frame(kStep);
        }
    }
    // A part of the vehicle the soldier may touch, and the same name on something else.
    Collider& Part(SceneObject& parent, const char* name) {
        SceneObject& o = parent.CreateChild(name);
        auto& c = o.AddComponent<BoxCollider>();
        c.SetTrigger(true);
        return c;
    }
};

}  // namespace

TEST_F(SealTest, RunsToTheLandedVehicleOnlyInTheRescueStepAndWithinTwoHundredMetres) {
    FlyRescue(std::make_unique<LevelStep_RopeRescueSeals>(1));
    SealRescue& soldier = Soldier(Vec3(0, 0, 100), 100);
    LandedAt(Vec3(0, 0, 150), 1);
    EXPECT_EQ(soldier.transform().position(), Vec3(0, 0, 100)) << "the winch's rescue: it waits";
    EXPECT_EQ(soldier.currentAnimation, "stand");

    level->NextStep();
    ASSERT_EQ(level->CurrentStep, rescue);
    // Landed 50 m off: it runs at 5 m/s straight to it, at its own height.
    LandedAt(Vec3(0, 20, 150), 2);
    EXPECT_NEAR(soldier.transform().position().z, 110, 0.3f);
    EXPECT_NEAR(soldier.transform().position().y, 0, 1e-4f);
    EXPECT_EQ(soldier.currentAnimation, "run");
    EXPECT_TRUE(soldier.SoldierAnimation->IsPlaying("run"));

    // Flying, or landed too far away: it stands.
    const Vec3 stopped = soldier.transform().position();
    for (int i = 0; i < 25; ++i) {
        Vehicle().SetPosition(Vec3(0, 20, 150));
        Vehicle().Stato = eAereoState::INVOLO;
        rt.Frame(kStep);
    }
    LandedAt(Vec3(0, 0, 400), 0.5f);
    EXPECT_EQ(soldier.transform().position(), stopped);
    EXPECT_EQ(soldier.currentAnimation, "stand");

    // Died or hidden: it stops.
    soldier.Died = true;
    LandedAt(Vec3(0, 0, 150), 0.5f);
    EXPECT_EQ(soldier.transform().position(), stopped);
}

TEST_F(SealTest, BeyondItsRangeItTurnsHomeAndLaterMakesForTheVehicleAgain) {
    FlyRescue();
    SealRescue& soldier = Soldier(Vec3(0, 0, 0), 20);
    const Vec3 vehicle(0, 0, 100);
    LandedAt(vehicle, 4.3f);  // 21.5 m run: past its range
    EXPECT_EQ(soldier.targetTransform.get(), soldier.Center.get()) << "heading home";
    const float turned = soldier.transform().position().z;
    LandedAt(vehicle, 1);
    EXPECT_LT(soldier.transform().position().z, turned) << "running back";
    LandedAt(vehicle, 1.2f);
    EXPECT_EQ(soldier.targetTransform.get(), &Vehicle().sceneObject()) << "two seconds later, the vehicle again";
    // So it keeps about its range, never running off with the vehicle out of reach.
    LandedAt(vehicle, 10);
    EXPECT_LT(soldier.transform().position().z, 35);
    EXPECT_GT(soldier.transform().position().z, 5);
}

TEST_F(SealTest, TouchingTheVehicleRescuesOnceAndNothingElseDoes) {
    FlyRescue();
    SealRescue& a = Soldier(Vec3(0, 0, 10), 100);
    SealRescue& b = Soldier(Vec3(5, 0, 10), 100);
    SceneObject& vehicle = Vehicle().sceneObject();
    SceneObject& crate = rt.CreateObject("Crate");
    struct Case {
        Collider* part;
        bool rescues;
    };
    for (const Case c : {Case{&Part(crate, "FuseCollider"), false}, Case{&Part(vehicle, "Antenna"), false},
                         Case{&Part(vehicle, "WingTrigger"), true}, Case{&Part(vehicle, "FuseCollider"), true}}) {
        a.OnTriggerEnter(*c.part);
        EXPECT_EQ(a.IsRescued, c.rescues) << c.part->sceneObject().name();
    }
    EXPECT_EQ(rescue->Rescued, 1) << "one soldier, however often it touches";
    EXPECT_FALSE(a.sceneObject().GetComponent<BoxCollider>()->enabled()) << "its colliders are off";

    b.Died = true;
    b.OnTriggerEnter(*vehicle.FindChild("FuseCollider")->GetComponent<Collider>());
    EXPECT_FALSE(b.IsRescued) << "a soldier lost is not rescued";
    b.Died = false;
    b.Rescued();
    EXPECT_EQ(rescue->Rescued, 2);
}

TEST_F(SealTest, LostSoldierEndsTheLevel) {
    FlyRescue();
    SealRescue& soldier = Soldier(Vec3(0, 0, 10), 100);
    soldier.GameOverDied();
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(level->EndMessage, "msg_diedfailed");
}

TEST_F(SealTest, TheWalkingSoldierRidesOnWhatItTouchedButNotOnARopeOrARound) {
    FlyRescue();
    SceneObject& deck = rt.CreateObject("Deck");
    deck.AddComponent<BoxCollider>();
    SceneObject& o = rt.CreateObject("Seal");
    o.AddComponent<BoxCollider>();
    auto& body = o.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    Seal& seal = o.AddComponent<Seal>();
    for (const char* tag : {"Radar", "Bullet"}) {
        SceneObject& thing = rt.CreateObject(std::string("Thing") + tag);
        thing.SetTag(tag);
        seal.OnTriggerEnter(thing.AddComponent<BoxCollider>());
        EXPECT_EQ(o.parent(), nullptr) << tag;
    }
    seal.OnTriggerEnter(*deck.GetComponent<Collider>());
    EXPECT_EQ(o.parent(), &deck);

    // Two seconds at 4 m/s, then it stands, static.
    Seconds(2.5f);
    EXPECT_NEAR(o.transform().position().z, 8, 0.1f);
    EXPECT_FALSE(seal.enabled());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(o.GetComponent<BoxCollider>()->enabled());
    deck.transform().SetPosition(Vec3(0, 0, 50));
    EXPECT_NEAR(o.transform().position().z, 58, 0.1f) << "carried with the deck";
}
