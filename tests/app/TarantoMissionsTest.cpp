// The Taranto levels in their real level scenes over the world data: each one's steps against
// the written mission table, the harbour departure's hidden controls and its guide
// ship, and the formation flight's wingman leaving for home.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "cockpit/SingleControlManager.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_GearDown.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "core/steps/LevelStep_ThrottleMax.h"
#include "core/steps/LevelStep_Undock.h"
#include "core/steps/LevelStep_ZodiacRescue.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "cockpit/GUIMessage.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/HarbourDeparture.h"
#include "missions/levels/Level_taranto01.h"
#include "missions/levels/Level_taranto04.h"
#include "tests/support/MissionTableCheck.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"

namespace {

using TarantoFixture = test::ScenarioLevelTest;
using Row = test::MissionRowCheck;
// Shortens the rows below; the argument is the bare name of a step class, not a string.
#define KIND(Step) MISSION_KIND(Step)

// One play item and its expected steps. The rows stand in the order of the level's Steps, counted
// from 0: the third row of 0103 is its LevelStep_TakeOff, which a test below fetches as Steps[2].
// Moving a row therefore means checking the indexes used in the tests too.
struct Mission {
    const char* id;
    std::vector<Row> rows;
};

// The table is built on the first call and then shared, so callers get a reference that stays
// valid until the program ends. The table test opens just the ids listed here; adding an entry is
// enough to have another level checked.
const std::vector<Mission>& Missions() {
    static const std::vector<Mission> missions = {
        {"0101",
         {
             {KIND(LevelStep_Undock), "", false, 0, "msg_undock", "taranto01_01", 1, -1, "", "", ""},
             {KIND(LevelStep_Sequence), "PIL", false, 0, "", "taranto01_03", 0, 20, "", "", ""},
             {KIND(LevelStep_FlyAway), "PIL", false, 100, "", "taranto01_04", 1, -1, "", "", ""},
             {KIND(LevelStep_Sequence), "PIL", false, 0, "", "taranto01_05", 0, 8, "", "", ""},
             {KIND(LevelStep_FlyTo), "PIL", false, 400, "msg_followship", "", 0, 0, "", "", ""},
             {KIND(LevelStep_FlyTo), "WP1", true, 400, "msg_shipto", "taranto01_06", 0, 8, "", "", ""},
         }},
        {"0102a",
         {
             {KIND(LevelStep_FlyTo), "LIBG", false, 5000, "msg_flytoairbase", "msg_flytoairbase", 1, -1, "", "", "flyairbase"},
             {KIND(LevelStep_LandingAirbase), "LIBG", false, 0, "msg_landonairbase", "msg_clearedland", 1, -1, "", "",
              "landairbase"},
         }},
        {"0103",
         {
             {KIND(LevelStep_Message), "CAR", false, 0, "", "taranto03_01", 1, -1, "", "", ""},
             {KIND(LevelStep_ThrottleMax), "CAR", false, 0, "", "taranto03_02", 1, 2000, "Throttle", "up", ""},
             {KIND(LevelStep_TakeOff), "CAR", true, 200, "msg_takeoff", "taranto03_03", 1, -1, "", "", ""},
             {KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "msg_flytocarrier", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_Message), "CAR", false, 0, "", "taranto03_04", 0, 10, "Throttle", "down", ""},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0103a",
         {
             {KIND(LevelStep_TakeOff), "LND", false, 1000, "msg_takeoffairbase", "taranto03a_01", 1, -1, "", "", ""},
             {KIND(LevelStep_FlyTo), "LND", false, 2500, "taranto03a_02", "taranto03a_02", 1, -1, "", "", "flytarget"},
             {KIND(LevelStep_LandingNear), "LND", false, 30, "msg_landingnear", "", 0, 0, "", "", ""},
         }},
        {"0104",
         {
             {KIND(LevelStep_FlyTo), "WP1", false, 2000, "msg_flytowaypoint", "msg_flytowaypoint", 1, -1, "", "", ""},
             {KIND(LevelStep_FlyTo), "CAR", true, 5000, "msg_flytocarrier", "msg_flytocarrier", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_GearDown), "CAR", false, 0, "", "taranto04_01", 0, 10, "Gear", "gear", ""},
             {KIND(LevelStep_Message), "CAR", false, 0, "", "taranto04_02", 0, 10, "Vertical", "down", ""},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0104a",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "LIBG", false, 200, "msg_takeoffcarrier", "msg_takeoffcarrier", 1, -1, "",
              "", ""},
             {KIND(LevelStep_FlyTo), "LIBG", false, 5000, "msg_flytoairbase", "msg_flytoairbase", 1, -1, "", "", "flyairbase"},
             {KIND(LevelStep_LandingAirbase), "LIBG", false, 0, "msg_landonairbase", "msg_clearedland", 1, -1, "", "",
              "landairbase"},
         }},
        {"0105",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "SHP", false, 200, "msg_takeoffcarrier", "msg_takeoffcarrier", 1, -1, "", "",
              ""},
             {KIND(LevelStep_FlyTo), "SHP", true, 1500, "msg_flytotarget", "msg_flytotarget", 1, -1, "", "", "flytotarget"},
             {KIND(LevelStep_Sequence), "SHP1", true, 0, "", "taranto05_01", 0, 10, "", "", ""},
             {KIND(LevelStep_LandingNear), "SHP", false, 30, "msg_landingnear", "", 0, 0, "", "", ""},
             {KIND(LevelStep_Sequence), "SHP1", true, 0, "", "msg_rescueing", 0, 10, "", "", ""},
             {KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "taranto05_02", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0105a",
         {
             {KIND(LevelStep_FlyTo), "CAR", true, 1000, "msg_flytocarrier", "msg_flytocarrier", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0106",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "SHP", false, 200, "msg_takeoffcarrier", "msg_takeoffcarrier", 1, -1, "", "",
              ""},
             {KIND(LevelStep_FlyTo), "SHP", true, 2000, "msg_flytotarget", "taranto06_01", 1, -1, "", "", "flytotarget"},
             {KIND(LevelStep_NightVisionRec), "", false, 1000, "msg_identify", "taranto06_02", 1, -1, "", "", ""},
             {KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "taranto06_03", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0107",
         {
             {KIND(LevelStep_FlyTo), "LB1", true, 300, "", "taranto07_01", 1, -1, "", "", ""},
             {KIND(LevelStep_ZodiacRescue), "LB1", true, 30, "taranto07_01", "taranto07_02", 1, -1, "", "", ""},
             {KIND(LevelStep_Sequence), "LB1", true, 0, "", "taranto07_06", 0, 12, "", "", ""},
             {KIND(LevelStep_FlyTo), "LB2", true, 300, "", "taranto07_03", 1, -1, "", "", ""},
             {KIND(LevelStep_ZodiacRescue), "LB2", true, 30, "taranto07_03", "taranto07_02", 1, -1, "", "", ""},
             {KIND(LevelStep_Sequence), "LB2", true, 0, "", "msg_rescueing", 0, 10, "", "", ""},
             {KIND(LevelStep_FlyTo), "CAR", true, 100, "msg_shipto", "taranto07_04", 1, -1, "", "", ""},
         }},
        {"0108",
         {
             {KIND(LevelStep_FlyTo), "DK1", false, 100, "msg_shipto", "taranto08_01", 1, -1, "", "", ""},
             {KIND(LevelStep_Dock), "", false, 0, "msg_dock", "taranto08_02", 0, 8, "", "", ""},
         }},
    };
    return missions;
}

using TarantoTableTest = TarantoFixture;

TEST_F(TarantoTableTest, EachLevelsStepsAreItsMissionTable) {
    for (const Mission& mission : Missions()) {
        // All missions go through the same checks, so the id is added to each failure message to
        // tell which one it came from.
        SCOPED_TRACE(mission.id);
        // Master and TW_Main hold state outside the run object, so each mission clears both and
        // starts Master again before opening its level. The run is declared inside the loop and is
        // destroyed at the end of each pass, before the next reset.
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
        app::PlayItemRun run;
        // Open returns an error text, and an empty one means success. ASSERT leaves the whole
        // test, so a level that does not open also ends the checks of the missions after it.
        ASSERT_EQ(run.Open(mission.id, false), "");
        Level* level = run.level();
        ASSERT_NE(level, nullptr);
        // The level has only been opened, not started, so the rows are compared with the steps as
        // the level sets them up, before play can change them.
        test::ExpectMissionTable(*level, mission.rows);
    }
}

// Covers two kinds of take-off: 0103 has an empty AirportID and starts from a marker belonging to
// the ship, while 0103a names the airport LIBG and a marker of its own. The first half starts the
// mission to see where the helicopter is put; the second reads the steps of a level that is only
// opened.
TEST_F(TarantoTableTest, TheTakeOffsStartWhereTheirLevelsSay) {
    {
        // The inner block ends this run's life before the resets below, so the first level is not
        // still alive when the shared state is cleared.
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0103", false), "");
        // Steps[2] is the row after the message and the full-throttle step. The cast gives null if
        // the step there is of another kind, so a change in the order of steps stops the test
        // here.
        auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(run.level()->Steps[2].get());
        ASSERT_NE(takeOff, nullptr);
        EXPECT_EQ(takeOff->AirportID, "");
        EXPECT_EQ(takeOff->StartFrom, "l_ident") << "the default marker, looked for under the carrier's ship";
        EXPECT_EQ(takeOff->StartAngle, -90);
        // The step settings above are read before the start; the target ship and the helicopter's
        // place are checked after it, because the step's set-up runs in between.
        run.PressStart();
        Aircraft& heli = *run.level()->ActiveAircraft;
        EXPECT_EQ(takeOff->TargetGO->name(), "CAR") << "the step's own set-up takes the ship";
        EXPECT_LT(engine::Distance(heli.transform().position(), takeOff->StartPosition), 0.5f) << "on the shore spot";
        // The StartAngle of -90 comes back as 270, the same heading a full turn on: -90 + 360 =
        // 270.
        EXPECT_NEAR(heli.transform().eulerAngles().y, 270, 0.5f);
    }
    // The second level needs the same fresh start as each pass of the table test, since the
    // fixture's own set-up ran just once, before the first level.
    Master::ResetForTests();
    TW_Main::Reset();
    Master::EnsureStarted();
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0103a", false), "");
    auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(run.level()->Steps[0].get());
    ASSERT_NE(takeOff, nullptr);
    EXPECT_EQ(takeOff->AirportID, "LIBG");
    EXPECT_EQ(takeOff->StartFrom, "h_ident");
    auto* landing = dynamic_cast<LevelStep_LandingNear*>(run.level()->Steps[2].get());
    ASSERT_NE(landing, nullptr);
    // The landing target is already bound when the level is opened; no start is needed for it.
    ASSERT_TRUE(landing->LandingNearTarget);
    EXPECT_EQ(landing->LandingNearTarget->name(), "LND");
}

using Mission0101Test = TarantoFixture;

// Mission0101Test is another name for the fixture the table tests use, so the set-up is the same
// and only the suite's name differs. The test starts the mission with one button already hidden,
// checks what the level hides, then jumps from step to step with SetStep instead of sailing the
// course.
TEST_F(Mission0101Test, TheControlsShowingAtTheStartAreHiddenUntilStepTwoAndTheGuideSpeedsUpAtStepFive) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0101", false), "");
    auto* level = dynamic_cast<Level_taranto01*>(run.level());
    ASSERT_NE(level, nullptr);
    auto* inGame = dynamic_cast<MenuViewInGame*>(MenuMaster::instance->GetView("InGame"));
    ASSERT_NE(inGame, nullptr);
    // Hidden before the mission starts: not one of the controls the level hides and brings back.
    engine::SceneObject& view = inGame->BtnView->sceneObject();
    // This must come before PressStart: the level gathers the controls it will bring back as the
    // mission starts, and a button hidden later could be among them.
    view.SetActive(false);
    run.PressStart();
    // PLAYING is reached some frames after the start is pressed. The 3000 frames are a limit that
    // keeps a stuck start from hanging the test; the check after the loop then reports it.
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);

    Aircraft& ship = *level->ActiveAircraft;
    EXPECT_TRUE(ship.ControlsDisabled);
    // Equal sizes mean that no control of the layout was left out for being hidden already. With
    // one of them hidden beforehand, controlsToManage would be expected to be shorter than
    // SingleControls.
    ASSERT_EQ(level->controlsToManage.size(), level->SingleControls.size()) << "every control of the layout showed";
    for (const auto& c : level->controlsToManage) EXPECT_NE(c.get(), &view);
    // activeSelf is the object's own flag, so a control cannot pass merely because a parent is
    // hidden.
    for (const auto& [name, control] : level->SingleControls) EXPECT_FALSE(control->sceneObject().activeSelf()) << name;
    EXPECT_FALSE(inGame->BtnMap->sceneObject().activeSelf());
    EXPECT_FALSE(inGame->timeAcc->activeSelf());
    ASSERT_TRUE(level->GuideTrjCtrl);
    EXPECT_EQ(level->Steps[Level_taranto01::kAwayStep]->TargetGO->name(), "DK1") << "away from the berth";

    // Index 2 is the third row of 0101, the LevelStep_FlyAway. No frame runs between this call and
    // the checks, so SetStep itself has to give the controls back before it returns.
    level->SetStep(2);
    EXPECT_FALSE(ship.ControlsDisabled);
    for (const auto& c : level->controlsToManage) EXPECT_TRUE(c->activeSelf()) << c->name();
    // Bringing back every button instead of the gathered ones would fail here, as view was
    // inactive before the start.
    EXPECT_FALSE(view.activeSelf()) << "what was hidden before stays hidden";
    EXPECT_TRUE(inGame->BtnMap->sceneObject().activeSelf());
    EXPECT_TRUE(inGame->timeAcc->activeSelf());

    // The guide has to keep one speed through steps 2 to 4; going through them in order also shows
    // that none of these changes raises it early. What is compared is the speed asked for, not the
    // one the ship has reached, so no time has to pass.
    for (int step : {2, 3, 4}) {
        level->SetStep(step);
        EXPECT_EQ(level->GuideTrjCtrl->TargetSpeed, HarbourDeparture::kGuideSpeed) << step;
    }
    // Step 5 is the last row of 0101, the leg to WP1, and the speed asked for becomes 16 within
    // this call.
    level->SetStep(5);
    EXPECT_EQ(level->GuideTrjCtrl->TargetSpeed, 16);
}

// Start takes the mission into play in one call, where the test before used Open and PressStart to
// get in between. The ship is then left without any input, so what is measured is how it lies at
// its berth by itself.
TEST_F(Mission0101Test, TheDestroyerLiesMooredAfloatAtItsBerthAndTheGuideShipSaysWhenItIsOut) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Start("0101"), "");
    auto* level = dynamic_cast<Level_taranto01*>(run.level());
    ASSERT_NE(level, nullptr);
    run.Run(5);
    // A mission that had ended during the run would no longer be in PLAYING, so this is checked
    // before the ship's position is.
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "not run aground nor into the pier";
    Aircraft& ship = *level->ActiveAircraft;
    // Height 0 is the level expected of the ship, and the margin of 1.5 either way leaves room for
    // it to move on the water.
    EXPECT_NEAR(ship.transform().position().y, 0, 1.5f) << "afloat";
    engine::SceneObject* berth = engine::Runtime::Current().Find("DK1");
    ASSERT_NE(berth, nullptr);
    // The distance is taken between the origins of the ship and of DK1, not between hull and quay,
    // hence a limit as wide as 80.
    EXPECT_LT(engine::Distance(ship.transform().position(), berth->transform().position()), 80);
    // The guide ship leads out; a "FollowEnd" from its path's end shows its text.
    level->sceneObject().SendMessage("FollowEnd");
    // The message is sent by hand above, so the test need not wait for the guide to sail its whole
    // path. The text must be showing as soon as SendMessage returns, since no frame runs in
    // between.
    ASSERT_TRUE(level->GUIMessage);
    EXPECT_TRUE(level->GUIMessage->isShowing());
}

using Mission0104Test = TarantoFixture;

// Compares the wingman's distance from the player's jet before and after the change to step 1:
// under 40 in the formation, over 500 once it has left. The jet flies on as well, so it is the gap
// between the two that has to grow, not just the wingman's own path.
TEST_F(Mission0104Test, TheWingmanLeavesTheFormationAtStepOne) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Start("0104"), "");
    auto* level = dynamic_cast<Level_taranto04*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Wingman2);
    ASSERT_TRUE(level->pianrit);
    Aircraft& har = *level->ActiveAircraft;
    // A short flight first, so that the distance shows the wingman keeping its slot in motion and
    // not just where it was placed.
    run.Run(3);
    const float inFormation = engine::Distance(level->Wingman2->transform().position(), har.transform().position());
    EXPECT_LT(inFormation, 40) << "in its slot";
    TrajectoryControllerAircraft* own = level->WingmanController();
    ASSERT_NE(own, nullptr);
    // The controller exists from the start but stays off, so it does not steer the wingman while
    // the formation frame carries it.
    EXPECT_FALSE(own->enabled()) << "its own path waits";

    // Step 1 is the second row of 0104, the leg to the carrier. It is set directly, without flying
    // to WP1 first.
    level->SetStep(1);
    // A few frames have to pass before the checks, which look at the outcome of the change: the
    // frame's reference reads as empty and the wingman's own controller is on.
    run.Run(0.1);
    EXPECT_FALSE(level->pianrit) << "the formation frame is gone";
    EXPECT_TRUE(own->enabled());
    auto* body = level->Wingman2->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A kinematic body is moved only by setting its place, and forces do not act on it; flying by
    // itself, the wingman needs this off.
    EXPECT_FALSE(body->isKinematic());
    run.Run(20);
    // 500 is more than twelve times the 40 allowed in the slot, so drifting a little out of
    // formation would not pass as leaving.
    EXPECT_GT(engine::Distance(level->Wingman2->transform().position(), har.transform().position()), 500)
        << "it flies its own way home";
}

}  // namespace
