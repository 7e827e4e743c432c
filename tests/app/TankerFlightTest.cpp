// The free-flight tanker over the world data: called with the in-flight page's button it appears
// once near the HAR and the navigation aims at it; the HAR, flown by scripted inputs through the
// input hub, follows the guidance out to it, joins its track behind the basket, plugs in below
// 150 m/s and refuels once: 12 s held behind, the basket off, the tanker gone 10 s later, and
// no second refuelling however the jet flies through the basket afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "../support/JetPilot.h"
#include "../support/ScriptedInput.h"
#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewInGame.h"
#include "missions/E767TW.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

constexpr float kStep = app::PlayItemRun::kStep;
constexpr float kJoinRange = 3000;  // m: inside it the jet flies the tanker's track, not the bearing

struct TankerFlightTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-tanker-" + std::to_string(::getpid()) + ".db");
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

std::vector<E767TW*> Tankers() {
    std::vector<E767TW*> found;
    if (TW_WorldManager* world = TW_WorldManager::instance())
        for (const auto& e : world->InstantiatedElements)
            if (e && e->name() == MenuViewInGame::kTankerId)
                if (auto* t = e->GetComponent<E767TW>()) found.push_back(t);
    return found;
}

SceneObject* OnOpenPage(const std::string& name) {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    return page ? Master::FindGO(page->sceneObject(), name) : nullptr;
}

// A player's click on a button of the open page: the mouse over its middle, pressed, released.
void Click(ScriptedInput& script, const std::string& button) {
    SceneObject* o = OnOpenPage(button);
    ASSERT_NE(o, nullptr) << button;
    ASSERT_TRUE(o->activeInHierarchy()) << button << " is hidden";
    auto* w = o->GetComponent<Widget>();
    ASSERT_NE(w, nullptr) << button;
    // Headless, nothing draws the page: laid out as the window's next frame would.
    Runtime::Current().System<UiSystem>().Layout();
    const Vec2 at = w->screenRect().center();
    const double t = script.clock();
    script.Mouse(t, at).Mouse(t + 2 * kStep, at, 0, true).Mouse(t + 4 * kStep, at, 0, false);
    script.Run(8 * kStep);
}

float Signed(float a) { return JetPilot::Signed180(std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f)); }
float HeadingOf(const Vec3& v) { return std::atan2(v.x, v.z) * kRad2Deg; }

// The pilot of the chase. Far off it flies the navigation guidance's bearing to the tanker, fast
// and at the basket's height. Inside the join range it flies a ground velocity made in the
// tanker's axes: the tanker's own speed along its track, a closing speed from the distance along
// (held back behind the basket until the jet is lined up across) and a sideways speed from the
// distance across. The stick holds a climb rate and the throttle a speed, each with the trim it
// learns, so the jet settles on the basket instead of short of it or under it.
class ChasePilot {
public:
    ChasePilot(Aircraft& jet, E767TW& tanker) : jet_(jet), tanker_(tanker) {}

    void Step() {
        const Transform& t = tanker_.transform();
        const Vec3 basket = tanker_.RefuelTrigger ? tanker_.RefuelTrigger->transform().position() : t.position();
        const Vec3 p = jet_.transform().position();
        const Vec3 to = basket - p;
        const Vec3 along = Flat(t.forward()), across = Flat(t.right());
        range = std::hypot(to.x, to.z);
        ahead = Dot(to, along);
        side = Dot(to, across);
        below = to.y;
        float headingWanted, speedWanted;
        if (range > kJoinRange) {
            const TW_NavigationManager* nav = TW_NavigationManager::instance.get();
            headingWanted = nav ? nav->NavigationState.Heading : HeadingOf(to);
            speedWanted = 190;
            ++guidedFrames;
            guidanceError = std::max(guidanceError, std::fabs(Signed(headingWanted - HeadingOf(t.position() - p))));
        } else {
            const float standoff = Clamp(15 * (std::fabs(side) - 2), 0.0f, 150.0f);
            const float closing = Clamp(0.08f * (ahead + 20 - standoff), -30.0f, 40.0f);
            const float sideways = Clamp(0.08f * side, -45.0f, 45.0f);
            const Vec3 wanted = along * (tanker_.Speed + closing) + across * sideways;
            headingWanted = HeadingOf(wanted);
            speedWanted = std::hypot(wanted.x, wanted.z);
        }
        // The track over the ground, not the nose, is what has to point the way.
        const float track = GroundSpeed() > 20 ? HeadingOf(jet_.Velocity) : jet_.transform().eulerAngles().y;
        Fly(basket.y, speedWanted, Clamp(3.0f * Signed(headingWanted - track), -35.0f, 35.0f));
    }

    std::string Where() const {
        std::ostringstream s;
        s << range << " m from the basket (" << ahead << " ahead, " << side << " across, " << below << " up), "
          << jet_.Velocita << " m/s, state " << AereoStateName(jet_.Stato);
        return s.str();
    }

    float range = 0, ahead = 0, side = 0, below = 0;
    int guidedFrames = 0;     // flown on the navigation's bearing
    float guidanceError = 0;  // degrees, the most that bearing was off the tanker's

private:
    // Bank, climb and speed through the stick, the throttle and the airbrake of the input hub.
    void Fly(float height, float speed, float bankWanted) {
        const Vec3 euler = jet_.transform().eulerAngles();
        const float bank = -JetPilot::Signed180(euler.z), pitchUp = -JetPilot::Signed180(euler.x);
        const float bankRate = (bank - lastBank_) / kStep, pitchRate = (pitchUp - lastPitch_) / kStep;
        lastBank_ = bank;
        lastPitch_ = pitchUp;
        Input::SetAxis("Horizontal", Clamp(-0.04f * (bank - bankWanted) - 0.02f * bankRate, -1.0f, 1.0f));
        // The flight path follows the nose: the climb wanted is a pitch attitude, held with
        // damping against the nose's swing and a trim learnt against steady gusts.
        const float climbWanted = Clamp(0.2f * (height - jet_.transform().position().y), -8.0f, 8.0f);
        const float pitchWanted = std::asin(Clamp(climbWanted / std::max(jet_.Velocita, 50.0f), -0.2f, 0.2f)) * kRad2Deg;
        const float pitchError = pitchUp - pitchWanted;
        climbTrim_ = Clamp(climbTrim_ + 0.01f * pitchError * kStep, -0.5f, 0.5f);
        Input::SetAxis("Vertical", Clamp(0.2f * pitchError + climbTrim_ + 0.2f * pitchRate, -1.0f, 1.0f));
        const float speedError = speed - GroundSpeed();
        throttleTrim_ = Clamp(throttleTrim_ + 0.01f * speedError * kStep, -0.5f, 0.5f);
        InputManager& hub = *InputManager::ActiveInputManager;
        hub.setPotenza(Clamp(0.5f + 0.05f * speedError + throttleTrim_, 0.0f, 1.0f));
        hub.setAirbrake(speedError < -8 ? 1.0f : 0.0f);
        Input::TiltFromAxes();
    }
    static Vec3 Flat(const Vec3& v) { return Normalize(Vec3(v.x, 0, v.z)); }
    float GroundSpeed() const { return std::hypot(jet_.Velocity.x, jet_.Velocity.z); }
    Aircraft& jet_;
    E767TW& tanker_;
    float lastBank_ = 0, lastPitch_ = 0;
    float climbTrim_ = 0, throttleTrim_ = 0;
};

TEST_F(TankerFlightTest, TheHarFliesToTheTankerCalledFromTheInFlightPageAndRefuelsOnce) {
    // The start point and the tanker's place and heading are drawn at random: the same draws on
    // every run.
    Manager::FixedSeed = 29;
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0102a", false), "");
    Level* level = run.level();
    ASSERT_NE(level, nullptr);
    run.PressStart();
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    Aircraft& har = *level->ActiveAircraft;
    ASSERT_EQ(har.Stato, eAereoState::INVOLO);
    ASSERT_FALSE(har.RefuelEnabled());

    // The tanker button: one tanker, the navigation aims at it and the map opens; the map's own
    // button closes it again for the flight.
    ScriptedInput script(run.runtime());
    Click(script, "BtnTanker");
    ASSERT_EQ(Tankers().size(), 1u);
    EXPECT_TRUE(level->MapMode) << "the call shows the map";
    Click(script, "BtnCloseMap");
    ASSERT_FALSE(level->MapMode);
    Ref<E767TW> tanker(Tankers().front());
    Ref<SceneObject> tankerObject(&tanker->sceneObject());
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->CurrentIdent(), MenuViewInGame::kTankerId);
    Click(script, "BtnTanker");
    EXPECT_EQ(Tankers().size(), 1u) << "one tanker at a time";
    EXPECT_FALSE(level->MapMode) << "a second call does nothing, not even the map";
    ASSERT_TRUE(tanker->RefuelTrigger);

    // A tank well down, so that the refuelling shows.
    har.FuelLeft = 0.3f * har.InitialFuel;
    ChasePilot pilot(har, *tanker);
    int refuels = 0, fuelRises = 0;
    double refuelStart = -1, refuelEnd = -1, gone = -1;
    float fuelBefore = har.FuelLeft, speedBefore = 0, speedAtContact = 0;
    bool wasRefueling = false, wasPrepared = false;
    script.EachFrame([&] {
        if (!tankerObject) {
            if (gone < 0) gone = script.clock();
        } else {
            if (tanker->prepared) wasPrepared = true;
            if (har.Stato != eAereoState::REFUELING) pilot.Step();
        }
        const bool refueling = har.Stato == eAereoState::REFUELING;
        if (refueling && !wasRefueling) {
            ++refuels;
            refuelStart = script.clock();
            speedAtContact = speedBefore;
        }
        speedBefore = har.Velocita;
        if (!refueling && wasRefueling) refuelEnd = script.clock();
        wasRefueling = refueling;
        if (har.FuelLeft > fuelBefore + 1) ++fuelRises;
        fuelBefore = har.FuelLeft;
    });
    const auto stop = [&] { return har.Crashed() || Master::GameState() != eGameState::PLAYING; };
    for (int s = 0; s < 600 && refuels == 0 && tankerObject && !stop(); ++s) script.Run(1);
    ASSERT_FALSE(har.Crashed()) << pilot.Where();
    ASSERT_TRUE(tankerObject) << "the tanker left before the HAR caught it";
    ASSERT_EQ(refuels, 1) << pilot.Where();
    EXPECT_GT(pilot.guidedFrames, 0) << "the chase started out of the join range";
    EXPECT_LT(pilot.guidanceError, 1) << "the navigation aims at the tanker";
    EXPECT_TRUE(wasPrepared) << "the probe went out on the way in";
    EXPECT_LT(speedAtContact, 150) << "the probe met the basket slow enough";
    EXPECT_TRUE(tanker->refueling);
    EXPECT_LT(Distance(har.transform().position(), tanker->transform().position()), 60) << "held behind the tanker";

    // The refuelling, then 10 s more behind the tanker with the pilot aiming at the basket again.
    for (int s = 0; s < 40 && !stop() && gone < 0; ++s) script.Run(1);
    ASSERT_FALSE(har.Crashed()) << pilot.Where();
    EXPECT_EQ(refuels, 1) << "the basket is off after the refuelling";
    EXPECT_EQ(fuelRises, 1);
    EXPECT_GT(har.FuelLeft, 0.95f * har.InitialFuel);
    ASSERT_GT(refuelEnd, 0);
    EXPECT_NEAR(refuelEnd - refuelStart, 12, 2 * kStep);
    ASSERT_GT(gone, 0) << "the tanker stayed";
    EXPECT_NEAR(gone - refuelEnd, 10, 2 * kStep);
    EXPECT_TRUE(Tankers().empty()) << "it has left the world's air elements";
    EXPECT_FALSE(har.RefuelEnabled()) << "the probe is back in";
    EXPECT_EQ(har.Stato, eAereoState::INVOLO);
}

}  // namespace
