// A flight recorded by the replay layer, written as a path text by the live-path writer and
// played back by the recorded-path player: the poses come back and playback ends on the last.
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "engine/Prefs.h"
#include "missions/TrajectoryControllerTutorial.h"

using engine::Vec3;

namespace {

class LivePathPlaybackTest : public ReplayLevelFixture {};

TEST_F(LivePathPlaybackTest, TheWrittenPathPlaysBackPoseByPoseToItsLastPose) {
    auto& level = OpenKind<ModeLevel<Level_Replay>>(PlayBoxType::Mission);
    FlyLevel(level);
    Aircraft& a = *level.ActiveAircraft;
    level.replayFrames.clear();
    // 34 frames: every 11th (0, 11, 22, 33) goes into the text.
    for (int i = 0; i < 34; ++i) {
        a.transform().SetPosition(Vec3(-1234.5f + 10.25f * i, 300 + i, 55.125f * i));
        a.transform().SetEulerAngles(Vec3(2, 181.5f + i, 0));
        level.replayFrames.emplace_back().Set(ReplayFrame::KeyOf(a.sceneObject()), a.RecordReplayFrame());
    }
    level.SaveLivePath("livepath_roundtrip");
    const std::string text = engine::Prefs::GetString("livepath_roundtrip");

    engine::SceneObject& o = rt.CreateObject("Replayer");
    auto& player = o.AddComponent<TrajectoryControllerTutorial>();
    player.LoadPP(text, Vec3(0));
    ASSERT_EQ(player.Positions.size(), 4u) << text;
    for (int k = 0; k < 4; ++k) {
        const int i = 11 * k;
        EXPECT_NEAR(engine::Distance(player.Positions[k], Vec3(-1234.5f + 10.25f * i, 300 + i, 55.125f * i)), 0, 2e-3);
        EXPECT_NEAR(engine::DeltaAngle(player.EulerAngles[k].y, 181.5f + i), 0, 2e-3);
    }
    rt.Frames(static_cast<int>(4 * player.frameSpan / kStep), kStep);
    EXPECT_NEAR(engine::Distance(o.transform().position(), player.Positions.back()), 0, 1e-3) << "the last pose is reached";

    // Whatever the player's language, the numbers are written and read with a '.'.
    EXPECT_EQ(text.find(','), std::string::npos) << text;
}

}  // namespace
