// The La Spezia rescues, the fire, the storm landing and the homecoming in their real level
// scenes over the world data: each level's steps against its mission table, the controls held
// back for the opening cut-scenes, the bucket shown in the intro but its button only in play,
// the figures that leave the beach and the water exactly at their steps, and the places the
// levels set out lying where the generated coast lets them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/PlayItemRun.h"
#include "cockpit/CameraSmooth.h"
#include "cockpit/ControlPanelManager.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyAway.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_ZodiacRescue.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/Level_laspezia04.h"
#include "missions/levels/Level_laspezia06.h"
#include "missions/levels/Level_laspezia08.h"
#include "tests/support/MissionTableCheck.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/Aircraft_ZODIAC.h"
#include "world/TW_WorldManager.h"

namespace {

using Row = test::MissionRowCheck;
using LaSpeziaRescuesTest = test::ScenarioLevelTest;

// One play item and the steps it must have, in order: the position of a row is the index of the
// step in the level's Steps.
struct Mission {
    const char* id;
    std::vector<Row> rows;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. Other
// tests here rely on these row numbers: in "0204" the take-off is row 2 and the landing row 5, and
// they read Steps[2] and Steps[5] directly. Inserting or moving a row therefore means changing
// those indices as well.
const std::vector<Mission>& Missions() {
    static const std::vector<Mission> missions = {
        {"0204",
         {
             {MISSION_KIND(LevelStep_Message), "WP1", false, 0, "", "msg_takeoff", 0, 1, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "WP1", false, 0, "", "laspezia04_05", 0, 20, "", "", ""},
             {MISSION_KIND(LevelStep_TakeOff), "WP1", false, 300, "msg_takeoff", "msg_clearedtakeoff", 1, -1, "", "",
              "takeoffairbase"},
             {MISSION_KIND(LevelStep_FlyTo), "WP1", false, 2000, "msg_flytotarget", "laspezia04_01", 1, -1, "", "",
              "flytotarget"},
             {MISSION_KIND(LevelStep_Sequence), "WP1", false, 0, "", "laspezia04_02", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_LandingNear), "LND3", false, 30, "msg_landingnear", "laspezia04_03", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "SHP1", true, 0, "", "msg_rescueing", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_FlyAway), "LIQW", false, 2000, "msg_flytoairbase", "laspezia04_04", 1, -1, "", "",
              "flyairbase"},
         }},
        {"0206",
         {
             {MISSION_KIND(LevelStep_FlyTo), "WP1", false, 500, "msg_flytowaypoint", "laspezia06_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_ReleaseWater), "WP1", false, 400, "msg_releasewater", "laspezia06_02", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "WP1", false, 0, "", "", 0, 0, "", "", ""},
             {MISSION_KIND(LevelStep_RefillWater), "WP1", false, 0, "msg_refillwater", "laspezia06_03", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "WP1", false, 500, "", "laspezia06_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_ReleaseWater), "WP1", false, 300, "msg_releasewater", "laspezia06_04", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Message), "REF", false, 0, "", "laspezia06_05", 1, -1, "", "", ""},
         }},
        {"0207",
         {
             {MISSION_KIND(LevelStep_Message), "WP1", false, 0, "", "laspezia07_01", 0, 1, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "WP1", false, 0, "", "laspezia07_02", 0, 20, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "msg_flytocarrier", 1, -1, "", "",
              "flycarrier"},
             {MISSION_KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0208",
         {
             {MISSION_KIND(LevelStep_FlyTo), "WP1", true, 300, "msg_flytowaypoint", "", 0, 0, "", "", ""},
             {MISSION_KIND(LevelStep_ZodiacRescue), "WP1", true, 30, "laspezia08_02", "laspezia08_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "WP1", true, 0, "", "msg_rescueing", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "CAR", true, 150, "msg_shipto", "laspezia08_03", 1, -1, "", "", ""},
         }},
        {"0208a",
         {
             {MISSION_KIND(LevelStep_FlyTo), "DK1", false, 100, "msg_shipto", "taranto08_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Dock), "", false, 0, "msg_dock", "taranto08_02", 0, 8, "", "", ""},
         }},
    };
    return missions;
}

// Frames until the level has entered `step` (or ended); false when it never did.
bool RunToStep(app::PlayItemRun& run, int step, double seconds) {
    // The limit is simulated time, not wall time: with a kStep of 0.02, 10 seconds would be 500
    // frames, however long they take to compute.
    for (int i = 0; i < seconds / app::PlayItemRun::kStep; ++i) {
        // Tested before the frame, so a level already at the step returns without advancing time.
        // The comparison is >= because a level may pass more than one step between two looks. It
        // also comes before the Ended test, so a level that reached the step and then ended still
        // counts.
        if (run.level()->CurrentStepIndex >= step) return true;
        if (run.Ended()) return false;
        run.runtime().Frame(app::PlayItemRun::kStep);
    }
    // The last frame of the loop may be the one that entered the step, and the loop leaves without
    // looking at it again.
    return run.level()->CurrentStepIndex >= step;
}

// A missing object counts as hidden, so an expectation that something is not shown proves little
// unless the object is known to exist. Only the object's own flag is read, not whether a parent is
// switched off.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

// Height of the ground at the object's x and z, whatever its own y. Where the world has no height
// the result is -1000000, which passes the "over water" checks (below -5) and fails the "on land"
// ones (above 5).
float GroundUnder(const engine::SceneObject& o) {
    const engine::Vec3 at = o.transform().position();
    return TW_WorldManager::GroundHeight(at.x, at.z).value_or(-1e6f);
}

TEST_F(LaSpeziaRescuesTest, EachLevelsStepsAreItsMissionTable) {
    for (const Mission& mission : Missions()) {
        SCOPED_TRACE(mission.id);
        // The run of the previous mission was destroyed at the end of the loop body, so the state
        // is renewed while no level is open.
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(mission.id, false), "");
        ASSERT_NE(run.level(), nullptr);
        test::ExpectMissionTable(*run.level(), mission.rows);
    }
}

TEST_F(LaSpeziaRescuesTest, TheRescueTakesOffFromItsFixedSpotOnTheAirfieldAndLandsByTheBeach) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0204", false), "");
    auto* level = dynamic_cast<Level_laspezia04*>(run.level());
    ASSERT_NE(level, nullptr);
    // Row 2 of the "0204" table. The cast fails, and the test stops, if the order of the steps
    // changes.
    auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(level->Steps[2].get());
    ASSERT_NE(takeOff, nullptr);
    EXPECT_EQ(takeOff->AirportID, "");
    EXPECT_EQ(takeOff->StartFrom, "l_ident") << "the default marker, which \"WP1\" has not";
    EXPECT_EQ(takeOff->StartAngle, 135);
    auto* landing = dynamic_cast<LevelStep_LandingNear*>(level->Steps[5].get());
    ASSERT_NE(landing, nullptr);
    // The target must be resolved as soon as the level is open, before the start is pressed.
    ASSERT_TRUE(landing->LandingNearTarget);
    EXPECT_EQ(landing->LandingNearTarget->name(), "LND3");

    run.PressStart();
    // The position is read after one frame of the started level, not from the scene as it was
    // opened.
    run.runtime().Frame(app::PlayItemRun::kStep);
    Aircraft& heli = *level->ActiveAircraft;
    const engine::Vec3 at = heli.transform().position();
    EXPECT_NEAR(at.x, Level_laspezia04::kFixedStart.x, 0.5f);
    EXPECT_NEAR(at.z, Level_laspezia04::kFixedStart.z, 0.5f);
    const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
    ASSERT_TRUE(ground);
    // The expected height is the ground under the helicopter plus its own offset: ground at 12 and
    // an offset of 1.5 would give 13.5, accepted from 13 to 14.
    EXPECT_NEAR(at.y, *ground + heli.StartVerticalOffset, 0.5f) << "standing on the airfield's ground, not in it";
    EXPECT_NEAR(heli.transform().eulerAngles().y, 135, 0.5f);
    // The spot, the marines and the yacht stand on the beach, the yacht out of the water.
    for (const char* name : {"LND3", "SHP1"}) {
        engine::SceneObject* o = run.runtime().Find(name);
        ASSERT_NE(o, nullptr) << name;
        // Measured against height zero with a margin of 1, not against the ground below, which is
        // how the marines are checked further down.
        EXPECT_GT(o->transform().position().y, -1) << name;
        EXPECT_LT(engine::Distance(o->transform().position(), run.runtime().Find("WP1")->transform().position()), 300)
            << name << " by the waypoint";
    }
    for (const auto* marine : {level->Marine1.get(), level->Marine2.get()}) {
        ASSERT_NE(marine, nullptr);
        EXPECT_NEAR(marine->transform().position().y, GroundUnder(*marine), 0.5f);
    }
}

TEST_F(LaSpeziaRescuesTest, TheControlsAreHiddenForTheOpeningCutSceneAndBackWhenItEnds) {
    // Both items open with a message and then a sequence, so in both step 1 is the cut-scene and
    // step 2 the first one the player flies.
    for (const char* item : {"0204", "0207"}) {
        SCOPED_TRACE(item);
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(item, false), "");
        Level* level = run.level();
        // A fatal failure inside a helper only leaves the helper. This wrapper makes it end the
        // test too, before the code below uses a level that never got into play.
        ASSERT_NO_FATAL_FAILURE(Play(run));
        ASSERT_TRUE(level->Controls);
        EXPECT_FALSE(level->Controls->activeSelf()) << "hidden from the start";
        ASSERT_TRUE(RunToStep(run, 1, 10));
        EXPECT_FALSE(level->Controls->activeSelf()) << "hidden through the cut-scene";
        // No key is sent while these frames run, so the step can only change without the player's
        // help.
        ASSERT_TRUE(RunToStep(run, 2, 40)) << "the cut-scene ends by itself";
        EXPECT_TRUE(level->Controls->activeSelf()) << "back once it has ended";
        // Entering the step after the cut-scene brings them back whatever ended it.
        level->SetGUIEnabled(false);
        // The level has already reached step 2. Setting it again shows that the controls return on
        // entering the step, not just as a side effect of the sequence finishing.
        level->SetStep(2);
        EXPECT_TRUE(level->Controls->activeSelf());
    }
}

// Looks at the bucket, the button and the chase camera's distance in turn: as opened, in the intro
// one frame after the start, and in play.
TEST_F(LaSpeziaRescuesTest, TheBucketHangsInTheIntroButItsButtonComesOnlyWithPlay) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0206", false), "");
    Level* level = run.level();
    auto* heli = dynamic_cast<Aircraft_AB212*>(level->ActiveAircraft.get());
    ASSERT_NE(heli, nullptr);
    ASSERT_TRUE(heli->BambiBucket);
    EXPECT_FALSE(heli->BambiBucket->activeSelf()) << "not out at the briefing";
    auto* chase = level->CameraGroup ? level->CameraGroup->GetComponentInChildren<CameraSmooth>(true) : nullptr;
    ASSERT_NE(chase, nullptr);
    // The helicopter's action button is the panel's "Dock" once its controls are made.
    auto actionButton = [&]() -> engine::SceneObject* {
        // Looked up anew on each call, because the button may not exist yet in the intro. The
        // result is null without a panel, without a Dock, or when the Dock does not hang under
        // this level's Controls.
        ControlPanelManager* panel = ControlPanelManager::instance.get();
        engine::SceneObject* dock = panel ? panel->Dock.get() : nullptr;
        return dock && level->Controls && dock->transform().IsChildOf(level->Controls->transform()) ? dock : nullptr;
    };
    run.PressStart();
    run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::INTRO);
    EXPECT_TRUE(heli->BambiBucket->activeSelf()) << "the intro shows the bucket";
    engine::SceneObject* button = actionButton();
    // In the intro a button not yet made is as good as a hidden one; in play, below, it must exist
    // and be visible.
    EXPECT_FALSE(button && button->activeInHierarchy()) << "no action button in the intro";
    // Gives the later equality its meaning: the camera must move to the bucket distance after this
    // point, not have had it from the start.
    EXPECT_NE(chase->distance, Aircraft_AB212::kBucketCameraDistance);
    // The cap of 6000 frames turns an intro that never ends into a failed assertion instead of a
    // test that hangs.
    for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
        run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_TRUE(heli->BambiBucket->activeSelf());
    button = actionButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeInHierarchy()) << "the action button in play";
    EXPECT_EQ(chase->distance, Aircraft_AB212::kBucketCameraDistance);
    // The bucket came along to the start, hanging under the hook, not left where the intro ended.
    EXPECT_LT(engine::Distance(heli->BambiBucket->transform().position(), heli->transform().position()), 40);
}

TEST_F(LaSpeziaRescuesTest, TheFiguresLeaveTheBeachAndTheWaterExactlyAtTheirSteps) {
    {
        SCOPED_TRACE("0208");
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0208", false), "");
        auto* level = dynamic_cast<Level_laspezia08*>(run.level());
        ASSERT_NE(level, nullptr);
        auto* boat = dynamic_cast<Aircraft_ZODIAC*>(level->ActiveAircraft.get());
        ASSERT_NE(boat, nullptr);
        // Needed because Shown also answers false for a missing figure: without this, the "boat's
        // empty" checks would pass on a boat with no marines at all.
        ASSERT_TRUE(boat->Marine1 && boat->Marine2);
        ASSERT_NO_FATAL_FAILURE(Play(run));
        // Steps are set directly, not played, so each one's figures are checked without steering
        // the boat. The loop stops just before the step that heads back to the ship.
        for (int step = 0; step < Level_laspezia08::kBackToTheShip; ++step) {
            level->SetStep(step);
            EXPECT_TRUE(Shown(level->Marine)) << "in the water at step " << step;
            EXPECT_FALSE(Shown(boat->Marine1) || Shown(boat->Marine2)) << "the boat's empty at step " << step;
        }
        // Row 3 of the "0208" table, the trip to the carrier. Both changes must show on this one
        // step: the man gone from the water and the two figures sitting in the boat.
        level->SetStep(3);
        EXPECT_FALSE(Shown(level->Marine));
        EXPECT_TRUE(Shown(boat->Marine1) && Shown(boat->Marine2));
    }
    // The braces above have ended the first run and its trace, so the second level opens on
    // renewed state and its failures are labelled "0204" alone.
    Fresh();
    SCOPED_TRACE("0204");
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0204", false), "");
    auto* level = dynamic_cast<Level_laspezia04*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(Play(run));
    // From the take-off to the landing by the beach, rows 2 to 5 of the table.
    for (int step : {2, 3, 4, 5}) {
        level->SetStep(step);
        EXPECT_TRUE(Shown(level->Marine1) && Shown(level->Marine2)) << "on the beach at step " << step;
    }
    level->SetStep(Level_laspezia04::kAboard);
    EXPECT_FALSE(Shown(level->Marine1) || Shown(level->Marine2)) << "aboard";
}

TEST_F(LaSpeziaRescuesTest, ThePlacesLieWhereTheCoastLetsThem) {
    // The coast is generated: a boat, a man in the water or a carrier must find water under them,
    // a fire land.
    struct Case {
        // Names are looked up in the scene and need not equal the table's targets: the carrier of
        // "0207" is "CAR" in its table but "Carrier" here.
        const char* item;
        std::vector<const char*> afloat;  // besides the vehicle
        std::vector<const char*> ashore;
    };
    // Empty lists still test something: for "0208a" the vehicle's own starting place is checked.
    for (const Case& c : {Case{"0206", {}, {"WP1"}}, Case{"0207", {"Carrier"}, {}}, Case{"0208", {"CAR", "WP1"}, {}},
                          Case{"0208a", {}, {}}}) {
        SCOPED_TRACE(c.item);
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(c.item, false), "");
        run.PressStart();
        run.runtime().Frame(app::PlayItemRun::kStep);
        // The ground must lie more than 5 below zero, so a bed at -12 passes and one at -3 does
        // not.
        EXPECT_LT(GroundUnder(run.level()->ActiveAircraft->sceneObject()), -5) << "the vehicle starts over water";
        for (const char* name : c.afloat) {
            engine::SceneObject* o = run.runtime().Find(name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_LT(GroundUnder(*o), -5) << name;
        }
        for (const char* name : c.ashore) {
            engine::SceneObject* o = run.runtime().Find(name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_GT(GroundUnder(*o), 5) << name;
            // Height above the sea is not enough, the object must also rest on the ground: over
            // ground at 20 its y has to be between 19.5 and 20.5.
            EXPECT_NEAR(o->transform().position().y, GroundUnder(*o), 0.5f) << name << " on the ground";
        }
    }
}

TEST_F(LaSpeziaRescuesTest, TheTrainingShipComesHomeToAMarkedBerth) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0208a", false), "");
    ASSERT_NO_FATAL_FAILURE(Play(run));
    engine::SceneObject* berth = run.runtime().Find("DK1");
    ASSERT_NE(berth, nullptr);
    EXPECT_NE(berth->GetComponent<TargetTag>(), nullptr) << "the navigation and the markers find it";
    const float away = engine::Distance(run.level()->ActiveAircraft->transform().position(), berth->transform().position());
    // The first step's distance is 100 in the mission table, so a start beyond 500 leaves a real
    // approach to sail, and the upper bound keeps it from becoming a long voyage.
    EXPECT_GT(away, 500);
    EXPECT_LT(away, 3000);
    // The step must aim at this very object, not merely at one of the same name.
    EXPECT_EQ(run.level()->Steps[0]->TargetGO.get(), berth);
}

}  // namespace
