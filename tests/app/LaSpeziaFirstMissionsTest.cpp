// The first La Spezia levels in their real level scenes over the world data: their steps against
// the written mission tables, the carrier's departure from the arsenal (moored afloat, a way out
// deep enough for her, the guide ship speeding up at step 5 only), the tanker waiting at its
// meeting point, the free flight's random start and the formation's wingman.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cockpit/GUIMessage.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_Refuel.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/E767.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/HarbourDeparture.h"
#include "missions/levels/Level_laspezia01.h"
#include "missions/levels/Level_laspezia02.h"
#include "missions/levels/Level_laspezia03.h"
#include "tests/support/MissionTableCheck.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

namespace {

using LaSpeziaTest = test::ScenarioLevelTest;

// What one level is expected to hold: the play item's id and one row per step, in step order. The
// table test opens each id in turn and compares; the scene tests further down open the same
// levels, play them and look at positions, speeds and step effects, often jumping to a step with
// SetStep instead of flying there.
struct Mission {
    const char* id;
    std::vector<test::MissionRowCheck> rows;
};

// Built on the first call and kept for the rest of the process, so the references handed out stay
// valid.
const std::vector<Mission>& Missions() {
    static const std::vector<Mission> missions = {
        {"0201",
         {
             {MISSION_KIND(LevelStep_Undock), "", false, 0, "msg_undock", "laspezia01_01", 0, 8, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "PIL", false, 0, "", "laspezia01_05", 0, 20, "", "", ""},
             {MISSION_KIND(LevelStep_FlyAway), "PIL", false, 100, "", "", 0, 0, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "PIL", false, 0, "", "laspezia01_02", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "PIL", false, 700, "msg_followship", "", 0, 0, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "WP1", true, 400, "msg_shipto", "laspezia01_03", 1, -1, "", "", ""},
         }},
        {"0202",
         {
             {MISSION_KIND(LevelStep_TakeOffCarrierTaxi), "REF", false, 500, "msg_takeoffcarrier", "msg_clearedtakeoff", 1,
              -1, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "REF", false, 2500, "laspezia02_02", "laspezia02_01", 1, -1, "", "",
              "flynextwaypoint"},
             {MISSION_KIND(LevelStep_Refuel), "REF", false, 2500, "msg_inflightrefuel", "msg_inflightrefueldesc", 1, -1, "",
              "", "approachrefuel"},
             {MISSION_KIND(LevelStep_FlyAway), "CAR", true, 1000, "", "", 0, 0, "", "", ""},
         }},
        {"0202a",
         {
             {MISSION_KIND(LevelStep_FreeFlight), "LIQW", false, 0, "msg_freeflight", "msg_freeflight", 1, -1, "", "", ""},
         }},
        {"0203",
         {
             {MISSION_KIND(LevelStep_FlyTo), "WP1", false, 2500, "msg_flytowaypoint", "laspezia03_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Recoinssance), "WP1", false, 1000, "msg_approachrecord", "laspezia03_02", 1, -1, "", "",
              "approachrecord"},
             {MISSION_KIND(LevelStep_Message), "WP1", false, 0, "", "msg_ok1", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "WP1", false, 2500, "", "laspezia03_03", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Recoinssance), "WP1", false, 2000, "msg_approachrecord2", "laspezia03_04", 1, -1, "", "",
              "approachrecord"},
             {MISSION_KIND(LevelStep_Message), "WP1", false, 0, "", "msg_recordingcomplete", 1, -1, "", "", ""},
         }},
    };
    return missions;
}

// Only Open is needed here: the steps exist once the level is built, so the levels are never
// played. The run is declared inside the loop, so each one is destroyed before the next Fresh().
TEST_F(LaSpeziaTest, EachLevelsStepsAreItsMissionTable) {
    for (const Mission& mission : Missions()) {
        SCOPED_TRACE(mission.id);
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(mission.id, false), "");
        ASSERT_NE(run.level(), nullptr);
        test::ExpectMissionTable(*run.level(), mission.rows);
    }
}

// The sea bed below a scene point; fails the test where the world has no ground there.
float SeaBed(const engine::Vec3& at) {
    // The ground lookup takes only x and z; the height of the point passed in plays no part.
    const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
    EXPECT_TRUE(ground);
    // The expectation above is not fatal, so a value must still be returned. Zero is sea level,
    // which also fails the callers' own checks for a bed below the sea.
    return ground.value_or(0);
}

using Mission0201Test = LaSpeziaTest;

// Two things in one run: the carrier stays in play at her berth for five seconds, then the sea bed
// is probed along the whole route she is to follow. The route is read from the scene, so moving
// the berth, the guide path or the last waypoint changes what is probed.
TEST_F(Mission0201Test, TheCarrierLiesMooredAfloatAndHerWayOutIsDeepEnoughForHer) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0201", false), "");
    auto* level = dynamic_cast<Level_laspezia01*>(run.level());
    ASSERT_NE(level, nullptr);
    // A fatal assertion inside Play only returns from Play; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Play(run));
    run.Run(5);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "not aground nor into the pier";
    Aircraft& carrier = *level->ActiveAircraft;
    EXPECT_NEAR(carrier.transform().position().y, 0, 2) << "afloat";
    engine::SceneObject* berth = engine::Runtime::Current().Find("DK1");
    ASSERT_NE(berth, nullptr);
    EXPECT_LT(engine::Distance(carrier.transform().position(), berth->transform().position()), 120);
    // Compares the object itself, not its name, so a second object called DK1 would not satisfy
    // it.
    EXPECT_EQ(level->Steps[Level_laspezia01::kAwayStep]->TargetGO.get(), berth) << "away from the berth";

    // From her berth along the guide ship's path to the waypoint, every 50 m, below her keel.
    constexpr float kKeel = -9;
    ASSERT_TRUE(level->GuideTrjCtrl);
    ASSERT_TRUE(level->GuideTrjCtrl->Trajectory);
    // The route's corners: the carrier where she lies now, the guide trajectory's children in
    // their order, then the target of the last step.
    std::vector<engine::Vec3> way{carrier.transform().position()};
    const engine::Transform& path = level->GuideTrjCtrl->Trajectory->transform();
    for (int i = 0; i < path.childCount(); ++i) way.push_back(path.GetChild(i)->position());
    way.push_back(level->Steps.back()->TargetGO->transform().position());
    // Written as i + 1 < size because size() - 1 would wrap round on an empty unsigned size.
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        const float length = engine::Distance(way[i], way[i + 1]);
        // A leg of 120 m is probed at 0, 50 and 100 m, and its end is the first probe of the next
        // leg. A leg of no length gets no probe, so the division by length never meets zero.
        for (float d = 0; d < length; d += 50) {
            const engine::Vec3 at = engine::Lerp(way[i], way[i + 1], d / length);
            // Heights are negative below the sea, so "deeper than the keel" is a smaller number: a
            // bed at -12 passes, one at -8 fails.
            EXPECT_LT(SeaBed(at), kKeel) << "leg " << i << ", " << d << " m along";
        }
    }
}

TEST_F(Mission0201Test, TheGuideShipSpeedsUpAtStepFiveAndNotBeforeAndSaysWhenItIsOut) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0201", false), "");
    auto* level = dynamic_cast<Level_laspezia01*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(Play(run));
    ASSERT_TRUE(level->GuideTrjCtrl);
    // The steps are entered in order without any sailing, so a change of speed can only come from
    // entering the step or from what an earlier one left behind.
    for (int step : {0, 1, 2, 3, 4}) {
        level->SetStep(step);
        EXPECT_EQ(level->GuideTrjCtrl->TargetSpeed, HarbourDeparture::kGuideSpeed) << step;
    }
    level->SetStep(5);
    EXPECT_EQ(level->GuideTrjCtrl->TargetSpeed, 16);

    // Sends the message by name to the level's object, in place of the guide ship reaching the end
    // of its path. No frame runs before the check, so the handler must show the text at once.
    level->sceneObject().SendMessage("FollowEnd");
    ASSERT_TRUE(level->GUIMessage);
    EXPECT_TRUE(level->GUIMessage->isShowing());
}

// The first half checks the scene as play begins, with the tanker's mover present but switched
// off; the second half jumps to the refuelling step and checks that it is switched on.
TEST_F(LaSpeziaTest, TheJetTakesOffFromTheCarrierAndItsTankerComesAtTheMeetingPoint) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0202", false), "");
    auto* level = dynamic_cast<Level_laspezia02*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(Play(run));
    Aircraft& jet = *level->ActiveAircraft;
    ASSERT_TRUE(level->ActiveCarrier);
    // This measures between the two objects' origins, so it allows a jet beside the hull or in the
    // water; the height check that follows rules the water out.
    EXPECT_LT(engine::Distance(jet.transform().position(), level->ActiveCarrier->transform().position()), 150)
        << "on the carrier's deck";
    EXPECT_GT(jet.transform().position().y, 10) << "on the deck, not in the sea";

    engine::SceneObject* ref = engine::Runtime::Current().Find("REF");
    ASSERT_NE(ref, nullptr);
    EXPECT_GT(SeaBed(ref->transform().position()), -1e4f);
    EXPECT_LT(SeaBed(ref->transform().position()), 0) << "over the sea";
    auto* mover = ref->GetComponent<E767>();
    ASSERT_NE(mover, nullptr) << "the tanker's mover waits on the meeting point";
    EXPECT_FALSE(mover->enabled());

    // Near the meeting point in the refuelling step, the tanker appears and flies on.
    level->SetStep(2);
    // Two kilometres short of the meeting point and at its height, which is inside the 2500 that
    // the table gives this step.
    jet.SetPosition(ref->transform().position() - engine::Vec3(0, 0, 2000));
    // The step can react to the jet's new position only when frames run, so a few must pass before
    // it is examined.
    run.runtime().Frames(3, app::PlayItemRun::kStep);
    // Index 2 is the third row of 0202 in the table above; reordering the steps there means
    // changing this index and the SetStep call.
    auto* refuel = dynamic_cast<LevelStep_Refuel*>(level->Steps[2].get());
    ASSERT_NE(refuel, nullptr);
    EXPECT_TRUE(refuel->instantiated);
    EXPECT_TRUE(refuel->E767);
    EXPECT_TRUE(mover->enabled());
}

TEST_F(LaSpeziaTest, TheFreeFlightStartsInFlightTwoToThreeKilometresFromTheAirfield) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0202a", false), "");
    Level* level = run.level();
    ASSERT_NE(level, nullptr);
    engine::SceneObject* airfield = engine::Runtime::Current().Find("LIQW");
    ASSERT_NE(airfield, nullptr);
    Aircraft& jet = *level->ActiveAircraft;
    // The start is drawn at random, so one draw could land in range by luck. InitMission places
    // the jet again each time and no frame runs in between, so the position read is the start
    // itself.
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        level->InitMission();
        engine::Vec3 d = jet.transform().position() - airfield->transform().position();
        // The range is meant along the ground. With the height left in, a jet 2000 m out and 500 m
        // up would measure about 2062 m. The bounds below allow a metre of rounding on either
        // side.
        d.y = 0;
        EXPECT_GE(engine::Magnitude(d), 1999);
        EXPECT_LE(engine::Magnitude(d), 3001);
        EXPECT_GT(jet.transform().position().y, 500) << "in flight";
    }
}

TEST_F(LaSpeziaTest, TheWingmanFliesInFormationFromTheStartOverTheSea) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0203", false), "");
    auto* level = dynamic_cast<Level_laspezia03*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Wingman2);
    ASSERT_TRUE(level->pianrit);
    ASSERT_NO_FATAL_FAILURE(Play(run));
    Aircraft& jet = *level->ActiveAircraft;
    // Three seconds of flight show that the wingman keeps its place, not just that it was put
    // there.
    run.Run(3);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_GT(jet.Velocita, 100) << "in flight";
    EXPECT_LT(engine::Distance(level->Wingman2->transform().position(), jet.transform().position()), 40) << "in its slot";
    engine::SceneObject* arsenal = engine::Runtime::Current().Find("WP1");
    ASSERT_NE(arsenal, nullptr);
    const engine::Vec3 ahead = arsenal->transform().position() - jet.transform().position();
    // The direction to the arsenal is flattened so that its lower height does not count. A dot
    // product above 0.9 means within about 26 degrees; the jet's own pitch is still in its forward
    // vector and uses up part of that.
    EXPECT_GT(engine::Dot(engine::Normalize(engine::Vec3(ahead.x, 0, ahead.z)), jet.transform().forward()), 0.9f)
        << "heading for the arsenal";
}

}  // namespace
