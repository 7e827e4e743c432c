// Cinematic scripts on a small scene: how lines are read and queued, when a sequence ends, the
// eased progress of a line, and what the camera verbs do to the rig.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "frontend/MenuViewGameIntro.h"
#include "missions/TSequencer.h"
#include "missions/TSequencerCommand.h"
#include "missions/TSequencerManager.h"
#include "missions/commands/TSC_Follow.h"

using namespace engine;

namespace {

// Plays short scripts on a rig and judges them by the time of the end message and by where the rig
// and its camera end up. Lines without a time run one after another, each waiting for the one
// before to close, while lines with a time start at their own second beside them. The end comes
// once no running line is left, so most expected times are sums or the latest of several closings.
// Tests that need many scripts give each its own Runtime, so no command is carried over from one
// to the next.
constexpr float kStep = 0.02f;  // 50 frames a second

// Notes when (and how often) the end message arrives.
struct EndWatch : Behaviour {
    int ends = 0;
    double at = -1;
    void Awake() override {
        AnswerMessage("SequenceEnded", [this] {
            ++ends;
            at = Time::time();
        });
    }
};

struct SequencerTest : ::testing::Test {
    Runtime rt;
    SceneObject& marker = rt.CreateObject("Marker");
    SceneObject& rig = rt.CreateObject("Rig");
    TSequencer& seq = rig.AddComponent<TSequencer>();
    EndWatch& watch = rig.AddComponent<EndWatch>();
    double playedAt = 0;

    void SetUp() override { marker.transform().SetPosition(Vec3(10, 20, 30)); }
    // Texts added to Resources are not part of the Runtime and would outlast it, so they are
    // cleared for the next test.
    void TearDown() override { Resources::ClearMemory(); }

    void Play(const std::string& script) {
        playedAt = rt.time();
        seq.Play(script);
    }
    // Runs until the end message or the time is up; the seconds from play to the end, or -1.
    double RunToEnd(float seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds / kStep) && watch.ends == 0; ++i) rt.Frames(1, kStep);
        return watch.ends ? watch.at - playedAt : -1;
    }
};

struct ScriptCase {
    const char* what;
    const char* script;
    double end;  // s from play to the end message
};

TEST_F(SequencerTest, ScriptsEndWhenTheirLastCommandHasClosed) {
    // In the second case the wait of 2 and the timed wait start together; the timed one closes at
    // 1 s and moves the queue on to the wait of 3, which ends at 4, not 5. In the third, the line
    // waits 5 s and runs 1, then moves nothing on, so the wait of 8 never starts and the end comes
    // at 6. Side by side, 1 + 1 and 0.5 + 3 end at the later, 3.5. An end of -1 means no message
    // is expected.
    const ScriptCase cases[] = {
        {"comments only end on the first frame", "// nothing here\n//\n", 0},
        {"a line of time 0 also moves the queue on", "wait time:0 for:1\nwait for:2\nwait for:3", 4},
        {"time written with '=' waits in the queue and moves nothing on", "wait time=5 for:1\nwait for:8", 6},
        {"timed lines run side by side", "wait time:1 for:1\nwait time:0.5 for:3", 3.5},
        {"a blank before // is a bad line, skipped", " // a note\nwait for:1", 1},
        {"an unknown verb is skipped, the rest is read", "jump for:1\nwait for:1\nwait time:0.5 for:2", 2.5},
        {"a bad number is skipped like an unknown verb", "wait for:soon\nwait for:1", 1},
        {"a short vector is skipped too", "set position:1,2\nwait for:1", 1},
        {"CR LF line ends", "wait for:1\r\n\r\nwait for:1\r\n", 2},
        {"a camera handed back with -remove does not hold the queue", "cameracapture -remove\nwait for:1", 1},
        {"pilot_speed -remove ends the older one and itself",
         "pilot_speed value:100 time:0\npilot_speed -remove time:1\nwait for:0.5", 1},
        {"'for' written with '=' does not close the line", "wait time:0 for=1\nwait time:2 for:0", -1},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime fresh;
        SceneObject& r = fresh.CreateObject("Rig");
        auto& s = r.AddComponent<TSequencer>();
        auto& w = r.AddComponent<EndWatch>();
        const double start = fresh.time();
        s.Play(c.script);
        for (int i = 0; i < 600 && w.ends == 0; ++i) fresh.Frames(1, kStep);
        // Here the full 600 frames, twelve seconds, have passed without a message.
        if (c.end < 0) {
            EXPECT_EQ(w.ends, 0);
            continue;
        }
        ASSERT_EQ(w.ends, 1);
        EXPECT_NEAR(w.at - start, c.end, 0.1) << "a frame or two per hop of the queue";
        fresh.Frames(5, kStep);
        EXPECT_EQ(w.ends, 1) << "one end message per play";
    }
}

TEST_F(SequencerTest, CarriageReturnsDoNotSpoilAVerbOrAnObjectAtTheEndOfALine) {
    auto& cam = rig.AddComponent<Camera>();
    // A carriage return kept on the line would make the object's name "Marker\r", which matches
    // nothing, and the rig would stay at the origin.
    Play("set target:Marker\r\nfov value:35 for:0\r\nwait for:1\r\n");
    EXPECT_NEAR(RunToEnd(), 1, 0.1);
    EXPECT_EQ(rig.transform().position(), Vec3(10, 20, 30));
    EXPECT_FLOAT_EQ(cam.fieldOfView, 35);
}

TEST_F(SequencerTest, TheNamedScriptResourceWinsOverTheHandedText) {
    Resources::AddMemoryText("sequences/test_two_seconds", "wait for:2");
    seq.TextInputs = "wait for:1";
    seq.Inputs = "sequences/test_two_seconds";
    playedAt = rt.time();
    seq.Play();
    // The two texts differ only in length, 2 s against 1 s, so the time of the end shows which one
    // was played.
    EXPECT_NEAR(RunToEnd(), 2, 0.05);
}

TEST_F(SequencerTest, WithoutAnyScriptTheManagerReportsTheEndAlone) {
    SceneObject& holder = rt.CreateObject("Sequence");
    // Built while inactive, so the manager does not start before its child sequencer and the watch
    // are in place. Otherwise the end could be reported with nobody listening.
    holder.SetActive(false);
    auto& manager = holder.AddComponent<TSequencerManager>();
    holder.CreateChild("Sequencer").AddComponent<TSequencer>();
    auto& managerWatch = holder.AddComponent<EndWatch>();
    holder.SetActive(true);
    rt.Frames(2, kStep);
    EXPECT_FALSE(manager.isPlaying);
    EXPECT_EQ(managerWatch.ends, 1);
}

TEST_F(SequencerTest, TheIntroStartButtonEndsALineThatNeverCloses) {
    SceneObject& page = rt.CreateObject("GameIntro");
    auto& intro = page.AddComponent<MenuViewGameIntro>();
    Play("follow target:Marker\nwait for:1");
    EXPECT_EQ(RunToEnd(5), -1) << "an untimed follow without 'for:' holds the queue";
    // The page was never handed the sequencer, yet this ends the sequence, and by the next frame
    // the follow that held the queue is off the rig.
    intro.StartMission();
    rt.Frames(1, kStep);
    EXPECT_EQ(watch.ends, 1);
    EXPECT_TRUE(rig.GetComponents<TSequencerCommand>().empty());
}

struct EasingCase {
    const char* flag;
    int frames;  // of the 4 s line
    float progress;
};

TEST_F(SequencerTest, EasingShapesTheProgressOfALine) {
    // Going from 0 to 1 makes the field of view equal the eased progress. 100 frames are 2 s of 4,
    // so t is 0.5 and its square 0.25. At 50 frames t is 0.25: 3t² - 2t³ gives 0.15625 and 6t⁵ -
    // 15t⁴ + 10t³ gives 0.103515625. 250 frames run past the end, where progress has to stay at 1.
    const EasingCase cases[] = {
        {"", 100, 0.5f}, {"quadratic", 100, 0.25f}, {"smoothstep", 100, 0.5f}, {"smootherstep", 50, 0.103515625f},
        {"smoothstep", 50, 0.15625f}, {"smootherstep", 250, 1}};
    for (const EasingCase& c : cases) {
        SCOPED_TRACE(c.flag);
        Runtime fresh;
        SceneObject& r = fresh.CreateObject("Rig");
        auto& cam = r.AddComponent<Camera>();
        r.AddComponent<TSequencer>().Play(std::string("fov valuefrom:0 value:1 for:4 ") + c.flag);
        fresh.Frames(1, kStep);  // the command starts and plays
        fresh.Frames(c.frames, kStep);
        EXPECT_NEAR(cam.fieldOfView, c.progress, 1e-4);
    }
}

TEST_F(SequencerTest, FovWithoutADurationJumpsAndNeverCloses) {
    auto& cam = rig.AddComponent<Camera>();
    Play("fov valuefrom:20 value:45");
    // The jump is made, but without a duration the line stays open, so three seconds bring no end.
    EXPECT_EQ(RunToEnd(3), -1);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 45);
}

TEST_F(SequencerTest, FollowCoversFourTenthsOfTheWayEachFrameAtTheDefaultRate) {
    marker.transform().SetPosition(Vec3(100, 0, 0));
    // With no offset the marker itself is the goal, so the distance left shrinks from 100 m to 60,
    // 36, 21.6 and 12.96.
    Play("follow target:Marker offset:0,0,0");
    float before = Distance(rig.transform().position(), marker.transform().position());
    for (int i = 0; i < 4; ++i) {
        rt.Frames(1, kStep);
        const float left = Distance(rig.transform().position(), marker.transform().position());
        EXPECT_NEAR(left, before * 0.6f, 1e-3f) << "frame " << i;
        before = left;
    }
}

TEST_F(SequencerTest, ANewerFollowReplacesTheOlderWithoutMovingTheQueueOn) {
    rt.CreateObject("Other").transform().SetPosition(Vec3(0, 0, 500));
    Play("follow target:Marker\nwait for:5\nfollow target:Other time:1 for:2");
    // Two seconds in, the second follow, started at 1 s, has replaced the first and is still
    // running.
    rt.Frames(100, kStep);
    auto follows = rig.GetComponents<TSC_Follow>();
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_EQ(follows[0]->TSC_target->name(), "Other");
    EXPECT_NEAR(rig.transform().position().z, 500, 1);
    // The newer follow closes at 1 + 2 s. Had replacing the first moved the queue on, the wait of
    // 5 would have started at about 1 s and put the end near 6.
    EXPECT_NEAR(RunToEnd(), 3, 0.1) << "the wait after the replaced follow never started";
}

TEST_F(SequencerTest, SetOnTerrainPutsTheRigJustAboveTheGroundOrTheSea) {
    rig.transform().SetPosition(Vec3(300, 800, 0));
    Play("set onterrain");
    rt.Frames(2, kStep);
    EXPECT_EQ(rig.transform().position(), Vec3(300, 4, 0)) << "nothing under it";

    SceneObject& hill = rt.CreateObject("Hill");
    hill.SetLayer(15);
    hill.transform().SetPosition(Vec3(0, 50, 0));
    // The box is 100 m high around y = 50, so its top is at 100 and the rig belongs 4 m above it,
    // at 104. The same 4 m is the height over the sea when nothing is below.
    hill.AddComponent<BoxCollider>().SetSize(Vec3(100, 100, 100));
    rig.transform().SetPosition(Vec3(10, 800, -20));
    seq.Play("set onterrain");
    rt.Frames(2, kStep);
    EXPECT_NEAR(rig.transform().position().y, 104, 1e-3);
    EXPECT_FLOAT_EQ(rig.transform().position().x, 10);
}

TEST_F(SequencerTest, SetPlacesTheRigByItsTargetInTheLookAtObjectsAxes) {
    // Turned by 90 degrees, the marker's forward axis points along world x. The offset of -100
    // therefore moves the rig from x = 10 to -90 and leaves z at 30.
    marker.transform().SetEulerAngles(Vec3(0, 90, 0));
    SceneObject& eye = rig.CreateChild("Eye");
    eye.AddComponent<Camera>();
    Play("set target:Marker offset:0,0,-100");
    rt.Frames(2, kStep);
    const Vec3 at = rig.transform().position();
    EXPECT_NEAR(at.x, -90, 1e-3);
    EXPECT_NEAR(at.z, 30, 1e-3);
    // Looking back at the marker's centre.
    EXPECT_NEAR(Dot(eye.transform().forward(), Vec3(1, 0, 0)), 1, 1e-4);
}

TEST_F(SequencerTest, TranslateAndRotateRunFromTheirStartOverTheDuration) {
    Play("translate position:0,10,0 vectorvalue:100,0,0 for:2 time:0.5\nrotate vectorvalue:0,90,0 for:1");
    // One second into a move of two, x is halfway to 100. The rotation has no time of its own, so
    // it began at once and has already finished.
    rt.Frames(1 + 25 + 50, kStep);  // start, the wait of the timed line, then 1 s of it
    EXPECT_NEAR(rig.transform().localPosition().x, 50, 0.5);
    EXPECT_NEAR(rig.transform().localPosition().y, 10, 1e-4);
    EXPECT_NEAR(rig.transform().localEulerAngles().y, 90, 2) << "its last frame falls just short";
    EXPECT_NEAR(RunToEnd(), 2.5, 0.1);
}

TEST_F(SequencerTest, TheShippedScriptsReadWithoutABadLine) {
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    for (const char* name : {"sequences/intro_flyover", "sequences/final_orbit", "sequences/flyby"}) {
        SCOPED_TRACE(name);
        auto text = Resources::LoadText(name);
        ASSERT_TRUE(text.has_value());
        const auto lines = TSequencer::ScriptLines(*text);
        // An empty or one-line text would let the loop below pass with next to nothing checked.
        EXPECT_GT(lines.size(), 1u);
        for (const std::string& line : lines) EXPECT_NE(TSequencerCommand::Create(seq, line), nullptr) << line;
    }
    // Each line read has left its command on the rig. No frame is run, so none of them plays, and
    // they are switched off before the fixture goes.
    for (TSequencerCommand* c : rig.GetComponents<TSequencerCommand>()) c->SetEnabled(false);
}

}  // namespace
