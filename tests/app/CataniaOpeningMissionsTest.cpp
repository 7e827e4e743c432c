// Catania missions 0301 to 0303 and free flights 0302a and 0303a in their real level scenes over
// the world data: each level's steps against its mission table (the reconnaissance flight's
// briefings naming their waypoint in the player's language), where each start and target lies,
// and the intercepted ship holding her course once the intercept's second step starts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_AntiSom.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/Level_catania02.h"
#include "missions/levels/Level_catania03.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// Each test opens a play item by its id through app::PlayItemRun, which builds the level, and then
// reads the level's Steps and scene objects directly. The table tests stop there, because Open
// alone fills in the steps and their texts; the tests of places and of the ship mostly go on
// through Play and let simulated time pass with Run. Master, TW_Main, Input and InputKeys hold
// state for the whole process, so a test that opens a second item has to call Fresh before it. The
// suites are aliases of this one fixture and share its set-up and preferences file.
struct CataniaFixture : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, before prefs has a value, but TearDown still runs;
        // that is why it checks for an empty path before removing the file.
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        // The process id keeps test programs running at the same time from sharing a store. Tests
        // within one process follow each other and reuse the name, since TearDown removes the
        // file.
        prefs = std::filesystem::temp_directory_path() / ("ondavar-catania1-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        Fresh();
    }
    // The language is process-wide too, so it goes back to English here even if a test failed
    // halfway. The preferences store is let go before its file is removed.
    void TearDown() override {
        engine::Localization::SetLanguage("english");
        Fresh();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
    // Puts the process-wide state back to that of a program just started. EnsureStarted has to
    // come last, as the resets before it would undo what it sets up.
    static void Fresh() {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    // Past the briefing and the intro, into play.
    static void Play(app::PlayItemRun& run) {
        run.PressStart();
        // The 6000 frames are only a cap: a level that never reaches PLAYING fails the assertion
        // below instead of hanging the test. That assertion returns from this helper alone, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
            run.runtime().Frame(app::PlayItemRun::kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    // Looks up the ground under the object's x and z and ignores the object's own height. Ground
    // at -5 counts as water and ground at -1 does not; a place with no known ground height also
    // gives false.
    static bool OverWater(const engine::SceneObject& o) {
        const engine::Vec3 at = o.transform().position();
        const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
        return ground && *ground < -2;
    }
};

// One row of a mission table: the kind, the target's name, whether the target object is found
// when the level is built, the distance, the briefing (its key and what follows the localised
// text), the start message (key, delay, duration or -1 for the reading time) and the radio clip.
struct Row {
    // A predicate rather than a type, so that rows for different step classes fit in one vector;
    // KIND supplies it.
    std::function<bool(const LevelStep&)> kind;
    const char* kindName;
    std::string target;
    bool object;
    float distance;
    // The tail is kept apart because it is not part of the lookup key: "msg_flytowaypoint" is
    // looked up first and " WP1" is then added to the text found. With an empty key the expected
    // briefing is empty.
    std::string briefing, briefingTail;
    std::string message;  // empty: the step has no start message
    float delay, duration;
    std::string audio;
};

template <class Step>
bool Is(const LevelStep& s) {
    return typeid(s) == typeid(Step);  // the exact kind, not one derived from it
}
// Expands to two initialisers, the predicate and the class name as text, so a row has to begin
// with kind and kindName in that order.
#define KIND(Step) Is<Step>, #Step

// The id is passed to PlayItemRun::Open as it stands, and the rows follow the order of the level's
// steps, because row i is compared with Steps[i].
struct Mission {
    const char* id;
    std::vector<Row> rows;
};

// Built on the first call and shared from then on. The rows are filled by position, so a new field
// in Row needs a value at the same place in each row.
const std::vector<Mission>& Missions() {
    static const std::vector<Mission> missions = {
        {"0301",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "WP1", false, 500, "msg_takeoffcarrier", "", "msg_clearedtakeoff", 1, -1,
              "takeoffcarrier"},
             {KIND(LevelStep_FlyTo), "WP1", false, 5000, "msg_flytowaypoint", " WP1", "catania01_01", 1, -1, "flynextwaypoint"},
             {KIND(LevelStep_Recoinssance), "WP1", false, 1000, "msg_approachrecord", "", "catania01_02", 1, -1,
              "approachrecord"},
             {KIND(LevelStep_FlyTo), "WP2", false, 5000, "msg_flytowaypoint", " WP2", "catania01_03", 1, -1, "flynextwaypoint"},
             {KIND(LevelStep_Recoinssance), "WP2", false, 1000, "msg_approachrecord", "", "catania01_02", 1, -1,
              "approachrecord"},
             {KIND(LevelStep_Message), "WP2", false, 0, "", "", "catania01_04", 1, -1, ""},
         }},
        {"0302",
         {
             {KIND(LevelStep_TakeOff), "WP1", false, 300, "msg_takeoffairbase", "", "msg_clearedtakeoff", 1, -1,
              "takeoffairbase"},
             {KIND(LevelStep_FlyTo), "WP1", false, 1000, "", "", "catania02_01", 1, -1, ""},
             {KIND(LevelStep_AntiSom), "WP1", false, 100, "msg_releaseantisom_1", "", "catania02_02", 1, -1, ""},
             {KIND(LevelStep_FlyTo), "WP2", false, 1000, "", "", "catania02_03", 1, -1, ""},
             {KIND(LevelStep_AntiSom), "WP2", false, 100, "msg_releaseantisom_2", "", "catania02_02", 1, -1, ""},
             {KIND(LevelStep_FlyTo), "WP3", false, 1000, "", "", "catania02_04", 1, -1, ""},
             {KIND(LevelStep_AntiSom), "WP3", false, 100, "msg_releaseantisom_3", "", "catania02_02", 1, -1, ""},
         }},
        {"0302a",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "LND2", false, 200, "msg_takeofftirna", "", "msg_clearedtakeoff", 1, -1, ""},
             {KIND(LevelStep_FlyTo), "LND2", false, 300, "msg_flytowaypoint", "", "msg_flytowaypoint", 1, -1, "flytoairbase"},
             {KIND(LevelStep_LandingNear), "LND2", false, 40, "msg_landonairbase", "", "msg_landingnear", 1, -1, "landairbase"},
         }},
        {"0303",
         {
             {KIND(LevelStep_FlyTo), "SHP", false, 200, "msg_interceptship", "", "catania03_01", 1, -1, ""},
             {KIND(LevelStep_FlyTo), "SHP", false, 100, "", "", "catania03_02", 1, -1, ""},
         }},
        {"0303a",
         {
             {KIND(LevelStep_FlyTo), "WP1", true, 100, "msg_shipto", "", "msg_shipto", 1, -1, ""},
         }},
    };
    return missions;
}

using CataniaTableTest = CataniaFixture;

TEST_F(CataniaTableTest, EachLevelsStepsAreItsMissionTable) {
    for (const Mission& mission : Missions()) {
        SCOPED_TRACE(mission.id);
        Fresh();
        // Declared inside the loop so that this run is destroyed before the next round's Fresh
        // resets the state it was using.
        app::PlayItemRun run;
        // Open returns an error text, and an empty one means that the item opened.
        ASSERT_EQ(run.Open(mission.id, false), "");
        Level* level = run.level();
        ASSERT_NE(level, nullptr);
        // Fatal, because the loop below indexes Steps by row and would read past the end of a
        // shorter list.
        ASSERT_EQ(level->Steps.size(), mission.rows.size());
        for (size_t i = 0; i < mission.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& row = mission.rows[i];
            const LevelStep& step = *level->Steps[i];
            EXPECT_TRUE(row.kind(step)) << "a " << row.kindName << ", not a " << typeid(step).name();
            EXPECT_EQ(step.TargetName, row.target);
            // False in most rows: the step knows its target's name by now but has not looked the
            // object up yet. Only 0303a has its object straight after Open.
            EXPECT_EQ(static_cast<bool>(step.TargetGO), row.object) << "the target object found when the level is built";
            EXPECT_EQ(step.Distance, row.distance);
            EXPECT_EQ(step.MessageBriefing,
                      row.briefing.empty() ? "" : engine::Localization::Get(row.briefing) + row.briefingTail);
            EXPECT_EQ(step.AudioClipName, row.audio);
            if (row.message.empty()) {
                EXPECT_FALSE(step.Message) << "no start message";
                continue;
            }
            ASSERT_TRUE(step.Message);
            const TextMessageEntity& m = *step.Message;
            EXPECT_EQ(m.text, engine::Localization::Get(row.message));
            // The comparison above would also hold if both sides were just the key, as with a text
            // nobody has written. This one requires the text to differ from its key.
            EXPECT_NE(m.text, row.message) << "the text of " << row.message << " is written";
            EXPECT_EQ(m.delay, row.delay);
            // A duration of zero or more would be compared exactly. The rows all give -1 at
            // present, so it is the lower bound of 3 that gets tested.
            if (row.duration >= 0)
                EXPECT_EQ(m.duration, row.duration);
            else
                EXPECT_GE(m.duration, 3) << "the reading time of the text";
            EXPECT_TRUE(m.evidenceTargetName.empty());
        }
    }
}

TEST_F(CataniaTableTest, TheReconnaissanceBriefingsNameTheirWaypointInThePlayersLanguage) {
    // Set before Open, so that Italian is in force while the level composes its briefings.
    engine::Localization::SetLanguage("italian");
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0301", false), "");
    const std::string flyTo = engine::Localization::Get("msg_flytowaypoint");
    // Pins the Italian wording itself. Without it the comparisons below would still pass if the
    // language had not changed, as both sides would be English.
    ASSERT_EQ(flyTo, "Vola verso il punto di riferimento");
    EXPECT_EQ(run.level()->Steps[1]->MessageBriefing, flyTo + " WP1");
    EXPECT_EQ(run.level()->Steps[3]->MessageBriefing, flyTo + " WP2");
    EXPECT_EQ(run.level()->Steps[2]->MessageBriefing, engine::Localization::Get("msg_approachrecord"))
        << "the recordings name no waypoint";
}

using CataniaPlacesTest = CataniaFixture;

TEST_F(CataniaPlacesTest, TheStartsAndTargetsLieWhereTheirLevelsNeedThem) {
    {
        // The anti-submarine marks float on the gulf, each with its smoke ready for the drop step.
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0302", false), "");
        // The marks are looked up straight after Open, before play starts, so an unlit smoke here
        // is the state the level begins with.
        for (const char* mark : {"WP1", "WP2", "WP3"}) {
            engine::SceneObject* o = engine::Runtime::Current().Find(mark);
            ASSERT_NE(o, nullptr) << mark;
            EXPECT_TRUE(OverWater(*o)) << mark;
            auto* smoke = o->GetComponentInChildren<engine::ParticleSystem>(true);
            ASSERT_NE(smoke, nullptr) << mark;
            EXPECT_FALSE(smoke->isPlaying()) << "lit by its drop step, not before";
        }
        // The helicopter stands on its pad at the fixed spot, facing east.
        auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(run.level()->Steps[0].get());
        ASSERT_NE(takeOff, nullptr);
        ASSERT_NO_FATAL_FAILURE(Play(run));
        run.Run(2);
        Aircraft& heli = *run.level()->ActiveAircraft;
        // Measured in all three dimensions after the helicopter has had time to settle, so
        // sliding, sinking or tipping off the pad would show as more than 1.5.
        EXPECT_LT(engine::Distance(heli.transform().position(), takeOff->StartPosition), 1.5f) << "still on the pad";
        EXPECT_NEAR(heli.transform().eulerAngles().y, 90, 1);
        const engine::Vec3 at = heli.transform().position();
        // The ground is looked up where the helicopter stands now, not at StartPosition, and half
        // a metre below it is tolerated.
        const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
        ASSERT_TRUE(ground);
        EXPECT_GT(at.y, *ground - 0.5f) << "on the airfield, not buried under it";
        EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    for (const char* item : {"0303", "0303a"}) {
        // The destroyer and the boat start afloat, and what they steer for is at sea.
        SCOPED_TRACE(item);
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(item, false), "");
        ASSERT_NO_FATAL_FAILURE(Play(run));
        run.Run(3);
        EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "not run aground";
        Aircraft& vessel = *run.level()->ActiveAircraft;
        EXPECT_TRUE(OverWater(vessel.sceneObject()));
        // OverWater says nothing about the vessel's own height, so this checks that she rides near
        // y = 0 and has neither sunk nor been lifted.
        EXPECT_NEAR(vessel.transform().position().y, 0, 1.5f) << "afloat";
        LevelStep& first = *run.level()->Steps[0];
        // For 0303 the table expects no target object straight after Open; by this point, with
        // play under way, the first step must have found it.
        ASSERT_TRUE(first.TargetGO);
        EXPECT_TRUE(OverWater(*first.TargetGO)) << first.TargetGO->name();
    }
    // The free flight's pad lies on the airfield's apron, its smoke waiting for the landing.
    Fresh();
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0302a", false), "");
    // Index 2 is the last row of 0302a's table. The cast gives access to LandingNearTarget, which
    // is already set after Open although the same step's TargetGO is still empty.
    auto* landing = dynamic_cast<LevelStep_LandingNear*>(run.level()->Steps[2].get());
    ASSERT_NE(landing, nullptr);
    ASSERT_TRUE(landing->LandingNearTarget);
    EXPECT_EQ(landing->LandingNearTarget->name(), "LND2");
    EXPECT_FALSE(OverWater(*landing->LandingNearTarget));
    auto* smoke = landing->LandingNearTarget->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(smoke, nullptr);
    EXPECT_FALSE(smoke->isPlaying()) << "lit by the landing step, not before";
}

using Mission0303Test = CataniaFixture;

// Gives the ship the same 40 degree knock twice. The first, on step 0, is the control: it proves
// that her controller does correct such an error, so that the unchanged heading after the second
// knock means something.
TEST_F(Mission0303Test, TheShipStopsTurningTowardItsRouteWhenStepOneStarts) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0303", false), "");
    auto* level = dynamic_cast<Level_catania03*>(run.level());
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(Play(run));
    ASSERT_TRUE(level->shp);
    engine::SceneObject& ship = level->shp->sceneObject();
    // Reads the heading afresh at each call, since the ship turns while the run goes on.
    auto heading = [&] { return ship.transform().eulerAngles().y; };
    // Knocked 40 degrees off her route: on step 0 she turns back toward her next point.
    auto knockOff = [&] { ship.transform().SetEulerAngles(engine::Vec3(0, heading() + 40, 0)); };
    run.Run(20);
    ASSERT_TRUE(level->shp->enabled());
    knockOff();
    // Read back after the knock rather than computed, so a heading that wraps, such as 350 + 40
    // becoming 30, does no harm. DeltaAngle likewise takes the short way round: 359 and 1 are 2
    // degrees apart.
    const float knocked = heading();
    run.Run(10);
    EXPECT_GT(std::fabs(engine::DeltaAngle(heading(), knocked)), 5) << "she steers back onto her route";

    // Jumps straight to the step, so the test need not steer the player's destroyer to the
    // intercept first.
    level->SetStep(static_cast<int>(Level_catania03::kHoldCourseStep));
    EXPECT_FALSE(level->shp->enabled());
    // Without this second knock she might hold her heading simply because she was already on her
    // route.
    knockOff();
    const float held = heading();
    const engine::Vec3 from = ship.transform().position();
    run.Run(10);
    EXPECT_NEAR(engine::DeltaAngle(heading(), held), 0, 0.5f) << "she holds the course she has";
    // Switching off the controller must stop the steering but not the ship: an unchanged heading
    // alone would also fit one lying dead in the water.
    EXPECT_GT(engine::Distance(ship.transform().position(), from), 30) << "and keeps going";
}

}  // namespace
