// Projected shadows: the vehicle shadow's texture by altitude with its hysteresis, the sun's
// fade and direction, texture sizes and refresh by tier, the blob on the lowest setting, and
// shadows without a target.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "vehicles/BShadow.h"
#include "vehicles/CShadow.h"
#include "vehicles/CharacterShadow.h"
#include "vehicles/ShadowFollow.h"

using engine::Vec3;
using State = CharacterShadow::ShadowState;

namespace {

// Sets up one HAR jet and its shadow object on a chosen detail tier, which the tests drive by
// writing the jet's altitude, rotation or a sun and then running frames. Shadow results show only
// after a frame has run. The flight world is a member, so it exists before the constructor body
// and outlives the destructor body. Each test builds its own rig, since the tier is shared state
// that must be set before anything is spawned.
struct ShadowRig {
    FlightWorld w;
    Aircraft* jet = nullptr;
    engine::SceneObject* shadow = nullptr;
    explicit ShadowRig(const char* tier, float altitude = 0) {
        engine::Prefs::SetString("DetailLevel", tier);
        QualitySet::ResetForTests();
        jet = &w.Spawn("HAR", Vec3(0, 500, 0), 30, 0);
        w.Frames(1);
        jet->SetEnabled(false);  // the test sets the height itself
        // Set before the shadow exists, so the shadow's first update already sees the starting
        // altitude.
        jet->Altitude = altitude;
        shadow = w.rt.Instantiate("Aircrafts/HAR/Shadow");
    }
    ~ShadowRig() { QualitySet::ResetForTests(); }
    ShadowFollow& follow() { return *shadow->GetComponent<ShadowFollow>(); }
    // Null on the low tier, which has no such shadow, so tests on other tiers go through this and
    // low-tier tests must not dereference it.
    CharacterShadow* hd() { return follow().hdShadow.get(); }
    // Changes the altitude field only, not the jet's position, then runs one frame so the shadow
    // reacts.
    void At(float altitude) {
        jet->Altitude = altitude;
        w.Frames(1);
    }
    // The elevation is a pitch in degrees, so 355 is the same rotation as -5. Call it before the
    // frame that should see the sun.
    engine::Light& Sun(float elevation) {
        auto& sun = w.rt.CreateObject("Sun").AddComponent<engine::Light>();
        sun.transform().SetEulerAngles(Vec3(elevation, 120, 0));
        return sun;
    }
};

TEST(VehicleShadow, TextureByAltitudeWithHysteresisAndOffAt300m) {
    ShadowRig rig(QualitySet::kMedium);
    ASSERT_NE(rig.hd(), nullptr);
    CharacterShadow& hd = *rig.hd();
    EXPECT_EQ(hd.target.get(), &rig.jet->sceneObject());
    struct Step {
        float altitude;
        State state;
        bool shown;
    };
    // The order matters, because inside the band the state depends on the one before: 54 m keeps
    // High on the way up, while 52 m keeps Low on the way down. Coming back from Disable at 200 m
    // gives Low again.
    const Step climb[] = {{0, State::High, true},    {49, State::High, true},  {54, State::High, true},
                          {56, State::Low, true},    {120, State::Low, true},  {299, State::Low, true},
                          {300, State::Disable, false}, {200, State::Low, true}, {52, State::Low, true},
                          {49.9f, State::High, true}};
    for (const Step& s : climb) {
        rig.At(s.altitude);
        EXPECT_EQ(hd.currentState, s.state) << s.altitude << " m";
        EXPECT_EQ(hd.proj->enabled(), s.shown) << s.altitude << " m";
        // The camera must draw into the same texture the projector shows, or a switch would
        // project a stale image. A disabled shadow is exempt.
        if (s.shown) {
            EXPECT_EQ(hd.childCamera->targetTexture, hd.currentTexture()) << s.altitude << " m";
            EXPECT_EQ(hd.proj->texture, hd.currentTexture()) << s.altitude << " m";
        }
    }
}

TEST(VehicleShadow, AStartBetween50And55mPicksByAltitude) {
    // With no earlier state to hold on to, altitude alone decides inside the band. A new rig per
    // case keeps one result from leaking into the next.
    for (auto [altitude, state] : {std::pair{51.0f, State::High}, {54.5f, State::Low}}) {
        ShadowRig rig(QualitySet::kMedium, altitude);
        rig.w.Frames(1);
        EXPECT_EQ(rig.hd()->currentState, state) << altitude;
        EXPECT_NE(rig.hd()->currentTexture(), nullptr);
    }
}

TEST(VehicleShadow, SunElevationSetsFadeAndDirection) {
    struct Case {
        float sun;
        float vehicleFade, otherFade;
        bool straightDown;
    };
    // From 10 to 20 degrees the fade climbs evenly from one minus the second argument up to 1:
    // with 0.6, 15 degrees gives 0.4 + 0.6 / 2 = 0.7, and with 0.8 it gives 0.6. At 5 degrees both
    // give 0.4. Angles past 180 mirror, so 345 matches 15.
    const Case cases[] = {{5, 0.4f, 0.4f, true},    {355, 0.4f, 0.4f, true}, {10, 0.4f, 0.2f, false},
                          {15, 0.7f, 0.6f, false},  {20, 1, 1, false},       {60, 1, 1, false},
                          {345, 0.7f, 0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sun);
        EXPECT_NEAR(CharacterShadow::SunFade(c.sun, 0.6f), c.vehicleFade, 1e-5);
        EXPECT_NEAR(CharacterShadow::SunFade(c.sun, 0.8f), c.otherFade, 1e-5);

        ShadowRig rig(QualitySet::kFull);
        engine::Light& sun = rig.Sun(c.sun);
        rig.At(10);
        CharacterShadow& hd = *rig.hd();
        EXPECT_NEAR(hd.projectorMaterial().GetFloat("_Fade"), c.vehicleFade, 1e-5);
        EXPECT_NEAR(hd.proj->strength, CharacterShadow::kDarkness * c.vehicleFade, 1e-5);
        const Vec3 down = hd.transform().forward();
        // With the sun this low the projection drops straight down instead of following the light.
        if (c.straightDown) EXPECT_NEAR(down.y, -1, 1e-4);
        else EXPECT_NEAR(engine::Dot(down, sun.transform().forward()), 1, 1e-4);
        // The projector stands back along the sun from the vehicle.
        const Vec3 back = rig.jet->transform().position() - hd.transform().position();
        EXPECT_NEAR(engine::Magnitude(back), hd.distance, 1e-2);
    }
}

TEST(VehicleShadow, TextureSizesAndRefreshByTier) {
    struct Case {
        int level, hd, sd, interval;
    };
    // The intervals are 20 divided by the level in whole numbers, so level 3 gives 6, and level 0
    // gives 0. Base 10 halves them: 10 / 3 is 3, the same as 6 / 2.
    const Case cases[] = {{0, 64, 16, 0}, {1, 128, 32, 20}, {2, 256, 64, 10}, {3, 256, 64, 6}};
    for (const Case& c : cases) {
        const int size = CharacterShadow::TierSize(256, c.level);
        EXPECT_EQ(size, c.hd) << c.level;
        EXPECT_EQ(size / 4, c.sd) << c.level;
        EXPECT_EQ(CharacterShadow::RefreshInterval(20, c.level), c.interval) << c.level;
        EXPECT_EQ(CharacterShadow::RefreshInterval(10, c.level), c.interval / 2) << c.level;
    }
    // On the low tier (level 1) a shadow made for the vehicle: 128 and 32 pixels, a still vehicle
    // redrawn every 21st frame.
    ShadowRig rig(QualitySet::kLow);
    // The sizes and frame counts below hold for level 1 only.
    ASSERT_EQ(QualitySet::GlobalLevel(), 1);
    EXPECT_EQ(rig.hd(), nullptr);  // the low tier has the blob only
    EXPECT_TRUE(rig.follow().projector->enabled());
    engine::SceneObject* go = rig.w.rt.Instantiate(CharacterShadow::kTemplate);
    CharacterShadow& hd = *go->GetComponent<CharacterShadow>();
    hd.target.Reset(&rig.jet->sceneObject());
    rig.w.Frames(1);
    EXPECT_EQ(hd.shadowmapHD->width, 128);
    EXPECT_EQ(hd.shadowmapSD->width, 32);
    const int first = hd.renders();
    rig.w.Frames(42);
    // An interval of 20 means 20 frames skipped and one drawn, so 42 frames hold two redraws.
    // Counting from a baseline leaves out the draws of the first frame.
    EXPECT_EQ(hd.renders() - first, 2);
    // Turning the vehicle redraws at once.
    rig.jet->transform().SetEulerAngles(Vec3(0, 45, 10));
    rig.w.Frames(1);
    EXPECT_EQ(hd.renders() - first, 3);
}

TEST(VehicleShadow, BlobFollowsHeadingAndNarrowsWithBank) {
    ShadowRig rig(QualitySet::kLow);
    rig.jet->transform().SetEulerAngles(Vec3(0, 30, 60));
    rig.w.Frames(2);
    const engine::Transform& t = rig.shadow->transform();
    EXPECT_NEAR(engine::Magnitude(t.position() - rig.jet->transform().position()), 0, 1e-3);
    EXPECT_NEAR(t.forward().y, -1, 1e-4);
    // Looking down, its top edge points along the heading.
    EXPECT_NEAR(std::atan2(t.up().x, t.up().z) * engine::kRad2Deg, 30, 1e-2);
    // A bank of 60 degrees halves the width, as cos 60 is 0.5.
    EXPECT_NEAR(rig.follow().projector->aspectRatio, 0.5f, 1e-4);
}

TEST(ObjectShadows, WithoutTargetTheyDisableThemselves) {
    ShadowRig rig(QualitySet::kMedium);
    engine::SceneObject& o = rig.w.rt.CreateObject("Crane");
    engine::Log::StartCapture();
    auto& b = o.AddComponent<BShadow>();
    auto& c = o.AddComponent<CShadow>();
    rig.w.Frames(2);
    auto lines = engine::Log::StopCapture();
    EXPECT_FALSE(b.enabled());
    EXPECT_FALSE(c.enabled());
    // Without a target neither component gets as far as having a projector.
    EXPECT_EQ(b.proj.get(), nullptr);
    EXPECT_EQ(c.proj.get(), nullptr);
    int found = 0;
    for (const auto& l : lines) found += l.text.find("No target assigned!") != std::string::npos;
    // One message from each component over two frames, so neither repeats it every frame.
    EXPECT_EQ(found, 2);
}

TEST(ObjectShadows, BShadowDrawsNearTheVehicleAndCShadowNeedsTheVehicleShadow) {
    ShadowRig rig(QualitySet::kMedium);
    rig.Sun(15);
    engine::SceneObject& crane = rig.w.rt.CreateObject("Crane");
    crane.transform().SetPosition(Vec3(0, 0, 100));
    engine::SceneObject& holder = rig.w.rt.CreateObject("CraneShadow");
    auto& b = holder.AddComponent<BShadow>();
    b.target.Reset(&crane);
    auto& c = holder.AddComponent<CShadow>();
    c.target.Reset(&crane);
    rig.w.Frames(2);
    ASSERT_TRUE(b.proj);
    EXPECT_TRUE(b.proj->enabled());
    // At 15 degrees this object's shadow fades to 0.6, the 0.8 case of the fade, where the
    // vehicle's own would be 0.7.
    EXPECT_NEAR(b.projectorMaterial().GetFloat("_Fade"), 0.6f, 1e-5);
    EXPECT_EQ(b.shadowmapHD->width, 256);
    // Outside a level there is no vehicle shadow to repeat.
    EXPECT_FALSE(c.proj->enabled());
}

}  // namespace
