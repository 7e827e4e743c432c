// Exercises flown through the input hub with the real HAR: the airport landing from its random
// start 2 to 3 km out down to the runway and the win, and the airport landing competition down
// to its result page with points.
#include <cmath>

#include "core/Level_Competition.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "frontend/MenuViewCompetition.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/Level_AirportLanding.h"
#include "missions/levels/Level_CAirportLanding.h"
#include "tests/core/LevelFixture.h"
#include "tests/support/JetPilot.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_Weather.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

constexpr float kGround = 20;           // the airport's height, m
constexpr float kCruise = 150;          // m, before the glide path
constexpr float kGlide = 3 * kDeg2Rad;  // the approach path
constexpr float kWheelHeight = 1.75f;   // of the jet's origin over its wheels
constexpr float kLength = 3000;         // of the runway, m

class ExerciseFlownTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // No world database: the scripted approaches fly over the test's own runways, not over
        // whatever terrain the shipped data would load.
        previousRoot_ = Resources::Root();
        Resources::SetRoot(ONDAVAR_TEST_DATA_DIR);
        VehicleTemplates::Register();
        ExerciseTemplates::Register();
        Random::InitState(5);
    }
    void TearDown() override {
        LevelFixture::TearDown();
        Resources::SetRoot(previousRoot_);
    }
    std::string previousRoot_;
    Level& OpenItem(const char* id, const char* levelName = nullptr) {
        auto item = PlayBox::Find(id);
        if (levelName) item->levelName = levelName;
        Master::SetSelectedPlayBox(item);
        Master::SetAircraft("HAR");
        EXPECT_TRUE(rt.LoadSceneImmediate(item->sceneName));
        if (TW_WeatherSet* w = TW_WeatherSet::instance.get(); w && w->currentWeather) w->currentWeather->WindStrenght = 0;
        return *Level::ActiveLevel;
    }
    // The airport's scene object at the scene origin, as its tile makes it: under the world's
    // air node, so the floating origin moves it with the vehicle.
    SceneObject& AirportObject(const std::string& ident) {
        TW_WorldManager* world = TW_WorldManager::instance();
        SceneObject& airport = world && world->Airs ? world->Airs->CreateChild(ident) : rt.CreateObject(ident);
        airport.transform().SetPosition(Vec3(0, kGround, 0));
        return airport;
    }
    // A runway under `airport`, its threshold at `threshold`, running along `heading`: the strip
    // the wheels roll on and the landing zone that judges the touchdown, with its two ends.
    void Runway(SceneObject& airport, const Vec3& threshold, float heading) {
        SceneObject& runway = airport.CreateChild("Runway");
        runway.transform().SetPosition(Vec3(threshold.x, kGround, threshold.z));
        runway.transform().SetEulerAngles(Vec3(0, heading, 0));
        SceneObject& strip = airport.CreateChild("street");
        strip.transform().SetPosition(runway.transform().position());
        strip.transform().SetEulerAngles(Vec3(0, heading, 0));
        strip.SetLayer(15);
        strip.AddComponent<MeshCollider>().SetMesh(
            {{-30, 0, -300}, {30, 0, -300}, {-30, 0, kLength}, {30, 0, kLength}}, {0, 2, 1, 1, 2, 3});
        SceneObject& zone = airport.CreateChild("over_runway");
        zone.transform().SetPosition(runway.transform().position());
        zone.transform().SetEulerAngles(Vec3(0, heading, 0));
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetCenter(Vec3(0, 2, kLength / 2 - 150));
        box.SetSize(Vec3(60, 4, kLength + 300));
        SceneObject& h = zone.CreateChild("h_ident");
        h.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
        zone.CreateChild("l_ident").transform().SetLocalPosition(Vec3(0, 0, kLength));
        runway_.Reset(&runway);
        threshold_ = runway.transform().position();
        heading_ = heading;
    }
    void StartPlaying(Level& level) {
        WorldLoaded();
        level.SetResumed();
        for (int i = 0; i < 400 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    Aircraft& Jet() { return *Level::ActiveLevel->ActiveAircraft; }
    bool Over() const {
        const eGameState s = Master::GameState();
        return s == eGameState::WIN || s == eGameState::GAMEOVER;
    }
    // Along and across the runway's line from its threshold, m.
    Vec2 OnLine() {
        const Vec3 d = Jet().transform().position() - runway_->transform().position();
        const float s = std::sin(heading_ * kDeg2Rad), c = std::cos(heading_ * kDeg2Rad);
        return {d.x * s + d.z * c, d.x * c - d.z * s};
    }
    // The bank that turns onto the runway's line.
    float BankToLine() {
        const float headingError = JetPilot::Signed180(std::fmod(Jet().transform().eulerAngles().y - heading_ + 720, 360.0f));
        const float intercept = Clamp(-0.08f * OnLine().y, -30.0f, 30.0f);  // degrees towards the line
        return Clamp(-1.5f * (headingError - intercept), -20.0f, 20.0f);
    }
    // Down to the cruise height, down the glide path, the flare onto the runway; then the jet
    // is held while the level decides.
    void FlyTheApproach(float aimFromThreshold) {
        Aircraft& a = Jet();
        const float approach = 1.35f * a.StallSpeed, flare = 1.25f * a.StallSpeed;
        bool configured = false;
        for (int i = 0; i < 400 * 50 && a.Stato == eAereoState::INVOLO && !Over(); ++i) {
            const float toGo = aimFromThreshold - OnLine().x;
            const float path = ground_ + std::max(0.0f, toGo) * std::tan(kGlide);
            const float agl = a.transform().position().y - ground_;
            if (!configured && path < ground_ + kCruise + 100) {
                a.SetLandingGearDown();
                InputManager::ActiveInputManager->setFlaps(32.5f);
                configured = true;
            }
            if (path > ground_ + kCruise)
                pilot.Step(a, kStep, ground_ + kCruise, configured ? approach : 160, 0, 0.02f, BankToLine());
            else if (agl > 12)
                pilot.Step(a, kStep, path, approach, -a.Velocita * std::tan(kGlide), 0.02f, BankToLine());
            else
                pilot.Step(a, kStep, a.transform().position().y, flare, -0.3f * (agl - kWheelHeight) - 0.3f, 0.08f);
            rt.Frame(kStep);
        }
        Input::SetAxis("Vertical", 0);
        Input::SetAxis("Horizontal", 0);
        InputManager::ActiveInputManager->setPotenza(0);
        for (int i = 0; i < 10 * 50 && !Over(); ++i) {
            if (Rigidbody* body = a.Body()) {
                body->SetVelocity(Vec3(0));
                body->SetAngularVelocity(Vec3(0));
            }
            rt.Frame(kStep);
        }
    }

    JetPilot pilot;
    Ref<SceneObject> runway_;
    Vec3 threshold_{0};  // where the runway began when it was made
    float heading_ = 0;
    float ground_ = kGround;  // the runway's height
};

TEST_F(ExerciseFlownTest, TheHarLandsFromTheAirportLandingsStartAndWins) {
    auto& level = dynamic_cast<Level_AirportLanding&>(OpenItem("G103"));
    SceneObject& airport = AirportObject(level.airportid);
    StartPlaying(level);
    const Vec3 start = Jet().transform().position();
    const float startHeading = Jet().transform().eulerAngles().y;
    const float out = std::hypot(start.x, start.z);
    ASSERT_GE(out, 2000 - 1);
    ASSERT_LE(out, 3000 + 1);
    // The runway lies well ahead on the start heading, past the airport's reference point.
    const Vec3 ahead(std::sin(startHeading * kDeg2Rad), 0, std::cos(startHeading * kDeg2Rad));
    Runway(airport, start + ahead * 26000.0f, startHeading);
    FlyTheApproach(400);
    EXPECT_EQ(Jet().AtterratoIn, level.airportid) << "touched down on the airport's runway";
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "along " << OnLine().x << " across " << OnLine().y;
}

TEST_F(ExerciseFlownTest, TheAirportCompetitionEndsOnItsPageWithPoints) {
    auto& level = dynamic_cast<Level_CAirportLanding&>(OpenItem("G501", "cairportlanding"));
    SceneObject& airport = AirportObject(level.airportid);
    Runway(airport, Vec3(0, kGround, 3000), 0);
    StartPlaying(level);
    ASSERT_NE(level.targetCylinder.get(), nullptr);
    // The start: 2 km out from the approach end, 1500 m up. Diving from there is the player's
    // art; the script joins a long final from the same side.
    const Vec3 start = Jet().transform().position();
    EXPECT_NEAR(std::hypot(start.x - threshold_.x, start.z - threshold_.z), 2000, 10) << "less the first frames of flight";
    EXPECT_NEAR(start.y, Level_CAirportLanding::kStartHeight, 5);
    EXPECT_LT(start.z, threshold_.z) << "before the approach end";
    const Vec3 mark = level.targetCylinder->transform().position();
    EXPECT_NEAR(mark.z - threshold_.z, kLength / 2, 1) << "halfway between the runway's ends";
    Jet().SetPosition(threshold_ + Vec3(0, kCruise, -9000));
    Jet().transform().SetEulerAngles(Vec3(0, 0, 0));
    Jet().Body()->SetVelocity(Vec3(0, 0, 110));
    FlyTheApproach(kLength / 2);
    ASSERT_EQ(Master::GameState(), eGameState::WIN) << "along " << OnLine().x << " across " << OnLine().y;
    Seconds(0.2f);
    ASSERT_EQ(Page(), "Competition");
    auto* page = dynamic_cast<MenuViewCompetition*>(MenuMaster::instance->ActiveMenuView.get());
    ASSERT_NE(page, nullptr);
    EXPECT_GT(level.Score, 0);
    EXPECT_EQ(level.Score, level.distance) << "the touchdown distance is held";
    EXPECT_GT(page->points, 0) << "touched down " << level.Score << " m from the mark";
    EXPECT_GT(page->finalscore, 0);
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLevelKey), 1);
}

}  // namespace
