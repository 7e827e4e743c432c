// Flight goal, runway, teaching and cinematic steps in the fixture level: the vehicle's state is
// set as a pilot would bring it about, the throttle goes through the input hub, and each step is
// judged by the level's own fixed steps.
#include <memory>
#include <string>

#include "cockpit/GUIMessage.h"
#include "cockpit/InputManager.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_FlyToFlightPlanePoint.h"
#include "core/steps/LevelStep_FlyUnder.h"
#include "core/steps/LevelStep_FlyUpTo.h"
#include "core/steps/LevelStep_Follow.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_Gate.h"
#include "core/steps/LevelStep_GearDown.h"
#include "core/steps/LevelStep_HoveringNear.h"
#include "core/steps/LevelStep_Intercept.h"
#include "core/steps/LevelStep_Landing.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_ThrottleMax.h"
#include "core/steps/LevelStep_TouchAndGo.h"
#include "core/steps/LevelStep_Wait.h"
#include "missions/Gate.h"
#include "missions/TSequencer.h"
#include "missions/TSequencerManager.h"
#include "tests/core/LevelFixture.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

// Drives mission steps one at a time through a level and checks when each one completes, fails or
// does nothing. A test queues its steps with Add, calls Start to begin flying, then sets the jet's
// state directly and runs frames so that the level judges the current step. A FixtureStep is often
// queued last, so that completing the step under test moves CurrentStepIndex on instead of ending
// the mission. Failures are recognised by the game-over state and by the short texts in this
// table.
constexpr const char* kTexts =
    "key\tenglish\n"
    "msg_radarfailed\tRadar\n"
    "msg_followfailed\tLost\n"
    "msg_speedfailed\tSlow\n"
    "go\tGo on\n";

struct FlightStepsTest : LevelFixture {
    FixtureLevel* level = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load(kTexts));
        // The counter is static and would otherwise carry over from the test before.
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
    }
    template <class S>
    S& Add(std::unique_ptr<S> step) {
        // The reference is taken before the pointer is moved. It stays valid when Steps grows,
        // since the vector moves only the owning pointers and not the steps themselves.
        S& s = *step;
        level->Steps.push_back(std::move(step));
        return s;
    }
    static std::shared_ptr<TextMessageEntity> Text(const std::string& text, float duration = 6) {
        auto m = std::make_shared<TextMessageEntity>();
        m->text = text;
        m->duration = duration;
        return m;
    }
    void Start() { Fly(*level); }
    Aircraft& Jet() { return *level->ActiveAircraft; }
    SceneObject& Object(const std::string& name, const Vec3& at) {
        SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    // Fixed steps with the vehicle held at a height above ground.
    void Hold(float altitude, float seconds) {
        // Adding 0.5 rounds to the nearest whole number of steps, so a quotient just below an
        // integer doesn't lose one. Zero seconds runs no step at all.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            // Set again before every frame, so that each one starts from the wanted height
            // whatever the last one did to it.
            Jet().Altitude = altitude;
            rt.Frame(kStep);
        }
    }
    bool Lost() const { return Master::GameState() == eGameState::GAMEOVER; }
    std::string Why() const { return level->EndMessage; }
};

// ---- Flight goals ----

TEST_F(FlightStepsTest, RadarAltitudeRuleAndFlyUnder) {
    struct Case {
        const char* name;
        bool flyUnder;
        float first, firstFor, second, secondFor;
        bool fails, completes;
    };
    // The limit is 150 m for the FlyTo rows and 100 m for the FlyUnder rows. Staying too high is
    // forgiven for about 6 s: 5.9 s passes and 6.1 s fails. FlyUnder completes after about 10 s
    // below its limit, hence 10.2 s.
    const Case cases[] = {
        {"200 m for 6.1 s", false, 200, 6.1f, 200, 0, true, false},
        {"200 m for 5.9 s", false, 200, 5.9f, 200, 0, false, false},
        {"down to 140 m at 5 s resets the grace", false, 200, 5, 140, 0.1f, false, false},
        {"FlyUnder at 90 m", true, 90, 10.2f, 90, 0, false, true},
        {"FlyUnder at 120 m", true, 120, 10.2f, 120, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh level, so the world the fixture has already built is taken down
        // and set up again. Pointers and references from an earlier row are dead after this.
        TearDown();
        SetUp();
        // At 50 km the target can't come within the 500 m distance, so FlyTo can't complete and
        // only the height rule decides.
        Object("far", Vec3(0, 0, 50000));
        if (c.flyUnder) {
            Add(std::make_unique<LevelStep_FlyUnder>()).AltLimit = 100;
        } else {
            auto& s = Add(std::make_unique<LevelStep_FlyTo>(Text("go"), "far"));
            s.AltLimit = 150;
            s.Distance = 500;
        }
        Add(std::make_unique<FixtureStep>());
        Start();
        Hold(c.first, c.firstFor);
        Hold(c.second, c.secondFor);
        // In the dip row this adds 5.9 s to the earlier 5 s, 10.9 s above the limit in all. It
        // survives only if the 0.1 s at 140 m started the count again.
        if (c.second != c.first) Hold(c.first, 5.9f);  // a full grace again after the dip
        EXPECT_EQ(Lost(), c.fails);
        if (c.fails) {
            EXPECT_EQ(Why(), "Radar");
        }
        EXPECT_EQ(level->CurrentStepIndex == 1, c.completes);
    }
}

TEST_F(FlightStepsTest, FlyToCompletesInsideItsDistanceAndNotWithoutATarget) {
    auto& noTarget = Add(std::make_unique<LevelStep_FlyTo>(Text("go"), "nowhere"));
    noTarget.AltLimit = 150;
    // A distance of 10,000 km would be met by nearly any target, so only the missing one can hold
    // the step back. The 10 s at 2000 m likewise outlast the grace of the radar rule.
    noTarget.Distance = 1e7f;
    Start();
    Hold(2000, 10);
    EXPECT_FALSE(Lost()) << "no target, no radar rule";
    EXPECT_EQ(level->CurrentStep, &noTarget);

    TearDown();
    SetUp();
    Object("point", Vec3(0, 500, 3000));
    auto& s = Add(std::make_unique<LevelStep_FlyTo>(Text("go"), "point"));
    s.Distance = 1000;
    Add(std::make_unique<FixtureStep>());
    Start();
    Seconds(1);
    EXPECT_EQ(level->CurrentStepIndex, 0);
    // Leaves 3000 - 2200 = 800 m to the point, inside the 1000 m distance.
    Jet().SetPosition(Vec3(0, 500, 2200));
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_EQ(level->CurrentStepIndex, 1);
}

TEST_F(FlightStepsTest, InterceptNeedsItsSpeedWindowAndFlyUpToCountsFeet) {
    Object("bogey", Vec3(0, 500, 200));
    auto& s = Add(std::make_unique<LevelStep_Intercept>(Text("go"), "bogey"));
    s.Distance = 500;
    auto& climb = Add(std::make_unique<LevelStep_FlyUpTo>());
    climb.AltLimit = 1000;
    Add(std::make_unique<FixtureStep>());
    Start();
    // The bogey is already well inside 500 m, so speed alone decides here.
    Jet().Velocita = 275;
    Seconds(1);
    EXPECT_FALSE(s.Accomplished) << "275 m/s is too fast";
    Jet().Velocita = 240;
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished);
    // The limit is given in feet and the height in metres: 1000 * 0.3048 = 304.8, so 304.7 is just
    // short and 305 is enough.
    Hold(304.7f, 1);
    EXPECT_FALSE(climb.Accomplished) << "1000 ft is 304.8 m";
    Hold(305, 0.1f);
    EXPECT_TRUE(climb.Accomplished);
}

TEST_F(FlightStepsTest, HoveringNearOnlyInFlightBesideTheMovingTarget) {
    SceneObject& boat = Object("boat", Vec3(0, 500, 30));
    auto& s = Add(std::make_unique<LevelStep_HoveringNear>());
    s.HoveringNearTarget.Reset(&boat);
    s.Distance = 100;
    Add(std::make_unique<FixtureStep>());
    Start();
    Jet().Stato = eAereoState::ATERRA;
    Jet().Velocity = Vec3(0);
    Seconds(2);
    EXPECT_FALSE(s.Accomplished) << "on the ground, however close";
    // Only the state changes between the two checks, so neither place nor speed can explain the
    // different result.
    Jet().Stato = eAereoState::INVOLO;
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished) << "hovering beside a still target";
}

TEST_F(FlightStepsTest, FollowAndGateCompleteOnlyFromOutside) {
    Object("leader", Vec3(0, 500, 100));
    auto& follow = Add(std::make_unique<LevelStep_Follow>(Text("go"), "leader"));
    follow.Distance = 1000;
    SceneObject* ring = rt.Instantiate(Gate::kTemplate, Vec3(0, 480, 2000), kIdentity);
    ASSERT_NE(ring, nullptr);
    ring->SetName("G1");
    auto& gate = Add(std::make_unique<LevelStep_Gate>(Text("go"), "G1"));
    Add(std::make_unique<FixtureStep>());
    Start();
    // Passing the ring while Follow is still current must not be remembered, or the gate would
    // complete as soon as its turn came.
    ring->GetComponent<Gate>()->Passed(Jet().sceneObject());
    Seconds(5);
    EXPECT_EQ(level->CurrentStep, &follow) << "a gate passed in the wrong step does nothing";
    follow.Complete();
    EXPECT_EQ(level->CurrentStep, &gate);
    Seconds(5);
    EXPECT_FALSE(gate.Accomplished);
    // No frame runs between this call and the checks, so the pass must complete the step and
    // advance the level at once.
    ring->GetComponent<Gate>()->Passed(Jet().sceneObject());
    EXPECT_TRUE(gate.Accomplished);
    EXPECT_EQ(level->CurrentStepIndex, 2);
}

TEST_F(FlightStepsTest, FollowFailsWhenTheTargetGetsAway) {
    SceneObject& leader = Object("leader", Vec3(0, 500, 100));
    Add(std::make_unique<LevelStep_Follow>(Text("go"), "leader")).Distance = 1000;
    Start();
    // Puts the leader about 3 km away, well past the 1000 m allowed.
    leader.transform().SetPosition(Vec3(0, 500, 3000));
    Seconds(0.1f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(Why(), "Lost");
}

TEST_F(FlightStepsTest, FlightPlanPointStoresItsIndexOnlyWhenReached) {
    auto& s = Add(std::make_unique<LevelStep_FlyToFlightPlanePoint>("PLANPOINT"));
    s.FlyPlaneIndex = 3;
    s.Distance = 5000;
    Add(std::make_unique<FixtureStep>());
    Start();
    TW_WorldManager* world = TW_WorldManager::instance();
    ASSERT_NE(world, nullptr);
    // Both coordinates are set from the world's current position after Start, so the test doesn't
    // depend on where the mission begins.
    s.Latitude = world->CurrentLatitude + 1;  // about 111 km north
    s.Longitude = world->CurrentLongitude;
    Seconds(1);
    EXPECT_FALSE(s.Accomplished);
    EXPECT_FALSE(Prefs::HasKey("PLANPOINT"));
    // A hundredth of a degree of latitude is about 1.1 km, inside the 5000 m distance.
    s.Latitude = world->CurrentLatitude + 0.01f;
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_EQ(Prefs::GetInt("PLANPOINT", 0), 3);
}

// ---- Runway steps ----

TEST_F(FlightStepsTest, TakeOffFromTheMarkerNeedsFlightAndSpeed) {
    SceneObject& airport = Object("LIBG", Vec3(1000, 0, 0));
    SceneObject& marker = airport.CreateChild("l_ident");
    marker.transform().SetLocalPosition(Vec3(10, 0, 20));
    marker.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    auto& s = Add(std::make_unique<LevelStep_TakeOff>(Text("go"), "LIBG"));
    s.Distance = 300;
    Add(std::make_unique<FixtureStep>());
    Start();
    // The marker's local offset is added to the airport: 1000 + 10 = 1010 along x and 20 along z.
    // The vehicle also takes the marker's heading of 90 degrees.
    EXPECT_NEAR(Distance(Jet().transform().position(), Vec3(1010, 0, 20)), 0, 0.01f);
    EXPECT_NEAR(Jet().transform().eulerAngles().y, 90, 0.01f);
    Jet().Stato = eAereoState::ATERRA;
    Jet().Velocita = 9;
    // This is 990 m from the marker, far beyond the 300 m needed, so distance is settled and the
    // checks below turn on state and speed alone.
    Jet().SetPosition(Vec3(2000, 0, 20));
    Seconds(1);
    EXPECT_FALSE(s.Accomplished) << "taxiing far away";
    Jet().Stato = eAereoState::INVOLO;
    Seconds(0.1f);
    EXPECT_FALSE(s.Accomplished) << "9 m/s";
    Jet().Velocita = 11;
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished);
}

TEST_F(FlightStepsTest, TakeOffWithoutItsMarkerMeasuresFromWhereTheVehicleStood) {
    Object("LIBG", Vec3(0, 0, 0));
    auto& s = Add(std::make_unique<LevelStep_TakeOff>(Text("go"), "LIBG"));
    s.Distance = 300;
    Start();
    const Vec3 stood = Jet().transform().position();
    // The start must lie more than 300 m from the origin, or the next check couldn't tell the two
    // reference points apart.
    EXPECT_GT(Magnitude(stood), 400) << "the fixture starts 500 m up";
    EXPECT_EQ(s.StartPosition, stood);
    Jet().Stato = eAereoState::INVOLO;
    Jet().Velocita = 80;
    // From the origin this point is already over 300 m away, so a step measuring from there would
    // complete too early.
    Jet().SetPosition(stood + Vec3(0, 0, 100));
    Seconds(0.5f);
    EXPECT_FALSE(s.Accomplished) << "100 m from where it stood, though far from the origin";
    Jet().SetPosition(stood + Vec3(0, 0, 400));
    Seconds(0.1f);
    EXPECT_TRUE(s.Accomplished);
}

TEST_F(FlightStepsTest, LandingsByPlaceStateAndSpeed) {
    auto& anywhere = Add(std::make_unique<LevelStep_Landing>(Text("go")));
    auto& base = Add(std::make_unique<LevelStep_LandingAirbase>(Text("go"), "LIBG"));
    Add(std::make_unique<FixtureStep>());
    Start();
    Jet().Stato = eAereoState::ATERRA;
    Jet().Velocita = 3;
    Seconds(0.5f);
    EXPECT_FALSE(anywhere.Accomplished) << "still rolling";
    Jet().Velocita = 1.5f;
    Seconds(0.1f);
    EXPECT_TRUE(anywhere.Accomplished) << "stopped in a field";
    // The first step completed on this same stop, so this confirms that the base step doesn't
    // accept it as well.
    Seconds(0.5f);
    EXPECT_FALSE(base.Accomplished) << "a field is no base";
    Jet().Stato = eAereoState::ATTERRATOBASE;
    Jet().AtterratoIn = "LICC";
    Seconds(1);
    EXPECT_FALSE(base.Accomplished) << "another airport";
    // The result is stored only on success; a landing at the wrong airport must leave it at 0.
    EXPECT_EQ(Prefs::GetInt("LANDAIRBASE", 0), 0);
    Jet().AtterratoIn = "LIBG";
    Seconds(0.1f);
    EXPECT_TRUE(base.Accomplished);
    EXPECT_EQ(Prefs::GetInt("LANDAIRBASE", 0), 1);
}

TEST_F(FlightStepsTest, LandingNearCountsTwoSecondsLandedInsideInAll) {
    SceneObject& pad = Object("pad", Vec3(0, 500, 0));
    auto& s = Add(std::make_unique<LevelStep_LandingNear>());
    s.LandingNearTarget.Reset(&pad);
    s.Distance = 50;
    Add(std::make_unique<FixtureStep>());
    Start();
    Jet().Stato = eAereoState::ATTERRATOBASE;
    // This first second counts, as the vehicle starts at the pad. The 3 s spent 200 m away add
    // nothing, then 1 + 0.9 = 1.9 s is still short and the last 0.3 s brings it to 2.2 s.
    Seconds(1);
    Jet().SetPosition(Vec3(0, 500, 200));
    Seconds(3);
    EXPECT_FALSE(s.Accomplished) << "landed outside the circle";
    Jet().SetPosition(Vec3(0, 500, 10));
    Seconds(0.9f);
    EXPECT_FALSE(s.Accomplished);
    Seconds(0.3f);
    EXPECT_TRUE(s.Accomplished) << "two seconds in all, not reset in between";
}

TEST_F(FlightStepsTest, TouchAndGoSlowingUnder50Fails) {
    Add(std::make_unique<LevelStep_TouchAndGo>()).Distance = 50;
    Start();
    Jet().Stato = eAereoState::ATERRA;
    Jet().Velocita = 70;
    Seconds(1);
    EXPECT_FALSE(Lost());
    // 45 is just under the limit of 50, and a single short moment of it is enough to fail.
    Jet().Velocita = 45;
    Seconds(0.1f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(Why(), "Slow");
}

// ---- Teaching and waiting ----

TEST_F(FlightStepsTest, EmptyMessageAndGearAlreadyDownCompleteAtOnce) {
    auto& msg = Add(std::make_unique<LevelStep_Message>(Text(""), ""));
    auto& gear = Add(std::make_unique<LevelStep_GearDown>(Text("Gear down"), ""));
    Add(std::make_unique<FixtureStep>());
    Start();
    // The gear is down before its step is ever judged, so the step must complete without seeing it
    // move. One frame is allowed for each of the two steps.
    Jet().LandingGearState = eGearState::DOWN;
    rt.Frame(kStep);
    rt.Frame(kStep);
    EXPECT_TRUE(msg.Accomplished);
    EXPECT_TRUE(gear.Accomplished);
}

TEST_F(FlightStepsTest, ThrottleMaxThroughTheInputHubOnceTheMessageShows) {
    auto& s = Add(std::make_unique<LevelStep_ThrottleMax>(Text("Full power", 30), ""));
    Add(std::make_unique<FixtureStep>());
    Start();
    // Full throttle is set once and stays set, so the step can complete without a new input when
    // its message appears, some time between 1 s and 3 s after the start.
    InputManager::ActiveInputManager->setPotenza(1);
    Seconds(1);
    EXPECT_FALSE(s.Accomplished) << "before the message shows";
    Seconds(2);
    EXPECT_TRUE(s.Accomplished);
}

TEST_F(FlightStepsTest, WaitCountsOnlyUnpausedTime) {
    auto& s = Add(std::make_unique<LevelStep_Wait>(Text("Hold on", 8), ""));
    Add(std::make_unique<FixtureStep>());
    Start();
    // Only 4 + 3.9 = 7.9 s of the 8 s message count, as the 10 s run under pause are left out; the
    // last 0.2 s reaches 8.1 s.
    Seconds(4);
    level->SetPaused();
    Seconds(10);
    level->SetResumed();
    Seconds(3.9f);
    EXPECT_FALSE(s.Accomplished);
    Seconds(0.2f);
    EXPECT_TRUE(s.Accomplished);
}

TEST_F(FlightStepsTest, LeavingAMissionsFreeFlightIsAGameOver) {
    Add(std::make_unique<LevelStep_FreeFlight>(Text("free"), ""));
    Start();
    level->SetPaused();
    LevelStep_FreeFlight::ExitFromPause();
    EXPECT_TRUE(Lost());
    // Leaving from pause must also set time running again, or whatever follows the mission would
    // stand still.
    EXPECT_EQ(Time::timeScale(), 1);
}

// ---- Cinematics ----

struct CinematicTest : FlightStepsTest {
    // Belongs to the scene object made in Build, not to the test, and is null until Build has run.
    TSequencerManager* sequence = nullptr;
    // Queues a lead step, the cinematic and, unless it is to be last, one more step. Call it
    // before Start. The lead step lets a test begin the cinematic at a chosen moment by setting
    // done.
    void Build(bool last) {
        auto first = std::make_unique<FixtureStep>();
        lead = first.get();
        level->Steps.push_back(std::move(first));
        SceneObject& seq = level->sceneObject().CreateChild("Cinema");
        seq.SetActive(false);
        sequence = &seq.AddComponent<TSequencerManager>();
        seq.CreateChild("Shot").AddComponent<TSequencer>().TextInputs = "wait for:30";
        auto& s = Add(std::make_unique<LevelStep_Sequence>(Text("caption"), ""));
        // The step finds its sequence by this name, so it must match the child object created
        // above.
        s.SetTSequenceManager("Cinema");
        if (!last) Add(std::make_unique<FixtureStep>());
        step = &s;
    }
    LevelStep_Sequence* step = nullptr;
    FixtureStep* lead = nullptr;
};

TEST_F(CinematicTest, LastCinematicWinsWithTheCameraWhereTheSequenceLeftIt) {
    Build(true);
    Start();
    // Any scale other than 1 would do; it makes the check for normal speed mean something.
    Time::SetTimeScale(4);
    ASSERT_EQ(level->CurrentStep, lead);
    lead->done = true;
    Seconds(0.1f);
    ASSERT_EQ(level->CurrentStep, step);
    EXPECT_EQ(Time::timeScale(), 1) << "a cinematic runs at normal speed";
    EXPECT_FALSE(level->TimeEnabled);
    EXPECT_TRUE(Jet().ControlsDisabled);
    Transform& cam = level->MainCamera->transform();
    // Moves the camera as a shot would, detached from its parent and at an arbitrary place, so
    // that any restoring would show.
    cam.SetParent(nullptr, true);
    cam.SetPosition(Vec3(123, 45, 6));
    sequence->Stop();
    // Stops at the first frame without a current step, because the win follows at the next fixed
    // step and the state in between is what the checks below look at. The cap of 10 keeps a
    // failure from looping for ever.
    for (int i = 0; i < 10 && level->CurrentStep; ++i) rt.Frame(kStep);
    ASSERT_EQ(level->CurrentStep, nullptr);
    EXPECT_FALSE(step->Accomplished);
    EXPECT_EQ(cam.parent(), nullptr) << "nothing is given back";
    EXPECT_NEAR(Distance(cam.position(), Vec3(123, 45, 6)), 0, 0.01f);
    EXPECT_TRUE(Jet().ControlsDisabled);
    Seconds(0.1f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "at the next fixed step";
}

TEST_F(CinematicTest, CinematicInTheMiddleGivesEverythingBack) {
    Build(false);
    Start();
    lead->done = true;
    Seconds(0.1f);
    ASSERT_EQ(level->CurrentStep, step);
    Transform& cam = level->MainCamera->transform();
    // Parent and local position are noted before the camera is detached, as the values that must
    // come back when the cinematic ends.
    Transform* parent = cam.parent();
    const Vec3 local = cam.localPosition();
    cam.SetParent(nullptr, true);
    cam.SetPosition(Vec3(123, 45, 6));
    sequence->Stop();
    Seconds(0.2f);
    EXPECT_TRUE(step->Accomplished);
    // Lead step and cinematic are both done, so the step after them, index 2, is current.
    EXPECT_EQ(level->CurrentStepIndex, 2);
    EXPECT_TRUE(level->TimeEnabled);
    EXPECT_FALSE(Jet().ControlsDisabled);
    EXPECT_EQ(cam.parent(), parent);
    EXPECT_NEAR(Distance(cam.localPosition(), local), 0, 0.01f);
}

}  // namespace
