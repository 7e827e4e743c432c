// Formation and traffic looks: the wingman on its slot on the ground and wandering round it in
// flight, the frame's lag, the end of the formation with its frame, and the traffic model's
// flames, gear, failure, parachute and smoke trail, recorded and replayed.
#include <gtest/gtest.h>

#include <string>

#include "core/Level.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "missions/Aircraft2.h"
#include "missions/Aircraft3.h"
#include "missions/Formation.h"
#include "missions/Gregario.h"
#include "missions/Parachute.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryTrigger.h"
#include "missions/pianrit.h"
#include "tests/vehicles/FlightFixture.h"
#include "vehicles/ObjectFrameAircraft.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Runs the formation frame, the wingman and the traffic models in a small flight world with no
// real level behind them. SetUp publishes an inactive Level as Level::ActiveLevel, and a test
// calls Player() first to put a vehicle into it as the active aircraft. Wingman() then adds a
// traffic model, and Formation::Setup ties the two together where station keeping is tested. The
// flame and gear tests skip Setup, so what they check does not depend on a formation. Time moves
// only through w.Frames(), 50 frames to the second.
struct FormationTest : ::testing::Test {
    FlightWorld w;
    Level* level = nullptr;
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can
    // restore it.
    std::string savedRoot = engine::Resources::Root();

    void SetUp() override {
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);  // the generated models with their named parts
        // Wingman() and the path test instantiate templates by name, so the names have to be
        // registered before a test body runs.
        TrafficTemplates::Register();
        SceneObject& lo = w.rt.CreateObject("Level");
        lo.SetActive(false);  // the level's own life is not under test
        // Added only once its object is inactive; swapping the two lines would attach the Level to
        // a live object.
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    void TearDown() override {
        // The reference is static while the world is a member of the fixture, so it is cleared
        // here, before the world and its Level are destroyed.
        Level::ActiveLevel.Reset();
        engine::Resources::SetRoot(savedRoot);
    }

    // Spawns the player's vehicle and makes it the level's active aircraft. On the ground the
    // runway is laid first, so the jet has something to stand on, and it starts gear down in
    // ATERRA. In the air it starts 800 up and takes Spawn's default gear and state.
    Aircraft& Player(const std::string& id, bool onGround) {
        if (onGround) w.Runway();
        Aircraft& a = onGround ? w.Spawn(id, Vec3(0, 1.8f, 0), 0, 0, eGearState::DOWN, eAereoState::ATERRA)
                               : w.Spawn(id, Vec3(0, 800, 0), 0, 160);
        level->ActiveAircraft = &a;
        return a;
    }
    // Places the model 500 off on both x and z, about 700 from the player's start, so finding it
    // on its slot proves that the formation moved it there. The check is an EXPECT because gtest's
    // fatal assertions need a function returning void.
    SceneObject& Wingman(const char* name) {
        SceneObject* go = w.rt.Instantiate(name, Vec3(500, 0, 500), engine::kIdentity);
        EXPECT_NE(go, nullptr);
        return *go;
    }
};

TEST_F(FormationTest, OnTheGroundTheWingmanSitsOnItsSlotAndTheFrameLevelsOut) {
    Aircraft& jet = Player("HAR", true);
    SceneObject& wingman = Wingman(TrafficTemplates::kHarWingman);
    pianrit* frame = Formation::Setup(jet.sceneObject(), &wingman);
    ASSERT_NE(frame, nullptr);
    frame->Reset();
    w.Frames(5);
    // Knocks the settled frame 10 degrees off in pitch, 20 in yaw and 15 in roll; the 100 frames
    // that follow give it two seconds to recover.
    frame->transform().SetEulerAngles(Vec3(10, jet.transform().eulerAngles().y + 20, 15));
    w.Frames(100);
    Gregario* slot = Formation::SlotOf(*frame);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->transform().localPosition(), Formation::kSlot) << "no wander on the ground";
    EXPECT_NEAR(engine::Distance(wingman.transform().position(), slot->transform().position()), 0, 1e-3);
    // The frame takes the position before the physics moves the jet on: a step behind at most.
    EXPECT_NEAR(engine::Distance(frame->transform().position(), jet.transform().position()), 0, 1e-2);
    // Despite its name this is the rate at which the frame turns towards the vehicle, not a
    // velocity. The in-flight test sees it climb from this value towards 4.
    EXPECT_EQ(frame->actualSpeed, pianrit::kGroundRate);
    // Two seconds at a rate of one of the way a second: most of the tilt is gone, not all.
    const Vec3 e = frame->transform().eulerAngles();
    // Closing 2% of the error in a 0.02 s step leaves 0.98^100, about 13%, after 100 steps: some 2
    // degrees of the 15, inside the 0.75 to 3.75 allowed, and some 2.7 of the 20 in yaw, under 5.
    EXPECT_LT(std::fabs(engine::DeltaAngle(0, e.z)), 15 * 0.25f);
    EXPECT_GT(std::fabs(engine::DeltaAngle(0, e.z)), 15 * 0.05f);
    EXPECT_LT(std::fabs(engine::DeltaAngle(jet.transform().eulerAngles().y, e.y)), 20 * 0.25f);
    EXPECT_EQ(wingman.GetComponent<Aircraft2>()->LandingGearState, eGearState::DOWN) << "gear out like the player's";
}

TEST_F(FormationTest, InFlightTheSlotWandersInItsBoxAndTheFrameLagsTheVehicle) {
    Aircraft& jet = Player("HAR", false);
    w.Throttle(0.8f);
    SceneObject& wingman = Wingman(TrafficTemplates::kHarWingman);
    pianrit* frame = Formation::Setup(jet.sceneObject(), &wingman);
    ASSERT_NE(frame, nullptr);
    Gregario* slot = Formation::SlotOf(*frame);
    float furthest = 0;
    for (int i = 0; i < 150; ++i) {
        w.Frames(1);
        const Vec3 off = slot->transform().localPosition() - Formation::kSlot;
        // The range bounds the axes separately, so the largest single offset is kept and not the
        // vector's length: a slot near a corner of the box may be up to 1.7 times the range away.
        furthest = std::max({furthest, std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)});
        ASSERT_NEAR(engine::Distance(wingman.transform().position(), slot->transform().position()), 0, 1e-3);
    }
    EXPECT_GT(furthest, 0.05f) << "it wanders";
    EXPECT_LE(furthest, slot->range + 1e-4f);
    // A sudden roll of the vehicle reaches the frame a quarter second later.
    frame->actualSpeed = pianrit::kGroundRate;  // as just after take-off
    const engine::Quat before = frame->transform().rotation();
    // Turning about the jet's own forward axis, applied on the left as a world rotation, changes
    // the bank and leaves the nose where it was.
    jet.transform().SetRotation(engine::AngleAxis(40, jet.transform().forward()) * jet.transform().rotation());
    w.Frames(1);
    // With a ground rate of 1, one 0.02 s step towards 4 gives 1 + 3 * 0.02 = 1.06. At that rate
    // the frame takes up about 0.8 of the 40 degrees in its first step, hence the limit of 2
    // below.
    EXPECT_NEAR(frame->actualSpeed, engine::Lerp(pianrit::kGroundRate, 4, FlightWorld::kStep), 1e-5);
    EXPECT_LT(engine::Angle(frame->transform().rotation(), before), 2);
    w.Frames(50);
    EXPECT_LT(engine::Angle(frame->transform().rotation(), jet.transform().rotation()), 15);
}

TEST_F(FormationTest, DestroyingTheFrameFreesTheWingman) {
    Aircraft& jet = Player("HAR", false);
    w.Throttle(0.8f);
    SceneObject& wingman = Wingman(TrafficTemplates::kHarWingman);
    pianrit* frame = Formation::Setup(jet.sceneObject(), &wingman);
    ASSERT_NE(frame, nullptr);
    w.Frames(10);
    // Confirms that the wingman had joined from its distant start; otherwise its standing still
    // later would prove nothing.
    ASSERT_LT(engine::Distance(wingman.transform().position(), jet.transform().position()), 30);
    // A Ref reads as empty once its object is destroyed, so it can be tested afterwards where a
    // plain pointer could not.
    engine::Ref<SceneObject> frameObject(&frame->sceneObject());
    w.rt.Destroy(frameObject.get());
    w.Frames(1);
    EXPECT_FALSE(frameObject) << "gone, and its slot with it";
    // Taken after the frame has gone, so the wingman's last move with its slot is not counted
    // against it.
    const Vec3 left = wingman.transform().position();
    w.Frames(50);
    EXPECT_GT(engine::Distance(jet.transform().position(), left), 100) << "the jet flies on";
    EXPECT_NEAR(engine::Distance(wingman.transform().position(), left), 0, 1e-3) << "nothing keeps the wingman";
}

TEST_F(FormationTest, TheFrameEndsWithTheObjectItFollows) {
    SceneObject& followed = w.rt.CreateObject("Followed");
    Formation::AddToVehicle(followed);
    // A null wingman is accepted: the frame is still made and follows on its own.
    pianrit* frame = Formation::Setup(followed, nullptr);
    ASSERT_NE(frame, nullptr);
    engine::Ref<SceneObject> frameObject(&frame->sceneObject());
    w.Frames(2);
    // As a root object the frame is not removed as a child of what it follows, so the check after
    // the destruction shows that it ends itself.
    ASSERT_EQ(frameObject->transform().parent(), nullptr) << "it leaves its parent";
    w.rt.Destroy(&followed);
    w.Frames(3);
    EXPECT_FALSE(frameObject);
}

TEST_F(FormationTest, FlamesShowAboveNinetyPercentThrottleWithTheNozzlesAft) {
    Aircraft& jet = Player("F35", false);
    SceneObject& wingman = Wingman(TrafficTemplates::kF35Wingman);
    auto& a = *wingman.GetComponent<Aircraft2>();
    ASSERT_TRUE(a.goBurnDx && a.Exhoust);
    struct Case {
        float throttle, vertical;
        // The limit is strict: 0.9 stays dark and 0.95 lights. Full throttle with Vertical at 90
        // is dark as well, and the last case brings the flame back once the nozzles return to 0.
        bool lit;
    } cases[] = {{0.5f, 0, false}, {0.9f, 0, false}, {0.95f, 0, true}, {1, 90, false}, {1, 0, true}};
    for (const Case& c : cases) {
        w.Throttle(c.throttle);
        jet.Vertical = c.vertical;
        w.Frames(2);
        EXPECT_EQ(a.goBurnDx->activeSelf(), c.lit) << c.throttle << " " << c.vertical;
        auto* glow = a.Exhoust->GetComponent<engine::Renderer>();
        // The glow's opacity tracks the engine's actual power and not the throttle setting, so it
        // is compared with Potenza whether or not the flame is lit.
        EXPECT_NEAR(glow->material()->GetColor("_TintColor").a, jet.Potenza, 1e-6);
        if (c.lit) {
            const Vec3 s = a.goBurnDx->transform().localScale();
            // The flame's length varies within 0.05 above BurnsLenght, so x is checked as a band
            // while y is fixed.
            EXPECT_GE(s.x, a.BurnsLenght);
            EXPECT_LE(s.x, a.BurnsLenght + 0.05f);
            EXPECT_EQ(s.y, 1.5f);
        }
    }
}

TEST_F(FormationTest, TheGearFollowsOnlyThePlayersMovingGear) {
    Aircraft& jet = Player("HAR", false);
    SceneObject& wingman = Wingman(TrafficTemplates::kHarWingman);
    auto& a = *wingman.GetComponent<Aircraft2>();
    ASSERT_FALSE(a.GearsGo.empty());
    w.Frames(1);
    jet.LandingGearState = eGearState::DOWN;  // straight down: only noted
    w.Frames(1);
    EXPECT_EQ(a.LandingGearState, eGearState::UP);
    // The player's state is remembered even when the wingman does not act on it, so the wingman's
    // gear can differ from the player's.
    EXPECT_EQ(a.aircraftLandingGearStat, eGearState::DOWN);
    jet.LandingGearState = eGearState::TOUP;
    w.Frames(1);
    EXPECT_EQ(a.LandingGearState, eGearState::TOUP);
    jet.LandingGearState = eGearState::TODOWN;
    w.Frames(1);
    EXPECT_EQ(a.LandingGearState, eGearState::TODOWN);
    // The gear parts show from the start of the lowering, and are hidden again by the time the
    // gear is fully up.
    EXPECT_TRUE(a.GearsGo.front()->activeSelf());
    w.Frames(260);  // past the 5 s of the movement
    EXPECT_EQ(a.LandingGearState, eGearState::DOWN);
    // Commands the wingman directly, without touching the player's gear.
    a.SetLandingGearUp();
    w.Frames(260);
    EXPECT_EQ(a.LandingGearState, eGearState::UP);
    EXPECT_FALSE(a.GearsGo.front()->activeSelf());
}

TEST_F(FormationTest, ReplayFramesKeepBurnersBankGearAndTheFailureOnce) {
    Player("F35", false);
    SceneObject& wingman = Wingman(TrafficTemplates::kF35Wingman);
    auto& a = *wingman.GetComponent<Aircraft2>();
    w.Frames(1);
    a.SetBurnsOn();
    // The bank lives on the model's first child as its local z angle, not on the wingman's root;
    // this is the angle that AsseH records and a replay writes back.
    wingman.children().front()->transform().SetLocalEulerAngles(Vec3(0, 180, 30));
    auto recorded = a.RecordReplayFrame();
    // f refers into the object that recorded owns, so recorded has to outlive its uses.
    auto& f = dynamic_cast<ObjectFrameAircraft&>(*recorded);
    EXPECT_EQ(f.Potenza, 100);
    EXPECT_NEAR(engine::DeltaAngle(0, f.AsseH), 30, 1e-3);
    a.SetBurnsOff();
    EXPECT_EQ(a.RecordReplayFrame()->Events, "");
    // The burners travel in the frame as power: 100 when lit, 90 when not.
    EXPECT_EQ(dynamic_cast<ObjectFrameAircraft&>(*a.RecordReplayFrame()).Potenza, 90);

    // The copy keeps the Potenza of 100 recorded with the burners lit. They have been switched off
    // since, so InitReplay has to relight them from the frame.
    ObjectFrameAircraft seek = f;
    seek.Position = Vec3(10, 900, 20);
    seek.AsseH = -25;
    seek.GearState = eGearState::TODOWN;
    a.InitReplay(seek);
    EXPECT_TRUE(a.BurnDx->activeSelf());
    // Seeking to a frame with the gear on its way down puts it straight to DOWN, without playing
    // the movement.
    EXPECT_EQ(a.LandingGearState, eGearState::DOWN);
    EXPECT_NEAR(engine::DeltaAngle(0, wingman.children().front()->transform().localEulerAngles().z), -25, 1e-3);
    EXPECT_EQ(wingman.transform().position(), seek.Position);
    EXPECT_TRUE(wingman.GetComponent<engine::Rigidbody>()->isKinematic()) << "only the frames move it";

    ObjectFrameAircraft blown = seek;
    blown.StatoAereo = eAereoState::ESPLOSO;
    a.SetReplayFrame(blown);
    EXPECT_EQ(a.Stato, eAereoState::ESPLOSO);
    EXPECT_TRUE(a.Smoke->isPlaying());
    // Stopped by hand so that a second start would be noticed when the same exploded frame is set
    // again.
    a.Smoke->Stop();
    a.SetReplayFrame(blown);
    EXPECT_FALSE(a.Smoke->isPlaying()) << "a failure shows once";
}

TEST_F(FormationTest, AParachuteOpensWhereTheAircraftWasAfterTheDelay) {
    Player("HAR", false);
    SceneObject& wingman = Wingman(TrafficTemplates::kHarWingman);
    wingman.transform().SetPosition(Vec3(100, 700, 100));
    w.Frames(1);
    wingman.GetComponent<Aircraft2>()->Parachute(2);
    // Moved away during the delay: a parachute that read the position on opening would appear near
    // x 900 and not 100.
    wingman.transform().SetPosition(Vec3(900, 700, 900));
    // 90 frames are 1.8 s, short of the 2 s delay; the 20 after them make 2.2 s, enough for the
    // parachute to open and begin to sink.
    w.Frames(90);
    EXPECT_EQ(w.rt.Find("Elements/Parachute"), nullptr);
    w.Frames(20);
    SceneObject* chute = nullptr;
    for (auto& r : w.rt.scene().roots())
        if (r->GetComponent<Parachute>()) chute = r.get();
    ASSERT_NE(chute, nullptr);
    EXPECT_NEAR(chute->transform().position().x, 100, 1);
    EXPECT_LT(chute->transform().position().y, 700);
}

TEST_F(FormationTest, TheDisplayJetsSmokeStartsAfterTwoSecondsAndReplays) {
    SceneObject& jet = w.rt.CreateObject("Display");
    auto& trail = jet.CreateChild("Trail").AddComponent<engine::ParticleSystem>();
    // Keeps the particle system from starting by itself, so any emission comes from Aircraft3.
    trail.playOnAwake = false;
    auto& a = jet.AddComponent<Aircraft3>();
    a.Smoke.Reset(&trail);
    // 95 frames are 1.9 s and 105 are 2.1 s, one check on either side of the two seconds.
    w.Frames(95);
    EXPECT_FALSE(a.smoke);
    w.Frames(10);
    EXPECT_TRUE(a.smoke);
    EXPECT_TRUE(trail.isEmitting());
    EXPECT_TRUE(dynamic_cast<ObjectFrameAircraft&>(*a.RecordReplayFrame()).Smoke);
    // Switched off first, so the replayed frame has to start the trail again and not just find it
    // running.
    a.smokeOff();
    ObjectFrameAircraft f;
    f.Smoke = true;
    a.SetReplayFrame(f);
    EXPECT_TRUE(trail.isEmitting());
    f.Smoke = false;
    a.SetReplayFrame(f);
    EXPECT_FALSE(trail.isEmitting());
}

TEST_F(FormationTest, TheTrafficTemplatesSetOutAlongTheirPaths) {
    Player("HAR", false);
    // The quarter turn points the ship's path along +x, which is why the progress is checked on x
    // and z has to stay near 0.
    SceneObject* shipRoot = w.rt.Instantiate(TrafficTemplates::kShipOnPath, Vec3(1000, 0, 0), engine::Euler(0, 90, 0));
    SceneObject* circuit = w.rt.Instantiate(TrafficTemplates::kAirlinerCircuit, Vec3(0, 100, 5000), engine::kIdentity);
    ASSERT_TRUE(shipRoot && circuit);
    SceneObject& ship = *shipRoot->FindChild(TrafficTemplates::kShipName);
    SceneObject& path = *shipRoot->FindChild(TrafficTemplates::kShipPathName);
    auto* end = path.children().back()->GetComponent<TrajectoryTrigger>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Message, "FollowEnd") << "the level hears the ship's arrival";
    SceneObject& plane = *circuit->FindChild(TrafficTemplates::kAirlinerName);
    w.Frames(500);  // 10 s
    auto* sail = ship.GetComponent<TrajectoryControllerSimple>();
    EXPECT_EQ(sail->NextTarget.get(), path.children()[1].get());
    // 60 m in 10 s asks for an average above 6 m/s; the airliner's 1000 m below asks for more than
    // 100 m/s.
    EXPECT_GT(ship.transform().position().x, 1000 + 60) << "under way east, along its path";
    EXPECT_NEAR(ship.transform().position().z, 0, 1);
    auto* fly = plane.GetComponent<TrajectoryControllerAircraft>();
    EXPECT_EQ(fly->NextTarget.get(), circuit->FindChild(TrafficTemplates::kCircuitName)->children()[1].get());
    EXPECT_NEAR(plane.transform().position().y, 100 + TrafficTemplates::kCircuitHeight, 1);
    EXPECT_GT(plane.transform().position().z, 5000 + 1000);
}

}  // namespace
