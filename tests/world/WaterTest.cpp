// The sea behaviours: wave map scrolling by the vehicle's motion (wrapped as it accumulates),
// the sea map fixed to the world, the mirror's matrices and clipping, the water keywords by ocean
// quality and camera, the wave-displaced sea's inputs, the global wave offsets and the sea
// following the vehicle.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"
#include "world/water/OceanMove.h"
#include "world/water/TW_WaterMove.h"
#include "world/water/TamvexWater.h"
#include "world/water/TamvexWater1.h"
#include "world/water/TamvexWater4.h"
#include "world/water/WaterInputs.h"

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Drives the sea components through simulated frames and checks what they leave behind: material
// vectors, textures and matrices, shader globals and keywords, and the mirror record on the water
// surface. The fixture builds a fresh world for a test, with a jet registered as the world's
// vehicle and a sea whose material the test also holds, so a value written by a component can be
// read back directly. A test usually picks a quality tier, adds the component, moves the jet and
// runs frames, in that order. Master, the quality set, the preferences and the shader globals are
// shared static state, so they are reset around a test.
struct Water : ::testing::Test {
    static constexpr float kStep = 0.02f;
    engine::Runtime rt;
    // Both point at objects created through rt and stay null until SetUp has run.
    engine::SceneObject* jet = nullptr;
    engine::SceneObject* sea = nullptr;
    engine::MaterialPtr material = std::make_shared<engine::Material>();

    void SetUp() override {
        Master::ResetForTests();
        QualitySet::ResetForTests();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Shader::ResetGlobals();
        TW_WorldManager& world = TW_WorldManager::CreateWorld(rt.scene());
        jet = &rt.CreateObject("Jet");
        world.Vehicle.Reset(jet);
        sea = &rt.CreateObject("Ocean");
        sea->AddComponent<engine::WaterSurface>().material = material;
        // With no wave speed of its own the sea scrolls by the jet's motion alone, so the expected
        // offsets depend on speed and step only.
        material->SetVector("WaveSpeed", Vec4(0));
        // The wave matrix scales by the inverse of this value: 1 / 0.02 = 50, which the scrolling
        // test expects on the diagonal.
        material->SetFloat("_WaveScale", 0.02f);
    }
    void TearDown() override {
        engine::Shader::ResetGlobals();
        QualitySet::ResetForTests();
        Master::ResetForTests();
    }
    // The name has to be stored before Init, which settles the tier from it. Call this before
    // adding a sea component, because the grid detail is already fixed once the component has been
    // added.
    static void Tier(const char* name) {
        QualitySet::ResetForTests();
        engine::Prefs::SetString("DetailLevel", name);
        QualitySet::Init();
    }
    // Flies the jet along +x at `speed` m/s for `steps` fixed steps.
    void Fly(float speed, int steps) {
        // The jet moves before the frame runs, so the frame sees the whole step: at 200 m/s that
        // is 4 m.
        for (int i = 0; i < steps; ++i) {
            jet->transform().SetPosition(jet->transform().position() + Vec3(speed * kStep, 0, 0));
            rt.Frame(kStep);
        }
    }
    engine::Camera& Cam(const std::string& name) {
        engine::SceneObject& o = rt.CreateObject(name);
        // The height of 50 m matters to the reflection test, which derives the mirrored eye height
        // from it.
        o.transform().SetPosition({0, 50, -100});
        o.transform().SetEulerAngles({10, 0, 0});
        return o.AddComponent<engine::Camera>();
    }
};

TEST_F(Water, WaveMapsSlideWithTheVehicleByEachSeaConstantAndStayWrapped) {
    auto reflectiveMat = material;
    // A copy, because both seas write _WaveOffset and would overwrite each other's value on a
    // shared material.
    auto simpleMat = std::make_shared<engine::Material>(*material);
    engine::SceneObject& simpleSea = rt.CreateObject("SimpleSea");
    simpleSea.AddComponent<engine::WaterSurface>().material = simpleMat;
    auto& reflective = sea->AddComponent<TamvexWater>();
    auto& simple = simpleSea.AddComponent<TamvexWater1>();
    rt.Frame(kStep);  // the first frame takes the start position
    Fly(200, 1);
    // The checks compare the change over one further step, so whatever was accumulated earlier
    // drops out. Adding 1 before fmod undoes a wrap in between: going from 0.9 to 0.1 gives -0.8 +
    // 1 = 0.2. The expected slides are 200 × 0.02 / 20 = 0.2 and 200 × 0.02 / 500 = 0.008.
    const Vec4 r0 = reflective.offset4, s0 = simple.offset4;
    Fly(200, 1);
    // 200 m/s × 0.02 s × k, with k = step / 20 and step / 500.
    EXPECT_NEAR(std::fmod(reflective.offset4.x - r0.x + 1, 1.0f), 0.2f, 1e-4);
    EXPECT_NEAR(std::fmod(reflective.offset4.z - r0.z + 1, 1.0f), 0.2f, 1e-4);
    EXPECT_NEAR(std::fmod(simple.offset4.x - s0.x + 1, 1.0f), 0.008f, 1e-5);
    EXPECT_NEAR(simple.offset4.y, 0, 1e-6) << "no motion along z";
    EXPECT_EQ(reflectiveMat->GetVector("_WaveOffset"), reflective.offset4) << "the shader sees the offsets";
    EXPECT_EQ(simpleMat->GetVector("_WaveOffset"), simple.offset4);
    const Mat4 m = reflectiveMat->GetMatrix("_WaveMatrix");
    // The matrix is indexed by column first, so m[3] is the translation, which carries the same
    // offset as the vector.
    EXPECT_NEAR(m[3][0], reflective.offset4.x, 1e-6);
    EXPECT_NEAR(m[0][0], 50, 1e-3) << "scaled by 1 / _WaveScale";

    // Hours of flight and wave speed: the offsets stay in [0, 1) and on the exact (wrapped) sum.
    reflective.waveSpeed = Vec4(1.3f, -0.7f, 0.21f, 0.05f);
    reflective.offset4 = Vec4(0);
    const Vec3 v(231.7f, 0, -88.3f);
    const int steps = 500000;  // about 2.8 hours of 0.02 s steps
    // A call adds (wave speed + velocity) × 20 / 1000 to a channel. For x that is (1.3 + 231.7) ×
    // 0.02 = 4.66, or 2,330,000 after the whole loop. A float of that size can only hold steps of
    // 0.25, so a sum wrapped just at the end would have lost its fraction.
    for (int i = 0; i < steps; ++i) reflective.ReplayUpdate(v, 20);
    const double k = 20.0 / 1000;
    // The f suffixes are needed although the sum is done in double. The component works with the
    // rounded floats, and the rounding of 1.3f alone, about 5e-8, grows to about 5e-4 over 500000
    // × 0.02, far beyond the tolerance. Channels x and z take the velocity along x, y and w the
    // velocity along z.
    const double speed[4] = {1.3f, -0.7f, 0.21f, 0.05f}, slide[4] = {v.x, v.z, v.x, v.z};
    double exact[4];
    for (int c = 0; c < 4; ++c) exact[c] = steps * (speed[c] + slide[c]) * k;
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(reflective.offset4[c], 0) << c;
        EXPECT_LT(reflective.offset4[c], 1) << c;
        // Subtracting the floor also brings negative sums into [0, 1), which the channels sliding
        // with the negative z velocity need; fmod would keep the sign.
        const double want = exact[c] - std::floor(exact[c]);
        const double diff = std::fabs(reflective.offset4[c] - want);
        // Distance around the circle: 0.999999 and 0.000001 are almost the same offset, although
        // their plain difference is nearly 1.
        EXPECT_LT(std::min(diff, 1 - diff), 1e-5) << c << ": offsets wrapped as they accumulate keep their precision";
    }
}

TEST_F(Water, SeaMapStaysFixedToTheWorld) {
    struct Case {
        Vec3 vehicle;
        Vec2 tile, offset;
    };
    const Case cases[] = {
        {Vec3(0), Vec2(1, 1), Vec2(0, 0)},
        {Vec3(60000, 0, 0), Vec2(1, 1), Vec2(-1, 0)},
        {Vec3(0, 0, -30000), Vec2(1, 1), Vec2(0, 0.5f)},
        {Vec3(0), Vec2(3, 2), Vec2(-1, -0.5f)},
    };
    for (const Case& c : cases) {
        // The cases fit (1 - tile) / 2 - position / 60000, with the vehicle's z driving the map's
        // y. A tile of 3 at the origin gives -1, and z = -30000 with a tile of 1 gives 0.5.
        const Vec2 o = water::WaterMapOffset(c.vehicle, c.tile);
        EXPECT_NEAR(o.x, c.offset.x, 1e-5);
        EXPECT_NEAR(o.y, c.offset.y, 1e-5);
    }
    // Also while replaying, when the scrolling itself stands still.
    auto& w = sea->AddComponent<TamvexWater>();
    w.Watermap = "seamap";
    rt.Frame(kStep);
    EXPECT_EQ(material->GetTexture("_WaterMap"), "seamap");
    Master::SetReplay(true);
    // A jump of a whole map width in one frame. It must show in the map offset, which comes from
    // the position, and leave the wave offsets exactly equal, since those come from accumulated
    // motion.
    jet->transform().SetPosition({60000, 100, 0});
    const Vec4 before = w.offset4;
    rt.Frame(kStep);
    EXPECT_EQ(w.offset4, before);
    EXPECT_NEAR(material->GetTextureOffset("_WaterMap").x, -1, 1e-5);
    Master::SetReplay(false);
}

TEST_F(Water, MirrorReflectsAboutThePlaneAndClipsWhatLiesBelow) {
    // The reflection about y = 2 turns (1, 5, 3) into (1, -1, 3) and leaves the plane's points.
    const Mat4 m = TamvexWater::CalculateReflectionMatrix(Vec4(0, 1, 0, -2));
    // The plane is given as its normal and the negated height, so (0, 1, 0, -2) is y = 2 and the
    // height 5 becomes 2 × 2 - 5 = -1.
    const Vec3 r = Vec3(m * Vec4(1, 5, 3, 1));
    EXPECT_NEAR(glm::distance(r, Vec3(1, -1, 3)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(Vec3(m * Vec4(7, 2, -4, 1)), Vec3(7, 2, -4)), 0, 1e-5);
    EXPECT_EQ(TamvexWater::sgn(0), 0);
    EXPECT_EQ(TamvexWater::sgn(-3), -1);

    engine::Camera& cam = Cam("MainCamera");
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 30000;
    // Read from right to left: a world point is mirrored first and then brought into the camera's
    // space. Swapping the factors would mirror about a plane fixed to the camera.
    const Mat4 view = cam.worldToCameraMatrix() * TamvexWater::CalculateReflectionMatrix(Vec4(0, 1, 0, -0.07f));
    // The point handed over lies at height 0, yet the case at 0.03 m has to be clipped and the one
    // at 0.2 m kept, so the lift of the clip plane comes from CameraSpacePlane itself.
    const Vec4 plane = TamvexWater::CameraSpacePlane(view, Vec3(0), Vec3(0, 1, 0), 1);
    const Mat4 proj = TamvexWater::CalculateObliqueMatrix(cam.projectionMatrix(), plane);
    // Tests depth alone, against the range -w to w. A point beyond the left, right, top or bottom
    // edge of the picture does not count as clipped, so the cases need not lie inside the view.
    auto clipped = [&](const Vec3& p) {
        const Vec4 c = proj * view * Vec4(p, 1);
        return c.z < -c.w || c.z > c.w;
    };
    struct Case {
        Vec3 point;
        bool clipped;
    };
    const Case cases[] = {
        {{0, -3, 400}, true},    // under the water
        {{0, 0.03f, 400}, true}, // under the mirror plane 0.07 m up
        {{0, 0.2f, 400}, false},
        {{30, 80, 900}, false},
        {{-50, -20, 2000}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(clipped(c.point), c.clipped) << c.point.y << " at z " << c.point.z;
    // The oblique near plane leaves where things show on the picture.
    const Vec4 a = proj * view * Vec4(30, 80, 900, 1), b = cam.projectionMatrix() * view * Vec4(30, 80, 900, 1);
    // Dividing by w gives the place in the picture. The oblique projection may change depth, but x
    // and y must agree with the ordinary projection, or the reflection would slide against the
    // scene.
    EXPECT_NEAR(a.x / a.w, b.x / b.w, 1e-4);
    EXPECT_NEAR(a.y / a.w, b.y / b.w, 1e-4);
}

TEST_F(Water, KeywordsAndReflectionsByOceanQualityMaterialAndCamera) {
    struct Case {
        const char* tier;  // the full tier has the medium ocean, the others the low one
        const char* tag;
        const char* camera;
        const char* keyword;  // none: the keywords are left alone
        bool reflection;
    };
    const Case cases[] = {
        {QualitySet::kMedium, "Reflective", "MainCamera", nullptr, false},
        {QualitySet::kFull, "Reflective", "MainCamera", "WATER_REFLECTIVE", true},
        {QualitySet::kFull, "Reflective", "CockpitCamera", "WATER_REFLECTIVE", true},
        {QualitySet::kFull, "Simple", "MainCamera", "WATER_SIMPLE", true},
        {QualitySet::kFull, "", "MainCamera", "WATER_SIMPLE", true},
        {QualitySet::kFull, "Reflective", "ShadowCamera", "WATER_REFLECTIVE", false},
    };
    for (const Case& c : cases) {
        // Keywords are global, so one left on by the previous case would be taken for this case's
        // result.
        engine::Shader::ResetGlobals();
        Tier(c.tier);
        engine::SceneObject& o = rt.CreateObject("Ocean");
        auto mat = std::make_shared<engine::Material>();
        mat->tags["WATERMODE"] = c.tag;
        auto& surface = o.AddComponent<engine::WaterSurface>();
        surface.material = mat;
        auto& w = o.AddComponent<TamvexWater>();
        engine::Camera& cam = Cam(c.camera);
        rt.Frame(kStep);
        // Called by hand in place of a renderer, so the test decides which camera is looking at
        // the water.
        w.OnWillRenderObject(&cam);
        const bool reflective = engine::Shader::IsKeywordEnabled("WATER_REFLECTIVE");
        const bool simple = engine::Shader::IsKeywordEnabled("WATER_SIMPLE");
        const std::string what = std::string(c.tier) + " " + c.tag + " " + c.camera;
        if (!c.keyword) {
            EXPECT_FALSE(reflective || simple) << what;
        } else {
            EXPECT_EQ(reflective, std::string(c.keyword) == "WATER_REFLECTIVE") << what;
            EXPECT_EQ(simple, std::string(c.keyword) == "WATER_SIMPLE") << what;
        }
        // The component is new in each case, so its count starts at zero and one call adds at most
        // one reflection.
        EXPECT_EQ(w.reflectionsRendered(), c.reflection ? 1 : 0) << what;
        EXPECT_EQ(surface.mirror.camera == &cam, c.reflection) << what;
        if (c.reflection) {
            engine::Camera* refl = w.lastReflectionCamera();
            ASSERT_NE(refl, nullptr);
            EXPECT_FALSE(refl->enabled());
            // The reflection camera has its own near distance of 200, unlike the far distance
            // checked next.
            EXPECT_EQ(refl->nearClipPlane, 200);
            EXPECT_EQ(refl->farClipPlane, 30000);
            EXPECT_EQ(refl->cullingMask & (1u << 4), 0u) << "the water is not in its own mirror";
            // rfind with position 0 tests for a prefix; the rest of the texture's name is left
            // open.
            EXPECT_EQ(mat->GetTexture("_ReflectionTex").rfind("__WaterReflection", 0), 0u);
            // The camera stands at 50 m, so its mirrored height is 2 × 0.07 - 50 = -49.86.
            EXPECT_NEAR(surface.mirror.eye.y, -49.86f, 1e-3) << "the eye mirrored about the plane 0.07 m up";
            // The flag is static and shared by all seas, so it must be down again once the call
            // returns; the second call just below still has to render.
            EXPECT_FALSE(TamvexWater::s_InsideWater);
            w.OnWillRenderObject(&cam);
            EXPECT_EQ(w.reflectionsRendered(), 2);
            EXPECT_EQ(w.m_ReflectionCameras.size(), 1u) << "one reflection camera per camera";
            // Disabling has to release both the cameras and the texture, not merely stop further
            // reflections.
            w.SetEnabled(false);
            EXPECT_TRUE(w.m_ReflectionCameras.empty());
            EXPECT_EQ(w.m_ReflectionTexture, nullptr);
        }
        rt.Destroy(&o);
        rt.Destroy(&cam.sceneObject());
        // The next case creates objects with the same names, so this case's ocean and camera are
        // removed and a frame is run first.
        rt.Frame(kStep);
    }
}

TEST_F(Water, DisplacedSeaFollowsQualitySeaStateAndCloudCover) {
    Tier(QualitySet::kFull);  // the medium ocean: finer grid, waves not displaced
    engine::SceneObject& sunObject = rt.CreateObject("Sun");
    auto& sun = sunObject.AddComponent<engine::Light>();
    sunObject.transform().SetEulerAngles({40, 100, 0});
    auto& sky = rt.CreateObject("Sky").AddComponent<engine::Sky>();
    sky.sunLight.Reset(&sun);
    auto& w = sea->AddComponent<TamvexWater4>();
    const auto& surface = *sea->GetComponent<engine::WaterSurface>();
    // Checked before any frame has run: grid detail and displacement are settled when the
    // component is added.
    EXPECT_EQ(surface.detail, 1);
    EXPECT_FALSE(surface.displacement);
    rt.Frame(kStep);
    EXPECT_NEAR(engine::Dot(Vec3(material->GetVector("_WorldLightDir")), sunObject.transform().forward()), 1, 1e-5);
    EXPECT_NEAR(material->GetVector("_GAmplitude").y, 0.76f, 1e-6);
    EXPECT_NEAR(material->GetColor("_ReflectionColor").a, 0.9f, 1e-6);
    w.SetSeaState(2, true);
    rt.Frame(kStep);
    EXPECT_EQ(material->GetVector("_WorldLightDir"), Vec4(0)) << "no glitter under an overcast sky";
    // A factor of 2 doubles the amplitudes, so x would be 0.14 at factor 1, just as y is 0.76
    // there.
    EXPECT_NEAR(material->GetVector("_GAmplitude").x, 0.28f, 1e-6);
    EXPECT_NEAR(material->GetVector("_GAmplitude").w, 0.44f, 1e-6);

    // The scene weather's sea state, when the scene has one, wins over the values set here.
    engine::SceneObject& weatherObject = rt.CreateObject("Weather");
    auto& weather = weatherObject.AddComponent<TW_WeatherSet>();
    weather.waveAmplitudeFactor = 0.5f;
    weather.currentWeather = std::make_shared<TW_Weather>();
    weather.currentWeather->CloudType = TW_CloudType::Few;
    weather.SetEnabled(false);  // its own fades and draws are not under test here
    rt.Frame(kStep);
    // 0.76 × 0.5 = 0.38. The factor of 2 set earlier is replaced and not multiplied in, which
    // would give 0.76 again. The weather counts although its component is disabled.
    EXPECT_NEAR(material->GetVector("_GAmplitude").y, 0.38f, 1e-6);
    // The overcast flag passed to SetSeaState is still true here, so a direction other than zero
    // shows that the weather's cloud type replaces that flag as well.
    EXPECT_NE(material->GetVector("_WorldLightDir"), Vec4(0)) << "a few clouds leave the sun's glitter";
    weather.currentWeather->CloudType = TW_CloudType::Overcast;
    rt.Frame(kStep);
    EXPECT_EQ(material->GetVector("_WorldLightDir"), Vec4(0));
    rt.Destroy(&weatherObject);
    rt.Frame(kStep);

    Tier(QualitySet::kLow);
    engine::SceneObject& low = rt.CreateObject("LowSea");
    auto& lowSurface = low.AddComponent<engine::WaterSurface>();
    low.AddComponent<TamvexWater4>();
    EXPECT_EQ(lowSurface.detail, 0);
}

TEST_F(Water, GlobalWaveOffsetsAndTheSeaUnderTheVehicle) {
    auto& move = rt.CreateObject("WaterMove").AddComponent<TW_WaterMove>();
    move.WaterBumpMap = "water/wave_bump.png";
    // Adding the component has already run Awake, with the texture name still empty.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_WaterBumpMap"), "") << "set at creation, before the scene set it";
    move.Awake();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_WaterBumpMap"), "water/wave_bump.png");
    rt.Frames(250, kStep);  // 5 s
    const Vec4 o = engine::Shader::GetGlobalVector("_WaveOffset");
    // The rates give 0.095, 0.045, -0.032 and -0.01575 after 5 s. remainder wraps to the nearest
    // whole number, so these offsets lie between -0.5 and 0.5 and keep their sign, unlike the
    // vehicle-driven ones in [0, 1).
    const float want[4] = {std::remainder(19 * 0.001f * 5, 1.0f), std::remainder(9 * 0.001f * 5, 1.0f),
                           std::remainder(-16 * 0.0004f * 5, 1.0f), std::remainder(-7 * 0.00045f * 5, 1.0f)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(o[i], want[i], 1e-4) << i;
    rt.Frames(50000, kStep);  // 1000 s more
    const Vec4 late = engine::Shader::GetGlobalVector("_WaveOffset");
    // After 1005 s the first channel's plain sum is 19.095, so an offset that was never wrapped
    // would fail here.
    for (int i = 0; i < 4; ++i) EXPECT_LE(std::fabs(late[i]), 0.5f) << i;

    auto& follow = sea->AddComponent<OceanMove>();
    follow.waterRenderer.Reset(sea->GetComponent<engine::WaterSurface>());
    sea->transform().SetPosition({0, -0.5f, 0});
    jet->transform().SetPosition({1200, 300, -800});
    rt.Frame(kStep);
    // The sea takes x and z from the vehicle and keeps its own height of -0.5, whatever the
    // vehicle's altitude.
    EXPECT_EQ(sea->transform().position(), Vec3(1200, -0.5f, -800));
    // The material gets the position after the move, so the shader's centre does not lag a frame
    // behind the sea.
    EXPECT_EQ(material->GetVector("_waterCenter"), Vec4(1200, -0.5f, -800, 0));
    Master::SetPaused(true);
    jet->transform().SetPosition({0, 300, 0});
    rt.Frame(kStep);
    EXPECT_EQ(sea->transform().position().x, 1200) << "paused, the sea stays";
    Master::SetPaused(false);
}

}  // namespace
