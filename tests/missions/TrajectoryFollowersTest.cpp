// The scene-path followers: where they start, the triggers that send them on (and the messages
// they send), the heading dead band, standing aside in pause and game over, the aircraft
// follower's parking, turn radius, bank and pacing, and the recorded-path player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Master.h"
#include "core/ObjectFrame.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/ReplayTrajectoryController.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/TrajectoryControllerTutorial.h"
#include "missions/TrajectoryPath.h"
#include "missions/TrajectoryTrigger.h"
#include "missions/TrajectoryTriggerAircraft2.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Runs the path followers on small built paths, stepping a real runtime at 50 frames a second.
// Path makes the points and Mover puts a follower with a body, a contact collider and a message
// listener on them; a test then changes the follower's fields and either calls Start itself or
// lets the first frame do it. Results are read from the next target, the heading, the speed and
// the two lists of heard messages. Master and Level::ActiveLevel are global, so they are reset
// around each fixture test. The pacing test is a plain calculation and needs no runtime.
constexpr float kStep = 0.02f;

float Heading(const SceneObject& o) { return o.transform().eulerAngles().y; }

struct FollowerTest : ::testing::Test {
    engine::Runtime rt;
    // The same message is recorded per receiver: one list for the active level, one for the moving
    // object itself.
    std::vector<std::string> levelHeard, moverHeard;

    void SetUp() override {
        Master::ResetForTests();
        // The followers steer in play but stand aside in other states, so each test begins in
        // PLAYING.
        Master::SetGameState(eGameState::PLAYING);
        // The level only listens here: its own life is not under test.
        SceneObject& lo = rt.CreateObject("Level");
        // Set inactive before Level is added, so the component never finds itself on an active
        // object.
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(&level);
        level.AnswerMessage("FollowEnd", [this] { levelHeard.push_back("FollowEnd"); });
    }
    void TearDown() override {
        // Dropped while the runtime, a member of the fixture, still holds the level it refers to.
        Level::ActiveLevel.Reset();
        Master::ResetForTests();
    }

    // Child i of the returned object is point i; the tests rely on this when they compare
    // NextTarget with path.children()[i].
    SceneObject& Path(const std::vector<TrajectoryPath::Point>& points, bool closed = false,
                      TrajectoryPath::Kind kind = TrajectoryPath::Kind::Ship) {
        return TrajectoryPath::Build(nullptr, "Path", Vec3(0), points, closed, 60, kind);
    }
    // A floating body with the path contact; the follower of type F is placed on the path.
    template <class F = TrajectoryControllerSimple>
    F& Mover(SceneObject& path, const Vec3& at = Vec3(0), float heading = 0) {
        SceneObject& o = rt.CreateObject("Mover");
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(Vec3(0, heading, 0));
        o.CreateChild("Model");  // the first child: what an aircraft follower banks
        o.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        TrajectoryPath::AddContact(o, 4);
        auto& f = o.AddComponent<F>();
        f.Trajectory.Reset(&path);
        // Off by default so that positions can be predicted; the random start has its own test.
        // All fields can still be changed by the caller, because Start has not run yet.
        f.RandomStart = false;
        // A bare Behaviour on the same object as the follower shows that a trigger's message
        // reaches the mover as well as the level.
        auto* listener = &o.AddComponent<engine::Behaviour>();
        listener->AnswerMessage("FollowEnd", [this] { moverHeard.push_back("FollowEnd"); });
        return f;
    }
};

TEST_F(FollowerTest, StartsOnItsPointOrWhereItStandsAndHeadsForTheNext) {
    struct Case {
        int from;
        bool repos;
        Vec3 at;
        int next;
    } cases[] = {
        {1, true, Vec3(0, 0, 100), 2},
        {2, true, Vec3(100, 0, 100), 0},  // the last point's next is the first
        {0, false, Vec3(-50, 0, -50), 1},  // stays put, still looks at its next point
    };
    // Each case gets a fresh path and mover. The earlier ones stay in the runtime, but no frame is
    // run here, so they can't interfere.
    for (const Case& c : cases) {
        SceneObject& path = Path({{Vec3(0)}, {Vec3(0, 0, 100)}, {Vec3(100, 0, 100)}});
        auto& f = Mover(path, Vec3(-50, 0, -50));
        f.StartFromPoint = c.from;
        f.StartRepos = c.repos;
        f.Start();
        const Vec3 p = f.transform().position();
        EXPECT_NEAR(engine::Distance(p, c.at), 0, 1e-3) << "from " << c.from;
        EXPECT_EQ(f.NextTarget.get(), path.children()[c.next].get()) << "from " << c.from;
        const Vec3 to = path.children()[c.next]->transform().position() - p;
        // Heading 0 looks along +z and grows towards +x, hence atan2(x, z). In the third case the
        // way from (-50, -50) to (0, 100) is 50 across and 150 ahead, a heading of about 18.4°.
        // DeltaAngle makes -135° and 225° count as equal, which the second case needs.
        EXPECT_NEAR(engine::DeltaAngle(Heading(f.sceneObject()), std::atan2(to.x, to.z) * engine::kRad2Deg), 0, 1e-2);
        EXPECT_NEAR(f.currentSpeed, f.TargetSpeed, 1e-6) << "AutoStart gives the speed at once";
    }
}

TEST_F(FollowerTest, RandomStartLiesBetweenConsecutivePointsNeverBetweenLastAndFirst) {
    const std::vector<Vec3> pts = {Vec3(0), Vec3(0, 0, 400), Vec3(400, 0, 400), Vec3(400, 0, 0)};
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // A fixed seed for each round makes the draws repeatable, so a failure can be run again
        // from the seed in its message.
        engine::Random::Global().Seed(seed);
        SceneObject& path = Path({{pts[0]}, {pts[1]}, {pts[2]}, {pts[3]}});
        auto& f = Mover(path);
        f.RandomStart = true;
        f.Start();
        // The start is expected at the middle of a pair: (0, 200), (200, 400) or (400, 200) in x
        // and z. The middle between last and first, (200, 0), matches none of them and leaves -1,
        // which fails the check below.
        int pair = -1;
        for (int s = 0; s + 1 < 4; ++s)
            if (engine::Distance(f.transform().position(), (pts[s] + pts[s + 1]) * 0.5f) < 1e-3) pair = s;
        ASSERT_GE(pair, 0) << "seed " << seed << " at " << f.transform().position().x << "," << f.transform().position().z;
        EXPECT_EQ(f.NextTarget.get(), path.children()[pair + 1].get());
        seen.insert(pair);
    }
    EXPECT_EQ(seen.size(), 3u) << "every consecutive pair comes up";
}

TEST_F(FollowerTest, ATriggerSendsItOnAndSpeaksAPointWithoutOneIsSteeredForStill) {
    // P1 sends on to P2 and says "FollowEnd"; P2, the open path's end, has no trigger.
    SceneObject& path = Path({{Vec3(0)}, {Vec3(0, 0, 200), "FollowEnd", 30}, {Vec3(0, 0, 500)}});
    auto& f = Mover(path);
    // Set before the first frame, in which Start takes it over as the current speed. From then on
    // distance is simply 20 m/s times the time.
    f.TargetSpeed = 20;
    rt.Frame(kStep);
    ASSERT_TRUE(f.setted);
    rt.Frames(400, kStep);  // 8 s, 160 m: short of P1
    EXPECT_EQ(f.NextTarget.get(), path.children()[1].get());
    EXPECT_TRUE(levelHeard.empty());
    // Six more seconds at 20 m/s or faster bring it to at least 280 m, well past P1 at 200 m.
    rt.Frames(300, kStep);  // past P1
    EXPECT_EQ(f.NextTarget.get(), path.children()[2].get());
    EXPECT_EQ(levelHeard, std::vector<std::string>{"FollowEnd"});
    EXPECT_EQ(moverHeard, std::vector<std::string>{"FollowEnd"});
    EXPECT_FLOAT_EQ(f.TargetSpeed, 30) << "the trigger overrides the speed";
    // Thirty seconds at no less than 20 m/s carry it far beyond P2 at 500 m. With no trigger
    // there, the target stays and now lies behind, so the heading has to swing away from 0.
    rt.Frames(1500, kStep);  // well past P2: it turns back for it
    EXPECT_EQ(f.NextTarget.get(), path.children()[2].get());
    EXPECT_GT(std::fabs(engine::DeltaAngle(0, Heading(f.sceneObject()))), 45);
}

TEST_F(FollowerTest, OnlyTheNamedColliderCounts) {
    SceneObject& path = Path({{Vec3(0)}, {Vec3(0, 0, 100), "FollowEnd"}, {Vec3(0, 0, 300)}});
    auto& f = Mover(path);
    // The collider keeps its shape and place and loses only its name, so the body still passes
    // through P1 as before.
    f.sceneObject().FindChild(TrajectoryPath::kContactName)->SetName("SomethingElse");
    f.TargetSpeed = 25;
    rt.Frames(400, kStep);
    // Eight seconds at 25 m/s make about 200 m, so P1 at 100 m was really passed and not just
    // never reached.
    EXPECT_GT(f.transform().position().z, 150);
    EXPECT_EQ(f.NextTarget.get(), path.children()[1].get());
    EXPECT_TRUE(levelHeard.empty());
}

TEST_F(FollowerTest, HeadingErrorsUpToOneDegreeAreLeftAlone) {
    struct Case {
        float error;
        bool corrected;
    } cases[] = {{0.5f, false}, {0.98f, false}, {1.05f, true}, {-3, true}, {20, true}};
    for (const Case& c : cases) {
        // The point is 10 km straight ahead, so the wanted heading stays at 0 however little the
        // body moves in one frame.
        SceneObject& path = Path({{Vec3(0, 0, 10000)}});
        auto& f = Mover(path, Vec3(0), 0);
        f.StartRepos = false;
        f.Start();
        // Set after Start, which turns the follower towards its point and would wipe out the
        // error.
        f.transform().SetEulerAngles(Vec3(0, c.error, 0));
        rt.Frame(kStep);
        // DeltaAngle gives a signed error, so -3° isn't read as 357°.
        const float after = engine::DeltaAngle(0, Heading(f.sceneObject()));
        if (c.corrected) {
            // One step turns dt/20 of the way.
            EXPECT_NEAR(after, c.error * (1 - kStep / 20), std::fabs(c.error) * kStep / 20 * 0.2f + 2e-5f) << c.error;
        } else {
            EXPECT_NEAR(after, c.error, 2e-5) << c.error;
        }
    }
}

TEST_F(FollowerTest, KeepsLevelAndEasesItsSpeed) {
    SceneObject& path = Path({{Vec3(0, 300, 1000)}});
    auto& f = Mover(path);
    f.StartRepos = false;
    f.AutoStart = false;
    f.TargetSpeed = 10;
    f.Start();
    EXPECT_EQ(f.currentSpeed, 0);
    // Pitch and roll are given by hand to show that a single step levels both, although the point
    // lies 300 m up.
    f.transform().SetEulerAngles(Vec3(10, 5, 7));
    rt.Frame(kStep);
    const Vec3 e = f.transform().eulerAngles();
    EXPECT_NEAR(engine::DeltaAngle(0, e.x), 0, 1e-3) << "no pitch toward a high point";
    EXPECT_NEAR(engine::DeltaAngle(0, e.z), 0, 1e-3);
    // One step gains a tenth of the speed gap per second: 10 × 0.02 × 0.1 = 0.02 m/s.
    EXPECT_NEAR(f.currentSpeed, 10 * kStep * 0.1f, 1e-5);
    auto* body = f.sceneObject().GetComponent<engine::Rigidbody>();
    EXPECT_NEAR(engine::Magnitude(body->velocity()), f.currentSpeed, 1e-4);
    // Without a point to go to it slows to a stop.
    f.NextTarget.Reset();
    rt.Frame(kStep);
    EXPECT_EQ(f.TargetSpeed, 0);
    EXPECT_LT(f.currentSpeed, 10 * kStep * 0.1f);
}

TEST_F(FollowerTest, PauseAndGameOverStopTheSteering) {
    for (bool paused : {true, false}) {
        SceneObject& path = Path({{Vec3(1000, 0, 0)}});
        auto& f = Mover(path);
        f.StartRepos = false;
        f.AutoStart = false;
        f.Start();
        // Start has already turned it to its point, so the heading is put back to leave an error
        // that steering would act on.
        f.transform().SetEulerAngles(Vec3(0, 0, 0));  // 90° off its point
        if (paused)
            Master::SetPaused(true);
        else
            Master::SetGameState(eGameState::GAMEOVER);
        rt.Frames(50, kStep);
        EXPECT_NEAR(engine::DeltaAngle(0, Heading(f.sceneObject())), 0, 1e-4) << (paused ? "paused" : "game over");
        EXPECT_EQ(f.currentSpeed, 0);
        Master::SetPaused(false);
        Master::SetGameState(eGameState::INTRO);  // the intro moves ships
        rt.Frames(50, kStep);
        // Each step takes off a thousandth of the error, so 50 steps turn about 4.4° of the 90°;
        // 2° leaves room.
        EXPECT_GT(Heading(f.sceneObject()), 2);
        EXPECT_GT(f.currentSpeed, 0);
        // The next round must begin in play again, as the first one did.
        Master::SetGameState(eGameState::PLAYING);
    }
}

// ---- The aircraft follower ----

TEST_F(FollowerTest, AParkedAircraftWaitsOnItsDeckUntilReleased) {
    SceneObject& path = Path({{Vec3(0, 500, 0)}, {Vec3(0, 500, 20000)}});
    SceneObject& deck = rt.CreateObject("Deck");
    deck.transform().SetPosition(Vec3(300, 20, 0));
    auto& f = Mover<TrajectoryControllerAircraft>(path);
    f.TargetSpeed = 0;
    // Place and angles are relative to the deck: (300, 20, 0) plus (0, 5, 10) gives the (300, 25,
    // 10) expected below.
    f.SetPosition(deck.transform(), Vec3(0, 5, 10), Vec3(0, 90, 0));
    rt.Frame(kStep);
    auto* body = f.sceneObject().GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    rt.Frames(100, kStep);
    EXPECT_NEAR(engine::Distance(f.transform().position(), Vec3(300, 25, 10)), 0, 1e-3) << "parked where it was set";
    deck.transform().SetPosition(Vec3(400, 20, 0));
    // No frame runs between moving the deck and this check, so it is the parent transform alone
    // that carries the aircraft.
    EXPECT_NEAR(f.transform().position().x, 400, 1e-3) << "it rides the deck";

    f.SpeedFactor = 0.5f;
    // A speed other than 0 releases the aircraft at once: parent and kinematic state are checked
    // before another frame runs.
    f.SetTargetSpeed(250);
    EXPECT_EQ(f.transform().parent(), nullptr);
    EXPECT_FALSE(body->isKinematic());
    rt.Frames(50, kStep);
    // Each step closes 0.02 × 0.5 = 1% of the gap to 250, so after 50 steps 1 - 0.99^50, about
    // 39.5%, is reached: some 98.7 m/s.
    EXPECT_NEAR(f.currentSpeed, 250 * (1 - std::pow(1 - kStep * 0.5f, 50)), 0.5f);
    EXPECT_NEAR(engine::Magnitude(body->velocity()), f.currentSpeed, 1e-2);
}

TEST_F(FollowerTest, AircraftTurnsOnAFixedRadiusAndBanksWithTheTurn) {
    struct Case {
        float speed, rotationSpeed;
    } cases[] = {{200, 1}, {120, 1}, {200, 2}};
    for (const Case& c : cases) {
        // A point straight to the right: the whole second is spent turning. (Plain triggers: an
        // aircraft trigger would hand over its own turn rate at the start point.)
        SceneObject& path = Path({{Vec3(0, 1000, 0)}, {Vec3(20000, 1000, 0)}});
        auto& f = Mover<TrajectoryControllerAircraft>(path, Vec3(0, 1000, 0));
        f.TargetSpeed = c.speed;
        f.RotationSpeed = c.rotationSpeed;
        f.StartRepos = false;
        // The first frame starts the follower, which also faces it to its point; only after that
        // can the heading be set to 0 and stay there.
        rt.Frame(kStep);
        f.transform().SetEulerAngles(Vec3(0, 0, 0));
        // Kept in step with the heading just set by hand, so that the jump isn't taken for a turn
        // and banked for.
        f.lastOrientationY = 0;
        rt.Frames(50, kStep);
        // Speed over radius gives radians a second. At 200 m/s on 1400 m that is 0.143, or about
        // 8.2° a second; a RotationSpeed of 2 halves the radius and doubles the rate. Even 16.4°
        // in the second is far from the 90° needed, so the turn never ends early.
        const float rate = c.speed / (1400 / c.rotationSpeed) * engine::kRad2Deg;  // degrees a second
        EXPECT_NEAR(Heading(f.sceneObject()), rate, rate * 0.03f) << c.speed << " " << c.rotationSpeed;
        // The model's bank heads for -10° per degree a second of turn (at most 90°), at a
        // rate of one of the way a second.
        const float bank = engine::DeltaAngle(0, f.sceneObject().children().front()->transform().localEulerAngles().z);
        // The three cases want about -81.9°, -49.1° and, since -163.7° is over the limit, -90°.
        const float wanted = std::max(-90.0f, -10 * rate);
        // Bank is negative, so "less than" means banked further. After one second about 63% of the
        // wanted angle is reached, which lies between the 40% asked for here and the full angle
        // below.
        EXPECT_LT(bank, 0.4f * wanted) << c.speed << " " << c.rotationSpeed;
        EXPECT_GT(bank, wanted);
        EXPECT_NEAR(f.sceneObject().children().front()->transform().localEulerAngles().y, 180, 1e-2);
    }
}

TEST_F(FollowerTest, AircraftHoldsStillOutsidePlay) {
    SceneObject& path = Path({{Vec3(0, 500, 0)}, {Vec3(0, 500, 20000)}});
    auto& f = Mover<TrajectoryControllerAircraft>(path);
    f.TargetSpeed = 200;
    rt.Frame(kStep);
    Master::SetGameState(eGameState::INTRO);
    // Taken after the state change with no frame in between, so any movement found later happened
    // outside play.
    const Vec3 at = f.transform().position();
    rt.Frames(20, kStep);
    EXPECT_NEAR(engine::Distance(f.transform().position(), at), 0, 1e-3);
    Master::SetGameState(eGameState::PLAYING);
    rt.Frames(20, kStep);
    // Twenty frames at 200 m/s make 80 m; 50 m leaves a margin.
    EXPECT_GT(f.transform().position().z, at.z + 50);
}

TEST_F(FollowerTest, AnAircraftTriggerHandsOverTheNextLegsSettings) {
    SceneObject& path = Path({{Vec3(0, 500, 0)}, {Vec3(0, 500, 300), "FollowEnd", 180}, {Vec3(0, 500, 20000)}}, false,
                             TrajectoryPath::Kind::Aircraft);
    auto* t = path.children()[1]->GetComponent<TrajectoryTriggerAircraft2>();
    ASSERT_NE(t, nullptr);
    // The settings are put on the trigger before the follower gets there, with values that differ
    // from those the follower is given here, so they can only arrive by the pass through P1.
    t->SimplifyFollow = true;
    t->RotationSpeed = 3;
    t->TargetDistance = 350;
    auto& f = Mover<TrajectoryControllerAircraft>(path, Vec3(0, 500, 0));
    f.TargetSpeed = 150;
    rt.Frames(150, kStep);  // 3 s at 150 m/s: through P1
    EXPECT_EQ(f.NextTarget.get(), path.children()[2].get());
    EXPECT_TRUE(f.SimplifyFollow);
    EXPECT_FLOAT_EQ(f.RotationSpeed, 3);
    EXPECT_FLOAT_EQ(f.TargetDistance, 350);
    EXPECT_FLOAT_EQ(f.SpeedFactor, t->SpeedFactor);
    EXPECT_FLOAT_EQ(f.TargetSpeed, 180);
    EXPECT_EQ(levelHeard, std::vector<std::string>{"FollowEnd"});
}

TEST_F(FollowerTest, AReplayTakesTheObjectFromItsFollower) {
    SceneObject& path = Path({{Vec3(0)}, {Vec3(0, 0, 1000)}});
    auto& f = Mover(path);
    auto& replay = f.sceneObject().AddComponent<ReplayTrajectoryController>();
    // The follower is first left to run, so that the replay has a working one to take over from.
    rt.Frames(5, kStep);
    ObjectFrame frame;
    frame.Position = Vec3(50, 0, 60);
    frame.EulerAngles = Vec3(0, 30, 0);
    replay.InitReplay(frame);
    EXPECT_FALSE(f.enabled());
    EXPECT_TRUE(f.sceneObject().GetComponent<engine::Rigidbody>()->isKinematic());
    // The frame's position lies 50 m beside the path; a follower still at work, or a body still
    // moved by physics, would pull the object away from it.
    rt.Frames(20, kStep);
    EXPECT_NEAR(engine::Distance(f.transform().position(), frame.Position), 0, 1e-3) << "only the frames move it";
}

TEST(PacingTest, PacesThePlayerByDistanceAndPlace) {
    struct Case {
        float V, d;
        bool behind;
        float expected;
    } cases[] = {
        {300, 2500, true, 200},   // far behind: 100 m/s slower
        {200, 2500, true, 150},   // ... but never below the minimum
        {600, 2500, true, 500},   // ... and not held to the maximum
        {300, 1000, true, 290},   // behind within 2 km: 10 m/s slower
        {155, 1000, true, 150},
        {500, 1000, true, 400},
        {300, 150, true, 330},    // caught up within the lead distance: 30 m/s faster
        {300, 1000, false, 330},  // level or ahead
        {390, 2500, false, 400},
        {100, 50, false, 150},
    };
    // The limits passed are a lead distance of 200, a minimum of 150 and a maximum of 400. Far
    // behind, only the minimum holds: 600 - 100 stays 500. Within 2 km both do: 500 - 10 = 490 is
    // cut to 400, and 155 - 10 = 145 is raised to 150. Ahead, 390 + 30 = 420 is cut to 400 and 100
    // + 30 = 130 is raised to 150.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TrajectoryControllerAircraft::PacedSpeed(c.V, c.d, c.behind, 200, 150, 400, 10), c.expected)
            << "V " << c.V << " d " << c.d << " behind " << c.behind;
}

// ---- The recorded-path player ----

TEST_F(FollowerTest, RecordedPathPlaysToTheLastPoseSkippingBadLines) {
    SceneObject& o = rt.CreateObject("Replayer");
    auto& p = o.AddComponent<TrajectoryControllerTutorial>();
    engine::Log::StartCapture();
    // A line holds x, y, z and three Euler angles, with no time of its own. The input mixes both
    // line endings, and its last line has none, so all three ways of ending a line are read.
    p.LoadPP("0.000;100.000;0.000;0.000;0.000;0.000\r\n"
             "10.000;100.000;0.000;0.000;90.000;0.000\n"
             "12,5;100;0;0;0;0\n"  // a decimal comma is not a number here
             "1;2;3\n"
             "20.000;110.000;0.000;0.000;90.000;0.000",
             Vec3(0, 0, 5));
    const auto log = engine::Log::StopCapture();
    // Five lines go in; the one with the decimal comma and the one with three fields are dropped
    // whole, and the poses around them are kept.
    ASSERT_EQ(p.Positions.size(), 3u);
    EXPECT_GE(std::count_if(log.begin(), log.end(), [](const engine::LogLine& l) { return l.level == engine::LogLevel::Warning; }), 2);
    // Checked before any frame: loading alone places the object, with the offset (0, 0, 5) added
    // to the pose.
    EXPECT_NEAR(engine::Distance(o.transform().position(), Vec3(0, 100, 5)), 0, 1e-4) << "at the first pose, offset";
    rt.Frames(11, kStep);  // 0.22 s: halfway to the second pose
    // The poses are 0.44 s apart, so 0.22 s is the middle: x halfway from 0 to 10, heading halfway
    // from 0° to 90°.
    EXPECT_NEAR(o.transform().position().x, 5, 1e-2);
    EXPECT_NEAR(Heading(o), 45, 0.1f);
    rt.Frames(33, kStep);  // 0.88 s: at the third pose
    EXPECT_NEAR(engine::Distance(o.transform().position(), Vec3(20, 110, 5)), 0, 1e-2);
    // A further second past the end would show a player that wraps round to the first pose or runs
    // on beyond the last.
    rt.Frames(50, kStep);
    EXPECT_NEAR(engine::Distance(o.transform().position(), Vec3(20, 110, 5)), 0, 1e-3) << "rests on the last pose";
    EXPECT_NEAR(Heading(o), 90, 1e-2);
}

}  // namespace
