// The vehicles' effects and view effects: the rotor wash over land and sea, the debris burst, the
// timed and particle clean-ups, the particle scaling, night vision, the look-down camera and the
// vapour of a hard pull with the load factor behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "FlightFixture.h"
#include "core/quality/QualitySet.h"
#include "engine/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "vehicles/AircraftCameraUp.h"
#include "vehicles/DestroyRubble.h"
#include "vehicles/GCompression.h"
#include "vehicles/NightVision.h"
#include "vehicles/RubbleCreater.h"
#include "vehicles/Scale.h"
#include "vehicles/TimeDestroyer.h"
#include "vehicles/VerticalDustEli.h"

using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;

namespace {

// ---- Rotor wash ----

struct RotorWash : ::testing::Test {
    FlightWorld w;
    Aircraft* heli = nullptr;
    VerticalDustEli* wash = nullptr;
    ParticleSystem* ps = nullptr;

    void SetUp() override {
        w.Runway();  // the ground, x from -30 to 30
        // The sea east of it, as the scene's ocean makes it: a box whose top is the water line.
        SceneObject& sea = w.rt.CreateObject("Ocean");
        // The wash's own layer constant marks this box as water, and the sea test relies on it to
        // get spray instead of dust.
        sea.SetLayer(VerticalDustEli::kWaterLayer);
        // A centre at y -10 and a height of 20 put the top face at y 0. The width of 1800 about x
        // 1000 covers x 100 to 1900, so the sea does not overlap the runway.
        sea.transform().SetPosition(Vec3(1000, -10, 0));
        sea.AddComponent<engine::BoxCollider>().SetSize(Vec3(1800, 20, 4000));
        heli = &w.Spawn("AB212", Vec3(0, 50, 0), 0, 0);
        // A kinematic body is not moved by gravity or forces, so the helicopter stays at the pose
        // each test gives it.
        heli->sceneObject().GetComponent<engine::Rigidbody>()->SetKinematic(true);
        wash = heli->sceneObject().FindChild("VerticalDust")->GetComponent<VerticalDustEli>();
        ASSERT_NE(wash, nullptr) << "the helicopter carries the rotor wash";
        ps = wash->sceneObject().GetComponent<ParticleSystem>();
    }
    // One physics step of the wash with the vehicle over (x, 0) at a height, with a collective.
    void At(float x, float height, float collective) {
        // The pose is set first and a frame is run, because the ground search under the rotor
        // needs the colliders and the vehicle where the physics last saw them.
        heli->SetPosition(Vec3(x, height, 0));
        w.Throttle(collective);
        w.Frames(1);  // the physics sees the new pose
        // Altitude and Potenza are written after the frame, so that values the vehicle worked out
        // during it cannot replace the case's numbers. The direct FixedUpdate call then judges
        // exactly these inputs.
        heli->Altitude = height;
        heli->Potenza = collective;
        wash->FixedUpdate();
    }
};

TEST_F(RotorWash, RisesBelowThirtyMetresAboveAThirdOfCollective) {
    struct Case {
        float height, collective;
        bool shows;
    };
    // The first case fails on height alone and the second on collective alone. A collective of 0.3
    // is still out and 0.31 is in, so the limit lies between those two.
    for (const Case& c : {Case{35, 1, false}, {29, 0.3f, false}, {29, 0.31f, true}, {5, 0.5f, true}}) {
        At(0, c.height, c.collective);
        EXPECT_EQ(ps->isEmitting(), c.shows) << c.height << " m, collective " << c.collective;
    }
    // The jets' nozzle rule does not apply: the helicopter has none.
    heli->Vertical = 0;
    At(0, 10, 0.5f);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(RotorWash, BiggerAndFainterWithHeightDustOverLandSprayOverSea) {
    At(0, 20.3f, 0.6f);  // the wash 20 m below the vehicle
    ASSERT_TRUE(ps->isEmitting());
    EXPECT_NEAR(wash->transform().position().y, 0.3f, 0.01f);
    // A distance of 20 m gives size 4, which fits a fifth of the distance.
    EXPECT_NEAR(ps->startSize, 4, 0.01f);
    // The 17 is the 20 m less 3, so the alpha comes to about 0.43 at this height.
    EXPECT_NEAR(ps->startColor.a, 1 - 17.0f / 30, 0.01f);
    EXPECT_EQ(ps->material, wash->dust);

    // Here the wash is 2 m below the vehicle. A fifth of that would be 0.4, and the alpha sum
    // would pass 1, so this pose exercises the lower bound of the size and the upper bound of the
    // alpha.
    At(1000, 2.3f, 0.6f);
    EXPECT_EQ(ps->material, wash->spray) << "the sea under the rotor";
    EXPECT_FLOAT_EQ(ps->startSize, 1) << "never smaller than 1";
    EXPECT_FLOAT_EQ(ps->startColor.a, 1);
    // Going back over land shows that the material is chosen again from the surface below, and
    // does not stick at the last one used.
    At(0, 2.3f, 0.6f);
    EXPECT_EQ(ps->material, wash->dust);
}

TEST_F(RotorWash, GoneAtOnceAfterACrashOrOffTheSurfaces) {
    for (eAereoState crash : {eAereoState::ESPLOSO, eAereoState::COLLISIONETERRA}) {
        // The previous pass left the vehicle in a crash state, so flight is restored before the
        // wash is expected to show.
        heli->Stato = eAereoState::INVOLO;
        At(0, 5, 0.6f);
        ASSERT_TRUE(ps->isEmitting());
        // Live particles are put in by hand. Without them the count of 0 below would also hold if
        // the wash merely stopped emitting and left old particles to fade.
        ps->Emit(5);
        heli->Stato = crash;
        // The step is called directly and not through At, so the state is the one input that
        // changes.
        wash->FixedUpdate();
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(ps->particleCount(), 0);
    }
    heli->Stato = eAereoState::INVOLO;
    At(0, 5, 0.6f);
    ASSERT_TRUE(ps->isEmitting());
    // At x -500 the helicopter is far west of both the runway's edge at -30 and the sea's edge at
    // 100.
    At(-500, 5, 0.6f);  // nothing under the rotor within reach
    EXPECT_FALSE(ps->isEmitting());
}

// ---- Debris, removal and scaling ----

constexpr const char* kBit = "Test/Bit";

struct Effects : ::testing::Test {
    FlightWorld w;  // the application state and the vehicles' templates
    Effects() {
        // Without gravity a thrown piece keeps its launch velocity, so the speeds read after a
        // frame are still those the burst gave it.
        engine::Templates::Register(kBit, [](SceneObject& root) { root.AddComponent<engine::Rigidbody>().SetUseGravity(false); });
    }
    ~Effects() override {
        // The tiers and the engine's quality level are static and outlive the fixture. Both are
        // put back here so that a test which changes them does not affect the next one.
        QualitySet::ResetForTests();
        engine::QualitySettings::level = 2;
    }
    // Pieces are recognised by the name "Bit", the last part of the template path. Renaming kBit
    // without changing this filter would leave the list empty.
    std::vector<engine::Rigidbody*> Bits() {
        std::vector<engine::Rigidbody*> out;
        for (auto* b : w.rt.FindObjectsOfType<engine::Rigidbody>())
            if (b->sceneObject().name() == "Bit") out.push_back(b);
        return out;
    }
    RubbleCreater& Burst(const engine::Quat& rotation) {
        SceneObject& o = w.rt.CreateObject("Boom");
        o.transform().SetRotation(rotation);
        auto& r = o.AddComponent<RubbleCreater>();
        r.bits = kBit;
        return r;
    }
};

TEST_F(Effects, DebrisCountFollowsTheQualityLevel) {
    RubbleCreater& r = Burst(engine::kIdentity);
    r.SetEnabled(false);  // counted here, not thrown
    // A fixed seed makes the draws the same on each run, so the check on the extremes cannot pass
    // one time and fail another.
    engine::Random::Global().Seed(7);
    for (auto [level, low, high] : {std::tuple{3, 10, 19}, {2, 2, 5}, {1, 2, 5}}) {
        engine::QualitySettings::level = level;
        std::set<int> seen;
        // The set is ordered, so its first and last elements are the smallest and largest counts
        // drawn. Level 3 has ten possible counts, 10 to 19, and 400 draws are plenty to meet both
        // ends.
        for (int i = 0; i < 400; ++i) seen.insert(r.PieceCount());
        EXPECT_EQ(*seen.begin(), low) << "level " << level;
        EXPECT_EQ(*seen.rbegin(), high) << "level " << level;
    }
}

TEST_F(Effects, DebrisThrownOnItsFirstFrameInTheObjectsFrame) {
    engine::QualitySettings::level = 3;
    // Half a turn about x maps the object's +y to the scene's -y.
    RubbleCreater& r = Burst(engine::Euler(180, 0, 0));  // upside down
    // These fields are set after the component was added. That works because the pieces are thrown
    // on the first frame, not at creation.
    r.useUp = true;
    r.up = 8;
    w.Frames(1);
    const auto bits = Bits();
    // Ten is the smallest count at level 3. The assertion also keeps the loop below from passing
    // on an empty list.
    ASSERT_GE(bits.size(), 10u);
    for (auto* b : bits) {
        const Vec3 v = b->velocity();
        // With up at 8 the launch speed along the burst's own up axis lies between half of it and
        // the whole, 4 to 8. Upside down that reads as -8 to -4, while the sideways parts stay
        // within 3.
        EXPECT_LE(v.y, -4 + 1e-4f) << "upward in the burst's own frame is downward here";
        EXPECT_GE(v.y, -8 - 1e-4f);
        EXPECT_LE(std::fabs(v.x), 3 + 1e-4f);
        EXPECT_LE(std::fabs(v.z), 3 + 1e-4f);
    }
    w.Frames(2);
    EXPECT_EQ(Bits().size(), bits.size()) << "once only";
}

TEST_F(Effects, TimeDestroyerRemovesAfterItsDelayAndReportsOnce) {
    struct Case {
        float delay;
        int stepsAlive;  // fixed steps of 0.02 s it survives
    };
    for (const Case& c : {Case{0, 0}, {0.05f, 3}}) {
        SceneObject& o = w.rt.CreateObject("Timed");
        auto& t = o.AddComponent<TimeDestroyer>();
        t.Delay = c.delay;
        int reports = 0;
        t.Destroyed.Subscribe([&] { ++reports; });
        // The reference tests false once the object is destroyed. The plain reference `o` would
        // dangle by then and must not be used after the long frame.
        engine::Ref<SceneObject> ref(&o);
        w.Frames(c.stepsAlive);
        EXPECT_TRUE(ref) << c.delay;
        // A long frame runs several fixed steps before the removal takes effect at its end.
        w.rt.Frame(0.1f);
        EXPECT_FALSE(ref) << c.delay;
        // The frame of 0.1 s holds five steps of 0.02 s, so with no delay several steps run after
        // the time is up. One report shows that the later ones do not announce the removal again.
        EXPECT_EQ(reports, 1) << c.delay;
    }
}

TEST_F(Effects, DestroyRubbleStopsTheFirstSystemThenRemovesTheEffect) {
    SceneObject& fx = w.rt.CreateObject("Fx");
    auto& smoke = fx.CreateChild("Smoke").AddComponent<ParticleSystem>();
    auto& fire = fx.CreateChild("Fire").AddComponent<ParticleSystem>();
    auto& clean = fx.AddComponent<DestroyRubble>();
    // The order matters: the first entry is the system stopped after `time`, and the fire in
    // second place is left playing.
    clean.particleSys = {engine::Ref<ParticleSystem>(&smoke), engine::Ref<ParticleSystem>(&fire)};
    clean.time = 1;
    clean.maxTime = 2;
    engine::Ref<SceneObject> ref(&fx);
    w.Seconds(0.9f);
    EXPECT_TRUE(smoke.isPlaying());
    w.Seconds(0.2f);
    EXPECT_FALSE(smoke.isPlaying()) << "stopped after its time";
    EXPECT_TRUE(fire.isPlaying()) << "the other systems are left to run";
    // The waits add up to 2.9 s here and 3.1 s after the next one. The object is there at the
    // first and gone at the second, so maxTime runs from the stop, 1 + 2 = 3 s, and not from
    // creation.
    w.Seconds(1.8f);
    EXPECT_TRUE(ref);
    w.Seconds(0.2f);
    EXPECT_FALSE(ref) << "removed with its systems";

    SceneObject& bare = w.rt.CreateObject("Bare");
    bare.AddComponent<DestroyRubble>();
    engine::Ref<SceneObject> bareRef(&bare);
    w.Seconds(5);
    EXPECT_TRUE(bareRef) << "without systems the object stays";
}

TEST_F(Effects, ScaleAppliesFromTheUnscaledValuesAndSpeedsUpOverTheCycle) {
    SceneObject& fx = w.rt.CreateObject("Fx");
    auto& plain = fx.CreateChild("Plain").AddComponent<ParticleSystem>();
    plain.startSpeed = 5;
    plain.maxParticleSize = 0.4f;
    plain.transform().SetLocalScale(Vec3(1, 2, 1));
    auto& curved = fx.CreateChild("Curved").AddComponent<ParticleSystem>();
    curved.startSpeedCurve = {{0, 2}, {1, 6}};
    curved.minParticleSize = 0.01f;
    auto& s = fx.AddComponent<Scale>();
    s.particleSys = {engine::Ref<ParticleSystem>(&plain), engine::Ref<ParticleSystem>(&curved)};
    s.scale = 2;
    s.UpdateScale();
    // The second call with the same scale must change nothing. Multiplying the current value again
    // would take 0.4 to 1.6 instead of 0.8.
    s.UpdateScale();
    EXPECT_FALSE(s.firstUpdate);
    EXPECT_FLOAT_EQ(plain.maxParticleSize, 0.8f) << "twice, not four times";
    EXPECT_EQ(plain.transform().localScale(), Vec3(2, 4, 2));
    EXPECT_FLOAT_EQ(curved.minParticleSize, 0.02f);
    EXPECT_FLOAT_EQ(plain.StartSpeedAt(0), 10);
    EXPECT_FLOAT_EQ(plain.StartSpeedAt(1), 10);
    EXPECT_FLOAT_EQ(curved.StartSpeedAt(0), 4);
    // Halfway between the keys 2 and 6 the curve reads 4, and the scale of 2 makes it 8. The whole
    // curve is scaled, not just its ends.
    EXPECT_FLOAT_EQ(curved.StartSpeedAt(0.5f), 8);
    EXPECT_FLOAT_EQ(curved.StartSpeedAt(1), 12);
    s.scale = 0.5f;
    s.UpdateScale();
    // The last key's unscaled 6 times 0.5 is 3. Working from the already doubled 12 would give 6.
    EXPECT_FLOAT_EQ(curved.StartSpeedAt(1), 3);
    EXPECT_EQ(plain.transform().localScale(), Vec3(0.5f, 1, 0.5f));

    // An effect scaled as a whole throws bigger particles from a bigger ball.
    curved.hierarchyScaling = true;
    // The size is set after the last UpdateScale, so the factor of 0.5 has to be applied when the
    // particle is emitted: 1.5 becomes 0.75.
    curved.startSize = 1.5f;
    curved.Emit(1);
    EXPECT_FLOAT_EQ(curved.particles().back().size, 0.75f);
}

TEST_F(Effects, TheCrashExplosionThrowsDebrisAndClearsAway) {
    // The full tier, which also sets the engine's quality level when the tiers are first read.
    engine::Prefs::SetString("DetailLevel", QualitySet::kFull);
    // The reset must follow the preference, so that the next read of the tiers picks up the full
    // one.
    QualitySet::ResetForTests();
    ASSERT_EQ(QualitySet::GlobalLevel(), 3);
    Aircraft& jet = w.Spawn("HAR", Vec3(0, 100, 0), 0, 100);
    w.Frames(1);
    jet.Collisione("");
    // Held as a reference that notices destruction, because the effect is expected to be gone at
    // the end of the test.
    engine::Ref<SceneObject> boom(w.rt.Find("BasicExplosion"));
    ASSERT_TRUE(boom);
    // The debris appears on the effect's first frame, so one has to pass before the pieces are
    // counted.
    w.Frames(1);
    int pieces = 0;
    // The comparison adds 1 for each timed object named "Debris" and 0 for others.
    for (auto* t : w.rt.FindObjectsOfType<TimeDestroyer>()) pieces += t->sceneObject().name() == "Debris";
    EXPECT_GE(pieces, 10);
    w.Seconds(13);
    EXPECT_FALSE(boom) << "the smoke has risen, the fire burnt out, the effect is gone";
    EXPECT_TRUE(w.rt.FindObjectsOfType<TimeDestroyer>().empty()) << "and the debris with it";
}

// ---- View effects ----

TEST(ViewEffects, NightVisionRestoresTheCameraAndSwitchesItsPass) {
    FlightWorld w;
    SceneObject& o = w.rt.CreateObject("Cam");
    auto& cam = o.AddComponent<engine::Camera>();
    cam.cullingMask = 0x00FF;
    cam.nearClipPlane = 0.7f;
    NightVision& nv = NightVision::AddTo(o);
    nv.AdjustCameraParameters = true;  // set after it was added switched off: nothing to restore yet
    nv.NightMask = 0x0F0F;
    nv.NightNearClipPlane = 2;
    w.Frames(1);
    ASSERT_NE(nv.effect(), nullptr);
    EXPECT_FALSE(nv.effect()->enabled);
    EXPECT_EQ(cam.cullingMask, 0x00FFu);

    nv.SetEnabled(true);
    EXPECT_TRUE(nv.effect()->enabled);
    // The night mask replaces the camera's own. Combining the two would give 0x0FFF or 0x000F, so
    // these values tell the cases apart.
    EXPECT_EQ(cam.cullingMask, 0x0F0Fu);
    EXPECT_FLOAT_EQ(cam.nearClipPlane, 2);
    w.Frames(1);
    EXPECT_EQ(nv.shader, NightVision::kShader);
    EXPECT_TRUE(nv.effect()->floats.count("time"));
    nv.SetEnabled(false);
    EXPECT_FALSE(nv.effect()->enabled);
    EXPECT_EQ(cam.cullingMask, 0x00FFu);
    EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.7f);

    // Changed while the effect is off and the camera already restored, so no saved values are
    // pending when the adjustment is dropped.
    nv.AdjustCameraParameters = false;
    nv.SetEnabled(true);
    EXPECT_TRUE(nv.effect()->enabled);
    EXPECT_EQ(cam.cullingMask, 0x00FFu) << "the camera is not touched";
    EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.7f);
    EXPECT_EQ(cam.imageEffects.size(), 1u) << "one pass however often it is switched";
}

TEST(ViewEffects, LookDownCameraKeepsItsHeightAndNorthUp) {
    FlightWorld w;
    Aircraft& heli = w.Spawn("AB212", Vec3(0, 300, 0), 0, 0);
    auto* up = heli.sceneObject().GetComponentInChildren<AircraftCameraUp>();
    ASSERT_NE(up, nullptr) << "the helicopter carries a look-down view";
    heli.sceneObject().GetComponent<engine::Rigidbody>()->SetKinematic(true);
    // The first attitude is a plain turn to heading 90. The second adds pitch and roll, which
    // would tilt the view if the camera simply followed its parent.
    for (auto [position, attitude] : {std::pair{Vec3(10, 320, -5), Vec3(0, 90, 0)}, {Vec3(0, 400, 50), Vec3(20, 200, 30)}}) {
        heli.transform().SetPositionAndRotation(position, engine::Euler(attitude));
        w.Frames(1);
        // The pose is read back after the frame, because the vehicle may shift slightly during it.
        // The camera is compared with where the vehicle really is, and the 5 m limit just confirms
        // that it stayed near.
        const Vec3 below = heli.transform().position();
        EXPECT_LT(engine::Distance(below, position), 5.0f);
        EXPECT_LT(engine::Distance(up->transform().position(), below + Vec3(0, up->positionY, 0)), 1e-3f);
        EXPECT_LT(engine::Distance(up->transform().forward(), Vec3(0, -1, 0)), 1e-4f) << "straight down";
        EXPECT_LT(engine::Distance(up->transform().up(), Vec3(0, 0, 1)), 1e-4f) << "north at the top";
    }
}

TEST(ViewEffects, VapourOnlyAboveSixG) {
    FlightWorld w;
    SceneObject& o = w.rt.CreateObject("Vapour");
    auto& ps = o.AddComponent<ParticleSystem>();
    auto& gc = o.AddComponent<GCompression>();
    EXPECT_FALSE(ps.isPlaying()) << "stopped at creation";
    // The limit is strict: 6.0 shows nothing and 6.01 does. Dropping to 5.9 stops the vapour
    // again, and -7 shows that a strong negative load does not count by its size.
    for (auto [g, plays] : {std::pair{6.0f, false}, {6.01f, true}, {9.0f, true}, {5.9f, false}, {-7.0f, false}}) {
        gc.Apply(g);
        EXPECT_EQ(ps.isPlaying(), plays) << g;
    }
}

TEST(ViewEffects, LoadFactorReadsOneInLevelFlightAndAHardPullShowsTheVapour) {
    FlightWorld w;
    Aircraft& jet = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 160);
    w.hub->FreeFlightVehicle.Reset(&jet);
    w.Throttle(0.8f);
    w.Seconds(2);
    EXPECT_NEAR(jet.g, 1, 0.15f) << "level flight is one g, not none";
    auto* vapour = jet.sceneObject().FindChild("Vapour")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(vapour->isPlaying());
    w.Stick(0, -1);
    float peak = 0;
    // The loop stops on the first frame with vapour, so the load read below is the one that
    // started it. The cap of 250 frames ends the test if the onset is not reached, and the peak
    // then goes into the message.
    for (int i = 0; i < 250 && !vapour->isPlaying(); ++i) {
        w.Frames(1);
        peak = std::max(peak, jet.g);
    }
    EXPECT_TRUE(vapour->isPlaying()) << "peak " << peak << " g";
    EXPECT_GT(jet.g, GCompression::kOnsetLoad);
}

}  // namespace
