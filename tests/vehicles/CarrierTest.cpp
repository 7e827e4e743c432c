// The carrier deck: the catapult launch from the input hub, the spot's arming, the launch replay,
// and arrested landings on the moving, rocking carrier.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FlightFixture.h"
#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/ObjectFrame2.h"
#include "core/TextMessageEntity.h"
#include "core/quality/QualitySet.h"
#include "engine/render/Halo.h"
#include "world/lights/LightsGroup.h"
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

TEST(Carrier, DeckLightGroupsLightAtNightAndTheLandingAidShowsByDay) {
    QualitySet::ResetForTests();
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::Prefs::SetString("DetailLevel", QualitySet::kFull);
    QualitySet::Init();
    LightsGroup::SetSceneNight(false, true);
    {
        DeckWorld w;
        SceneObject& ship = *w.carrier->CarrierShip;
        const std::vector<std::string> groups{"DeckEdgeLights", "RunwayLights", "IslandFloodLights"};
        auto lit = [&](const std::string& name) {
            SceneObject* g = ship.FindChild(name);
            EXPECT_NE(g, nullptr) << name;
            return g && g->GetComponent<LightsGroup>()->lit() && g->transform().childCount() > 0 &&
                   g->transform().GetChild(0)->sceneObject().activeSelf();
        };
        for (const auto& g : groups) EXPECT_FALSE(lit(g)) << g << " by day";
        LightsGroup::SetSceneNight(true);
        for (const auto& g : groups) EXPECT_TRUE(lit(g)) << g << " at night";
        // The landing aid's centre light faces the approach from astern, on the port side, by day too.
        LightsGroup::SetSceneNight(false);
        SceneObject* ball = ship.FindInDescendants("Ball");
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(ball->activeInHierarchy());
        EXPECT_TRUE(ball->GetComponent<engine::Halo>()->enabled());
        const Vec3 local = ship.transform().InverseTransformPoint(ball->transform().position());
        EXPECT_LT(local.x, -10) << "port side";
        EXPECT_LT(engine::Dot(ball->transform().forward(), ship.transform().forward()), -0.9f) << "faces astern";
    }
    LightsGroup::SetSceneNight(false, true);
    QualitySet::ResetForTests();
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

namespace {

// A pilot of scripted inputs for the hover by the moving ship: the throttle holds a height, the
// stick tilts the jet a few degrees toward the speed it wants relative to the ship, which comes
// from the distance to a point in the carrier's frame (or is given outright along the heading).
struct ShipHoverPilot {
    DeckWorld& w;
    Aircraft& jet;
    Vec3 target{0};             // in the carrier's frame
    float height = 0;           // wanted world height
    float sink = 0;             // m/s the wanted height comes down
    float maxSpeed = 6;         // relative to the ship, m/s
    float forwardSpeed = -1;    // when 0 or more: this speed along the heading, not the target's
    float integral = 0, forwardTrim = 0, lastPitch = 0, lastBank = 0, lastForward = 0, accelSmooth = 0;

    static float Signed180(float a) { return a > 180 ? a - 360 : a; }

    void Step() {
        const Vec3 p = jet.transform().position();
        const Vec3 v = jet.Velocity;
        const Vec3 ship = w.carrier->BodyVelocity();
        height -= sink * FlightWorld::kStep;
        const float e = height - p.y;
        integral = engine::Clamp(integral + e * FlightWorld::kStep, -20.0f, 20.0f);
        w.Throttle(engine::Clamp(0.85f + 0.05f * e - 0.12f * (v.y + sink) + 0.01f * integral, 0.0f, 1.0f));

        const float h = jet.transform().eulerAngles().y * engine::kDeg2Rad;
        const Vec3 fwd(std::sin(h), 0, std::cos(h)), right(std::cos(h), 0, -std::sin(h));
        const Vec3 toGo = w.carrierGo->transform().TransformPoint(target) - p;
        const Vec3 rel = v - ship;
        const float vf = forwardSpeed >= 0 ? forwardSpeed
                                           : engine::Clamp(0.15f * engine::Dot(toGo, fwd), -maxSpeed, maxSpeed);
        const float vr = engine::Clamp(0.25f * engine::Dot(toGo, right), -maxSpeed, maxSpeed);
        const Vec3 angles = jet.transform().eulerAngles();
        const float pitch = Signed180(angles.x), bank = -Signed180(angles.z);  // nose down, right wing down
        const float pitchRate = (pitch - lastPitch) / FlightWorld::kStep, bankRate = (bank - lastBank) / FlightWorld::kStep;
        lastPitch = pitch;
        lastBank = bank;
        // The nose-down trim that keeps up with the ship against the drag builds up slowly,
        const float forwardError = vf - engine::Dot(rel, fwd);
        // and the speed's change damps the slow swing of that loop.
        forwardTrim = engine::Clamp(forwardTrim + 0.15f * forwardError * FlightWorld::kStep, -6.0f, 6.0f);
        const float accel = (engine::Dot(rel, fwd) - lastForward) / FlightWorld::kStep;
        lastForward = engine::Dot(rel, fwd);
        accelSmooth += (accel - accelSmooth) * 0.1f;
        const float pitchWanted = engine::Clamp(2.5f * forwardError + forwardTrim - 3 * accelSmooth, -8.0f, 8.0f);
        const float bankWanted = engine::Clamp(4.0f * (vr - engine::Dot(rel, right)), -12.0f, 12.0f);
        w.Stick(engine::Clamp(0.08f * (bankWanted - bank) - 0.05f * bankRate, -0.6f, 0.6f),
                engine::Clamp(0.4f * (pitchWanted - pitch) - 0.2f * pitchRate, -1.0f, 1.0f));
    }
    // The speed over the deck, level, in m/s.
    float RelativeSpeed() const {
        Vec3 rel = jet.Velocity - w.carrier->BodyVelocity();
        rel.y = 0;
        return engine::Magnitude(rel);
    }
    // The target point's distance, level, in metres.
    float Off() const {
        Vec3 d = w.carrierGo->transform().TransformPoint(target) - jet.transform().position();
        d.y = 0;
        return engine::Magnitude(d);
    }
};

TEST(Carrier, HarrierFliesFromTheTaxiSpotAroundTheShipToAnArrestedLanding) {
    DeckWorld w;
    w.level->AircraftItem->Vertical = true;
    Aircraft& jet = w.Spawn("HAR", Vec3(0, 300, 0), 0, 0, eGearState::DOWN);
    w.Board(jet);
    w.Frames(1);
    auto& har = dynamic_cast<Aircraft_HAR&>(jet);
    LevelStep_TakeOffCarrierTaxi takeOff;
    takeOff.Distance = 150;
    LevelStep_LandingCarrier landing;
    LevelStep* step = &takeOff;
    step->Init();
    ShipHoverPilot pilot{w, jet};
    bool piloting = false;
    std::string phase = "taxi spot";
    auto fly = [&](float seconds, const std::function<bool()>& until = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / FlightWorld::kStep + 0.5f); ++i) {
            if (until && until()) return true;
            if (piloting) pilot.Step();
            w.Frames(1);
            step->Update();
            if (step == &takeOff && takeOff.Accomplished) {
                step = &landing;
                step->Init();
            }
            if (jet.Crashed() || (piloting && jet.Stallo)) {
                ADD_FAILURE() << phase << ": crashed or stalled, state " << static_cast<int>(jet.Stato);
                return false;
            }
        }
        return !until;
    };

    // On the taxi spot, moving with the ship, the nozzles half down.
    ASSERT_TRUE(fly(2));
    EXPECT_EQ(w.hub->Vertical, 45) << "the carrier take-off's nozzle command";
    EXPECT_FLOAT_EQ(har.verticalEngineAngle, 45);
    ASSERT_EQ(jet.Stato, eAereoState::APPONTATO) << "settled on the deck";
    EXPECT_LT(engine::Distance(w.carrier->CarrierShip->transform().InverseTransformPoint(jet.transform().position()),
                               w.carrier->TaxiPosition), 1);

    // Straight up to 30 m over the deck, and a hover beside the island.
    w.hub->setVertical(90);
    ASSERT_TRUE(fly(2));
    phase = "vertical take-off";
    const float deck = 17;
    pilot.target = w.carrierGo->transform().InverseTransformPoint(jet.transform().position());
    pilot.height = deck + 30;
    piloting = true;
    ASSERT_TRUE(fly(15));
    ASSERT_EQ(jet.Stato, eAereoState::INVOLO);
    EXPECT_EQ(jet.transform().parent(), nullptr);
    EXPECT_NEAR(jet.transform().position().y, deck + 30, 3);
    EXPECT_LT(pilot.Off(), 15) << "kept near the spot as the ship moved";

    // Around the ship: out to port, ahead, back down the port side and round behind the stern.
    phase = "circuit";
    for (Vec3 corner : {Vec3(-90, 0, -20), Vec3(-90, 0, 160), Vec3(-90, 0, -260), Vec3(-3, 0, -260)}) {
        pilot.target = corner;
        ASSERT_TRUE(fly(120, [&] { return pilot.Off() < 6; })) << "toward " << corner.x << " " << corner.z;
    }
    EXPECT_TRUE(takeOff.Accomplished) << "flew clear of the carrier";
    EXPECT_EQ(step, &landing);

    // The approach: along the landing line at a walking pace over the ship, hook down, sinking
    // onto the deck short of the wires; the hook takes the first wire it crosses.
    phase = "approach";
    jet.SetHookEnabled(true);
    pilot.height = deck + 8;
    ASSERT_TRUE(fly(15));
    pilot.forwardSpeed = 4;
    pilot.target = Vec3(-3, 0, 0);
    ASSERT_TRUE(fly(60, [&] { return w.carrierGo->transform().InverseTransformPoint(jet.transform().position()).z > -120; }));
    pilot.sink = 1.5f;
    ASSERT_TRUE(fly(20, [&] { return jet.Stato != eAereoState::INVOLO; })) << "never touched down";
    phase = "arrest";
    piloting = false;
    w.Throttle(0);
    w.Stick(0, 0);
    EXPECT_TRUE(fly(10, [&] { return landing.Accomplished; })) << "state " << static_cast<int>(jet.Stato);
    EXPECT_EQ(jet.WireNumber, 1) << "the first wire";
    EXPECT_EQ(jet.Stato, eAereoState::APPONTATO);
    // Released and parked, it keeps its spot on the rocking deck.
    ASSERT_TRUE(fly(3));
    const Vec3 spot = w.carrier->CarrierShip->transform().InverseTransformPoint(jet.transform().position());
    ASSERT_TRUE(fly(8));
    EXPECT_FALSE(jet.Agganciato);
    EXPECT_EQ(jet.Stato, eAereoState::APPONTATO);
    EXPECT_LT(engine::Distance(spot, w.carrier->CarrierShip->transform().InverseTransformPoint(jet.transform().position())), 0.3f);
}

// Both vectored-thrust jets: up from the taxi spot on the nozzles, a hover, across to the landing
// runway and straight down onto the moving, rocking deck, where the parked jet keeps its spot.
struct DeckVerticalLanding : ::testing::TestWithParam<const char*> {};

TEST_P(DeckVerticalLanding, HoversOffTheTaxiSpotAndLandsVerticallyOnTheRunwayOfTheDeck) {
    DeckWorld w;
    w.level->AircraftItem->Vertical = true;
    Aircraft& jet = w.Spawn(GetParam(), Vec3(0, 300, 0), 0, 0, eGearState::DOWN);
    w.Board(jet);
    w.Frames(1);
    LevelStep_TakeOffCarrierTaxi takeOff;
    takeOff.Distance = 150;
    takeOff.Init();
    ShipHoverPilot pilot{w, jet};
    bool piloting = false;
    std::string phase = "taxi spot";
    auto fly = [&](float seconds, const std::function<bool()>& until = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / FlightWorld::kStep + 0.5f); ++i) {
            if (until && until()) return true;
            if (piloting) pilot.Step();
            w.Frames(1);
            takeOff.Update();
            if (jet.Crashed() || (piloting && jet.Stallo)) {
                ADD_FAILURE() << phase << ": crashed or stalled, state " << static_cast<int>(jet.Stato);
                return false;
            }
        }
        return !until;
    };
    const engine::Transform& ship = w.carrier->CarrierShip->transform();

    ASSERT_TRUE(fly(2));
    ASSERT_EQ(jet.Stato, eAereoState::APPONTATO) << "settled on the taxi spot";
    EXPECT_LT(engine::Distance(ship.InverseTransformPoint(jet.transform().position()), w.carrier->TaxiPosition), 1);

    phase = "hover";
    w.hub->setVertical(90);
    ASSERT_TRUE(fly(2));
    const float deck = 17;
    pilot.target = w.carrierGo->transform().InverseTransformPoint(jet.transform().position());
    pilot.height = deck + 20;
    piloting = true;
    ASSERT_TRUE(fly(15));
    ASSERT_EQ(jet.Stato, eAereoState::INVOLO);
    EXPECT_NEAR(jet.transform().position().y, deck + 20, 3);
    EXPECT_LT(pilot.Off(), 15) << "kept near the spot as the ship moved";

    // Across to a spot on the landing runway, held there against the ship's way before coming down.
    phase = "across the deck";
    const Vec3 spot(-3, 0, -60);
    pilot.target = spot;
    pilot.maxSpeed = 4;
    int steady = 0;
    ASSERT_TRUE(fly(90, [&] {
        steady = pilot.Off() < 2 && pilot.RelativeSpeed() < 0.3f ? steady + 1 : 0;
        return steady > 100;
    })) << "never held the spot: " << pilot.Off() << " m off at " << pilot.RelativeSpeed() << " m/s";

    phase = "descent";
    w.level->IsShacking = false;
    pilot.sink = 1.5f;
    ASSERT_TRUE(fly(25, [&] { return jet.Stato != eAereoState::INVOLO; })) << "never touched down";
    piloting = false;
    w.Throttle(0);
    w.Stick(0, 0);
    ASSERT_TRUE(fly(3));
    EXPECT_TRUE(w.level->IsShacking) << "the touchdown shakes the view";
    ASSERT_EQ(jet.Stato, eAereoState::APPONTATO);
    EXPECT_EQ(jet.transform().parent(), &ship) << "rides the ship";
    const Vec3 parked = ship.InverseTransformPoint(jet.transform().position());
    const Vec3 spotOnShip = ship.InverseTransformPoint(w.carrierGo->transform().TransformPoint(spot));
    EXPECT_LT(engine::Distance(Vec3(parked.x, 0, parked.z), Vec3(spotOnShip.x, 0, spotOnShip.z)), 4)
        << "straight down onto the spot it hovered over";
    const Vec3 start = w.carrierGo->transform().position();
    ASSERT_TRUE(fly(8));
    EXPECT_GT(engine::Distance(start, w.carrierGo->transform().position()), 70) << "the ship steamed on";
    EXPECT_EQ(jet.Stato, eAereoState::APPONTATO);
    EXPECT_FALSE(jet.Stallo);
    EXPECT_LT(engine::Distance(parked, ship.InverseTransformPoint(jet.transform().position())), 0.3f) << "kept its spot";
}

INSTANTIATE_TEST_SUITE_P(BothJets, DeckVerticalLanding, ::testing::Values("HAR", "F35"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
