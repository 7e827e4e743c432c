// Mission 0205 flown to its win in its real level scene: the EH101 from its start in flight back
// from a patrol, on the collective, cyclic and pedals of the input hub, steered by the navigation
// manager's target to the carrier steaming south, round onto its heading over a spot on its deck
// and down onto it while it steams on; the record is saved, the win page opens and
// `--list-play-items` shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/HelicopterPilot.h"
#include "../support/RunCommand.h"
#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "missions/levels/Level_laspezia05.h"
#include "vehicles/Carrier.h"
#include "vehicles/Rotorcraft.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"

using namespace engine;

namespace {

constexpr float kStep = app::PlayItemRun::kStep;
constexpr float kCruiseHeight = 120;   // m over the sea on the way out
constexpr float kOverDeck = 22;        // m over the deck while closing on the spot
// A spot on the carrier's deck, in the ship's frame: on the port side of the flight deck, clear
// of the island, the wires aft and the catapults.
const Vec3 kDeckSpot(-8, 17, -30);

struct Mission0205FlownTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-0205-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        Log::SetQuiet(true);
        Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    void TearDown() override {
        Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Prefs::Use(nullptr);
        Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
};

std::string OpenPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    return page ? page->name() : "";
}

float Bearing(const Vec3& from, const Vec3& to) { return std::atan2(to.x - from.x, to.z - from.z) * kRad2Deg; }

TEST_F(Mission0205FlownTest, TheEh101FliesOutToTheCarrierAndLandsOnItsDeckUnderWay) {
    Random::InitState(7);
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0205", false), "");
    auto* level = dynamic_cast<Level_laspezia05*>(run.level());
    ASSERT_NE(level, nullptr);
    auto* heli = dynamic_cast<Rotorcraft*>(level->ActiveAircraft.get());
    ASSERT_NE(heli, nullptr);
    run.PressStart();
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    auto item = PlayBox::Find("0205");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Completed());
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_NE(nav, nullptr);

    HelicopterPilot pilot(*heli);
    pilot.cruise = 25;
    enum class Phase { Out, Over, Down, Landed } phase = Phase::Out;
    const char* names[] = {"out", "over the deck", "down", "landed"};
    int steady = 0;
    Vec3 spot(0);
    const auto over = [] { return Master::GameState() == eGameState::WIN || Master::GameState() == eGameState::GAMEOVER; };
    for (int i = 0; i < 480 * 50 && !over(); ++i) {
        // The guidance: the navigation manager's current target, the carrier the steps name.
        TargetTag* tag = nav->CurrentTargetTag();
        ASSERT_NE(tag, nullptr) << "the navigation has a target";
        ASSERT_EQ(nav->CurrentIdent(), "CAR");
        auto* carrier = tag->sceneObject().GetComponent<Carrier>();
        ASSERT_NE(carrier, nullptr) << "the target is the carrier";
        ASSERT_TRUE(carrier->CarrierShip);
        const Transform& ship = carrier->CarrierShip->transform();
        spot = ship.TransformPoint(kDeckSpot);
        pilot.reference = carrier->BodyVelocity();
        pilot.target = spot;
        const Vec3 p = heli->transform().position();
        switch (phase) {
            case Phase::Out:
                // Nose toward the target at cruise height.
                pilot.height = kCruiseHeight;
                pilot.heading = Bearing(p, spot);
                if (pilot.Off() < 400) {
                    EXPECT_EQ(level->CurrentStepIndex, 1) << "the fly-to step ended inside 2 km";
                    phase = Phase::Over;
                }
                break;
            case Phase::Over:
                // Close in: round onto the ship's heading and settle over the spot, moving with it.
                pilot.height = spot.y + kOverDeck;
                pilot.heading = ship.eulerAngles().y;
                pilot.cruise = 12;
                steady = pilot.Off() < 2.5f && pilot.RelativeSpeed() < 0.8f && std::fabs(p.y - pilot.height) < 3
                             ? steady + 1
                             : 0;
                if (steady > 75) phase = Phase::Down;
                break;
            case Phase::Down:
                pilot.sink = 1.2f;
                if (heli->Stato != eAereoState::INVOLO) phase = Phase::Landed;
                break;
            case Phase::Landed:
                break;
        }
        if (phase == Phase::Landed) {
            // Down: collective right down, stick and pedals centred.
            InputManager::ActiveInputManager->Potenza = 0;
            Input::SetAxis("Horizontal", 0);
            Input::SetAxis("Vertical", 0);
            InputManager::ActiveInputManager->Rudder = 0;
        } else {
            pilot.Step();
        }
        run.runtime().Frame(kStep);
        ASSERT_FALSE(heli->Crashed()) << "in the " << names[static_cast<int>(phase)] << " phase";
    }
    ASSERT_EQ(Master::GameState(), eGameState::WIN)
        << "in the " << names[static_cast<int>(phase)] << " phase, " << pilot.Off() << " m off the spot at "
        << pilot.RelativeSpeed() << " m/s over the ship, " << heli->transform().position().y - spot.y
        << " m over the deck, state " << AereoStateName(heli->Stato) << ", step " << level->CurrentStepIndex;
    EXPECT_EQ(heli->Stato, eAereoState::APPONTATO);
    const Transform* parent = heli->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->sceneObject().name(), "CAR") << "rides the ship";
    for (int i = 0; i < 30 * 50 && OpenPage() != "Win"; ++i) run.runtime().Frame(kStep);
    EXPECT_EQ(OpenPage(), "Win") << "after the final sequence";
    item->LoadRecord();
    EXPECT_TRUE(item->Completed()) << "the record is saved";
    EXPECT_GT(item->record, 0);

    // The play-item list of the program, reading the same preferences file, shows the record.
    Prefs::Use(nullptr);
    int rc = -1;
    const std::string out = RunCommand(std::string(ONDAVAR_BIN) + " --list-play-items --data " ONDAVAR_DATA_DIR
                                       " --prefs " + prefs.string() + " 2>/dev/null", rc);
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    const size_t line = out.find("id=0205 ");
    ASSERT_NE(line, std::string::npos) << out;
    const std::string row = out.substr(line, out.find('\n', line) - line);
    EXPECT_EQ(row.find("record=0 "), std::string::npos) << row;
    EXPECT_EQ(row.find("record=- "), std::string::npos) << row;
}

}  // namespace
