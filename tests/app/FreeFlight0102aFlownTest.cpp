// Free flight 0102a flown to its win in its real level scene: the HAR from its random start
// near Grottaglie, on the stick, throttle, gear, flaps and brakes of the input hub, steered by the
// navigation manager's target and selected landing aid, round onto the approach and down to a
// stop on LIBG's runway; the record is saved and the win page opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Transform.h"
#include "../support/JetPilot.h"
#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "missions/levels/Level_taranto02a.h"
#include "vehicles/Aircraft.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"

using namespace engine;

namespace {

constexpr float kGlide = 3 * kDeg2Rad;
constexpr float kCruise = 400;       // m over the runway before the glide path
constexpr float kCruiseSpeed = 120;  // m/s out and round onto the approach
constexpr float kWheelHeight = 1.75f;
constexpr float kStep = app::PlayItemRun::kStep;

struct FreeFlight0102aFlownTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-0102a-" + std::to_string(::getpid()) + ".db");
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
        Manager::FixedSeed.reset();
        Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Prefs::Use(nullptr);
        Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
};

float HeadingOf(const Vec3& d) { return std::atan2(d.x, d.z) * kRad2Deg; }
float Signed(float a) { return JetPilot::Signed180(std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f)); }

// The approach of the selected landing aid: its point (where the wheels should touch) and the
// heading it is flown along, read afresh each step (the floating origin moves the world).
struct Approach {
    Vec3 point{0};
    float heading = 0;
    Vec3 Along() const { return Vec3(std::sin(heading * kDeg2Rad), 0, std::cos(heading * kDeg2Rad)); }
    Vec3 Right() const { return Vec3(std::cos(heading * kDeg2Rad), 0, -std::sin(heading * kDeg2Rad)); }
    // Along the approach from the aid (negative before it) and across it (right positive), m.
    Vec2 Of(const Vec3& p) const {
        const Vec3 d = p - point;
        return {Dot(d, Along()), Dot(d, Right())};
    }
    Vec3 At(float along, float across) const { return point + Along() * along + Right() * across; }
};

class Pilot {
public:
    explicit Pilot(Aircraft& a) : a_(a) {}

    // Bank toward a point, at most `limit` degrees.
    float BankTo(const Vec3& p, float limit) const {
        const float want = HeadingOf(p - a_.transform().position());
        return Clamp(-1.5f * Signed(a_.transform().eulerAngles().y - want), -limit, limit);
    }
    // Bank onto the approach line, cutting in at up to 30 degrees.
    float BankToLine(const Approach& ap) const {
        const float across = ap.Of(a_.transform().position()).y;
        const float intercept = Clamp(-0.06f * across, -30.0f, 30.0f);
        return Clamp(-1.5f * (Signed(a_.transform().eulerAngles().y - ap.heading) - intercept), -25.0f, 25.0f);
    }

    // Throttle and airbrake for a speed: the brake out while well over it.
    void Hold(float height, float speed, float climbBias, float gain, float bank) {
        pilot_.Step(a_, kStep, height, speed, climbBias, gain, bank);
        InputManager::ActiveInputManager->setAirbrake(a_.Velocita > speed + 5 ? 1.0f : 0.0f);
    }

    // One step of the flight.
    void Step(const Approach& ap) {
        InputManager& hub = *InputManager::ActiveInputManager;
        const Vec3 p = a_.transform().position();
        const Vec2 on = ap.Of(p);
        const float ground = ap.point.y;
        if (a_.Stato != eAereoState::INVOLO) touched_ = true;
        if (touched_) {
            // Rolling out from the first touch on: stick let go, throttle closed, brakes on, so a
            // bounce settles back onto the runway.
            Input::SetAxis("Vertical", 0);
            Input::SetAxis("Horizontal", 0);
            hub.setPotenza(0);
            hub.setAirbrake(1);
            // The rudder (the nose wheel on the ground) keeps it on the centre line.
            const float headingError = Signed(a_.transform().eulerAngles().y - ap.heading);
            hub.setRudder(Clamp(-0.02f * on.y - 0.1f * headingError, -1.0f, 1.0f));
            return;
        }
        switch (phase_) {
            case Phase::Outbound: {
                // Past the airport and out beside the approach, on the side the jet comes from.
                if (side_ == 0) side_ = on.y >= 0 ? 1.0f : -1.0f;
                const Vec3 wp = ap.At(-16000, side_ * 5000);
                Hold(ground + kCruise + 150, kCruiseSpeed, 0, 0.02f, BankTo(wp, 30));
                if (Distance(Vec3(p.x, 0, p.z), Vec3(wp.x, 0, wp.z)) < 1500) phase_ = Phase::Base;
                break;
            }
            case Phase::Base: {
                // In toward the approach line well out from the runway, slowing down with the
                // gear and flaps out, so the glide starts at the approach speed.
                const Vec3 wp = ap.At(-11000, 0);
                Configure();
                Hold(ground + kCruise, 1.1f * Approach(), 0, 0.02f, BankTo(wp, 30));
                if (std::fabs(on.y) < 1500 && on.x < -7000) phase_ = Phase::Final;
                break;
            }
            case Phase::Final: {
                const float path = ground + std::max(0.0f, -on.x) * std::tan(kGlide);
                const float agl = p.y - ground;
                if (path > ground + kCruise)
                    Hold(ground + kCruise, Approach(), 0, 0.02f, BankToLine(ap));
                else if (agl > 12)
                    Hold(path, Approach(), -a_.Velocita * std::tan(kGlide), 0.02f, BankToLine(ap));
                else
                    Hold(p.y, 1.25f * a_.StallSpeed, -0.3f * (agl - kWheelHeight) - 0.3f, 0.08f, 0);
                break;
            }
        }
    }
    float Approach() const { return 1.35f * a_.StallSpeed; }
    void Configure() {
        if (configured_) return;
        a_.SetLandingGearDown();
        InputManager::ActiveInputManager->setFlaps(32.5f);
        configured_ = true;
    }
    const char* PhaseName() const { return phase_ == Phase::Outbound ? "outbound" : phase_ == Phase::Base ? "base" : "final"; }

private:
    enum class Phase { Outbound, Base, Final };
    Aircraft& a_;
    JetPilot pilot_;
    Phase phase_ = Phase::Outbound;
    float side_ = 0;
    bool configured_ = false;
    bool touched_ = false;
};

std::string OpenPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    return page ? page->name() : "";
}

TEST_F(FreeFlight0102aFlownTest, TheHarFliesFromItsRandomStartToALandingAtGrottaglieAndWins) {
    // The level draws its start when it starts: the same one on every run.
    Manager::FixedSeed = 7;
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0102a", false), "");
    auto* level = dynamic_cast<Level_taranto02a*>(run.level());
    ASSERT_NE(level, nullptr);
    Aircraft& har = *level->ActiveAircraft;
    run.PressStart();
    run.runtime().Frame(kStep);
    SceneObject* airport = Runtime::Current().Find("LIBG");
    ASSERT_NE(airport, nullptr);
    {
        // Where the intro set-up drew the start: 2 to 3 km out, in the 500 m band, in flight.
        const Vec3 d = har.transform().position() - airport->transform().position();
        EXPECT_GE(std::hypot(d.x, d.z), 2000 - 1);
        EXPECT_LE(std::hypot(d.x, d.z), 3000 + 1);
        EXPECT_GE(har.transform().position().y, level->StartY - 1);
        EXPECT_LE(har.transform().position().y, level->StartY + 500 + 1);
        EXPECT_EQ(har.Stato, eAereoState::INVOLO);
    }
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    auto item = PlayBox::Find("0102a");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Completed());

    // The fly-to step is done inside 5 km at once; the landing step makes the airport the target.
    for (int i = 0; i < 5 * 50 && level->CurrentStepIndex < 1; ++i) run.runtime().Frame(kStep);
    ASSERT_EQ(level->CurrentStepIndex, 1);
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->CurrentIdent(), "LIBG");
    Ref<TW_ILS> aid(nav->CurrentILS());
    ASSERT_TRUE(aid) << "the airport's landing aid guides the approach";

    Pilot pilot(har);
    Vec2 last{0};
    const auto over = [] { return Master::GameState() == eGameState::WIN || Master::GameState() == eGameState::GAMEOVER; };
    for (int i = 0; i < 900 * 50 && !over() && !har.Crashed(); ++i) {
        ASSERT_TRUE(aid);
        const Approach ap{aid->transform().position(), aid->transform().eulerAngles().y};
        last = ap.Of(har.transform().position());
        pilot.Step(ap);
        run.runtime().Frame(kStep);
    }
    ASSERT_EQ(Master::GameState(), eGameState::WIN)
        << "in the " << pilot.PhaseName() << " phase, " << har.transform().position().y - aid->transform().position().y
        << " m over the runway, " << last.x << " m along and " << last.y << " m across from the aid, " << har.Velocita << " m/s, state " << AereoStateName(har.Stato);
    EXPECT_EQ(har.AtterratoIn, "LIBG");
    for (int i = 0; i < 30 * 50 && OpenPage() != "Win"; ++i) run.runtime().Frame(kStep);
    EXPECT_EQ(OpenPage(), "Win") << "after the final sequence";
    item->LoadRecord();
    EXPECT_TRUE(item->Completed()) << "the record is saved";
    EXPECT_GT(item->record, 0);
}

}  // namespace
