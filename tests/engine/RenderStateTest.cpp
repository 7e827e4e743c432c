// Drawing state that works headless: camera projections, animation sampling, particle lifetimes.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"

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
