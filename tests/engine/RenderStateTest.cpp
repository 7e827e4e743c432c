// Drawing state that works headless: camera projections, animation sampling, particle lifetimes,
// sun and moon positions, the sky's state and the sea's waves.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Celestial.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/WaveField.h"

#include <cmath>
#include <tuple>

using namespace engine;

TEST(Camera, ProjectsAndUnprojectsHeadless) {
    Runtime rt;
    SceneObject& o = rt.CreateObject("Cam");
    o.SetTag("MainCamera");
    auto& cam = o.AddComponent<Camera>();
    o.transform().SetPosition({0, 10, 0});
    o.transform().SetEulerAngles({0, 90, 0});  // looking along +x
    EXPECT_EQ(Camera::main(), &cam);

    Vec3 ahead = cam.WorldToViewportPoint({100, 10, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4);
    EXPECT_NEAR(ahead.z, 100, 1e-3);
    EXPECT_LT(cam.WorldToViewportPoint({-100, 10, 0}).z, 0);  // behind
    EXPECT_GT(cam.WorldToViewportPoint({100, 20, 0}).y, 0.5f);  // above is up the screen
    EXPECT_LT(cam.WorldToViewportPoint({100, 10, 20}).x, 0.5f);  // +z is on the left when facing +x

    Vec3 world(80, 14, -7);
    Vec3 s = cam.WorldToScreenPoint(world);
    Ray r = cam.ScreenPointToRay(s);
    Vec3 back = r.origin + r.direction * glm::distance(r.origin, world);
    EXPECT_NEAR(glm::distance(back, world), 0, 1e-2);
    EXPECT_NEAR(glm::distance(cam.ScreenToWorldPoint(s), world), 0, 1e-2);

    o.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Animation, PlaysAndSamplesClipsOnNamedChildren) {
    Runtime rt;
    SceneObject& o = rt.CreateObject("Plane");
    SceneObject& gear = o.CreateChild("Gear");
    auto& anim = o.AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "gear";
    clip->length = 2;
    clip->curves.push_back({"Gear", AnimationProperty::LocalEuler, {{0, Vec3(0)}, {2, Vec3(90, 0, 0)}}});
    anim.AddClip(clip);

    anim.SampleAt("gear", 1);
    EXPECT_NEAR(gear.transform().localEulerAngles().x, 45, 1e-3);
    EXPECT_FALSE(anim.Play("missing"));
    ASSERT_TRUE(anim.Play("gear"));
    rt.Frames(50, 0.02f);  // 1 s
    EXPECT_NEAR(anim["gear"]->normalizedTime(), 0.5f, 1e-3);
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(anim.IsPlaying("gear"));
    EXPECT_NEAR(gear.transform().localEulerAngles().x, 90, 1e-2);
    // Played backwards from the end, as gear retraction does.
    anim["gear"]->time = 2;
    anim["gear"]->speed = -1;
    anim.Play("gear");
    rt.Frames(110, 0.02f);
    EXPECT_NEAR(gear.transform().localEulerAngles().x, 0, 1e-2);
}

TEST(ParticleSystem, ParticlesLiveTheirLifetime) {
    Runtime rt;
    auto& ps = rt.CreateObject("Smoke").AddComponent<ParticleSystem>();
    ps.emissionRate = 50;
    ps.startLifetime = 1;
    rt.Frames(25, 0.02f);
    EXPECT_NEAR(ps.particleCount(), 25, 1);
    ps.Stop();
    ps.Emit(100);
    rt.Frames(60, 0.02f);
    EXPECT_EQ(ps.particleCount(), 0);
}

// Solar positions checked against what the sky must show: noon heights from the declination
// (90 − |latitude − declination|) at local solar noon, and the sun due south at noon in the north.
TEST(Celestial, SunStandsWhereTheAlmanacPutsIt) {
    struct Row {
        DateTime utc;
        double lat, lon;
        double elevation, azimuth, tolerance;
    };
    const Row rows[] = {
        // June solstice, solar noon near Greenwich (equation of time about −2 min).
        {{2024, 6, 20, 12, 2, 0}, 51.48, 0, 90 - (51.48 - 23.44), 180, 0.3},
        // March equinox on the equator: nearly overhead at noon (equation of time −7.5 min).
        {{2024, 3, 20, 12, 7, 30}, 0, 0, 89.8, -1, 0.5},
        // December solstice at Olbia's latitude, noon at 9.5° E is about 11:20 UTC.
        {{2024, 12, 21, 11, 20, 0}, 40.9, 9.5, 90 - (40.9 + 23.44), 180, 0.4},
        // Midnight in summer far north: the midnight sun just above the horizon, due north.
        {{2024, 6, 21, 0, 0, 0}, 70, 0, 70 + 23.44 - 90, 0, 0.6},
    };
    for (const Row& r : rows) {
        SkyPosition p = Celestial::Sun(r.utc, r.lat, r.lon);
        EXPECT_NEAR(p.elevation, r.elevation, r.tolerance) << r.utc.month << "/" << r.utc.day << " lat " << r.lat;
        if (r.azimuth >= 0) {
            double d = std::fmod(std::abs(p.azimuth - r.azimuth) + 180, 360) - 180;
            EXPECT_NEAR(std::abs(d), 0, 2.0) << "azimuth " << p.azimuth;
        }
    }
    EXPECT_NEAR(Celestial::SolarDeclination({2024, 6, 20, 21, 0, 0}), 23.44, 0.02);
    EXPECT_NEAR(Celestial::SolarDeclination({2024, 12, 21, 9, 0, 0}), -23.44, 0.02);
    // Morning sun rises in the east: at 6:00 local solar time in spring it is low and near 90°.
    SkyPosition morning = Celestial::Sun({2024, 3, 20, 6, 7, 0}, 0, 0);
    EXPECT_NEAR(morning.elevation, 0, 1.0);
    EXPECT_NEAR(morning.azimuth, 90, 1.0);
    EXPECT_GT(morning.Direction().x, 0.99f) << "east is +x";
}

TEST(Celestial, FullMoonStandsOppositeTheSun) {
    DateTime full{2024, 1, 25, 17, 54, 0};  // a full moon
    Vec3 sun = Celestial::Sun(full, 45, 10).Direction(), moon = Celestial::Moon(full, 45, 10).Direction();
    EXPECT_LT(glm::dot(sun, moon), -0.98f);
    EXPECT_GT(Celestial::MoonIllumination(full), 0.98);
    EXPECT_LT(Celestial::MoonIllumination({2024, 1, 11, 11, 57, 0}), 0.02);  // a new moon
}

TEST(Sky, ColoursFogAndSunLightFollowTheTimeOfDay) {
    Runtime rt;
    SceneObject& sunObj = rt.CreateObject("Sun");
    auto& light = sunObj.AddComponent<Light>();
    auto& sky = rt.CreateObject("Sky").AddComponent<Sky>();
    sky.sunLight.Reset(&light);
    sky.latitude = 40.9;
    sky.longitude = 9.5;
    sky.timeProgression = 0;
    sky.utc = {2024, 6, 21, 11, 0, 0};
    sky.Refresh();
    EXPECT_GT(sky.sunElevation(), 60);
    EXPECT_EQ(sky.starVisibility(), 0);
    EXPECT_GT(light.intensity, 0.9f);
    EXPECT_GT(glm::dot(-sunObj.transform().forward(), sky.sunDirection()), 0.999f) << "the light shines from the sun";
    EXPECT_EQ(RenderSettings::fogColor, sky.horizonColor());
    Color day = sky.zenithColor();
    sky.utc = {2024, 6, 21, 23, 0, 0};
    sky.Refresh();
    EXPECT_LT(sky.sunElevation(), -15);
    EXPECT_GT(sky.starVisibility(), 0.5f);
    EXPECT_LT(sky.zenithColor().b, day.b * 0.3f);
    EXPECT_LT(light.intensity, 0.2f);
    // The clock runs with the game's time.
    sky.timeProgression = 60;
    rt.Frames(50, 0.02f);
    EXPECT_EQ(sky.utc.hour, 23);
    EXPECT_EQ(sky.utc.minute, 1);
}

TEST(WaveField, HeightFollowsTheDisplacedSurface) {
    WaveField flat;
    EXPECT_EQ(flat.HeightAt(3, 4, 5), 0);
    EXPECT_TRUE(WaveField::FromSea(0, 40, 0).waves().empty());
    WaveField sea = WaveField::FromSea(2, 30, 45);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        float h = sea.HeightAt(i * 0.7f, i * 0.3f, 1.5f);
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    EXPECT_GT(hi - lo, 1.2f);
    EXPECT_LT(hi - lo, 2.2f);
    // The height over a point is the height of the surface point displaced onto it.
    for (auto [x, z, t] : {std::tuple{0.f, 0.f, 0.f}, {12.f, -7.f, 3.f}, {-40.f, 25.f, 9.5f}}) {
        Vec3 p = sea.Displaced(x, z, t);
        EXPECT_NEAR(sea.HeightAt(p.x, p.z, t), p.y, 1e-3f);
    }
    // Steepness is kept below where the crests would fold.
    WaveField steep({{3, 5, 0, 1, 0}, {3, 5, 90, 1, 0}});
    float sum = 0;
    for (auto& w : steep.waves()) sum += w.steepness * w.amplitude * 2 * kPi / w.length;
    EXPECT_LE(sum, 0.9f + 1e-4f);
}

TEST(WaterSurface, KeywordsChooseTheQuality) {
    Runtime rt;
    auto& sea = rt.CreateObject("Sea").AddComponent<WaterSurface>();
    EXPECT_EQ(sea.EffectiveQuality(), WaterQuality::Simple);
    Shader::EnableKeyword("WATER_REFLECTIVE");
    EXPECT_EQ(sea.EffectiveQuality(), WaterQuality::Reflective);
    Shader::DisableKeyword("WATER_REFLECTIVE");
    Shader::EnableKeyword("WATER_SIMPLE");
    sea.quality = WaterQuality::Reflective;
    EXPECT_EQ(sea.EffectiveQuality(), WaterQuality::Simple);
    Shader::ResetGlobals();
}
