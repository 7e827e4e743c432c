// A fixture level driven frame by frame: intro, steps, the end countdown, time limit, crash,
// pause and resume, views, the two ends, the next play item and the random start.
#include <cmath>

#include "cockpit/CameraSmooth.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/RotateAR2.h"
#include "engine/Scene.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "frontend/MenuMusic.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// Drives a fixture level through a mission's life by simulated frames and checks the state that
// the level, the menus and the shared Master, Time and Manager objects show after each stretch. A
// test opens a play item, usually flies it past the intro, then either sets a condition on a step
// or vehicle or calls the level directly. Delays are bracketed by one wait that ends just before
// the expected moment and a short one that passes it. Settings held in statics, such as the time
// limit and the random start, are set before the level is opened.
struct LevelTest : LevelFixture {};

TEST_F(LevelTest, CreationStopsTheClockAndTheIntroLeadsToPlaying) {
    FixtureLevel& level = Open("0102");
    EXPECT_EQ(Master::GameState(), eGameState::INTRO);
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_TRUE(level.ActiveAircraft);
    EXPECT_EQ(level.ActiveAircraft->transform().position(), Vec3(0, 500, 0));
    EXPECT_EQ(level.ActiveAircraft->Velocita, 120);
    ASSERT_TRUE(level.AircraftItem);
    EXPECT_EQ(level.AircraftItem->ID, "HAR");
    EXPECT_FALSE(level.Cockpit->activeSelf());

    WorldLoaded();
    EXPECT_EQ(Page(), "Start");
    EXPECT_TRUE(Master::Paused());
    // The level is created with the clock at 0, so the intro's wait cannot begin until this call
    // sets the time scale to 1 and brings up the intro page.
    level.SetResumed();
    EXPECT_EQ(Page(), "GameIntro");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Manager::instance->introSequence->activeSelf());

    // The two waits reach 0.9 s and 1.1 s, on either side of the one-second intro, so the test
    // does not depend on the exact frame of the change.
    Seconds(0.9f);
    EXPECT_EQ(Master::GameState(), eGameState::INTRO) << "the intro's one-second wait still runs";
    Seconds(0.2f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_TRUE(level.Started);
    EXPECT_FALSE(Manager::instance->introSequence->activeSelf());
    EXPECT_EQ(level.CurrentStep, level.Steps[0].get());
    ASSERT_TRUE(level.Controls);
    EXPECT_EQ(level.Controls->name(), "Controls1");
    EXPECT_EQ(level.SingleControls.count("Gear"), 1u);
    EXPECT_EQ(level.initMissionCalls, 1);
}

TEST_F(LevelTest, FirstStepMessageShowsTwoAndAHalfSecondsAfterTheStart) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    // The waits below end at 2.4 s and 2.6 s, which bracket the start only while this delay is 2.5
    // s.
    EXPECT_FLOAT_EQ(level.Step(0).Message->delay, 2.5f);
    Seconds(2.4f);
    EXPECT_FALSE(level.GUIMessage->isShowing());
    EXPECT_FALSE(level.Step(0).Displayed);
    Seconds(0.2f);
    EXPECT_TRUE(level.GUIMessage->isShowing());
    EXPECT_EQ(level.GUIMessage->messageText, "step 0");
    EXPECT_TRUE(level.Step(0).Displayed);
}

TEST_F(LevelTest, DoneStepIsSkippedAndTheLevelWinsTwoSecondsAfterTheLastStep) {
    FixtureLevel& level = Open("0102");
    // Step 1 is accomplished before it ever becomes current. When step 0 ends, one frame must pass
    // over both steps and leave no current step; zero checks on step 1 show that it was skipped,
    // not run and finished.
    level.Step(1).Accomplished = true;
    Fly(level);
    level.Step(0).done = true;
    rt.Frame(kStep);
    EXPECT_EQ(level.CurrentStep, nullptr) << "the done step is passed over at once";
    EXPECT_EQ(level.Step(1).checks, 0);
    // Read after the frame that ended the last step, so the comparison below covers the countdown
    // alone.
    float timeAtEnd = level.LevelTime;
    Seconds(1.9f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_FLOAT_EQ(level.LevelTime, timeAtEnd) << "no step runs: no level time";
    Seconds(0.2f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Page(), "GameIntro");
    EXPECT_TRUE(Manager::instance->finalSequence->activeSelf());
    EXPECT_FALSE(level.Controls->activeSelf());
    // The intro page also carries the final sequence, so the win page appears only once that
    // sequence has run out, about a second after the win.
    Seconds(1.1f);
    EXPECT_EQ(Page(), "Win") << "the final sequence ended";
}

TEST_F(LevelTest, TimeLimitEndsWithTheTimeOutTextAndSkipsThatStepsCheck) {
    FixtureLevel::timeLimit = 1;
    FixtureLevel& level = Open("0102");
    Fly(level);
    FixtureStep& step = level.Step(0);
    // The loop stops at the first frame that leaves PLAYING, so LevelTime is still the value at
    // the end. The cap of 100 frames turns a limit that never fires into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 100 && Master::GameState() == eGameState::PLAYING; ++i) rt.Frame(kStep);
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(level.EndMessage, Localization::Get("msg_timeout"));
    EXPECT_GT(level.LevelTime, 1);
    // The end must come on the first step past the limit; the extra half step leaves room for
    // float rounding. With a step of 0.02 s, LevelTime has to lie between 1 and 1.03.
    EXPECT_LT(level.LevelTime, 1 + 1.5f * kStep);
    // One check per fixed step of counted time, none for the step that timed out.
    EXPECT_EQ(step.checks, static_cast<int>(std::lround(level.LevelTime / kStep)));
    EXPECT_EQ(Page(), "End");
}

TEST_F(LevelTest, CrashEndsTwoSecondsLaterWithLevelTimeFrozen) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    Seconds(0.5f);
    level.ActiveAircraft->Stato = eAereoState::ESPLOSO;
    // Both values are taken with no frame run since the crash, so any time or check counted
    // afterwards shows up as a difference.
    const float frozen = level.LevelTime;
    const int checks = level.Step(0).checks;
    Seconds(1.9f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_FLOAT_EQ(level.LevelTime, frozen);
    EXPECT_EQ(level.Step(0).checks, checks) << "a crashed vehicle's step is not checked";
    Seconds(0.2f);
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    // A crash leaves the end text empty, unlike the time limit, which fills it in.
    EXPECT_EQ(level.EndMessage, "");
    EXPECT_FLOAT_EQ(level.LevelTime, frozen);
    EXPECT_TRUE(level.CameraGroup->GetComponent<RotateAR2>()->enabled());
    EXPECT_EQ(MenuMusic::instance->current(), MenuMusic::kGameOver);
}

TEST_F(LevelTest, PauseAtTheBriefingAndDuringTheIntroStartsTheMissionOnce) {
    FixtureLevel& level = Open("0102");
    WorldLoaded();
    level.SetPaused();  // the briefing page's own pause: nothing has started
    EXPECT_EQ(Page(), "Start");
    level.SetResumed();
    EXPECT_EQ(level.initMissionCalls, 1);
    Seconds(0.5f);
    level.SetPaused();
    EXPECT_EQ(Time::timeScale(), 0);
    // These frames last twice as long as the intro's wait, so a wait that ignored the time scale
    // would have ended by now.
    Seconds(2);
    EXPECT_EQ(Master::GameState(), eGameState::INTRO) << "the intro stands still while paused";
    level.SetResumed();
    EXPECT_EQ(level.initMissionCalls, 2) << "resuming the intro runs its set-up again";
    EXPECT_EQ(Page(), "GameIntro");
    // The wait carries on where it stopped: 0.5 s before the pause and 0.6 s after it make 1.1 s.
    // Had the repeated set-up restarted it, the level would still be in INTRO here.
    Seconds(0.6f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
}

TEST_F(LevelTest, PauseInFlightShowsThePausePageAndResumeShowsTheStepAgain) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    // Long enough to pass the first message's 2.5 s delay, so there is a displayed message for the
    // pause to take away.
    Seconds(3);
    ASSERT_TRUE(level.Step(0).Displayed);
    const float before = level.LevelTime;
    const int radioStarts = level.backgroundRadioStarts;
    level.SetPaused();
    EXPECT_TRUE(Master::Paused());
    EXPECT_EQ(Page(), "Pause");
    EXPECT_FALSE(level.Step(0).Displayed);
    Seconds(1);
    EXPECT_FLOAT_EQ(level.LevelTime, before);
    level.SetResumed();
    EXPECT_FALSE(Master::Paused());
    EXPECT_EQ(Page(), "InGame");
    EXPECT_TRUE(level.Controls->activeSelf());
    // A tenth of a second is far less than the message's first delay of 2.5 s, so the message has
    // to return without waiting that long again.
    Seconds(0.1f);
    EXPECT_TRUE(level.Step(0).Displayed) << "the step's message shows again";
    Seconds(3);
    // Resuming asks for the radio loop once; it starts once, 2 s later.
    EXPECT_EQ(level.backgroundRadioStarts, radioStarts + 1);
}

TEST_F(LevelTest, ViewsCycleThroughTheVehiclesCamerasAndStoreOnlyTheFirstThree) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    ASSERT_EQ(level.additionalCameras.size(), 2u);
    std::vector<int> views;
    std::vector<int> stored;
    // Three built-in views and two vehicle cameras make five, so five calls go once round and end
    // on view 0. Views from 3 up index additionalCameras after subtracting 3: view 4 is camera 1.
    for (int i = 0; i < 5; ++i) {
        level.NextCameraView();
        views.push_back(level.CameraView);
        stored.push_back(Master::CameraView());
        if (level.CameraView >= 3) {
            auto* mount = level.additionalCameras[level.CameraView - 3].get();
            EXPECT_EQ(level.MainCamera->parent(), &mount->sceneObject()) << "view " << level.CameraView;
        }
    }
    EXPECT_EQ(views, (std::vector<int>{1, 2, 3, 4, 0}));
    // Views 3 and 4 leave the stored value at 2, the last of the first three; wrapping round to 0
    // stores again.
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 2, 2, 0}));
    EXPECT_EQ(level.MainCamera->parent(), level.CameraGroup.get());
    EXPECT_TRUE(level.MainCamera->activeSelf());

    // A view set directly mounts its own camera, whatever the cycle's view is.
    level.SetView(4);
    EXPECT_EQ(level.MainCamera->parent(), &level.additionalCameras[1]->sceneObject());
    EXPECT_EQ(level.currentView, 4);

    level.SetPaused();
    // SetView(4) changed currentView but left CameraView at 0, so a step of the cycle that got
    // through the pause would show as 1.
    level.NextCameraView();
    EXPECT_EQ(level.CameraView, 0) << "no view change while paused";
}

TEST_F(LevelTest, WinAndGameOverExcludeEachOther) {
    {
        FixtureLevel& level = Open("0102");
        Fly(level);
        level.Win();
        // The first ending holds: after a win this call changes neither the state nor the text,
        // and the orbit camera of a game over stays off.
        level.GameOver("lost");
        EXPECT_EQ(Master::GameState(), eGameState::WIN);
        EXPECT_EQ(level.EndMessage, "");
        EXPECT_FALSE(level.CameraGroup->GetComponent<RotateAR2>()->enabled());
    }
    {
        FixtureLevel& level = Open("0102");
        Fly(level);
        level.GameOver("lost");
        level.Win();
        // A second game over is ignored as well, so the first text, "lost", is kept.
        level.GameOver("again");
        EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
        EXPECT_EQ(level.EndMessage, "lost");
        EXPECT_EQ(Page(), "End");
        EXPECT_FALSE(Manager::instance->finalSequence->activeSelf());
    }
}

TEST_F(LevelTest, LoadNextLevelOpensTheNextItemOrTheNextScenariosMenu) {
    FixtureLevel& first = Open("0102");
    Fly(first);
    first.Win();
    first.LoadNextLevel();
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0103");
    EXPECT_EQ(Master::Aircraft(), "AB212");
    // The next item and its aircraft are selected inside LoadNextLevel, but the new level only
    // takes over when a frame runs. From then on, only the address of the first level is used.
    rt.Frame(kStep);
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(Current(), &first);
    EXPECT_EQ(Current()->AircraftModel(), "AB212");
    EXPECT_EQ(Master::GameState(), eGameState::INTRO);

    FixtureLevel& last = Open("0108");  // its next id names the next scenario
    // Called straight after opening, with no flight or win before it. The menu and the cleared
    // play item are set at once, and the menu scene follows a frame later.
    last.LoadNextLevel();
    EXPECT_EQ(Master::ActiveMenu(), "Scenario2");
    EXPECT_EQ(Master::SelectedPlayBox(), nullptr);
    rt.Frame(kStep);
    EXPECT_EQ(rt.scene().name(), "menu");
}

TEST_F(LevelTest, RandomStartFollowsTheSeedAndStaysInItsRanges) {
    FixtureLevel::randomStart = true;
    FixtureLevel& level = Open("0102");
    const Vec3 firstStart(level.StartX, level.StartY, level.StartZ);
    EXPECT_EQ(level.ActiveAircraft->transform().position(), firstStart);
    // Seeding right before the draw makes the pose depend on the seed alone, whatever was drawn
    // earlier. The indexes used below follow this order: 0 to 2 are the position, 3 the rotation
    // and 4 the speed.
    auto pose = [&level](uint32_t seed) {
        Random::InitState(seed);
        level.DrawRandomStart();
        return std::vector<float>{level.StartX, level.StartY, level.StartZ, level.StartRotationY, level.StartSpeed};
    };
    EXPECT_EQ(pose(7), pose(7));
    EXPECT_NE(pose(7), pose(8));
    for (uint32_t seed = 0; seed < 50; ++seed) {
        auto p = pose(seed);
        EXPECT_LE(std::fabs(p[0]), 10000);
        EXPECT_LE(std::fabs(p[2]), 10000);
        // The bound works out at 3500, which keeps the start away from the centre; the checks on x
        // and z alone would accept a start at the origin.
        EXPECT_GE(std::hypot(p[0], p[2]), 5000 * 0.70f) << "both radii lie in 5000..10000";
        EXPECT_GE(p[1], 1200);
        EXPECT_LE(p[1], 2200);
        EXPECT_GE(p[3], 0);
        // The upper end is excluded because 360 is the same heading as 0.
        EXPECT_LT(p[3], 360);
        EXPECT_GE(p[4], 100);
        EXPECT_LE(p[4], 300);
    }
    // The bootstrap seeds from the clock: a second start draws another pose.
    FixtureLevel& again = Open("0102");
    EXPECT_NE(Vec3(again.StartX, again.StartY, again.StartZ), firstStart);
}

TEST_F(LevelTest, StatisticsBeforeAnyLevelTimeStayFinite) {
    FixtureLevel& level = Open("0102");
    level.ActiveAircraft->Velocita = 150;
    level.ActiveAircraft->Altitude = 900;
    // With no time counted yet, an average divided by level time would not be finite; the first
    // sample has to stand as the average itself.
    ASSERT_EQ(level.LevelTime, 0);
    level.ComputeStats();
    EXPECT_FLOAT_EQ(level.SpeedMax, 150);
    EXPECT_FLOAT_EQ(level.SpeedAvg, 150);
    EXPECT_FLOAT_EQ(level.AltitudeAvg, 900);
    level.LevelTime = 2;
    level.ActiveAircraft->Velocita = 50;
    level.ComputeStats();
    // The mean of the samples 150 and 50 is 100, while the maximum keeps the earlier 150.
    EXPECT_FLOAT_EQ(level.SpeedAvg, 100);
    EXPECT_FLOAT_EQ(level.SpeedMax, 150);
}

}  // namespace

namespace {

TEST_F(LevelTest, TheLowestGraphicsLevelSwitchesTheLandingLightsOffAtTheFirstFrame) {
    // The graphics level is a static that outlives the test, so it is put back at the end. The
    // checks in the loop are EXPECTs, which carry on after a failure, so the restoring line is
    // still reached.
    const int savedLevel = QualitySettings::level;
    // Level 0 must switch the lamp off; level 2 is the counter-case, where the same lamp stays
    // lit.
    for (int quality : {0, 2}) {
        Open("0102");
        QualitySettings::level = quality;  // after the tier's own setting at start-up
        // Set down before the level's first frame, as the scene's own lights are.
        SceneObject& lights = rt.CreateObject("RunwayLights");
        // The tag sits on the parent and the light on its child, so the switch-off has to search
        // below the tagged object. The untagged floodlight shows that other lights are left alone.
        lights.SetTag("LandingLights");
        Light& lamp = lights.CreateChild("Lamp").AddComponent<Light>();
        SceneObject& other = rt.CreateObject("Floodlight");
        Light& untagged = other.AddComponent<Light>();
        rt.Frame(kStep);
        EXPECT_EQ(lamp.enabled(), quality != 0) << "graphics level " << quality;
        EXPECT_TRUE(untagged.enabled()) << "graphics level " << quality;
    }
    QualitySettings::level = savedLevel;
}

// Jets and helicopters take the first camera setting, the three ships the second, the boat the
// third: clip planes, mask and shadow distance on the main camera, the lowest height on the chase
// camera; an unknown vehicle leaves them as they were.
TEST_F(LevelTest, TheCameraSettingFollowsTheVehicleClass) {
    FixtureLevel& level = Open("0102");
    Manager& manager = *Manager::instance;
    // Near and far planes and masks differ from entry to entry, so picking the wrong one fails.
    // Entry 1, for instance, gets near 2, far 2000 and mask 0xF1.
    for (int i = 0; i < 3; ++i)
        manager.cameraSettings[i] = CameraSetting{1.0f + i, 1000.0f * (i + 1), 0xF0u + i, 10.0f * (i + 1), 1.5f, 2.0f + i};
    Camera& main = *level.MainCamera->GetComponent<Camera>();
    auto& chase = *level.CameraGroup->GetComponent<CameraSmooth>();
    struct Case {
        const char* vehicle;
        int entry;
    };
    // The order matters for the last case: NOSUCH changes nothing, so it expects entry 2 only
    // because ZODIAC was applied just before it.
    for (Case c : {Case{"HAR", 0}, Case{"F35", 0}, Case{"AB212", 0}, Case{"EH101", 0}, Case{"BRAMEL", 1}, Case{"TIRNA", 1},
                   Case{"LINDORMA", 1}, Case{"ZODIAC", 2}, Case{"NOSUCH", 2}}) {
        SCOPED_TRACE(c.vehicle);
        Master::SetAircraft(c.vehicle);
        // The setting is chosen by the aircraft name in Master, so the name has to be set first;
        // the level itself is not reopened between cases.
        level.ApplyCameraSetting();
        const CameraSetting& s = manager.cameraSettings[c.entry];
        EXPECT_FLOAT_EQ(main.nearClipPlane, s.MainNear);
        EXPECT_FLOAT_EQ(main.farClipPlane, s.MainFar);
        EXPECT_EQ(main.cullingMask, s.MainFullMask);
        EXPECT_FLOAT_EQ(QualitySettings::shadowDistance, s.ShadowDistance);
        EXPECT_FLOAT_EQ(chase.MinHeight, s.CameraGroupMinHeight);
    }
    // Master keeps the name beyond this level, so the loop's unknown vehicle is replaced before
    // the test ends.
    Master::SetAircraft("HAR");
}

}  // namespace

