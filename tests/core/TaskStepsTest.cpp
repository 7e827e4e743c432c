// Mission task steps flown in the fixture level: refuelling from the tanker, filming a target
// and identifying targets at night by tapping them on the screen.
#include <memory>
#include <string>

#include "cockpit/GUIMessage.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_AntiSom.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "core/steps/LevelStep_Refuel.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "core/steps/LevelStep_RescueSeals.h"
#include "core/steps/LevelStep_RopeRescueSeals.h"
#include "core/steps/LevelStep_ZodiacRescue.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "missions/AntiSom.h"
#include "missions/BambiBucket.h"
#include "missions/E767.h"
#include "missions/IdentificationTarget.h"
#include "missions/Refuel.h"
#include "missions/SealRescue.h"
#include "tests/core/LevelFixture.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/NightVision.h"

using namespace engine;

namespace {

// Runs mission steps in a fixture level and checks when each one finishes, waits or ends the game.
// A test queues its steps with Add, closing with a FixtureStep so that there is a step to move on
// to, starts the level and then holds the vehicle at chosen points while fixed frames run. Drops,
// contacts and rescues are set off by direct calls, and the outcome is read from the current step,
// the messages and the game state. This tab-separated table, one key and one English text to a
// line, supplies the messages that the tests compare.
constexpr const char* kTexts =
    "key\tenglish\n"
    "msg_refuel\tTanker ahead\n"
    "msg_refueling\tRefuelling\n"
    "taranto06_04\tIdentified:\n"
    "FireFail\tToo far\n"
    "AntiSomSpeedFail\tToo fast\n"
    "AntiSomAltitudeFail\tToo high\n"
    "AntiSomDistanceFail\tOff target\n";

struct TaskStepsTest : LevelFixture {
    FixtureLevel* level = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load(kTexts));
        // The counter is static, so a value left by an earlier test has to be cleared before the
        // level opens.
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
    }
    void TearDown() override {
        // Input is held in static state too; a press left behind would reach the next test.
        Input::Reset();
        LevelFixture::TearDown();
    }
    // The level again, flown with the utility helicopter (the bucket fills only under it).
    void ReopenWithHelicopter() {
        // The whole fixture is rebuilt, so references to the earlier level or its objects are dead
        // afterwards. Call this before creating anything for the test.
        TearDown();
        SetUp();
        // The template must be registered and the aircraft selected before Open, which sets up the
        // level's vehicle.
        Templates::Register("Aircrafts/AB212/Aircraft", [](SceneObject& root) {
            root.AddComponent<Aircraft_AB212>().InitialMaxSpeed = 100;
            root.CreateChild("CockpitCamera");
        });
        Master::SetAircraft("AB212");
        level = &Open("0103");
    }
    // The level's list takes over the step. The reference stays good when the list grows, because
    // the step itself lives on the heap and just its pointer moves.
    template <class S>
    S& Add(std::unique_ptr<S> step) {
        S& s = *step;
        level->Steps.push_back(std::move(step));
        return s;
    }
    static std::shared_ptr<TextMessageEntity> Text(const std::string& text) {
        auto m = std::make_shared<TextMessageEntity>();
        m->text = text;
        return m;
    }
    // Whatever vehicle the level has active; after ReopenWithHelicopter this is the helicopter.
    Aircraft& Jet() { return *level->ActiveAircraft; }
    SceneObject& Object(const std::string& name, const Vec3& at) {
        SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    // Fixed steps with the vehicle held at a point (it would fly on otherwise).
    void HoldAt(const Vec3& at, float seconds) {
        // Rounds to the nearest whole number of steps: without the added half, a quotient falling
        // just short of a whole number would lose a step.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            // Put back before each frame, so the vehicle's own motion cannot add up over more than
            // one step.
            Jet().SetPosition(at);
            rt.Frame(kStep);
        }
    }
};

bool Lost() { return Master::GameState() == eGameState::GAMEOVER; }

// ---- Water bombing ----

TEST_F(TaskStepsTest, TheBucketFillsThenOnlyADropWithinTheGroundDistanceOfTheFireCounts) {
    ReopenWithHelicopter();
    const Vec3 fire(0, 0, 40000);
    Object("FIRE", fire);
    auto& refill = Add(std::make_unique<LevelStep_RefillWater>(Text("refill"), ""));
    auto& drop = Add(std::make_unique<LevelStep_ReleaseWater>(Text("drop"), "FIRE"));
    drop.Distance = 30;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    // The bucket hangs under a plain body; the fixture's vehicle has none.
    SceneObject& hook = Object("Hook", fire + Vec3(0, 60, 2000));
    auto& carrier = hook.AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity, so the carrier stays put while the frames run.
    carrier.SetKinematic(true);
    BambiBucket& bucket = BambiBucket::Attach(carrier, Vec3(0, -1, 0));
    bucket.sceneObject().SetActive(true);
    SceneObject& sea = Object("Ocean", Vec3(0));
    HoldAt(fire + Vec3(0, 40, 2000), 1);
    EXPECT_EQ(level->CurrentStep, &refill);
    // Rock and Ocean are both bare objects at the origin and differ in nothing but their name, so
    // the name decides whether the bucket fills.
    bucket.Entered(Object("Rock", Vec3(0)));
    EXPECT_FALSE(bucket.Full) << "only the sea fills it";
    bucket.Entered(sea);
    EXPECT_TRUE(bucket.Full);
    EXPECT_TRUE(refill.refilled);
    HoldAt(fire + Vec3(0, 40, 2000), 1.9f);
    EXPECT_EQ(level->CurrentStep, &refill) << "2 s after the fill";
    // 1.9 + 0.2 = 2.1 s since the fill, just past the 2 s wait.
    HoldAt(fire + Vec3(0, 40, 2000), 0.2f);
    ASSERT_EQ(level->CurrentStep, &drop);

    // 40 m beside the fire (and 60 m above it): a miss that says so and waits.
    HoldAt(fire + Vec3(40, 60, 0), 0.1f);
    // Two separate calls make up a drop here: one to the bucket and one to the step, which judges
    // the place.
    bucket.Release();
    drop.WaterReleased();
    EXPECT_FALSE(bucket.Full);
    EXPECT_EQ(bucket.particlesLeft, BambiBucket::kWaterParticles) << "the stream starts";
    EXPECT_EQ(bucket.PendingReplayEvents, "release");
    EXPECT_FALSE(drop.released);
    EXPECT_EQ(level->GUIMessage->messageText, "Too far");
    EXPECT_FLOAT_EQ(level->GUIMessage->duration, 8);
    HoldAt(fire + Vec3(40, 60, 0), 3);
    EXPECT_EQ(level->CurrentStep, &drop);
    EXPECT_FALSE(Lost());

    // The second drop, 10 m beside it and high above: the height does not count.
    HoldAt(fire + Vec3(0, 80, 10), 0.1f);
    // The bucket was not refilled after the miss; the step counts this drop all the same.
    drop.WaterReleased();
    EXPECT_TRUE(drop.released);
    HoldAt(fire + Vec3(0, 80, 10), 2.1f);
    EXPECT_TRUE(drop.Accomplished);
    EXPECT_EQ(level->CurrentStepIndex, 2);
}

// ---- Store drops ----

TEST_F(TaskStepsTest, TheStoreDropIsJudgedOnDistanceFirstThenSpeedThenHeight) {
    struct Case {
        const char* name;
        float speed, altitude, offTarget;
        const char* failure;  // null: a good drop
    };
    // The rows overlap on purpose to fix the order of the checks. With a Distance of 100, 120 m
    // off gives Off target whatever the speed and height, and 20 m/s at 60 m reports the speed
    // although the height is wrong too. The speed limit lies from 12 up to 20 m/s, the height
    // limit from 30 up to 60 m.
    const Case cases[] = {
        {"20 m/s at 60 m on target", 20, 60, 5, "Too fast"},
        {"12 m/s at 60 m on target", 12, 60, 5, "Too high"},
        {"slow and low outside the distance", 5, 20, 120, "Off target"},
        {"fast and high outside the distance", 20, 60, 120, "Off target"},
        {"10 m/s at 30 m on target", 10, 30, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bad drop ends the game, so each case needs a fresh level.
        TearDown();
        SetUp();
        const Vec3 sub(0, 0, 40000);
        Object("SUB", sub);
        SceneObject& sea = Object("Ocean", Vec3(0));
        auto& s = Add(std::make_unique<LevelStep_AntiSom>(Text("drop"), "SUB"));
        s.Distance = 100;
        Add(std::make_unique<FixtureStep>());
        Fly(*level);
        HoldAt(sub + Vec3(0, c.altitude, c.offTarget), 0.1f);
        // Speed and height are written after the hold and right before the release, so no frame
        // can change them in between.
        Jet().Velocita = c.speed;
        Jet().Altitude = c.altitude;
        s.ReleaseAntiSom();

        SceneObject* store = rt.Instantiate(AntiSom::kTemplate, sub + Vec3(0, 0, c.offTarget), kIdentity);
        ASSERT_NE(store, nullptr);
        // The Ref becomes empty when its object is destroyed, which a plain pointer cannot show,
        // so it is taken while the store still exists.
        Ref<SceneObject> stored;
        stored.Reset(store);
        SceneObject& marker = Object("Course", Vec3(0));
        marker.SetTag("Trajectory");
        store->GetComponent<AntiSom>()->Entered(marker);
        EXPECT_FALSE(Lost()) << "a course marker is fallen through";
        // A bad drop has not lost the game up to this point; the loss is checked after this
        // contact and the frames that follow.
        store->GetComponent<AntiSom>()->Entered(sea);  // gone at the end of the frame
        HoldAt(sub + Vec3(0, c.altitude, c.offTarget), 0.1f);
        EXPECT_FALSE(stored) << "the store ends in the sea";
        EXPECT_NE(rt.Find("Spray"), nullptr) << "the splash";
        EXPECT_EQ(Lost(), c.failure != nullptr);
        if (c.failure) {
            EXPECT_EQ(level->EndMessage, c.failure);
            continue;
        }
        EXPECT_TRUE(s.released);
        HoldAt(sub + Vec3(0, c.altitude, c.offTarget), 2.1f);
        EXPECT_EQ(level->CurrentStepIndex, 1);
    }
}

// ---- Rescues ----

TEST_F(TaskStepsTest, EachPersonCountsOnceAndOnlyTheBoatStoppedWithItsThrottleClosedRescues) {
    const Vec3 water(0, 0, 40000);
    SceneObject& person = Object("PERSON", water);
    auto& first = person.AddComponent<SealRescue>();
    auto& second = Object("PERSON2", water).AddComponent<SealRescue>();
    // Two people are wanted here, and a repeated call for the same one adds nothing, so the step
    // cannot finish before the second is brought in.
    auto& seals = Add(std::make_unique<LevelStep_RescueSeals>(2));
    auto& rope = Add(std::make_unique<LevelStep_RopeRescueSeals>(1));
    auto& boat = Add(std::make_unique<LevelStep_ZodiacRescue>(Text("stop"), "PERSON"));
    boat.Distance = 20;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    first.Rescued();
    first.Rescued();
    HoldAt(water + Vec3(0, 5, 100), 2);
    EXPECT_EQ(seals.Rescued, 1) << "one person, however often brought aboard";
    second.Rescued();
    HoldAt(water + Vec3(0, 5, 100), 1.1f);
    ASSERT_EQ(level->CurrentStep, &rope);

    // The first two have been counted already, so the rope step needs a new person.
    auto& third = Object("PERSON3", water).AddComponent<SealRescue>();
    third.Rescued();
    HoldAt(water + Vec3(0, 5, 100), 3);
    EXPECT_EQ(rope.Rescued, 1);
    EXPECT_EQ(level->CurrentStep, &rope) << "the rope rescue decides when it is done";
    // The count has reached the 1 asked for, yet the step stays current, so the test marks it done
    // and moves on by hand.
    rope.Accomplished = true;
    level->NextStep();
    ASSERT_EQ(level->CurrentStep, &boat);

    // Beside the person and stopped: a throttle only nearly closed still drives on.
    for (float throttle : {0.01f, 0.0f}) {
        // The fixture's vehicle has no body, so nothing applies the hub's throttle: it is set here.
        for (int i = 0; i < 10; ++i) {
            // Position, speed and throttle are written before every frame. About 11 m is inside
            // the Distance of 20 and 0.5 m/s passes as stopped, which leaves the throttle to
            // decide: 0.01 keeps the step open, 0 finishes it.
            Jet().Potenza = throttle;
            Jet().SetPosition(water + Vec3(0, 5, 10));
            Jet().Velocita = 0.5f;
            rt.Frame(kStep);
        }
        EXPECT_EQ(boat.Accomplished, throttle == 0) << "throttle " << throttle;
    }
}

// ---- Refuelling ----

TEST_F(TaskStepsTest, RefuelMakesTheTankerOnceAndReleasesTheVehicle12SecondsAfterContact) {
    SceneObject& track = Object("TANKER", Vec3(0, 500, 30000));
    auto& mover = track.AddComponent<E767>();
    mover.Speed = 150;
    // Switched off at first, so the track stays at its start until the step enables the mover on
    // the vehicle's approach.
    mover.SetEnabled(false);
    auto& s = Add(std::make_unique<LevelStep_Refuel>(Text("refuel"), "TANKER"));
    s.Distance = 2000;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    HoldAt(Vec3(0, 500, 0), 1);
    s.StartRefueling();
    EXPECT_FALSE(s.instantiated) << "far away: no tanker yet";
    EXPECT_FALSE(s.refueling) << "no contact before the tanker exists";
    EXPECT_EQ(track.transform().position(), Vec3(0, 500, 30000)) << "the tanker mover waits";

    // Turned before the approach, because the tanker takes its course from the vehicle when it
    // appears.
    Jet().transform().SetEulerAngles(Vec3(0, 90, 0));
    // 1500 m short of the track at 30000, so inside the Distance of 2000; the hold at 0 was 30000
    // m away.
    HoldAt(Vec3(0, 500, 28500), 0.1f);
    ASSERT_TRUE(s.instantiated);
    ASSERT_TRUE(s.E767);
    EXPECT_EQ(s.E767->transform().parent(), &track.transform());
    EXPECT_TRUE(mover.enabled());
    EXPECT_NEAR(track.transform().eulerAngles().y, 90, 0.5f) << "the tanker takes the player's course";
    EXPECT_TRUE(Jet().RefuelEnabled()) << "probe out";

    // Leaving and coming back makes no second tanker.
    HoldAt(Vec3(0, 500, 0), 0.5f);
    HoldAt(Vec3(0, 500, 28500), 0.5f);
    EXPECT_EQ(track.transform().childCount(), 1);
    // A course of 90 is +x. At 150 m/s the roughly 1.1 s of holds since the start give about 165
    // m, so 100 leaves room.
    EXPECT_GT(track.transform().position().x, 100) << "the tanker flies east at its speed";

    Refuel* contact = s.E767->GetComponentInChildren<Refuel>();
    ASSERT_NE(contact, nullptr);
    // Set by hand just before contact, so the last check sees a refill and not the load the flight
    // began with.
    Jet().FuelLeft = 100;
    contact->Contact(Jet().sceneObject());
    EXPECT_TRUE(s.refueling);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    // This is the tanker mover's Speed, which the vehicle takes over at contact.
    EXPECT_FLOAT_EQ(Jet().Velocita, 150);

    // 11.8 s stays short of the 12 s and the 0.4 s below makes 12.2. By then the step has ended,
    // the state is back to INVOLO and the fuel stands at InitialFuel.
    Seconds(11.8f);
    EXPECT_EQ(level->CurrentStep, &s);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    Seconds(0.4f);
    EXPECT_EQ(level->CurrentStepIndex, 1);
    EXPECT_EQ(Jet().Stato, eAereoState::INVOLO);
    EXPECT_FLOAT_EQ(Jet().FuelLeft, Jet().InitialFuel);
}

// ---- Reconnaissance filming ----

TEST_F(TaskStepsTest, ReconnaissanceAddsUpTheTimeFilmedInsideTheDistance) {
    const Vec3 target(0, 0, 40000);
    Object("SHIP", target);
    auto& s = Add(std::make_unique<LevelStep_Recoinssance>(Text("film"), "SHIP"));
    s.Distance = 1000;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    // With the 300 m of height these are about 583 m and 5009 m from the target, one on each side
    // of the Distance of 1000.
    const Vec3 near = target + Vec3(0, 300, -500), far = target + Vec3(0, 300, -5000);
    HoldAt(near, 6);
    EXPECT_TRUE(level->Recording);
    // 6 s filmed leave 4, so the step asks for 10 s in all.
    EXPECT_NEAR(s.RecoinssanceTimeLeft, 4, 0.05f);
    HoldAt(far, 5);
    EXPECT_FALSE(level->Recording) << "out of range the camera stops";
    EXPECT_NEAR(s.RecoinssanceTimeLeft, 4, 0.05f) << "the time filmed stays counted";
    // 6 + 3.8 = 9.8 s is still too little; the next 0.3 s brings the total to 10.1.
    HoldAt(near, 3.8f);
    EXPECT_FALSE(s.Accomplished);
    HoldAt(near, 0.3f);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_FALSE(level->Recording);
    EXPECT_EQ(level->CurrentStepIndex, 1);
}

// ---- Night identification ----

struct NightVisionTest : TaskStepsTest {
    // The vehicle is held here whenever frames run, so the camera behind it stays settled and a
    // screen point worked out before a tap is still right during it.
    Vec3 hold{0, 500, 0};
    Camera* camera = nullptr;

    void StartNight() {
        Fly(*level);
        HoldAt(hold, 1);  // the chase camera settles behind the held vehicle
        // Ahead, Viewport and Tap's screen points depend on this camera, so StartNight has to run
        // first.
        camera = level->MainCamera ? level->MainCamera->GetComponentInChildren<Camera>() : nullptr;
        ASSERT_NE(camera, nullptr);
    }
    // A point ahead of the camera, sideways by a fraction of the distance.
    Vec3 Ahead(float side) const {
        // A side of 0.2 gives a point 300 m ahead and 60 m to the right; a negative side goes
        // left.
        const Transform& c = camera->transform();
        return c.position() + c.forward() * 300.0f + c.right() * (300.0f * side);
    }
    Vec2 Viewport(const Vec3& world) const {
        // The depth is dropped, so a point behind the camera still yields a place on the screen to
        // tap.
        const Vec3 p = camera->WorldToViewportPoint(world);
        return Vec2(p.x, p.y);
    }
    // One press of the primary button (or one touch) at a point in screen fractions.
    void Tap(const Vec2& at) {
        const Vec2 pixels(at.x * Screen::width, at.y * Screen::height);
        // The press goes in by whichever device the game currently reads, mouse or touch.
        if (Master::InputKeyboard()) {
            Input::SetMousePosition(pixels);
            Input::SetMouseButton(0, true);
        } else {
            Touch t;
            t.position = pixels;
            Input::SetTouches({t});
        }
        // One frame sees the press and a second one sees the release, so the next Tap counts as a
        // new press.
        HoldAt(hold, kStep);
        Input::SetMouseButton(0, false);
        Input::SetTouches({});
        HoldAt(hold, kStep);
    }
    IdentificationTarget& Target(const std::string& id) {
        // Parked far below until a test moves it into place.
        SceneObject& o = Object(id, Vec3(0, -1000, 0));
        auto& t = o.AddComponent<IdentificationTarget>();
        t.ID = id;
        return t;
    }
};

TEST_F(NightVisionTest, OnlyANearTapOnATargetInFrontStartsItsFilm) {
    IdentificationTarget& behind = Target("BEHIND");
    IdentificationTarget& front = Target("FRONT");
    // FRONT alone carries a tag, so its removal from navigation can be seen once it is chosen.
    front.sceneObject().AddComponent<TargetTag>().Name = "FRONT";
    auto& s = Add(std::make_unique<LevelStep_NightVisionRec>(Text("identify"), ""));
    s.AddIndentificationTarget(&behind.sceneObject());
    s.AddIndentificationTarget(&front.sceneObject());
    s.AddIndentificationTarget(&Object("UNMARKED", Vec3(0)));  // no marker: left out
    EXPECT_EQ(s.targets.size(), 2u);
    Add(std::make_unique<FixtureStep>());
    StartNight();
    auto* nightVision = level->MainCamera->GetComponent<NightVision>();
    ASSERT_NE(nightVision, nullptr);
    EXPECT_TRUE(nightVision->enabled()) << "the search is flown in night vision";

    // Straight behind the camera a point projects onto the middle of the screen, mirrored.
    const Transform& c = camera->transform();
    behind.transform().SetPosition(c.position() - c.forward() * 300.0f);
    front.transform().SetPosition(Ahead(0.2f));
    // The tap lands exactly on the projected point, so a refusal must come from the target being
    // behind the camera and not from a poor aim.
    Tap(Viewport(behind.transform().position()));
    EXPECT_FALSE(s.recording) << "a target behind the camera cannot be chosen";
    // Refused at 0.08, while the next tap, 0.02 off in both directions or about 0.028 in all, is
    // accepted.
    Tap(Viewport(front.transform().position()) + Vec2(0.08f, 0));
    EXPECT_FALSE(s.recording) << "0.08 of the screen away from every target";

    Tap(Viewport(front.transform().position()) + Vec2(0.02f, 0.02f));
    ASSERT_TRUE(s.recording);
    EXPECT_EQ(s.currentIdentificationTarget.get(), &front);
    EXPECT_EQ(s.TargetGO.get(), &front.sceneObject());
    EXPECT_TRUE(level->Recording);
    EXPECT_EQ(TargetTag::Find("FRONT"), nullptr) << "the chosen target leaves navigation";

    // A tap on another target while filming is ignored.
    behind.transform().SetPosition(Ahead(-0.2f));
    Tap(Viewport(behind.transform().position()));
    EXPECT_EQ(s.currentIdentificationTarget.get(), &front);
    // The frames of the two taps above add to this hold, so the film has had slightly more than 10
    // s.
    HoldAt(hold, 10);
    EXPECT_TRUE(front.Identified);
    EXPECT_FALSE(s.recording);
    EXPECT_FALSE(level->Recording);
    EXPECT_FALSE(behind.Identified);
    // One of the two targets is still open, so the step must not move on yet.
    EXPECT_EQ(level->CurrentStepIndex, 0);

    Tap(Viewport(behind.transform().position()));
    EXPECT_EQ(s.currentIdentificationTarget.get(), &behind);
    HoldAt(hold, 10.2f);
    EXPECT_TRUE(behind.Identified);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_EQ(level->CurrentStepIndex, 1);
    EXPECT_FALSE(nightVision->enabled()) << "and it ends with the last target";
}

}  // namespace
