// A four-step jet mission flown through the input hub in the level scene: the HAR from its
// template takes off from LIBG's strip, flies low to a point, through a race gate and down a
// straight-in approach to LICC's runway, from the briefing to the win; flown high, the radar
// ends it.
#include <cmath>
#include <memory>
#include <string>

#include "cockpit/InputManager.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Gate.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Gate.h"
#include "tests/core/LevelFixture.h"
#include "tests/support/JetPilot.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

namespace {

constexpr float kGround = 20;             // the strips' height, m
constexpr float kLandingStripZ = 16000;   // where LICC's runway begins
constexpr float kGlide = 3 * kDeg2Rad;    // the approach path
constexpr float kWheelHeight = 1.75f;    // of the jet's origin over its wheels

struct JetMissionFlownTest : LevelFixture {
    FixtureLevel* level = nullptr;
    JetPilot pilot;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load("key\tenglish\nmsg_radarfailed\tSpotted by the radar\n"));
        VehicleTemplates::Register();  // the real jets, with their flight model
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
        // The scripted pilot threads the gate in still air; gusts would need a pilot's corrections.
        if (TW_WeatherSet* w = TW_WeatherSet::instance.get(); w && w->currentWeather) w->currentWeather->WindStrenght = 0;
    }
    // An airport object with a strip the wheels roll on and its runway zone, along +z.
    SceneObject& Airport(const char* ident, float z, float length) {
        SceneObject& airport = rt.CreateObject(ident);
        airport.transform().SetPosition(Vec3(0, kGround, z));
        SceneObject& strip = airport.CreateChild("street");
        strip.SetLayer(15);
        strip.AddComponent<MeshCollider>().SetMesh(
            {{-30, 0, -300}, {30, 0, -300}, {-30, 0, length}, {30, 0, length}}, {0, 2, 1, 1, 2, 3});
        SceneObject& zone = airport.CreateChild("over_runway");
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetCenter(Vec3(0, 2, length / 2 - 150));
        box.SetSize(Vec3(60, 4, length + 300));
        return airport;
    }
    void Build(float cruise) {
        cruiseHeight = cruise;
        Airport("LIBG", 0, 3000).CreateChild("l_ident").transform().SetLocalPosition(Vec3(0, kWheelHeight, 0));
        Airport("LICC", kLandingStripZ, 3000);
        rt.CreateObject("WP1").transform().SetPosition(Vec3(0, 100, 6000));
        SceneObject* ring = rt.Instantiate(Gate::kTemplate, Vec3(0, 100 - Gate::kRadius, 10000), kIdentity);
        ASSERT_NE(ring, nullptr);
        ring->SetName("G1");
        auto msg = [](const char* text) {
            auto m = std::make_shared<TextMessageEntity>();
            m->text = text;
            return m;
        };
        auto takeOff = std::make_unique<LevelStep_TakeOff>(msg("Take off"), "LIBG");
        takeOff->Distance = 500;
        auto flyTo = std::make_unique<LevelStep_FlyTo>(msg("Stay low to the point"), "WP1");
        flyTo->Distance = 1000;
        flyTo->AltLimit = 150;
        auto gate = std::make_unique<LevelStep_Gate>(msg("Through the gate"), "G1");
        gate->AltLimit = 150 + kGround;
        level->Steps.push_back(std::move(takeOff));
        level->Steps.push_back(std::move(flyTo));
        level->Steps.push_back(std::move(gate));
        level->Steps.push_back(std::make_unique<LevelStep_LandingAirbase>(msg("Land at LICC"), "LICC"));
        Fly(*level);
    }
    InputManager& Hub() { return *InputManager::ActiveInputManager; }
    Aircraft& Jet() { return *level->ActiveAircraft; }

    // One step of the pilot: wings level, the stick holding a height, the throttle a speed.
    void Pilot(float height, float speed, float climbBias = 0, float gain = 0.02f) {
        pilot.Step(Jet(), kStep, height, speed, climbBias, gain);
    }
    void Frame() { rt.Frame(kStep); }
    bool Over() const {
        const eGameState s = Master::GameState();
        return s == eGameState::WIN || s == eGameState::GAMEOVER;
    }

    // Take-off run, lift-off and the climb to the cruise height.
    void TakeOff() {
        Aircraft& a = Jet();
        Hub().setPotenza(1);
        for (int i = 0; i < 40 * 50 && a.transform().position().y < kGround + 8 && !Over(); ++i) {
            Input::SetAxis("Vertical", a.Velocita > 1.45f * a.StallSpeed ? -0.5f : 0);
            Frame();
        }
        a.SetLandingGearUp();
        for (int i = 0; i < 10 * 50 && !Over(); ++i) {
            Pilot(cruiseHeight, 160);
            Frame();
        }
    }
    void CruiseTo(float z) {
        for (int i = 0; i < 200 * 50 && Jet().transform().position().z < z && !Over(); ++i) {
            Pilot(cruiseHeight, 160);
            Frame();
        }
    }
    // Down the glide path at approach speed and a flare onto the runway; then the jet is held.
    void Land() {
        Aircraft& a = Jet();
        a.SetLandingGearDown();
        Hub().setFlaps(32.5f);  // landing flap: the approach speeds follow its stall speed
        const float approach = 1.35f * a.StallSpeed, flare = 1.25f * a.StallSpeed;
        for (int i = 0; i < 200 * 50 && a.Stato == eAereoState::INVOLO && !Over(); ++i) {
            const float toGo = kLandingStripZ + 400 - a.transform().position().z;
            const float path = kGround + std::max(0.0f, toGo) * std::tan(kGlide);
            const float agl = a.transform().position().y - kGround;
            if (path > cruiseHeight)
                Pilot(cruiseHeight, approach);
            else if (agl > 12)
                Pilot(path, approach, -a.Velocita * std::tan(kGlide));
            else  // the flare: the sink eased off to well under a metre a second at the wheels
                Pilot(a.transform().position().y, flare, -0.3f * (agl - kWheelHeight) - 0.3f, 0.08f);
            Frame();
        }
        // The roll-out is not under test (the flight model lifts the jet off again at touchdown
        // speed): the touchdown was flown and judged by the runway zone, now the jet is held.
        Input::SetAxis("Vertical", 0);
        Input::SetAxis("Horizontal", 0);
        Hub().setPotenza(0);
        touchdownSink = -a.Velocity.y;
        for (int i = 0; i < 30 * 50 && !Over(); ++i) {
            if (engine::Rigidbody* body = a.Body()) {
                body->SetVelocity(Vec3(0));
                body->SetAngularVelocity(Vec3(0));
            }
            Frame();
        }
    }

    float cruiseHeight = 100;
    float touchdownSink = 0;
};

TEST_F(JetMissionFlownTest, LowAndThroughTheGateToTheLandingAndTheWin) {
    Build(100);
    ASSERT_EQ(Jet().Stato, eAereoState::ATERRA) << "standing at LIBG's start marker";
    TakeOff();
    EXPECT_EQ(level->CurrentStepIndex, 1) << "took off";
    CruiseTo(6000);
    EXPECT_EQ(level->CurrentStepIndex, 2) << "reached the point under the radar";
    CruiseTo(10100);
    EXPECT_EQ(level->CurrentStepIndex, 3) << "through the gate at " << Jet().transform().position().y;
    Land();
    EXPECT_EQ(Jet().AtterratoIn, "LICC") << "touched down in LICC's runway zone";
    EXPECT_LT(touchdownSink, 3) << "a gentle touchdown";
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "state " << static_cast<int>(Jet().Stato) << " at z "
                                                    << Jet().transform().position().z;
    EXPECT_EQ(Prefs::GetInt("LANDAIRBASE", 0), 1);
}

TEST_F(JetMissionFlownTest, FlownHighTheRadarEndsIt) {
    Build(400);
    TakeOff();
    CruiseTo(6000);
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(level->EndMessage, "Spotted by the radar");
}

}  // namespace
