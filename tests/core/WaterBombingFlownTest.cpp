// A water-bombing mission flown in the AB 212 through the input hub in the level scene: up from
// LIBG with a full load of fuel and the bucket on its line, the bucket dipped in the sea, the
// water dropped on the fire with the action command, and a landing at LICC, to the win.
#include <memory>
#include <string>

#include "cockpit/InputManager.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "missions/BambiBucket.h"
#include "tests/core/LevelFixture.h"
#include "tests/support/HelicopterPilot.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

namespace {

constexpr float kSeaFrom = 900, kSeaTo = 1900;  // z of the sea's shores
const Vec3 kFire(0, 0, 2600);
constexpr float kLicc = 3200;

struct WaterBombingFlownTest : LevelFixture {
    FixtureLevel* level = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load("key\tenglish\nFireFail\tToo far from the fire\n"));
        VehicleTemplates::Register();  // the real helicopter
        Master::SetAircraft("AB212");
        FixtureLevel::stepCount = 0;
        level = &Open("0302");
        if (TW_WeatherSet* w = TW_WeatherSet::instance.get(); w && w->currentWeather) w->currentWeather->WindStrenght = 0;
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Input::Reset();
        LevelFixture::TearDown();
    }
    static std::shared_ptr<TextMessageEntity> Text(const char* text) {
        auto m = std::make_shared<TextMessageEntity>();
        m->text = text;
        return m;
    }
    // A named place with one solid surface on the terrain layer, its top at the place's height.
    SceneObject& Site(const std::string& name, const std::string& surface, const Vec3& at, const Vec3& size) {
        SceneObject& site = rt.CreateObject(name);
        site.transform().SetPosition(at);
        SceneObject& s = site.CreateChild(surface);
        s.SetLayer(15);
        auto& box = s.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetCenter(Vec3(0, -size.y / 2, 0));
        return site;
    }
    void Build() {
        Site("LIBG", "street", Vec3(0), Vec3(60, 1, 400)).CreateChild("l_ident").transform().SetLocalPosition(Vec3(0, 1.7f, 0));
        // The sea between the two fields: water on its own layer, which the bucket dips into.
        SceneObject& sea = rt.CreateObject("Ocean");
        sea.SetLayer(4);
        sea.transform().SetPosition(Vec3(0, 0, (kSeaFrom + kSeaTo) / 2));
        auto& water = sea.AddComponent<BoxCollider>();
        water.SetSize(Vec3(2000, 20, kSeaTo - kSeaFrom));
        water.SetCenter(Vec3(0, -10, 0));
        rt.CreateObject("FIRE").transform().SetPosition(kFire);
        SceneObject& licc = Site("LICC", "street", Vec3(0, 0, kLicc), Vec3(60, 1, 400));
        auto& zone = licc.CreateChild("over_runway").AddComponent<BoxCollider>();
        zone.SetTrigger(true);
        zone.SetCenter(Vec3(0, 2, 0));
        zone.SetSize(Vec3(60, 4, 400));

        auto takeOff = std::make_unique<LevelStep_TakeOff>(Text("Take off"), "LIBG");
        takeOff->Distance = 300;
        auto drop = std::make_unique<LevelStep_ReleaseWater>(Text("Drop on the fire"), "FIRE");
        drop->Distance = 30;
        level->Steps.push_back(std::move(takeOff));
        level->Steps.push_back(std::make_unique<LevelStep_RefillWater>(Text("Fill the bucket"), ""));
        level->Steps.push_back(std::move(drop));
        level->Steps.push_back(std::make_unique<LevelStep_LandingAirbase>(Text("Land at LICC"), "LICC"));
        Fly(*level);
    }
    Aircraft_AB212& Heli() { return dynamic_cast<Aircraft_AB212&>(*level->ActiveAircraft); }
    bool Over() const { return Master::GameState() == eGameState::WIN || Master::GameState() == eGameState::GAMEOVER; }

    // Flies until the condition holds (true), the time runs out or the level ends otherwise (false).
    bool FlyUntil(HelicopterPilot& pilot, float seconds, const std::function<bool()>& until, bool piloting = true) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (until()) return true;
            if (Over()) return false;
            if (piloting) pilot.Step();
            rt.Frame(kStep);
        }
        return until();
    }
    // Held over the pilot's point, nearly still, for a second.
    std::function<bool()> Steady(HelicopterPilot& pilot, float within = 2, float speed = 0.5f) {
        auto steady = std::make_shared<int>(0);
        return [&pilot, within, speed, steady] {
            *steady = pilot.Off() < within && pilot.RelativeSpeed() < speed ? *steady + 1 : 0;
            return *steady > 50;
        };
    }
};

}  // namespace

TEST_F(WaterBombingFlownTest, TakeOffRefillDropAndLandingWinTheLevel) {
    Build();
    Aircraft_AB212& heli = Heli();
    ASSERT_EQ(heli.Stato, eAereoState::ATERRA) << "standing at LIBG";
    heli.EnableBambiBucket();  // as the water-bombing level does when it starts
    BambiBucket* bucket = heli.Bucket();
    ASSERT_NE(bucket, nullptr);
    HelicopterPilot pilot(heli);
    pilot.load = [bucket] { return bucket->Mass(); };
    InputManager& hub = *InputManager::ActiveInputManager;

    // Up, and out over the sea: the take-off step ends on the way.
    pilot.height = 40;
    pilot.cruise = 20;
    pilot.target = Vec3(0, 0, 1400);
    ASSERT_TRUE(FlyUntil(pilot, 200, Steady(pilot))) << "off the spot over the sea by " << pilot.Off() << " m";
    EXPECT_EQ(level->CurrentStepIndex, 1) << "the take-off is done";

    // Down until the bucket dips in: full, heavier, and the refill step ends 2 s later.
    pilot.height = 12;
    ASSERT_TRUE(FlyUntil(pilot, 40, [&] { return bucket->Full; })) << "the bucket never reached the sea";
    EXPECT_GT(heli.transform().position().y, 5) << "the helicopter stays clear of the water";
    pilot.height = 40;
    ASSERT_TRUE(FlyUntil(pilot, 20, [&] { return level->CurrentStepIndex == 2; }));

    // To the fire with the full bucket swinging under it, held over it, and the action command
    // empties the bucket.
    pilot.target = kFire;
    ASSERT_TRUE(FlyUntil(pilot, 200, Steady(pilot, 10, 2))) << "off the fire by " << pilot.Off() << " m";
    hub.SetAction();
    EXPECT_FALSE(bucket->Full);
    EXPECT_EQ(bucket->particlesLeft, BambiBucket::kWaterParticles) << "the water falls";
    ASSERT_TRUE(FlyUntil(pilot, 5, [&] { return level->CurrentStepIndex == 3; })) << "the drop did not count";

    // On to LICC, straight down onto the field, and the level is won.
    pilot.target = Vec3(0, 0, kLicc);
    pilot.height = 30;
    ASSERT_TRUE(FlyUntil(pilot, 200, Steady(pilot))) << "off LICC by " << pilot.Off() << " m";
    pilot.sink = 1;
    ASSERT_TRUE(FlyUntil(pilot, 60, [&] { return heli.Stato != eAereoState::INVOLO; })) << "never touched down";
    hub.Potenza = 0;
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    hub.Rudder = 0;
    ASSERT_TRUE(FlyUntil(pilot, 20, [&] { return Master::GameState() == eGameState::WIN; }, false))
        << "state " << AereoStateName(heli.Stato) << " at " << heli.AtterratoIn;
    EXPECT_EQ(heli.AtterratoIn, "LICC");
}
