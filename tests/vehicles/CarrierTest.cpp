// The carrier deck: the catapult launch from the input hub, the spot's arming, the launch replay,
// and arrested landings on the moving, rocking carrier.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/ObjectFrame2.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_Launch.h"
#include "core/steps/LevelStep_TakeOffCarrier.h"
#include "core/steps/LevelStep_TakeOffCarrierSetup.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "vehicles/Aircraft_HAR.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Carrier.h"
#include "vehicles/CarrierCatapultTrigger.h"
#include "vehicles/CarrierTemplates.h"
#include "vehicles/CarrierWire.h"
#include "vehicles/RollioBeccheggio.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// A level at sea: the carrier under way on its path with the ship rocking, and the vehicle the
// input hub drives.
struct DeckWorld : FlightWorld {
    Level* level = nullptr;
    SceneObject* carrierGo = nullptr;
    Carrier* carrier = nullptr;

    std::string savedRoot = engine::Resources::Root();

    DeckWorld() {
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);  // the carrier's model and sounds
        CarrierTemplates::Register();
        SceneObject& o = rt.CreateObject("Level");
        o.SetActive(false);
        level = &o.AddComponent<Level>();
        level->AircraftItem = std::make_shared<AircraftItem>();
        Level::ActiveLevel.Reset(level);
        carrierGo = rt.Instantiate("Carriers/CarrierBramel", Vec3(0, 0, 0), engine::kIdentity);
        carrier = carrierGo->GetComponent<Carrier>();
        level->ActiveCarrier.Reset(carrierGo);
        Frames(50);  // under way
    }
    ~DeckWorld() {
        Level::ActiveLevel.Reset();
        engine::Resources::SetRoot(savedRoot);
    }

    Aircraft& Board(Aircraft& a) {
        level->ActiveAircraft = &a;
        a.SetActiveCarrier(carrierGo);
        return a;
    }
    // A plain jet: the airframe without vectored thrust.
    Aircraft& PlainJet() {
        SceneObject& o = rt.CreateObject("PlainJet");
        o.transform().SetPosition(Vec3(0, 500, 0));
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetMass(10000);
        o.AddComponent<engine::BoxCollider>().SetSize(Vec3(10, 2, 15));
        Aircraft& a = o.AddComponent<Aircraft>();
        a.EmptyWeight = 10000;
        a.MaxPower = 100000;
        a.MaxSpeed = 300;
        a.StallSpeed = 60;
        Frames(1);
        return Board(a);
    }
    float ShipSpeed() const { return engine::Magnitude(carrier->BodyVelocity()); }
};

TEST(Carrier, ThePathMovesTheCarrierAndTheShipRocks) {
    DeckWorld w;
    EXPECT_NEAR(w.ShipSpeed(), 10, 0.5f);
    const Vec3 start = w.carrierGo->transform().position();
    float maxRoll = 0;
    for (int i = 0; i < 10 * 50; ++i) {
        w.Frames(1);
        float roll = w.carrier->CarrierShip->transform().eulerAngles().z;
        if (roll > 180) roll -= 360;
        maxRoll = std::max(maxRoll, std::fabs(roll));
    }
    EXPECT_NEAR(engine::Distance(start, w.carrierGo->transform().position()), 100, 10);
    EXPECT_GT(maxRoll, 0.5f) << "the ship rocks";
    EXPECT_LT(maxRoll, 3);
}

TEST(Carrier, SwingsOutAndBack) {
    for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {2.5f, 7.0711f}, {5.0f, 10.0f}, {7.5f, 7.0711f}, {9.99f, 0.0314f}})
        EXPECT_NEAR(RollioBeccheggio::SwingAngle(t, 10, 10), angle, 1e-3) << t;
}

TEST(Carrier, CatapultLaunchFromTheInputHub) {
    DeckWorld w;
    Aircraft& jet = w.PlainJet();
    w.hub->SetLancio();
    EXPECT_NE(jet.Stato, eAereoState::LANCIO) << "no launch off the catapult";
    jet.SetLancioPronto(1);
    ASSERT_EQ(jet.Stato, eAereoState::LANCIOPRONTO);
    const Vec3 spot = w.carrier->ShipPoint(w.carrier->CarrierCatapults[1].CatapultPosition);
    EXPECT_LT(engine::Distance(jet.transform().position(), spot), 0.01f);
    w.Frames(25);
    EXPECT_LT(engine::Distance(jet.transform().position(), w.carrier->ShipPoint(w.carrier->CarrierCatapults[1].CatapultPosition)), 0.3f)
        << "waits on its spot as the ship moves";

    w.hub->SetLancio();
    ASSERT_EQ(jet.Stato, eAereoState::LANCIO);
    EXPECT_TRUE(w.carrier->LaunchParticleSystems1.front()->isPlaying()) << "catapult 1's steam";
    EXPECT_TRUE(w.carrier->LaunchAudio->isPlaying());
    const float ship = w.ShipSpeed();
    w.Seconds(3.3f);
    w.Frames(2);
    EXPECT_EQ(jet.Stato, eAereoState::INVOLO);
    EXPECT_EQ(jet.transform().parent(), nullptr) << "free of the ship";
    EXPECT_NEAR(jet.Velocita, ship + 49.5f, 1.5f);
    EXPECT_NEAR(engine::Magnitude(jet.m_Rigidbody->velocity()), ship + 49.5f, 1.5f);
}

// The catapult take-off steps, judged each fixed step as the level would.
TEST(Carrier, CatapultTakeOffStepsPutTheJetOnCatapultZeroAndCompleteClearOfTheShip) {
    for (const char* kind : {"TakeOffCarrier", "Launch"}) {
        SCOPED_TRACE(kind);
        DeckWorld w;
        Aircraft& jet = w.PlainJet();
        std::unique_ptr<LevelStep> step;
        if (std::string(kind) == "Launch") {
            LevelStep_TakeOffCarrierSetup setup;
            setup.Init();
            step = std::make_unique<LevelStep_Launch>(std::make_shared<TextMessageEntity>(), "");  // shown at once
        } else {
            step = std::make_unique<LevelStep_TakeOffCarrier>();
        }
        step->Distance = 300;
        step->Init();
        ASSERT_EQ(jet.Stato, eAereoState::LANCIOPRONTO);
        EXPECT_EQ(jet.CarrierCatapult, 0);
        EXPECT_LT(engine::Distance(jet.transform().position(), w.carrier->ShipPoint(w.carrier->CarrierCatapults[0].CatapultPosition)), 0.01f);
        auto run = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds / FlightWorld::kStep) && !step->Accomplished; ++i) {
                w.Frames(1);
                step->Update();
            }
        };
        run(2);
        EXPECT_FALSE(step->Accomplished) << "waits on the catapult";
        EXPECT_EQ(w.hub->Vertical, 0) << "a plain jet gets no nozzle command";
        w.hub->SetLancio();
        w.Throttle(1);
        run(3);
        EXPECT_FALSE(step->Accomplished) << "still on the stroke or near the ship";
        if (auto* launch = dynamic_cast<LevelStep_Launch*>(step.get())) {
            EXPECT_TRUE(launch->step1passed);
            ASSERT_TRUE(launch->Message);
            EXPECT_EQ(launch->Message->evidenceTargetName, "Help");
            EXPECT_EQ(launch->Message->evidenceVerb, "up");
        }
        run(20);
        EXPECT_TRUE(step->Accomplished);
        EXPECT_EQ(jet.Stato, eAereoState::INVOLO);
        EXPECT_GT(engine::Distance(jet.transform().position(), w.carrierGo->transform().position()), 300);
    }
}

TEST(Carrier, CatapultSpotArmsOnlyForAParkedSlowVehicle) {
    DeckWorld w;
    Aircraft& jet = w.PlainJet();
    auto* spot = w.carrierGo->FindInDescendants("CatapultTrigger0")->GetComponent<CarrierCatapultTrigger>();
    jet.Stato = eAereoState::APPONTATO;
    jet.m_Rigidbody->SetUseGravity(false);
    jet.m_Rigidbody->SetVelocity(Vec3(0, 0, 5));
    w.Frames(1);
    EXPECT_TRUE(spot->armed);
    EXPECT_TRUE(spot->Indicator->activeSelf());
    w.Throttle(1);  // rolling, not parked
    jet.m_Rigidbody->SetVelocity(Vec3(0, 0, 26));
    w.Frames(1);
    EXPECT_FALSE(spot->armed) << "too fast";
    EXPECT_FALSE(spot->Indicator->activeSelf());
    w.Throttle(0);
    jet.Agganciato = true;
    w.Frames(1);
    EXPECT_FALSE(spot->armed) << "held by a wire";
}

TEST(Carrier, ReplayedLaunchPlaysItsCatapultsSteamAndSound) {
    DeckWorld w;
    ObjectFrame2 frame;
    frame.Position = w.carrierGo->transform().position();
    frame.EulerAngles2 = Vec3(0, 0, 2);
    frame.Events = "launch1";
    w.carrier->SetReplayFrame(frame);
    EXPECT_TRUE(w.carrier->LaunchParticleSystems1.front()->isPlaying());
    EXPECT_FALSE(w.carrier->LaunchParticleSystems0.front()->isPlaying());
    EXPECT_TRUE(w.carrier->LaunchAudio->isPlaying());
    EXPECT_NEAR(w.carrier->CarrierShip->transform().eulerAngles().z, 2, 1e-3);
}

// The HAR placed short of the wires on the angled runway, sinking onto the deck at a speed.
struct Arrest {
    DeckWorld w;
    Aircraft* jet = nullptr;
    // along: metres from the deck's stern along the landing runway (negative: short of the deck).
    explicit Arrest(float speed, bool hook, float height = 2.4f, float along = 8) {
        const float rad = 6 * engine::kDeg2Rad;
        const Vec3 local(-1.5f - std::sin(rad) * along, 17 + height, -122 + std::cos(rad) * along);
        jet = &w.Spawn("HAR", w.carrier->ShipPoint(local), w.carrier->ShipEuler(-6).y, speed, eGearState::DOWN);
        w.Board(*jet);
        w.Frames(1);
        jet->SetHookEnabled(hook);
        jet->m_Rigidbody->SetVelocity(jet->transform().forward() * speed + w.carrier->BodyVelocity() + Vec3(0, -1, 0));
    }
};

TEST(Carrier, ArrestedLandingCatchesTheFirstWireAndParks) {
    Arrest a(60, true);
    Aircraft& jet = *a.jet;
    CarrierWire* caught = nullptr;
    float caughtAt = 0, releasedAt = 0;
    for (int i = 0; i < 10 * 50; ++i) {
        a.w.Frames(1);
        ASSERT_FALSE(jet.Crashed()) << "i=" << i;
        if (!caught && jet.Agganciato) {
            caughtAt = i * FlightWorld::kStep;
            for (int n = 1; n <= 4; ++n)
                if (auto* wire = a.w.carrierGo->FindInDescendants("Wire" + std::to_string(n) + "Trigger")->GetComponent<CarrierWire>();
                    wire->agganciato)
                    caught = wire;
            ASSERT_NE(caught, nullptr);
            EXPECT_EQ(caught->PointCount(), 4);
        }
        if (caught && !jet.Agganciato && releasedAt == 0) releasedAt = i * FlightWorld::kStep;
    }
    ASSERT_NE(caught, nullptr) << "no wire caught; state " << static_cast<int>(jet.Stato);
    EXPECT_EQ(jet.WireNumber, 1);
    EXPECT_EQ(caught->WireNumber, 1);
    EXPECT_NEAR(releasedAt - caughtAt, 3.7f, 0.1f);
    EXPECT_EQ(caught->PointCount(), 2) << "back across the deck";
    EXPECT_EQ(jet.Stato, eAereoState::APPONTATO);
    EXPECT_FALSE(jet.HookEnabled());
    // Parked: it keeps its spot on the deck while the ship rocks and moves on.
    const Vec3 onDeck = a.w.carrier->CarrierShip->transform().InverseTransformPoint(jet.transform().position());
    a.w.Seconds(5);
    EXPECT_LT(engine::Distance(onDeck, a.w.carrier->CarrierShip->transform().InverseTransformPoint(jet.transform().position())), 0.5f);
}

}  // namespace

namespace {

// Without the wire: the hook up rolls out to a stop on the deck; faster than a wire can hold the
// hook skips the wires and the jet flies off the bow (a bolter).
TEST(Carrier, HookUpRollsOutAndAFastTouchdownIsABolter) {
    struct Case {
        const char* name;
        float speed;
        bool hook;
        float throttle, brakes, height, along;
    };
    for (const Case& c : {Case{"hook up", 40, false, 0, 1, 2.4f, 8}, Case{"bolter", 132, true, 1, 0, 2.1f, -45}}) {
        SCOPED_TRACE(c.name);
        Arrest a(c.speed, c.hook, c.height, c.along);
        Aircraft& jet = *a.jet;
        jet.MaxCarrierLandingSpeed = 160;  // the fast touchdown is judged by the wire, not by the deck
        a.w.Throttle(c.throttle);
        a.w.hub->setAirbrake(c.brakes);  // the airbrake lever also works the wheel brakes
        bool onDeck = false, caught = false;
        for (int i = 0; i < 30 * 50 && jet.Stato != eAereoState::APPONTATO; ++i) {
            a.w.Stick(0, onDeck ? 0.0f : 1.0f);  // pushed onto the deck; the fast jet would fly on
            a.w.Frames(1);
            ASSERT_FALSE(jet.Crashed()) << "i=" << i;
            onDeck = onDeck || jet.Stato == eAereoState::INPONTE;
            caught = caught || jet.Agganciato;
            if (onDeck && jet.Stato == eAereoState::INVOLO) break;
        }
        EXPECT_TRUE(onDeck) << "touched the deck";
        EXPECT_FALSE(caught) << "no wire";
        if (!c.hook) {
            EXPECT_EQ(jet.Stato, eAereoState::APPONTATO);
            EXPECT_LT(engine::Magnitude(jet.m_Rigidbody->velocity()), 2);
            continue;
        }
        ASSERT_EQ(jet.Stato, eAereoState::INVOLO) << "off the deck";
        EXPECT_EQ(jet.transform().parent(), nullptr);
        EXPECT_GT(engine::Dot(jet.m_Rigidbody->velocity(), a.w.carrier->CarrierShip->transform().forward()), 120)
            << "with the ship's speed added back";
        a.w.Seconds(3);
        EXPECT_FALSE(jet.Crashed());
        EXPECT_GT(jet.transform().position().y, 5) << "flying, not in the sea";
    }
}

}  // namespace
