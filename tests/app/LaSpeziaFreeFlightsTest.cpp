// The La Spezia free flights 0203a, 0204a, 0205a and the deck landing 0205 in their real level
// scenes over the world data: each one's steps against its written table, the ships afloat and
// the pads ashore where the harbour and the airfield have them, and the starts in flight, on the
// destroyer's deck and in the cove.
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
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "missions/TSequencerManager.h"
#include "missions/levels/Level_laspezia03a.h"
#include "missions/levels/Level_laspezia04a.h"
#include "missions/levels/Level_laspezia05.h"
#include "missions/levels/Level_laspezia05a.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// Shared by the table test and the scene tests. SetUp boots the app once per test on a private
// preferences file; a test that goes through several levels calls Reset between them, because
// Master and TW_Main outlive a run. Each run is a local that is destroyed before the next Reset,
// and new tests should keep that order.
struct LaSpeziaFixture : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        // The process id keeps test processes running side by side from sharing one preferences
        // file.
        prefs = std::filesystem::temp_directory_path() / ("ondavar-laspezia-ff-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        InputKeys::Unload();
        Reset();
    }
    // Also runs after a skip in SetUp, when prefs is still empty. The preferences store is let go
    // before its file is removed.
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
    // Leaves Master started again, which TearDown does not: there the singletons are only cleared.
    static void Reset() {
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    // Past the briefing and the intro, into play.
    static void Play(app::PlayItemRun& run) {
        // Start is pressed once and frames then run until the level is in play, at most 6000 of
        // them, so a stuck intro fails instead of hanging. The assertion only leaves this helper,
        // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        run.PressStart();
        for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
            run.runtime().Frame(app::PlayItemRun::kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    // The ground height at the object's x and z, whatever its own height; empty where the world
    // has no ground, so callers check it before use.
    static std::optional<float> GroundUnder(const engine::SceneObject& o) {
        const engine::Vec3 at = o.transform().position();
        return TW_WorldManager::GroundHeight(at.x, at.z);
    }
};

// One row of a table as the briefing writes it: the kind, the target's name, whether the target
// object is found when the level is built, the distance, the briefing key, the start message
// (key, delay, duration or -1 for the reading time), the radio clip and, for the cinematic and
// landing steps, the sequence child or the object landed beside.
struct Row {
    // Held as a function so that rows for different step classes fit in one vector.
    std::function<bool(const LevelStep&)> kind;
    const char* kindName;
    std::string target;
    bool object;
    float distance;
    std::string briefing;
    std::string message;  // empty: the step has no start message
    // Compared only when the row has a message; without one they are placeholders.
    float delay, duration;
    std::string audio;
    std::string special;
};

// Matches the exact class: typeid on the reference gives the object's real type, so a step derived
// from Step does not pass, as it would with a dynamic_cast.
template <class Step>
std::function<bool(const LevelStep&)> Kind() {
    return [](const LevelStep& s) { return typeid(s) == typeid(Step); };
}
// Expands to two initialisers, filling both kind and kindName: KIND(LevelStep_FlyTo) becomes
// Kind<LevelStep_FlyTo>(), "LevelStep_FlyTo". The two fields must therefore stay first and next to
// each other in Row.
#define KIND(Step) Kind<Step>(), #Step

struct Table {
    const char* id;
    std::vector<Row> rows;
};

// Rows stand in step order and are matched to the level's steps by index.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {"0203a",
         {
             {KIND(LevelStep_FlyTo), "LND2", false, 2000, "msg_flytotarget", "msg_flytowaypoint", 1, -1, "flytotarget", ""},
             {KIND(LevelStep_Sequence), "LND2", false, 0, "", "laspezia03a_01", 0, 10, "", "anim1"},
             {KIND(LevelStep_LandingNear), "LND2", false, 30, "msg_landingnear", "msg_landingnear", 0, 10, "", "LND2"},
         }},
        {"0204a",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "LND", false, 200, "msg_takeoffcarrier", "msg_takeoffcarrier", 1, -1, "",
              ""},
             {KIND(LevelStep_FlyTo), "LND", false, 300, "msg_flytoairbase", "laspezia04a_01", 1, -1, "flytoairbase", ""},
             {KIND(LevelStep_LandingNear), "LND", false, 40, "msg_landonairbase", "laspezia04a_02", 1, -1, "landairbase",
              "LND"},
         }},
        {"0205",
         {
             {KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "laspezia05_01", 1, -1, "flycarrier", ""},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "landcarrier",
              ""},
         }},
        {"0205a",
         {
             {KIND(LevelStep_FlyTo), "CAR", true, 300, "msg_flytowaypoint", "", 0, 0, "", ""},
         }},
    };
    return tables;
}

using LaSpeziaFreeFlightsTable = LaSpeziaFixture;

// Checks the steps as built by Open, without playing. Most checks are not fatal, so one run
// reports every differing field, with the level id and step index from the two traces.
TEST_F(LaSpeziaFreeFlightsTable, EachLevelsStepsAreItsTable) {
    for (const Table& table : Tables()) {
        SCOPED_TRACE(table.id);
        Reset();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(table.id, false), "");
        Level* level = run.level();
        ASSERT_NE(level, nullptr);
        // Fatal because the loop below indexes Steps by the table's row numbers.
        ASSERT_EQ(level->Steps.size(), table.rows.size());
        for (size_t i = 0; i < table.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& row = table.rows[i];
            const LevelStep& step = *level->Steps[i];
            EXPECT_TRUE(row.kind(step)) << "a " << row.kindName << ", not a " << typeid(step).name();
            EXPECT_EQ(step.TargetName, row.target);
            EXPECT_EQ(static_cast<bool>(step.TargetGO), row.object) << "the target object found when the level is built";
            EXPECT_EQ(step.Distance, row.distance);
            // The step holds the localized text and the table holds the key, so the key is looked
            // up here. An empty key stands for an empty briefing and is not looked up.
            EXPECT_EQ(step.MessageBriefing, row.briefing.empty() ? "" : engine::Localization::Get(row.briefing));
            EXPECT_EQ(step.AudioClipName, row.audio);
            // For this kind of step the last column names the object landed beside, which must
            // already be resolved when the level is built.
            if (auto* near = dynamic_cast<const LevelStep_LandingNear*>(&step)) {
                ASSERT_TRUE(near->LandingNearTarget);
                EXPECT_EQ(near->LandingNearTarget->name(), row.special);
            }
            // For a cinematic step the same column names a child of the level, such as anim1 in
            // 0203a, which must carry the sequencer.
            if (!row.special.empty() && dynamic_cast<const LevelStep_Sequence*>(&step)) {
                engine::SceneObject* seq = level->sceneObject().FindInDescendants(row.special);
                ASSERT_NE(seq, nullptr) << "the level's child " << row.special;
                EXPECT_NE(seq->GetComponent<TSequencerManager>(), nullptr);
            }
            if (row.message.empty()) {
                EXPECT_FALSE(step.Message) << "no start message";
                continue;
            }
            ASSERT_TRUE(step.Message);
            const TextMessageEntity& m = *step.Message;
            EXPECT_EQ(m.text, engine::Localization::Get(row.message));
            // If the lookup gave back the key itself for a missing text, the comparison above
            // would still hold; this one catches that.
            EXPECT_NE(m.text, row.message) << "the text of " << row.message << " is written";
            EXPECT_EQ(m.delay, row.delay);
            // A duration in the table must match exactly, as the 10 in 0203a does. With -1 the
            // value depends on the text and its language, so only a lower bound of 3 is checked.
            if (row.duration >= 0)
                EXPECT_EQ(m.duration, row.duration);
            else
                EXPECT_GE(m.duration, 3) << "the reading time of the text";
        }
    }
}

using LaSpeziaFreeFlightsScene = LaSpeziaFixture;

// Every level is played first, so the objects are judged where they are once play has begun and
// not where the scene file put them.
TEST_F(LaSpeziaFreeFlightsScene, ShipsLieOnOpenWaterAndPadsStandOnTheGround) {
    struct Case {
        const char* id;
        std::vector<const char*> afloat, ashore;
    };
    // The names are those of the scene objects, which differ between levels: the ship is Carrier
    // in 0204a and 0205 but CAR in 0205a.
    const std::vector<Case> cases = {
        {"0203a", {}, {"LND2"}},
        {"0204a", {"Carrier"}, {"LND"}},
        {"0205", {"Carrier"}, {}},
        {"0205a", {"CAR"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Reset();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(c.id, false), "");
        ASSERT_NO_FATAL_FAILURE(Play(run));
        for (const char* name : c.afloat) {
            engine::SceneObject* o = run.runtime().Find(name);
            ASSERT_NE(o, nullptr) << name;
            const auto ground = GroundUnder(*o);
            ASSERT_TRUE(ground) << name;
            // Looks at the ground below the ship, not at the ship's own height: the bed must lie
            // more than 5 m under sea level at her origin.
            EXPECT_LT(*ground, -5) << name << " is on water";
        }
        for (const char* name : c.ashore) {
            engine::SceneObject* o = run.runtime().Find(name);
            ASSERT_NE(o, nullptr) << name;
            const auto ground = GroundUnder(*o);
            ASSERT_TRUE(ground) << name;
            // Two checks are needed: this one puts the spot on land, and the next puts the pad on
            // that land. A pad floating at the right place or sitting exactly on the sea bed would
            // pass only one of them.
            EXPECT_GT(*ground, 0.5f) << name << " is ashore";
            EXPECT_NEAR(o->transform().position().y, *ground, 0.2f) << name << " stands on the ground";
        }
    }
}

// Each level sits in its own block so that its run is destroyed before Reset clears the shared
// state for the next.
TEST_F(LaSpeziaFreeFlightsScene, TheStartsAreInFlightOnTheDeckAndAfloatInTheCove) {
    {
        // 0205: in flight 3 to 4 km out, heading for the carrier, when play starts.
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0205", false), "");
        ASSERT_NO_FATAL_FAILURE(Play(run));
        Aircraft& heli = *run.level()->ActiveAircraft;
        engine::SceneObject* carrier = run.runtime().Find("Carrier");
        ASSERT_NE(carrier, nullptr);
        const engine::Vec3 d = carrier->transform().position() - heli.transform().position();
        // The intro has already flown part of the way in. Inside 2 km the first step would be over
        // at once, so the lower bound keeps clear of that, and the step index checked at the end
        // confirms it.
        EXPECT_GT(std::hypot(d.x, d.z), 2500) << "outside the fly-to step's 2 km";
        EXPECT_LT(std::hypot(d.x, d.z), 4500);
        EXPECT_EQ(heli.Stato, eAereoState::INVOLO);
        EXPECT_GT(heli.transform().position().y, 100) << "still up after the intro";
        // The arguments are x then z, which gives a bearing from +z towards +x like the yaw it is
        // compared with: a carrier straight along +x is at 90 degrees.
        const float toCarrier = std::atan2(d.x, d.z) * engine::kRad2Deg;
        // The difference is taken round the circle, so a heading of 355 against a bearing of 5
        // counts as 10 degrees and not 350.
        EXPECT_LT(std::fabs(engine::DeltaAngle(heli.transform().eulerAngles().y, toCarrier)), 15);
        EXPECT_EQ(run.level()->CurrentStepIndex, 0);
    }
    Reset();
    {
        // 0204a: on the destroyer's deck, riding it.
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0204a", false), "");
        ASSERT_NO_FATAL_FAILURE(Play(run));
        Aircraft& heli = *run.level()->ActiveAircraft;
        // Either of the two deck states is accepted; the distance to the carrier below shows that
        // it is this ship's deck.
        EXPECT_TRUE(heli.Stato == eAereoState::APPONTATO || heli.Stato == eAereoState::INPONTE)
            << AereoStateName(heli.Stato);
        engine::SceneObject* carrier = run.runtime().Find("Carrier");
        ASSERT_NE(carrier, nullptr);
        EXPECT_LT(engine::Distance(heli.transform().position(), carrier->transform().position()), 80);
    }
    Reset();
    {
        // 0205a: the boat afloat in the cove, 2 km and more from the ship at anchor.
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0205a", false), "");
        ASSERT_NO_FATAL_FAILURE(Play(run));
        Aircraft& boat = *run.level()->ActiveAircraft;
        // The bed below and the boat's own height are checked separately: water under her does not
        // show that she floats, and a height near zero does not show that there is water.
        const auto ground = GroundUnder(boat.sceneObject());
        ASSERT_TRUE(ground);
        EXPECT_LT(*ground, -1) << "on water";
        EXPECT_NEAR(boat.transform().position().y, 0, 1.5f) << "afloat";
        engine::SceneObject* ship = run.runtime().Find("CAR");
        ASSERT_NE(ship, nullptr);
        EXPECT_GT(engine::Distance(boat.transform().position(), ship->transform().position()), 1500);
    }
}

}  // namespace
