// The Catania missions 0304 and 0305 and free flights 0304a and 0305a in their real level scenes
// over the world data: their steps against the written tables, the take-offs' starts, the
// airliner sent off as the intercept step starts, and the helicopter held over the moving deck
// for the whole of the rescue and let go at the ship's speed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayItemRun.h"
#include "core/Master.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_HoveringNear.h"
#include "core/steps/LevelStep_Intercept.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/RopeRescue.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/levels/Level_catania04.h"
#include "missions/levels/Level_catania05.h"
#include "missions/levels/Level_catania05a.h"
#include "tests/support/MissionTableCheck.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

namespace {

using CataniaFixture = test::ScenarioLevelTest;

// Checks the step tables of 0304, 0304a, 0305 and 0305a, then plays parts of three of them. The
// tests jump to the step they need with SetStep rather than fly the whole mission, so they first
// put the aircraft where the earlier steps would have left it. For 0304 a probe step takes the
// place of the intercept step to record what the level did before the step's setup. For 0305 the
// rescue is advanced frame by frame, with the helicopter's pose and speed compared with the moving
// deck until the step ends.
struct MissionTable {
    const char* id;
    std::vector<test::MissionRowCheck> rows;
};

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid. A row's place in its list is the step's index, which the tests below rely on when they
// use Steps[0], Steps[3] or SetStep(3).
const std::vector<MissionTable>& Missions() {
    static const std::vector<MissionTable> missions = {
        {"0304",
         {
             {MISSION_KIND(LevelStep_TakeOff), "TIR", false, 500, "msg_takeoffairbase", "msg_clearedtakeoff", 1, -1, "", "",
              "takeoffairbase"},
             {MISSION_KIND(LevelStep_FlyTo), "TIR", false, 2500, "msg_flytowaypoint", "catania04_01", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "ID1", false, 5000, "", "catania04_02", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Intercept), "ID1", false, 300, "msg_intercept", "catania04_03", 1, -1, "", "", ""},
             {MISSION_KIND(LevelStep_Message), "ID1", false, 0, "", "catania04_04", 1, -1, "", "", ""},
         }},
        {"0304a",
         {
             {MISSION_KIND(LevelStep_TakeOffCarrierTaxi), "LICC", false, 500, "msg_takeoffcarrier", "msg_clearedtakeoff", 1,
              -1, "", "", "takeoffcarrier"},
             {MISSION_KIND(LevelStep_FlyTo), "LICC", false, 5000, "msg_flytoairbase", "msg_flytoairbase", 1, -1, "", "",
              "flyairbase"},
             {MISSION_KIND(LevelStep_LandingAirbase), "LICC", false, 0, "msg_landonairbase", "msg_clearedland", 1, -1, "", "",
              "landairbase"},
         }},
        {"0305",
         {
             {MISSION_KIND(LevelStep_TakeOffCarrierTaxi), "SHP", false, 200, "msg_takeoffcarrier", "msg_clearedtakeoff", 1, -1,
              "", "", "takeoffcarrier"},
             {MISSION_KIND(LevelStep_FlyTo), "SHP", true, 1500, "msg_flytotarget", "catania05_01", 1, -1, "", "", "flytotarget"},
             {MISSION_KIND(LevelStep_Sequence), "SHP", true, 0, "", "catania05_02", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_HoveringNear), "SHP", false, 20, "msg_release", "catania05_03", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_Sequence), "SHP", true, 0, "", "msg_releasing", 0, 10, "", "", ""},
             {MISSION_KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "catania05_04", 1, -1, "", "", "flycarrier"},
             {MISSION_KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0305a",
         {
             {MISSION_KIND(LevelStep_TakeOff), "CAR", false, 300, "msg_takeoffairbase", "msg_clearedtakeoff", 1, -1, "", "",
              "takeoffairbase"},
             {MISSION_KIND(LevelStep_FlyTo), "CAR", true, 1000, "msg_flytocarrier", "msg_flytocarrier", 1, -1, "", "", "flycarrier"},
             {MISSION_KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
    };
    return missions;
}

using CataniaInterceptAndRescueTableTest = CataniaFixture;

TEST_F(CataniaInterceptAndRescueTableTest, EachLevelsStepsAreItsMissionTable) {
    for (const MissionTable& mission : Missions()) {
        SCOPED_TRACE(mission.id);
        // Called while no run of this loop is open, as the previous one was destroyed at the end
        // of its iteration.
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(mission.id, false), "");
        ASSERT_NE(run.level(), nullptr);
        test::ExpectMissionTable(*run.level(), mission.rows);
    }
}

TEST_F(CataniaInterceptAndRescueTableTest, TheTakeOffsStartWhereTheirLevelsSay) {
    {
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0304", false), "");
        auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(run.level()->Steps[0].get());
        ASSERT_NE(takeOff, nullptr);
        EXPECT_EQ(takeOff->AirportID, "LICC");
        EXPECT_EQ(takeOff->StartFrom, "l_ident");
        Play(run);
        engine::SceneObject* field = engine::Runtime::Current().Find("LICC");
        ASSERT_NE(field, nullptr);
        // Searched for under the field and not in the whole scene, because the name is not unique
        // to it: the take-off of 0305a uses "l_ident" as well, under the destroyer.
        engine::SceneObject* marker = field->FindInDescendants("l_ident");
        ASSERT_NE(marker, nullptr);
        const engine::Vec3 jet = run.level()->ActiveAircraft->transform().position();
        const engine::Vec3 at = marker->transform().position();
        // Both heights are set to 0, so the height of the jet's origin above the marker does not
        // count as distance.
        EXPECT_LT(engine::Distance(engine::Vec3(jet.x, 0, jet.z), engine::Vec3(at.x, 0, at.z)), 1) << "on the runway's end";
    }
    // The braces above end the first run before this call, so the two levels are never open
    // together.
    Fresh();
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0305a", false), "");
    auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(run.level()->Steps[0].get());
    ASSERT_NE(takeOff, nullptr);
    EXPECT_EQ(takeOff->AirportID, "") << "the marker is looked for under the destroyer";
    EXPECT_EQ(takeOff->StartFrom, "l_ident");
    Play(run);
    Aircraft& heli = *run.level()->ActiveAircraft;
    const engine::Vec3 p = heli.transform().position();
    // Only x and z are compared with the fixed start; the height is checked against the terrain
    // below, which is what the helicopter has to stand on.
    EXPECT_NEAR(p.x, Level_catania05a::kFixedStart.x, 0.5f);
    EXPECT_NEAR(p.z, Level_catania05a::kFixedStart.z, 0.5f);
    const std::optional<float> ground = TW_WorldManager::GroundHeight(p.x, p.z);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(p.y, *ground, 2) << "standing on the ground, not inside it";
    EXPECT_NEAR(heli.transform().eulerAngles().y, 90, 3);
}

// An intercept step that notes how the airliner stands when the step sets itself up.
struct ProbeIntercept : LevelStep_Intercept {
    using LevelStep_Intercept::LevelStep_Intercept;
    Level_catania04* level = nullptr;
    // The starting values are the failing ones: parked is true and speed is -1, so a probe that
    // was never set up cannot pass for an airliner on its way.
    bool initialised = false, parked = true;
    float speed = -1;
    // Reads the airliner before calling the base Init, so the notes show what the level had done
    // by then and nothing the step's own setup might add. A missing follower gives -1, which
    // differs from the 0 of a waiting airliner.
    void Init() override {
        initialised = true;
        TrajectoryControllerAircraft* follower = level->G767Controller();
        speed = follower ? follower->TargetSpeed : -1;
        auto* body = level->G767->GetComponent<engine::Rigidbody>();
        parked = body && body->isKinematic();
        LevelStep_Intercept::Init();
    }
};

using Mission0304Test = CataniaFixture;

TEST_F(Mission0304Test, TheAirlinerWaitsParkedUntilTheInterceptStepAndIsSentOffBeforeItSetsUp) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0304", false), "");
    auto* level = dynamic_cast<Level_catania04*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->G767);
    ASSERT_TRUE(level->Wingman2);
    ASSERT_TRUE(level->pianrit) << "the wingman flies in the formation";
    Play(run);
    TrajectoryControllerAircraft* follower = level->G767Controller();
    ASSERT_NE(follower, nullptr);
    auto* body = level->G767->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Remembered so that the later checks can tell by identity whether the airliner still hangs
    // under the same parent.
    const engine::Transform* parked = level->G767->transform().parent();
    ASSERT_NE(parked, nullptr);
    // Out over the destroyer, far from the apron.
    engine::SceneObject* destroyer = engine::Runtime::Current().Find("TIR");
    ASSERT_NE(destroyer, nullptr);
    // Step 2 flies to ID1 with a range of 5000. The jet has to be farther off than that, or the
    // step could complete by itself and the index would not still be 2 below.
    level->ActiveAircraft->SetPosition(destroyer->transform().position() + engine::Vec3(0, 800, 0));
    for (int step : {1, 2}) {
        level->SetStep(step);
        run.Run(1);
        // Three signs of waiting are checked together: no speed asked of the follower, a kinematic
        // body that physics forces do not move, and the parent unchanged.
        EXPECT_EQ(follower->TargetSpeed, 0) << step;
        EXPECT_TRUE(body->isKinematic()) << step;
        EXPECT_EQ(level->G767->transform().parent(), parked) << step;
    }
    const engine::Vec3 before = level->G767->transform().position();
    // A message the scene may send while no follow step runs changes nothing.
    level->sceneObject().SendMessage("FollowCompleted");
    EXPECT_EQ(level->CurrentStepIndex, 2);

    // Takes over the message and target name of the step it replaces; nothing else is copied from
    // that step.
    auto probe = std::make_unique<ProbeIntercept>(level->Steps[3]->Message, level->Steps[3]->TargetName);
    probe->level = level;
    // Taken before the move, which leaves the pointer null. The probe itself lives on in
    // level->Steps, so the reference holds as long as that entry is not replaced.
    ProbeIntercept& seen = *probe;
    level->Steps[3] = std::move(probe);
    level->SetStep(Level_catania04::kInterceptStep);
    // Also ties kInterceptStep to index 3: with any other value the probe would not be the step
    // started here, and the notes below would be only its defaults.
    ASSERT_TRUE(seen.initialised);
    EXPECT_EQ(seen.speed, Level_catania04::kG767Speed) << "sent off before the step sets itself up";
    EXPECT_FALSE(seen.parked);
    EXPECT_NE(level->G767->transform().parent(), parked) << "released from the apron";
    TW_WorldManager* world = TW_WorldManager::instance();
    ASSERT_TRUE(world && world->Airs);
    // The parent has to change from the apron to this one and not to none, since the children of
    // Airs are moved along when the origin shifts.
    EXPECT_EQ(level->G767->transform().parent(), &world->Airs->transform()) << "still carried by the floating origin";

    run.Run(10);
    EXPECT_GT(engine::Distance(level->G767->transform().position(), before), 500) << "it flies its way out";
    EXPECT_GT(engine::Magnitude(body->velocity()), 150);
}

using Mission0305Test = CataniaFixture;

TEST_F(Mission0305Test, TheHelicopterIsHeldOverTheMovingDeckForTheWholeRescueWithTheLineDownAndLeavesAtTheShipsSpeed) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0305", false), "");
    auto* level = dynamic_cast<Level_catania05*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->lnd1);
    Play(run);
    engine::SceneObject* rope = level->Rope();
    ASSERT_NE(rope, nullptr);
    Aircraft& heli = *level->ActiveAircraft;
    engine::Rigidbody* body = heli.Body();
    ASSERT_NE(body, nullptr);

    // Off the carrier's deck, hovering over the ship's deck aft, turned across her, as the hover
    // step leaves it.
    level->SetStep(3);
    // The mission begins on a carrier's deck, so the helicopter is detached with its world pose
    // kept and marked as flying by hand. Left as a child of the ship, it would be carried along by
    // her.
    heli.transform().SetParent(nullptr, true);
    heli.Stato = eAereoState::INVOLO;
    EXPECT_FALSE(rope->activeSelf());
    engine::Transform& spot = level->lnd1->transform();
    // Given in the spot's own axes, so the place turns with the ship: 2 to the side, 15 up and 3
    // back.
    const engine::Vec3 over = spot.TransformPoint(engine::Vec3(2, 15, -3));
    heli.SetPosition(over);
    // Pitch and roll are given small values other than zero, so the checks below can tell a hold
    // that turns only the heading from one that levels the helicopter completely.
    heli.transform().SetEulerAngles(engine::Vec3(4, 250, -3));
    // Clears any spin left over, which would otherwise turn the helicopter away from the pose just
    // set.
    body->SetAngularVelocity(engine::Vec3(0));

    level->SetStep(Level_catania05::kRescueStep);
    EXPECT_TRUE(rope->activeSelf()) << "the rescue line goes down";
    auto* line = rope->GetComponent<RopeRescue>();
    ASSERT_NE(line, nullptr);
    EXPECT_GE(line->joints.size(), 3u) << "the line hangs in segments under the winch";
    const engine::Vec3 e = heli.transform().eulerAngles();
    // Brings the angle into -180 to 180, so a heading just short of a full turn counts as near 0:
    // 359.8 becomes 539.8, then 179.8, then -0.2.
    EXPECT_NEAR(std::fmod(e.y + 180, 360) - 180, 0, 0.5f) << "heading 0";
    EXPECT_NEAR(e.x, 4, 0.01f) << "pitch kept";
    // The same wrap turns a roll read as 357 back into -3.
    EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, -3, 0.01f) << "roll kept";
    // A copy, not a reference: the frames below are compared with the offset fixed at the start of
    // the rescue, so a drift in the level's own value would show up as an error.
    const engine::Vec3 offset = level->offset;
    EXPECT_LT(engine::Distance(spot.TransformPoint(offset), heli.transform().position()), 0.01f);

    const engine::Vec3 shipAt = spot.position();
    int held = 0;
    // Frame by frame (one physics step each) until the cut-scene ends the step; the terrain
    // loading page may pause the game on the way.
    for (int i = 0; i < 30000 && level->CurrentStepIndex == Level_catania05::kRescueStep; ++i) {
        run.runtime().Frame(app::PlayItemRun::kStep);
        // The frame that ends the step also lets the helicopter go and takes in the line, so the
        // checks of the hold no longer apply to it.
        if (level->CurrentStepIndex != Level_catania05::kRescueStep) break;
        // Counts only frames in which time runs, so a pause for loading cannot make up the length
        // required of the cut-scene below.
        if (engine::Time::timeScale() > 0) ++held;
        ASSERT_LT(engine::Distance(spot.TransformPoint(offset), heli.transform().position()), 0.05f) << "frame " << i;
        ASSERT_TRUE(rope->activeSelf()) << "frame " << i;
        // Position alone would not show this: the body must carry the deck's velocity while it is
        // held, so that it has the right speed when let go.
        ASSERT_LT(engine::Distance(body->velocity(), level->DeckVelocity()), 0.5f) << "the deck's speed, frame " << i;
        // Waits a hundred running frames to give the line time to drop. If the game pauses at that
        // count, the check simply repeats.
        if (held == 100) {
            ASSERT_FALSE(line->segmentPos.empty());
            EXPECT_LT(line->segmentPos.back().y, heli.transform().position().y - 6) << "the line hangs below, held still";
        }
    }
    EXPECT_GT(held, 200) << "the rescue cut-scene plays for seconds";
    // Tells the two ways out of the loop apart: after running through all 30000 frames the index
    // would still be kRescueStep.
    EXPECT_EQ(level->CurrentStepIndex, Level_catania05::kRescueStep + 1) << "the cut-scene ended the step";
    // Shows that the hold was tried on a moving deck; over a ship at rest the distance checks
    // would prove little.
    EXPECT_GT(engine::Distance(spot.position(), shipAt), 20) << "the ship steamed on meanwhile";
    EXPECT_FALSE(rope->activeSelf()) << "the line is in";
    EXPECT_TRUE(line->joints.empty());
    EXPECT_FALSE(body->isKinematic()) << "flying on its own again";
    const engine::Vec3 deck = level->DeckVelocity();
    // Comes before the comparison below, which two velocities near zero would also satisfy.
    EXPECT_GT(engine::Magnitude(deck), Level_catania05::kShipSpeed * 0.8f);
    EXPECT_LT(engine::Distance(body->velocity(), deck), 1) << "let go at the ship's speed";
}

}  // namespace
