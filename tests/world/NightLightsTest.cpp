// Night lights: the lit rule of light groups by tier, switch and night; the scene's night switch;
// the stepping, directional, chained and blinking halos; the copying and hiding lights.
#include <gtest/gtest.h>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "world/TW_WorldManager.h"
#include "world/lights/DirectionalHalo.h"
#include "world/lights/FlashingHalo.h"
#include "world/lights/LightSequence.h"
#include "world/lights/LightsGroup.h"
#include "world/lights/LiteControl.h"
#include "world/lights/TimeLights.h"
#include "world/lights/light2.h"

using engine::Vec3;

namespace {

// Light components run here in a fresh runtime, and results are read from enabled flags, active
// flags and local positions, not from a rendered picture. The group tests combine the quality
// tier, taken from a preference by QualitySet::Init, with each group's level, its switch and the
// night state. The other tests let frames of a fixed length drive the components, so expected
// states follow from frame counts. Tier, master state and scene night are static, which is why
// they are reset both before and after a test.
struct NightLights : ::testing::Test {
    static constexpr float kStep = 0.05f;
    engine::Runtime rt;

    void SetUp() override {
        Master::ResetForTests();
        QualitySet::ResetForTests();
        // Tier writes the DetailLevel preference, so the store is an in-memory one and the setting
        // does not persist beyond the run.
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        LightsGroup::SetSceneNight(false, true);
    }
    void TearDown() override {
        LightsGroup::SetSceneNight(false, true);
        QualitySet::ResetForTests();
        Master::ResetForTests();
    }
    static void Tier(const char* name) {
        // The reset comes before Init so that a test can change tier several times, as the case
        // loop below does, with each Init starting afresh.
        QualitySet::ResetForTests();
        engine::Prefs::SetString("DetailLevel", name);
        QualitySet::Init();
    }
    // A group with a halo and a light on its object and a lamp (with a hidden bulb) below it.
    LightsGroup& Group(int level) {
        engine::SceneObject& o = rt.CreateObject("Lights");
        o.AddComponent<engine::Halo>();
        o.AddComponent<engine::Light>().type = engine::LightType::Point;
        engine::SceneObject& lamp = o.CreateChild("Lamp");
        // The bulb starts switched off by itself, two levels down. A group that only switched its
        // direct children would leave it dark, and Shows would report the mismatch.
        lamp.CreateChild("Bulb").SetActive(false);
        // The group is added last, when the halo, the light and the lamp already exist, so it can
        // find them however early it collects them.
        auto& g = o.AddComponent<LightsGroup>();
        g.LightQualityLevel = level;
        return g;
    }
    // Reads each part's own flag, so a bulb left off under a lit lamp is noticed. A mismatch fails
    // the test without stopping it, and the halo's state is returned for the whole group.
    static bool Shows(LightsGroup& g) {
        engine::SceneObject& o = g.sceneObject();
        const bool halo = o.GetComponent<engine::Halo>()->enabled();
        const bool light = o.GetComponent<engine::Light>()->enabled();
        const bool lamp = o.FindChild("Lamp")->activeSelf();
        const bool bulb = o.FindChild("Lamp")->FindChild("Bulb")->activeSelf();
        EXPECT_TRUE(halo == light && light == lamp && lamp == bulb) << "the group shows as one";
        EXPECT_EQ(g.lit(), halo);
        return halo;
    }
    void Seconds(float s) { rt.Frames(static_cast<int>(s / kStep + 0.5f), kStep); }
};

TEST_F(NightLights, GroupLightsByTierLevelSwitchAndNight) {
    struct Case {
        const char* tier;
        int level;
        bool on, night, lit;
    };
    // The first rows bracket the level limit: level 1 lights on the low tier, level 2 from the
    // medium tier, and level 3 not even on the full one. The rows with the switch off or without
    // night each change one thing from a lit row, so either alone must darken the group.
    const Case cases[] = {
        {QualitySet::kLow, 2, true, true, false},  // the low tier keeps level-2 groups dark
        {QualitySet::kLow, 1, true, true, true},
        {QualitySet::kMedium, 2, true, true, true},
        {QualitySet::kFull, 2, true, true, true},
        {QualitySet::kFull, 2, false, true, false},
        {QualitySet::kFull, 2, true, false, false},
        {QualitySet::kFull, 3, true, true, false},
    };
    for (const Case& c : cases) {
        Tier(c.tier);
        LightsGroup& g = Group(c.level);
        // The switch is written straight to its field; SetNight then applies the whole rule at
        // once, which is why no frame is run before the check.
        g.ison = c.on;
        g.SetNight(c.night);
        EXPECT_EQ(Shows(g), c.lit) << c.tier << " level " << c.level << " on " << c.on << " night " << c.night;
    }
}

TEST_F(NightLights, GroupsFollowTheSceneNightFromTheirFirstFrame) {
    Tier(QualitySet::kFull);
    LightsGroup::SetSceneNight(true);
    LightsGroup& early = Group(2);
    rt.Frame(kStep);
    EXPECT_TRUE(Shows(early)) << "a group made at night lights at its first frame";
    LightsGroup::SetSceneNight(false);
    // No frame runs in between: the scene switch reaches the registered groups directly.
    EXPECT_FALSE(Shows(early));

    LightsGroup& off = Group(2);
    off.setIsOn(false);
    rt.Frame(kStep);
    // A group that is switched off still registers, otherwise it would miss later changes of the
    // night.
    EXPECT_EQ(LightsGroup::Registered().size(), 2u);
    off.setIsOn(true);
    EXPECT_FALSE(Shows(off)) << "switched on by day changes nothing";
    LightsGroup::SetSceneNight(true);
    EXPECT_TRUE(Shows(off));
    off.setIsOn(false);
    EXPECT_FALSE(Shows(off));
    off.setIsOn(true);
    EXPECT_TRUE(Shows(off)) << "switched on at night lights at once";

    // A destroyed group is forgotten, not called.
    rt.Destroy(&early.sceneObject());
    // The frame lets the destruction finish; the night switch after it then goes through a list
    // that must no longer hold the group.
    rt.Frame(kStep);
    LightsGroup::SetSceneNight(false);
    EXPECT_EQ(LightsGroup::Registered().size(), 1u);
}

TEST_F(NightLights, FlashingHaloStepsTowardsAnApproachingVehicleOnly) {
    TW_WorldManager& world = TW_WorldManager::CreateWorld(rt.scene());
    engine::SceneObject& jet = rt.CreateObject("Jet");
    world.Vehicle.Reset(&jet);
    engine::SceneObject& o = rt.CreateObject("Rabbit");
    o.transform().SetEulerAngles({0, 180, 0});  // the halo faces south, the jet flies north at it
    engine::SceneObject& halo = o.CreateChild("Halo");
    auto& f = o.AddComponent<FlashingHalo>();
    f.from = Vec3(0);
    f.to = Vec3(0, 0, 40);
    // Five steps include both ends, so the spacing is 40 / (5 - 1) = 10 m: 0, 10, 20, 30, 40, then
    // back to 0.
    f.numberOfStep = 5;
    f.RenderTarget.Reset(&halo);
    std::vector<float> seen;
    rt.Frame(kStep);  // the first step at once
    for (int i = 0; i < 7; ++i) {
        // The first sample is taken without advancing, since the frame before the loop has already
        // made step 0.
        if (i) rt.Frames(5, kStep);  // 0.25 s a step
        ASSERT_TRUE(halo.activeSelf());
        seen.push_back(halo.transform().localPosition().z);
    }
    const std::vector<float> expected{0, 10, 20, 30, 40, 0, 10};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << i;

    jet.transform().SetEulerAngles({0, 180, 0});  // flying away
    rt.Frames(5, kStep);
    EXPECT_FALSE(halo.activeSelf());
    const int stepped = f.position;
    rt.Frames(5, kStep);
    EXPECT_EQ(f.position, (stepped + 1) % 5) << "the steps go on while hidden";

    // One step has nowhere to go: it stays at the start instead of dividing by zero.
    jet.transform().SetEulerAngles({0, 0, 0});
    f.numberOfStep = 1;
    f.from = Vec3(1, 2, 3);
    // 0.5 s covers two steps, enough for the changed start point and step count to take effect on
    // the running component.
    rt.Frames(10, kStep);
    EXPECT_TRUE(halo.activeSelf());
    EXPECT_EQ(halo.transform().localPosition(), Vec3(1, 2, 3));
}

TEST_F(NightLights, DirectionalHaloShowsOneGroupToEachWayAndNoneSquare) {
    engine::SceneObject& eye = rt.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    engine::SceneObject& o = rt.CreateObject("Edge");
    engine::SceneObject& fwd = o.CreateChild("Forward");
    engine::SceneObject& back = o.CreateChild("Backward");
    auto& d = o.AddComponent<DirectionalHalo>();
    d.forwardGroup.Reset(&fwd);
    d.backwardGroup.Reset(&back);
    struct Case {
        float yaw;
        bool forward, backward;
    };
    // Camera and edge stand at the same point, so only the viewing direction can decide. At -80°
    // the camera still looks slightly forward (cosine about 0.17) but sees neither group, so a
    // merely positive alignment is not enough.
    for (const Case c : {Case{0, true, false}, Case{90, false, false}, Case{180, false, true}, Case{-80, false, false}}) {
        eye.transform().SetEulerAngles({0, c.yaw, 0});
        rt.Frames(11, kStep);  // past one check
        EXPECT_EQ(fwd.activeSelf(), c.forward) << c.yaw;
        EXPECT_EQ(back.activeSelf(), c.backward) << c.yaw;
    }
}

TEST_F(NightLights, LightSequenceRunsOneLitLightAtATimeRoundTheChain) {
    std::vector<LightSequence*> chain;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& o = rt.CreateObject("Approach" + std::to_string(i));
        o.AddComponent<engine::Halo>().SetEnabled(false);
        chain.push_back(&o.AddComponent<LightSequence>());
    }
    // The modulo links light 2 back to light 0 and closes the ring.
    for (int i = 0; i < 3; ++i) chain[i]->NextLight.Reset(chain[(i + 1) % 3]);
    // Just one light may be marked: it starts the run, and a second start would put two lit lights
    // in the ring.
    chain[0]->First = true;
    // Gives the index of the lit light, or -1 when all are dark, which would then show up as a
    // wrong entry in the order.
    auto lit = [&] {
        int n = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (chain[i]->sceneObject().GetComponent<engine::Halo>()->enabled()) n = i, ++count;
        EXPECT_LE(count, 1);
        return n;
    };
    // 0.05 s dark, 0.1 s lit for each light: sampled in the middle of each lit time.
    const float dt = 0.005f;
    rt.Frames(20, dt);  // 0.1 s: the first light is lit
    std::vector<int> order;
    for (int k = 0; k < 5; ++k) {
        order.push_back(lit());
        // Light 0 is lit from 0.05 to 0.15 s and sampled at 0.1 s. Moving on by a full 0.15 s
        // gives samples at 0.25, 0.40, 0.55 and 0.70 s, each again in the middle of a lit time.
        rt.Frames(30, dt);  // one light's 0.15 s
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(NightLights, TimeLightsWithoutALevelNeverBlinks) {
    engine::SceneObject& o = rt.CreateObject("Beacon");
    engine::SceneObject& group = o.CreateChild("Lamps");
    auto& t = o.AddComponent<TimeLights>();
    // 60 frames make 3 s, checked at every frame so that even a short blink would be caught. The
    // lamps must stay shown, not merely unlit.
    for (int i = 0; i < 60; ++i) {
        rt.Frame(kStep);
        ASSERT_FALSE(t.LightsOn);
        ASSERT_TRUE(group.activeSelf());
    }
}

TEST_F(NightLights, CopyingLightFollowsItsMainAndLiteControlHides) {
    engine::SceneObject& sun = rt.CreateObject("Sun");
    auto& main = sun.AddComponent<engine::Light>();
    engine::SceneObject& second = rt.CreateObject("Sun2");
    second.AddComponent<engine::Light>();
    auto& copy = second.AddComponent<light2>();
    copy.mainlight.Reset(&main);
    // One frame passes before the sun changes, so a light that copied its main just once at the
    // start would fail below.
    rt.Frame(kStep);
    sun.transform().SetEulerAngles({30, 200, 0});
    main.intensity = 0.4f;
    main.color = {1, 0.5f, 0.2f, 1};
    main.flare = "sunflare";
    rt.Frame(kStep);
    const engine::Light& l = *second.GetComponent<engine::Light>();
    // Compares directions by their dot product, so a roll about the beam would not count as a
    // difference.
    EXPECT_NEAR(engine::Dot(second.transform().forward(), sun.transform().forward()), 1, 1e-5);
    EXPECT_EQ(l.intensity, 0.4f);
    EXPECT_EQ(l.color.g, 0.5f);
    EXPECT_EQ(l.flare, "sunflare");

    engine::SceneObject& spare = rt.CreateObject("SpareLights");
    spare.AddComponent<LiteControl>();
    // No frame has run since the component was added, so it must hide its object at once.
    EXPECT_FALSE(spare.activeSelf());
}

}  // namespace
