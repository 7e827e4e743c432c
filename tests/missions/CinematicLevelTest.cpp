// The shipped intro fly-over in the real level scene: the fly-by jet passes, the camera script
// plays to its end, the level hears "SequenceEnded" and the flight begins on the chase view.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/LevelFixture.h"
#include "core/Manager.h"
#include "engine/Resources.h"
#include "missions/ScriptPilot.h"
#include "missions/ScriptedFlyBy.h"

using engine::Vec3;

namespace {

class CinematicLevelTest : public LevelFixture {};

TEST_F(CinematicLevelTest, TheIntroFlyOverPlaysToItsEndAndTheFlightBeginsOnTheChaseView) {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    FixtureLevel::introScript = engine::Resources::LoadText("sequences/intro_flyover").value_or("");
    ASSERT_FALSE(FixtureLevel::introScript.empty());
    FixtureLevel& level = Open("0102");
    engine::SceneObject* jet = ScriptedFlyBy::AddToSequence(*Manager::instance->introSequence,
                                                            ScriptedFlyBy::kTemplateHAR, Vec3(-600, 520, -1500), 15);
    ASSERT_NE(jet, nullptr);
    WorldLoaded();
    level.SetResumed();
    const double start = rt.time();
    double flownAt = -1;
    bool jetFlew = false;
    float biggestJump = 0;
    Vec3 last = level.MainCamera->transform().position();
    for (int i = 0; i < 1500 && Master::GameState() != eGameState::PLAYING; ++i) {
        rt.Frame(kStep);
        const Vec3 now = level.MainCamera->transform().position();
        // After the first second's blend off the chase rig.
        if (rt.time() - start > 1.1) biggestJump = std::max(biggestJump, engine::Distance(now, last));
        last = now;
        if (jet && jet->GetComponent<ScriptPilot>()->enabled()) jetFlew = true;
        if (Master::GameState() == eGameState::PLAYING) flownAt = rt.time() - start;
    }
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_TRUE(jetFlew) << "the intro manager played the jet's own script too";
    EXPECT_GT(flownAt, 15) << "every line of the script ran";
    EXPECT_LT(flownAt, 25);
    EXPECT_LT(biggestJump, 2) << "each shot starts where the last left the camera";
    EXPECT_EQ(level.MainCamera->transform().parent(), &level.CameraGroup->transform()) << "back on the chase rig";
    EXPECT_FALSE(Manager::instance->introSequence->activeSelf());
}

}  // namespace
