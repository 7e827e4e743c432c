// The free-flight tanker's life in a level: the probe out inside 5,000 m and back in beyond
// 6,000 m, the 12 s lock behind it, its leaving, and the probe contact's rules.
#include <memory>
#include <string>

#include "cockpit/GUIMessage.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/Localization.h"
#include "engine/physics/Collider.h"
#include "missions/E767.h"
#include "missions/E767TW.h"
#include "missions/Refuel.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// Flies a free tanker in the fixture's level "0102" and follows it from the probe coming out to
// its leaving. Each test creates its tanker with Call, then steps time with Behind, which puts the
// jet back behind the moving tanker before every frame. The basket contact is made by calling
// Basket().Contact directly, so speed and object can be chosen exactly. The shared tankerObject
// reads as empty once the tanker is destroyed, so Tanker() looks the component up anew; Basket()
// needs a live one.
struct TankersTest : LevelFixture {
    FixtureLevel* level = nullptr;
    Ref<SceneObject> tankerObject;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load("key\tenglish\nmsg_refuel\tTanker ahead\nmsg_refueling\tRefuelling\n"));
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
        level->Steps.push_back(std::make_unique<FixtureStep>());
        Fly(*level);
    }
    Aircraft& Jet() { return *level->ActiveAircraft; }
    E767TW* Tanker() { return tankerObject ? tankerObject->GetComponent<E767TW>() : nullptr; }
    // EXPECT_TRUE is used because the ASSERT macros need a function returning void. A second Call
    // points tankerObject at the new tanker, so the old one should be gone by then.
    E767TW& Call(const Vec3& at) {
        tankerObject.Reset(rt.Instantiate(E767TW::kTemplate, at, kIdentity));
        EXPECT_TRUE(tankerObject);
        return *Tanker();
    }
    // Fixed steps with the jet held at a distance straight behind the moving tanker.
    void Behind(float metres, float seconds) {
        // Adding 0.5 rounds to the nearest whole step; a quotient that comes out as 4.9999 would
        // otherwise lose one.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            // The jet is put back before each frame because the tanker flies on. Once the tanker
            // is gone the frames still run, with the jet left where it is.
            if (E767TW* t = Tanker()) Jet().SetPosition(t->transform().position() - t->transform().forward() * metres);
            rt.Frame(kStep);
        }
    }
    Refuel& Basket() { return *tankerObject->GetComponentInChildren<Refuel>(); }
};

TEST_F(TankersTest, TheTankerFliesALevelWholeDegreeHeadingAtItsSpeed) {
    E767TW& t = Call(Vec3(0, 1000, 0));
    const Vec3 e = t.transform().eulerAngles();
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.z, 0);
    EXPECT_NEAR(e.y, std::round(e.y), 1e-3f);
    const Vec3 from = t.transform().position();
    // At 20,000 m the jet stays out of reach, so this second shows plain flight: 118 m, that is
    // 118 m/s.
    Behind(20000, 1);
    EXPECT_NEAR(Distance(t.transform().position(), from), 118, 0.5f);
    EXPECT_NE(t.RefuelTrigger.get(), nullptr);
    EXPECT_EQ(t.RefuelTrigger->name(), E767::kTriggerName);
}

TEST_F(TankersTest, TheProbeIsOutInside5000MetresKeptTo6000AndInBeyond) {
    struct Leg {
        float metres, seconds;
        bool prepared, exists;
    };
    // After 300 s a tanker still out of reach goes; until then it stays, unprepared.
    const Leg legs[] = {
        {6500, 1, false, true}, {4990, 0.1f, true, true},   {5500, 2, true, true},
        {6500, 0.1f, false, true}, {5500, 1, false, true}, {6500, 290, false, true}, {6500, 10, false, false},
    };
    E767TW& t = Call(Vec3(0, 1000, 0));
    GUIMessage& bar = *level->GUIMessage;
    // The legs run on one tanker and carry its state along: 5,500 m is prepared when reached from
    // 4,990 m, but not when reached from 6,500 m. The first six add up to 294.2 s, and the last
    // takes the total to 304.2 s, past the 300 s limit.
    for (const Leg& leg : legs) {
        SCOPED_TRACE(testing::Message() << leg.metres << " m for " << leg.seconds << " s");
        Behind(leg.metres, leg.seconds);
        EXPECT_EQ(static_cast<bool>(tankerObject), leg.exists);
        // The reference t is no longer valid once the tanker is gone.
        if (!tankerObject) break;
        EXPECT_EQ(t.prepared, leg.prepared);
        EXPECT_EQ(Jet().RefuelEnabled(), leg.prepared) << "the probe";
        if (leg.metres == 4990) {
            EXPECT_FLOAT_EQ(bar.delay, 7);
            EXPECT_FLOAT_EQ(bar.duration, 13) << "6 s after the 7 s delay";
        }
    }
}

TEST_F(TankersTest, AContactLocksTheJetFor12SecondsThenTheTankerLeaves10SecondsLater) {
    E767TW& t = Call(Vec3(0, 1000, 0));
    Behind(3000, 0.1f);
    ASSERT_TRUE(t.prepared);
    // A nearly empty tank makes the refill to InitialFuel visible, and 149 is just under the speed
    // limit for a contact.
    Jet().FuelLeft = 10;
    Jet().Velocita = 149;
    Basket().Contact(Jet().sceneObject());
    EXPECT_TRUE(t.refueling);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    EXPECT_FLOAT_EQ(Jet().Velocita, t.Speed) << "the tanker's speed";
    EXPECT_EQ(level->GUIMessage->messageText, "Refuelling");

    // The two waits bracket the 12 s lock, ending at 11.9 s and 12.1 s.
    Seconds(11.9f);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    Seconds(0.2f);
    EXPECT_TRUE(t.refueled);
    EXPECT_EQ(Jet().Stato, eAereoState::INVOLO);
    EXPECT_FLOAT_EQ(Jet().FuelLeft, Jet().InitialFuel);
    EXPECT_FALSE(t.RefuelTrigger->enabled()) << "no second refuelling from it";
    // At 120 speed can't be the reason for a refusal. Both ways in are tried, the contact and the
    // direct call.
    Jet().Velocita = 120;
    Basket().Contact(Jet().sceneObject());
    t.StartRefueling();
    EXPECT_EQ(Jet().Stato, eAereoState::INVOLO);

    Behind(3000, 9.8f);
    EXPECT_TRUE(tankerObject);
    Behind(3000, 0.4f);
    EXPECT_FALSE(tankerObject) << "gone 10 s after the refuelling";
}

TEST_F(TankersTest, TheContactAsksForLessThan150MetresASecondAndNoRefuellingUnderWay) {
    E767TW& t = Call(Vec3(0, 1000, 0));
    Behind(3000, 0.1f);
    // Exactly 150 is already too fast; the limit itself is excluded.
    Jet().Velocita = 150;
    Basket().Contact(Jet().sceneObject());
    EXPECT_FALSE(t.refueling) << "too fast";
    EXPECT_EQ(Jet().Stato, eAereoState::INVOLO);
    Jet().Velocita = 140;
    SceneObject& other = rt.CreateObject("Other");
    Basket().Contact(other);
    EXPECT_FALSE(t.refueling) << "not the level's vehicle";
    Basket().Contact(Jet().sceneObject());
    EXPECT_TRUE(t.refueling) << "slower, the same contact refuels";
    // Set by hand so that a restarted refuelling would show by overwriting it.
    t.refuelingLeft = 5;
    Basket().Contact(Jet().sceneObject());
    EXPECT_FLOAT_EQ(t.refuelingLeft, 5) << "a contact while refuelling changes nothing";
}

TEST_F(TankersTest, OneContactServesTheRefuellingStepAndTheFreeTankerAlike) {
    SceneObject& track = rt.CreateObject("TANKER");
    track.transform().SetPosition(Vec3(0, 1000, 0));
    track.AddComponent<E767>().SetEnabled(false);
    auto step = std::make_unique<LevelStep_Refuel>(std::make_shared<TextMessageEntity>(), "TANKER");
    step->Distance = 8000;
    // The reference is taken before the pointer is moved into the list; afterwards step is null,
    // while the object keeps its address.
    LevelStep_Refuel& refuel = *step;
    level->Steps.insert(level->Steps.begin() + level->CurrentStepIndex, std::move(step));
    level->SetStep(level->CurrentStepIndex);
    E767TW& t = Call(Vec3(0, 1000, 200));
    Behind(3000, 0.1f);
    ASSERT_TRUE(refuel.instantiated);
    Jet().Velocita = 120;
    Basket().Contact(Jet().sceneObject());
    EXPECT_TRUE(refuel.refueling);
    EXPECT_TRUE(t.refueling);
}

TEST_F(TankersTest, TheProbeGoesInWhenTheTankerGoesAndAVehicleGoneFirstIsNoHarm) {
    Call(Vec3(0, 1000, 0));
    Behind(3000, 0.1f);
    ASSERT_TRUE(Jet().RefuelEnabled());
    rt.Destroy(tankerObject.get());
    rt.Frame(kStep);
    EXPECT_FALSE(Jet().RefuelEnabled());

    // At unload the vehicle may be destroyed before the tanker it was prepared by.
    Call(Vec3(0, 1000, 0));
    Behind(3000, 0.1f);
    ASSERT_TRUE(Tanker()->prepared);
    // From here on Jet() must not be called, since it dereferences the level's aircraft.
    rt.Destroy(&Jet().sceneObject());
    rt.Frame(kStep);
    rt.Destroy(tankerObject.get());
    rt.Frame(kStep);
    EXPECT_FALSE(tankerObject);
}

}  // namespace
