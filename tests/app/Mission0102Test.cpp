// Mission 0102 in its real level scene over the world data: its steps are its table, the intro
// ends with "SequenceEnded" and starts the mission, and the HAR flown on scripted keys through
// the input hub gets through the opening message, the throttle, the take-off from the short
// take-off spot, the gear and the flight to the waypoint, then, steered by the navigation
// guidance, films the ship twice and wins: the record is saved and the win page opens.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <unistd.h>

#include "../support/JetPilot.h"
#include "../support/ScriptedInput.h"
#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/Level_taranto02.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"

namespace {

// Counts the intro's end notice where the level receives it.
class SequenceEndCounter : public engine::Behaviour {
public:
    void Awake() override {
        AnswerMessage("SequenceEnded", [this] { ++count; });
    }
    int count = 0;
};

constexpr float kCruiseHeight = 400;  // m over the sea and the coastal plain
constexpr float kCruiseSpeed = 120;   // m/s: turns tight enough to come back over the ship
constexpr float kMaxBank = 45;        // degrees

// The page the level scene shows (the one opening counts).
std::string WinPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = !pages ? nullptr : pages->MenuViewToLoad ? pages->MenuViewToLoad.get() : pages->ActiveMenuView.get();
    return page ? page->name() : "";
}

struct Mission0102Test : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-0102-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
};

TEST_F(Mission0102Test, TheStepsAreTheTable) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0102", false), "");
    auto* level = dynamic_cast<Level_taranto02*>(run.level());
    ASSERT_NE(level, nullptr);
    const std::vector<MissionRow> table = Level_taranto02::Table("LIBG");
    ASSERT_EQ(level->Steps.size(), 9u);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const LevelStep& step = *level->Steps[i];
        const std::unique_ptr<LevelStep> kind = table[i].kind();
        EXPECT_EQ(typeid(step), typeid(*kind));
        EXPECT_EQ(step.TargetName, table[i].target);
        EXPECT_EQ(step.Distance, table[i].distance);
        EXPECT_EQ(step.AudioClipName, table[i].audio);
        EXPECT_EQ(static_cast<bool>(step.TargetGO), !table[i].object.empty()) << "objects found when the level is built";
        ASSERT_TRUE(step.Message);
        EXPECT_FALSE(step.Message->text.empty()) << "every message has its text";
    }
    EXPECT_EQ(level->step_takeoff, level->Steps[2].get());
    EXPECT_EQ(level->step_takeoff->AirportID, "LIBG");
    EXPECT_EQ(level->step_takeoff->StartFrom, "h_ident");
    EXPECT_EQ(level->Steps[1]->Message->evidenceTargetName, "Throttle");
    EXPECT_EQ(level->Steps[3]->Message->evidenceVerb, "gear");
    EXPECT_NE(level->Steps[5]->TargetGO->GetComponent<TrajectoryControllerSimple>(), nullptr)
        << "the ship to film is under way on its path";
}

TEST_F(Mission0102Test, TheHarFliesFromTheIntroThroughTheTakeOffAndBothFilmingStepsToAWin) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0102", false), "");
    Level* level = run.level();
    auto& ends = level->sceneObject().AddComponent<SequenceEndCounter>();
    run.PressStart();
    Aircraft& har = *level->ActiveAircraft;
    const engine::Vec3 start = har.transform().position();
    EXPECT_EQ(har.Stato, eAereoState::ATERRA) << "on the take-off spot from the intro on";
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    EXPECT_EQ(ends.count, 1) << "the intro ended with its notice";
    EXPECT_LT(engine::Distance(har.transform().position(), start), 1) << "the take-off step placed the jet once";

    const std::string throttleUp(engine::KeyCode::KeyName(InputKeys::KeyThrottleUp()));
    const std::string gear(engine::KeyCode::KeyName(InputKeys::KeyGear()));
    const std::string flapsDown(engine::KeyCode::KeyName(InputKeys::KeyFlapsDown()));
    ScriptedInput script(run.runtime());
    // Once airborne on the waypoint's line the stick follows the navigation guidance: a bank
    // towards the target's bearing at a steady height and speed.
    bool guided = false;
    JetPilot pilot;
    script.EachFrame([&] {
        if (guided) {
            const TW_NavigationManager* nav = TW_NavigationManager::instance.get();
            const float bearing = nav ? nav->NavigationState.Heading : har.transform().eulerAngles().y;
            const float error = JetPilot::Signed180(std::fmod(bearing - har.transform().eulerAngles().y + 720.0f, 360.0f));
            pilot.Step(har, app::PlayItemRun::kStep, kCruiseHeight, kCruiseSpeed, 0, 0.02f,
                       engine::Clamp(1.5f * error, -kMaxBank, kMaxBank));
        }
        engine::Input::TiltFromAxes();
    });
    // A short take-off down the runway: flaps, full throttle, the nozzles to 45 degrees with the
    // nozzle button once rolling fast, the stick back, then the nozzles aft again (two more
    // presses) and the gear up in the climb.
    const std::string nozzles(engine::KeyCode::KeyName(InputKeys::KeyVertical()));
    script.Tap(12, flapsDown)
        .Key(14, throttleUp, true)
        .Key(16, throttleUp, false)
        .Tap(26, nozzles)
        .Key(30, "down", true)
        .Key(33, "down", false)
        .Tap(42, nozzles)
        .Tap(42.4, nozzles)
        .Tap(46, gear);
    for (int second = 0; second < 120 && level->CurrentStepIndex < 5 && !har.Crashed(); ++second) script.Run(1);
    EXPECT_FALSE(har.Crashed());
    EXPECT_GE(level->CurrentStepIndex, 5) << "steps 0 to 4 done; at step " << level->CurrentStepIndex << ", "
                                          << har.Altitude << " m, " << har.Velocita << " m/s";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(level->Steps[i]->Accomplished) << i;
    auto* mission = dynamic_cast<Level_taranto02*>(level);
    ASSERT_TRUE(mission && mission->Wingman2);
    EXPECT_LT(engine::Distance(mission->Wingman2->transform().position(), har.transform().position()), 40)
        << "the wingman flies in its slot beside the jet";

    guided = true;
    for (int second = 0; second < 900 && Master::GameState() == eGameState::PLAYING && !har.Crashed(); ++second)
        script.Run(1);
    ASSERT_FALSE(har.Crashed()) << "at step " << level->CurrentStepIndex;
    ASSERT_EQ(Master::GameState(), eGameState::WIN)
        << "at step " << level->CurrentStepIndex << ", " << har.Altitude << " m, "
        << engine::Distance(level->Steps[5]->TargetGO->transform().position(), har.transform().position())
        << " m from the ship";
    for (size_t i = 5; i < level->Steps.size(); ++i) EXPECT_TRUE(level->Steps[i]->Accomplished) << i;
    // The final sequence plays, then the win page.
    for (int i = 0; i < 60 * 50 && WinPage() != "Win"; ++i) run.runtime().Frame(app::PlayItemRun::kStep);
    EXPECT_EQ(WinPage(), "Win");
    auto item = PlayBox::Find("0102");
    ASSERT_TRUE(item);
    EXPECT_GT(item->record, 0) << "the mission's time is its record";
    EXPECT_TRUE(item->Played());
}

TEST_F(Mission0102Test, AnAirportMissingFromTheWorldStopsTheStartWithItsName) {
    Master::EnsureStarted();
    auto item = PlayBox::Find("0102");
    ASSERT_TRUE(item);
    item->AirportIdent = "XXXX";
    app::PlayItemRun run;
    const std::string error = run.Start("0102");
    EXPECT_NE(error.find("\"XXXX\""), std::string::npos) << error;
}

}  // namespace
