// The AB 212 flown by a scripted pilot through the input hub with a full load of fuel: up from
// LIBG, 2 km across, and down onto a rooftop or onto the destroyer's deck under way, where it
// stays landed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/HelicopterPilot.h"
#include "tests/vehicles/FlightFixture.h"
#include "vehicles/Carrier.h"
#include "vehicles/CarrierTemplates.h"
#include "vehicles/Aircraft_AB212.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kFullFuel = 3500;  // kg: what a mission's catalogue load puts in the tanks

struct TransitWorld : FlightWorld {
    Rotorcraft* heli = nullptr;
    std::string phase;

    TransitWorld() {
        engine::Log::SetQuiet(true);
        // LIBG's pad: a paved strip under the helicopter.
        Site("LIBG", "street", Vec3(0), Vec3(60, 1, 400));
        Aircraft& a = Spawn("AB212", Vec3(0, 1.7f, 0), 0, 0, eGearState::DOWN, eAereoState::ATERRA);
        a.InitialFuel = a.FuelLeft = kFullFuel;
        heli = dynamic_cast<Rotorcraft*>(&a);
    }
    ~TransitWorld() { engine::Log::SetQuiet(false); }

    // A named place with one solid surface on the terrain layer, its top at the place's height.
    SceneObject& Site(const std::string& name, const std::string& surface, const Vec3& at, const Vec3& size) {
        SceneObject& site = rt.CreateObject(name);
        site.transform().SetPosition(at);
        SceneObject& s = site.CreateChild(surface);
        s.SetLayer(kTerrainLayer);
        auto& box = s.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetCenter(Vec3(0, -size.y / 2, 0));
        return site;
    }

    // Flies with the pilot until the condition holds (true) or the time runs out (false); a crash
    // fails at once.
    bool Fly(HelicopterPilot& pilot, float seconds, const std::function<bool()>& until,
             const std::function<void()>& each = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (until()) return true;
            if (each) each();
            pilot.Step();
            Frames(1);
            if (heli->Crashed()) {
                ADD_FAILURE() << phase << ": crashed";
                return false;
            }
        }
        return until();
    }
    // Lets go of everything: the collective down, the stick and pedals centred.
    void LetGo() {
        Throttle(0);
        Stick(0, 0);
        hub->Rudder = 0;
    }
};

// Up from the pad to a hover over it, then across to a point at a height.
void LiftOffAndCross(TransitWorld& w, HelicopterPilot& pilot, const std::function<Vec3()>& over, float height,
                     const std::function<void()>& each = nullptr) {
    w.phase = "lift-off";
    pilot.target = Vec3(0);
    pilot.height = 25;
    ASSERT_TRUE(w.Fly(pilot, 30, [&] { return w.heli->Stato == eAereoState::INVOLO && w.heli->transform().position().y > 20; }, each));
    w.phase = "across";
    pilot.height = height;
    pilot.cruise = 20;
    int steady = 0;
    ASSERT_TRUE(w.Fly(
        pilot, 300,
        [&] {
            pilot.target = over();
            steady = pilot.Off() < 2 && pilot.RelativeSpeed() < 0.5f ? steady + 1 : 0;
            return steady > 100;
        },
        each))
        << "never held over the spot: " << pilot.Off() << " m off at " << pilot.RelativeSpeed() << " m/s";
}

}  // namespace

TEST(HelicopterTransit, FullyFuelledFromLIBGTwoKilometresOntoARooftop) {
    TransitWorld w;
    w.Site("Building", "Roof", Vec3(0, 20, 2000), Vec3(30, 20, 30));
    HelicopterPilot pilot(*w.heli);
    float lowest = 1e9f, fastest = 0;
    bool up = false;
    LiftOffAndCross(w, pilot, [] { return Vec3(0, 0, 2000); }, 45, [&] {
        up = up || w.heli->transform().position().y > 44;  // climbed out to the cruise height
        if (!up) return;
        lowest = std::min(lowest, w.heli->transform().position().y);
        fastest = std::max(fastest, w.heli->Body()->velocity().z);
    });
    EXPECT_GT(lowest, 40) << "held its height all the way";
    EXPECT_GT(fastest, 18) << "at a cruise, not creeping";

    w.phase = "descent";
    pilot.sink = 1;
    ASSERT_TRUE(w.Fly(pilot, 40, [&] { return w.heli->Stato != eAereoState::INVOLO; }));
    w.LetGo();
    w.Seconds(3);
    EXPECT_EQ(w.heli->Stato, eAereoState::ATERRA) << AereoStateName(w.heli->Stato);
    EXPECT_EQ(w.heli->AtterratoIn, "Building");
    const Vec3 landed = w.heli->transform().position();
    EXPECT_NEAR(landed.y, 20 + 1.7f, 0.5f) << "standing on the roof";
    EXPECT_LT(std::hypot(landed.x, landed.z - 2000), 10) << "on the building";
    w.Seconds(8);
    EXPECT_EQ(w.heli->Stato, eAereoState::ATERRA);
    EXPECT_LT(engine::Distance(landed, w.heli->transform().position()), 0.2f) << "stays put";
}

TEST(HelicopterTransit, FullyFuelledFromLIBGOntoTheDestroyerDeckUnderWay) {
    TransitWorld w;
    const std::string savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);  // the ship's model
    CarrierTemplates::Register();
    SceneObject& levelObject = w.rt.CreateObject("Level");
    levelObject.SetActive(false);
    Level& level = levelObject.AddComponent<Level>();
    Level::ActiveLevel.Reset(&level);
    SceneObject* ship = w.rt.Instantiate("Carriers/CarrierTirna", Vec3(0, 0, 1400), engine::kIdentity);
    ASSERT_NE(ship, nullptr);
    Carrier& carrier = *ship->GetComponent<Carrier>();
    level.ActiveCarrier.Reset(ship);
    level.ActiveAircraft = w.heli;
    w.heli->SetActiveCarrier(ship);

    // The helicopter deck aft, moving with the ship.
    const Vec3 deck(0, 6.75f, -63.5f);
    HelicopterPilot pilot(*w.heli);
    auto over = [&] {
        pilot.reference = carrier.BodyVelocity();
        return ship->transform().TransformPoint(deck);
    };
    LiftOffAndCross(w, pilot, over, deck.y + 15);
    EXPECT_GT(ship->transform().position().z, 1500) << "the ship is under way";
    EXPECT_GT(w.heli->transform().position().z, 2000) << "2 km from LIBG";

    w.phase = "descent";
    pilot.sink = 1;
    ASSERT_TRUE(w.Fly(pilot, 40, [&] {
        pilot.target = over();
        return w.heli->Stato != eAereoState::INVOLO;
    }));
    w.LetGo();
    w.Seconds(3);
    const engine::Transform& onShip = carrier.CarrierShip->transform();
    EXPECT_EQ(w.heli->transform().parent(), &onShip) << "rides the ship";
    EXPECT_TRUE(w.heli->Stato == eAereoState::INPONTE || w.heli->Stato == eAereoState::APPONTATO)
        << AereoStateName(w.heli->Stato);
    const Vec3 spot = onShip.InverseTransformPoint(w.heli->transform().position());
    EXPECT_LT(std::hypot(spot.x - deck.x, spot.z - deck.z), 8) << "on the helicopter deck";
    w.Seconds(8);
    EXPECT_TRUE(w.heli->Stato == eAereoState::INPONTE || w.heli->Stato == eAereoState::APPONTATO);
    EXPECT_LT(engine::Distance(spot, onShip.InverseTransformPoint(w.heli->transform().position())), 0.3f) << "kept its spot";
    Level::ActiveLevel.Reset();
    engine::Resources::SetRoot(savedRoot);
}
