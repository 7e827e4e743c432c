// The replay layer: the frame ring, seeking, playback speed and the loop at the end, events,
// the camera button, the path texts and the floating origin.
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "frontend/MenuViewReplay.h"
#include "missions/ReplayCamera.h"
#include "missions/ReplayCameraDynamic.h"
#include "world/TW_WorldManager.h"

using engine::Vec3;

namespace {

// Checks recording and playback on a Level_Replay flown in the level scene. FrameProbe writes a
// running number into Position.x, so the probe's x position tells which frame is on show. A test
// either lets the level record or writes replayFrames itself with FillFrames. It then turns replay
// on and seeks with InitReplay before StartReplay, or opens the replay page, which starts playback
// on its own. ReplayCameraTest adds cameras placed around the vehicle, whose choice depends on
// distance, line of sight and their flags.
class ReplayTest : public ReplayLevelFixture {
protected:
    Level_Replay& OpenPlaying() {
        auto& level = OpenKind<ModeLevel<Level_Replay>>(PlayBoxType::Mission);
        FlyLevel(level);
        return level;
    }
    // A recording of n frames of the probe (and the vehicle where it stands), made by hand.
    static void FillFrames(Level_Replay& level, FrameProbe& probe, int n) {
        // Only the level's frames are cleared, not the probe's counter: after filling, frame i
        // carries the number recorded - n + i.
        level.replayFrames.clear();
        for (int i = 0; i < n; ++i) {
            ReplayFrame& f = level.replayFrames.emplace_back();
            f.Set(ReplayFrame::KeyOf(probe.sceneObject()), probe.RecordReplayFrame());
        }
    }
    // The cast is to a reference, so it throws std::bad_cast if the active view is not the replay
    // page.
    static MenuViewReplay& OpenReplayPage() {
        MenuMaster::instance->LoadViewImmediate("Replay");
        return dynamic_cast<MenuViewReplay&>(*MenuMaster::instance->ActiveMenuView);
    }
};

TEST_F(ReplayTest, TheRingKeepsTheLast2700FramesAndSeekPointZeroIsTheOldest) {
    Level_Replay& level = OpenPlaying();
    FrameProbe& probe = AddProbe();
    Seconds(200);
    ASSERT_EQ(level.ReplayFrameCount(), Level_Replay::kMaxFrames);
    // 200 s give about 5000 frames, of which 2700 stay. As the probe counts from 0, the oldest one
    // left carries taken - 2700: with 5000 taken, x is 2300.
    const int taken = probe.recorded;
    EXPECT_GT(taken, 4000) << "200 s at one frame per 0.04 s";
    Master::SetReplay(true);
    level.InitReplay(0);
    EXPECT_EQ(level.replayIndex, 0);
    EXPECT_EQ(probe.transform().position().x, taken - Level_Replay::kMaxFrames) << "the oldest frames went first";
}

TEST_F(ReplayTest, FramesAreTakenEverySecondStepAndPlayedBackAtTheSameSpeed) {
    Level_Replay& level = OpenPlaying();
    FrameProbe& probe = AddProbe();
    const int before = level.ReplayFrameCount();
    rt.Frames(50, kStep);
    EXPECT_EQ(level.ReplayFrameCount() - before, 25) << "0.0334 s spacing at a 0.02 s step: one frame per 0.04 s";

    Master::SetReplay(true);
    level.InitReplay(0);
    level.StartReplay();
    const int recorded = probe.recorded;
    rt.Frames(20, kStep);
    EXPECT_EQ(probe.applied, 10 + 1) << "the seek applies one frame, then one every second step";
    EXPECT_EQ(probe.recorded, recorded) << "nothing is recorded while replaying";
}

TEST_F(ReplayTest, SeekPointsStartAtTheirFifthWithBothClocksSet) {
    Level_Replay& level = OpenPlaying();
    FrameProbe& probe = AddProbe();
    Master::SetReplay(true);
    struct Case {
        int frames, point, index;
    };
    // The recording is cut into fifths and the point picks where one starts: 100 frames at point 4
    // give 80. With 7 frames, point 3 gives 21 / 5 = 4, while dividing 7 by 5 in whole numbers
    // first would give 3. Point 9 is past the last one and is held at 4. Both clocks then stand at
    // index / 30 s, about 2.667 s for index 80.
    for (const Case c : {Case{100, 4, 80}, Case{100, 0, 0}, Case{7, 3, 4}, Case{100, 9, 80}}) {
        FillFrames(level, probe, c.frames);
        // The counter runs on from case to case, so the number of the first frame has to be worked
        // out again for each.
        const float first = static_cast<float>(probe.recorded - c.frames);  // the numbers just given
        level.InitReplay(c.point);
        EXPECT_EQ(level.replayIndex, c.index) << c.frames << " frames, point " << c.point;
        EXPECT_FLOAT_EQ(level.replayTime, c.index / 30.0f);
        EXPECT_FLOAT_EQ(level.lastReplayFrame, c.index / 30.0f);
        EXPECT_EQ(probe.transform().position().x, first + c.index) << "the seek shows its frame";
        EXPECT_EQ(engine::Time::timeScale(), 0) << "seeking pauses until play";
    }
}

TEST_F(ReplayTest, WithoutFramesSeekingAndPlayingDoNothing) {
    Level_Replay& level = OpenPlaying();
    level.replayFrames.clear();
    Master::SetReplay(true);
    level.InitReplay(2);
    level.StartReplay();
    // With frames present this call would start the clock, as StartReplay would; with none the
    // time scale has to stay at 0.
    level.PlayPauseReplay();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(level.replayIndex, 0);
    rt.Frames(5, kStep);  // no frame to apply, no crash
}

TEST_F(ReplayTest, TheEndGoesBackToTheFirstFramePausedAndTellsThePage) {
    Level_Replay& level = OpenPlaying();
    FrameProbe& probe = AddProbe();
    FillFrames(level, probe, 10);
    MenuViewReplay& page = OpenReplayPage();
    EXPECT_TRUE(Master::Replay());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Ten frames at two steps each end after about 20 steps, so 100 is only a limit against a
    // replay that never stops.
    for (int i = 0; i < 100 && page.recStops == 0; ++i) rt.Frame(kStep);
    EXPECT_EQ(page.recStops, 1);
    EXPECT_EQ(level.replayIndex, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(probe.transform().position().x, probe.recorded - 10) << "the first frame is shown";

    level.PlayPauseReplay();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "play again from the start";
    level.PlayPauseReplay();
    EXPECT_EQ(engine::Time::timeScale(), 0);

    page.Back();
    EXPECT_FALSE(Master::Replay());
    EXPECT_EQ(Page(), "End") << "not won: the failure page";
}

TEST_F(ReplayTest, AnEventPlaysOnceInItsFrameAndIsNotRecordedDuringReplay) {
    Level_Replay& level = OpenPlaying();
    FrameProbe& probe = AddProbe();
    rt.Frames(10, kStep);
    probe.AddPendingReplayEvents("skid");
    probe.AddPendingReplayEvents("release");
    rt.Frames(10, kStep);
    int carrying = 0;
    for (const ReplayFrame& f : level.replayFrames)
        if (const ObjectFrame* e = f.Find(ReplayFrame::KeyOf(probe.sceneObject())))
            carrying += e->Events == "skid;release";
    EXPECT_EQ(carrying, 1);

    Master::SetReplay(true);
    probe.AddPendingReplayEvents("skid");
    EXPECT_EQ(probe.PendingReplayEvents, "") << "a replay records nothing";
    level.InitReplay(0);
    level.StartReplay();
    const int frames = level.ReplayFrameCount();
    // Two steps per frame make one full pass. At its end the replay pauses on the first frame, so
    // the skid does not come round a second time.
    rt.Frames(2 * frames, kStep);
    EXPECT_EQ(probe.skids, 1) << "played in its frame only";
}

TEST_F(ReplayTest, FramesShiftWithTheFloatingOrigin) {
    Level_Replay& level = OpenPlaying();
    Aircraft& a = *level.ActiveAircraft;
    rt.Frames(10, kStep);
    ASSERT_GT(level.ReplayFrameCount(), 0);
    // Copied before the shift, because the stored frame itself is moved. Without that move the
    // replay would show the vehicle 4000 m away from its surroundings on both x and z.
    const Vec3 recorded = level.replayFrames[0].Find(ReplayFrame::KeyOf(a.sceneObject()))->Position;
    const Vec3 shift(-4000, 0, 4000);
    TW_WorldManager::instance()->MoveWorldAirsDelta(shift);
    Master::SetReplay(true);
    level.InitReplay(0);
    const Vec3 shown = a.transform().position();
    EXPECT_NEAR(shown.x, recorded.x + shift.x, 1e-2);
    EXPECT_NEAR(shown.z, recorded.z + shift.z, 1e-2);
}

TEST_F(ReplayTest, LivePathSamplesOneFrameInElevenAndReadsBack) {
    Level_Replay& level = OpenPlaying();
    Aircraft& a = *level.ActiveAircraft;
    level.replayFrames.clear();
    // Of the 23 frames, numbers 0, 11 and 22 are sampled, which makes three lines. Frame 11 stands
    // at x = 1000.5 * 11 = 11005.5 and z = -11. As i is an integer, -i is plain 0 in the first
    // frame and prints without a minus sign.
    for (int i = 0; i < 23; ++i) {
        a.transform().SetPosition(Vec3(1000.5f * i, 2.25f, -i));
        a.transform().SetEulerAngles(Vec3(0, 10 * i, 0));
        level.replayFrames.emplace_back().Set(ReplayFrame::KeyOf(a.sceneObject()), a.RecordReplayFrame());
    }
    level.SaveLivePath("livepath1");
    const std::string text = engine::Prefs::GetString("livepath1");
    EXPECT_EQ(text.rfind("0.000;2.250;0.000;", 0), 0u) << text;
    EXPECT_NE(text.find("\n11005.500;2.250;-11.000;"), std::string::npos) << "no grouping, '.' decimals: " << text;
    EXPECT_NE(text.back(), '\n');
    const auto poses = Level_Replay::ParseLivePath(text);
    ASSERT_EQ(poses.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(poses[k].position.x, 1000.5f * 11 * k, 1e-3);
        EXPECT_NEAR(poses[k].position.z, -11.0f * k, 1e-3);
        // Compared as a difference of angles, since a yaw of 220 degrees may also be read back as
        // -140.
        EXPECT_NEAR(engine::DeltaAngle(poses[k].eulerAngles.y, 110.0f * k), 0, 1e-2);
    }
    // The first line has five numbers, the second seven and the third a letter, so only the last
    // one gives a pose.
    EXPECT_EQ(Level_Replay::ParseLivePath("1;2;3;4;5\n1;2;3;4;5;6;7\nx;2;3;4;5;6\n1;2;3;4;5;6").size(), 1u)
        << "lines that are not six numbers are skipped";
}

class ReplayCameraTest : public ReplayTest {
protected:
    ReplayCamera& Camera(const char* name, const Vec3& at, bool important = false, bool always = false) {
        engine::SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        auto& cam = o.AddComponent<ReplayCamera>();
        cam.Important = important;
        cam.AlwaysInclude = always;
        cam.ReplayCameraName = name;
        // Cameras start disabled, so one found enabled later was switched on by the level's
        // choice.
        cam.SetEnabled(false);
        return cam;
    }
    Level_Replay& Recorded() {
        Level_Replay& level = OpenPlaying();
        // The scene's own cameras are set aside; each case places its own.
        rt.Find("ReplayCameras")->SetActive(false);
        rt.Frames(20, kStep);
        return level;
    }
};

TEST_F(ReplayCameraTest, NoCameraInSightGivesTheFollowCamera) {
    Level_Replay& level = Recorded();
    const Vec3 at = level.ActiveAircraft->transform().position();
    Camera("far", at + Vec3(7000, 0, 0));
    // In range at 500 m, but the wall halfway at 250 m crosses the line to the vehicle. The camera
    // at 7000 m has nothing in the way and drops out by distance.
    Camera("behindwall", at + Vec3(0, 0, 500));
    engine::SceneObject& wall = rt.CreateObject("wall");
    wall.SetLayer(15);
    wall.transform().SetPosition(at + Vec3(0, 0, 250));
    wall.AddComponent<engine::BoxCollider>().SetSize(Vec3(200, 200, 2));
    rt.Frame(kStep);
    MenuViewReplay& page = OpenReplayPage();
    EXPECT_EQ(level.replayCameraIndex, -1);
    level.NextReplayCamera();
    EXPECT_EQ(level.replayCameraIndex, -1);
    EXPECT_EQ(level.ActiveReplayCamera(), nullptr);
    EXPECT_EQ(page.CameraTitle, "FOLLOW");
    EXPECT_EQ(level.MainCamera->transform().parent(), &level.CameraGroup->transform());
}

TEST_F(ReplayCameraTest, AnImportantCameraComesFirstThenTheButtonCyclesToFollow) {
    Level_Replay& level = Recorded();
    const Vec3 at = level.ActiveAircraft->transform().position();
    // The list keeps the order near, tower, far. Important makes the replay open on the tower
    // although near is closer, and AlwaysInclude keeps far in the list at 9000 m. From the tower
    // the button goes to far, to follow (index -1) and then to near.
    Camera("near", at + Vec3(50, 0, 0));
    ReplayCamera& tower = Camera("tower", at + Vec3(300, 50, 0), true);
    ReplayCamera& far = Camera("far", at + Vec3(9000, 0, 0), false, true);
    MenuViewReplay& page = OpenReplayPage();
    EXPECT_EQ(level.ActiveReplayCamera(), &tower);
    EXPECT_TRUE(tower.enabled());
    EXPECT_EQ(page.CameraTitle, "TOWER");
    EXPECT_EQ(level.MainCamera->transform().parent(), &tower.transform()) << "the camera takes the main camera";
    level.NextReplayCamera();
    EXPECT_EQ(level.ActiveReplayCamera(), &far) << "after the tower; always included at any distance";
    EXPECT_FALSE(tower.enabled());
    level.NextReplayCamera();
    EXPECT_EQ(level.replayCameraIndex, -1);
    EXPECT_EQ(page.CameraTitle, "FOLLOW");
    level.NextReplayCamera();
    EXPECT_EQ(page.CameraTitle, "NEAR") << "from the start of the list again";
}

TEST_F(ReplayCameraTest, TheRovingCameraDrawsShotsAheadHighEnoughAndRedrawsThem) {
    Level_Replay& level = Recorded();
    Aircraft& a = *level.ActiveAircraft;
    engine::SceneObject& ground = rt.CreateObject("hill");
    ground.SetLayer(15);
    ground.transform().SetPosition(Vec3(0, 380, 0));
    // The box is 2 high and centred at 380, so its top lies at 381, the ground height used in the
    // checks below.
    ground.AddComponent<engine::BoxCollider>().SetSize(Vec3(100000, 2, 100000));
    auto& cam = rt.CreateObject("roving").AddComponent<ReplayCameraDynamic>();
    cam.SetEnabled(false);
    Seconds(20);  // a recording long enough to watch 15 s of it
    OpenReplayPage();
    ASSERT_EQ(level.replayCameras.size(), 1u);
    level.SetReplayCamera(0);
    EXPECT_TRUE(cam.enabled());
    for (int shot = 0; shot < 20; ++shot) {
        // Odd shots start 9 m above the hill's top, where the height limit matters, and even ones
        // far above it. A yaw of 90 degrees points along +x, so x measures the distance ahead: at
        // speed 100, a shot of 10 s must lie between 700 and 1000, with 1 m of tolerance.
        a.transform().SetPosition(Vec3(0, shot % 2 ? 390 : 1000, 0));
        a.transform().SetEulerAngles(Vec3(0, 90, 0));
        a.Velocita = 100;
        cam.Reset();
        SCOPED_TRACE(shot);
        EXPECT_GE(cam.shotTime, 5);
        EXPECT_LT(cam.shotTime, 14.001f);
        EXPECT_GE(cam.initialPosition.y, 381 + ReplayCameraDynamic::kMinAboveGround) << "above the hill's top";
        EXPECT_GE(cam.initialPosition.x, 0.7f * 100 * cam.shotTime - 1) << "ahead along the vehicle's heading";
        EXPECT_LE(cam.initialPosition.x, 100 * cam.shotTime + 1);
        EXPECT_GE(cam.distance, 150);
        EXPECT_LT(cam.distance, 300);
        EXPECT_GE(cam.speed, 5);
        EXPECT_LT(cam.speed, 20);
    }
    const int shots = cam.shots;
    level.InitReplay(0);
    level.StartReplay();
    // Longer than the longest shot of about 14 s, so at least one redraw falls inside it, yet
    // shorter than the recording, so the replay doesn't end first.
    Seconds(15);
    EXPECT_EQ(level.ActiveReplayCamera(), &cam);
    EXPECT_GT(cam.shots, shots) << "a new shot once the time allowed has run out";
    EXPECT_NEAR(engine::Distance(cam.transform().position(), cam.initialPosition), cam.distance, 1) << "on its orbit";
}

}  // namespace
