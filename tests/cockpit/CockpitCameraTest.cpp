// The cockpit view: the look-around limits and the lean into the bank, the rig's lag and the
// acceleration offset of the seat's eye, and the canopy opening and closing with a pause midway.
#include "cockpit/CameraCockpitTouch.h"
#include "cockpit/CockpitFixture.h"
#include "cockpit/CockpitMove.h"
#include "cockpit/CockpitOrientation.h"
#include "core/eGameState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "core/quality/QualitySet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "world/TW_WeatherEvents.h"
#include "world/TW_WeatherSet.h"
#include "vehicles/Aircraft.h"

using engine::Vec2;
using engine::Vec3;

class CockpitCameraTest : public CockpitFixture {
protected:
    void SetUp() override {
        CockpitFixture::SetUp();
        Master::SetGameState(eGameState::PLAYING);
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        vehicleObject = &rt.CreateObject("Jet");
        vehicle = &vehicleObject->AddComponent<Aircraft>();
        vehicle->SetEnabled(false);  // posed by the test, not flown
        hub->FreeFlightVehicle.Reset(vehicle);
        seat = &vehicleObject->CreateChild("CockpitCamera");
        inner = &rt.CreateObject("innercockpitcamera");
        look = &inner->AddComponent<CameraCockpitTouch>();
        look->WorldCamera.Reset(seat);
        // The hub hands its pan to the cockpit look, as in the cockpit view.
        hub->FreeFlightViews.Reset(inner);
    }
    float Yaw() { return engine::DeltaAngle(0, inner->transform().localEulerAngles().y); }
    float Pitch() { return engine::DeltaAngle(0, inner->transform().localEulerAngles().x); }

    engine::SceneObject *vehicleObject = nullptr, *seat = nullptr, *inner = nullptr;
    Aircraft* vehicle = nullptr;
    CameraCockpitTouch* look = nullptr;
};

TEST_F(CockpitCameraTest, BankLeansTheViewUntilADragSetsALookAndATapClearsIt) {
    vehicleObject->transform().SetEulerAngles(Vec3(0, 0, 30));
    Seconds(3);
    EXPECT_NEAR(hub->PanAngle.x, 0.1f, 1e-3);
    EXPECT_NEAR(Yaw(), -5, 0.05f);
    EXPECT_EQ(seat->transform().localRotation(), inner->transform().localRotation());
    ScriptedInput script(rt);
    // A drag 0.2 of the screen to the left: a full pan, 50° the other way.
    script.Drag(0.1, Vec2(640, 360), Vec2(384, 360), 0.3);
    script.Run(3);
    EXPECT_TRUE(look->setted);
    EXPECT_NEAR(Yaw(), -50, 0.1f);
    script.Mouse(3.1, Vec2(640, 360), 0, true).Mouse(3.2, Vec2(640, 360), 0, false);
    script.Run(3);
    EXPECT_FALSE(look->setted);
    EXPECT_NEAR(Yaw(), -5, 0.05f);
}

TEST_F(CockpitCameraTest, FullDragsReachFiftyDegreesEachWay) {
    struct Case {
        Vec2 to;
        float yaw, pitch;
    } cases[] = {{{896, 360}, 50, 0}, {{384, 360}, -50, 0}, {{640, 504}, 0, -50}, {{640, 216}, 0, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw + c.pitch * 10);
        look->Reset();
        hub->PanAngle = Vec2(0);
        inner->transform().SetLocalRotation(engine::kIdentity);
        ScriptedInput script(rt);
        // Further than a full pan: the look stops at its limit.
        const Vec2 from(640, 360);
        script.Drag(0, from, from + (c.to - from) * 1.3f, 0.3);
        script.Run(3);
        EXPECT_NEAR(Yaw(), c.yaw, 0.1f);
        EXPECT_NEAR(Pitch(), c.pitch, 0.1f);
    }
}

TEST_F(CockpitCameraTest, RigLagsTheVehicleAndTheEyeShiftsWithAcceleration) {
    engine::SceneObject& rig = rt.CreateObject("Cockpit");
    auto& plain = rig.AddComponent<CockpitOrientation>();
    engine::SceneObject& mount = rig.CreateChild("Mount");
    auto& camera = mount.AddComponent<CockpitOrientation>();
    camera.IsCamera = true;
    engine::SceneObject& eye = mount.CreateChild("Eye");
    eye.transform().SetLocalPosition(Vec3(0, 0.5f, 0));
    rt.Frame(0.02f);
    EXPECT_EQ(plain.Target.get(), vehicleObject);
    EXPECT_EQ(camera.initPos, Vec3(0, 0.5f, 0));
    // A sudden turn: one step later neither has caught up, the camera mount is nearer.
    vehicleObject->transform().SetEulerAngles(Vec3(0, 40, 0));
    rt.Frame(0.02f);
    const engine::Quat to = vehicleObject->transform().rotation();
    const float rigLeft = engine::Angle(rig.transform().rotation(), to);
    const float mountLeft = engine::Angle(mount.transform().rotation(), to);
    EXPECT_NEAR(rigLeft, 40 * (1 - 20 * 0.02f), 1);
    EXPECT_LT(mountLeft, rigLeft);
    // 15 m/s² forward in the vehicle's axes moves the eye 1 cm forward.
    vehicle->Accel = vehicleObject->transform().forward() * 15.0f;
    Seconds(2);
    EXPECT_NEAR(eye.transform().localPosition().z, 0.01f, 1e-4);
    EXPECT_NEAR(eye.transform().localPosition().y, 0.5f, 1e-4);
    EXPECT_LT(engine::Angle(rig.transform().rotation(), to), 0.01f);
    // Enabling aligns at once.
    vehicleObject->transform().SetEulerAngles(Vec3(10, 100, 0));
    plain.OnEnable();
    EXPECT_LT(engine::Angle(rig.transform().rotation(), vehicleObject->transform().rotation()), 1e-3);
}

TEST_F(CockpitCameraTest, CanopyOpensInAboutTwoSecondsAndFreezesWhilePaused) {
    engine::SceneObject& canopy = rt.CreateObject("Canopy");
    auto& sound = canopy.AddComponent<engine::AudioSource>();
    sound.clip = engine::AudioClip::Silence("canopy", 5);
    auto& move = canopy.AddComponent<CockpitMove>();
    move.SetEnabled(false);
    move.Open();
    EXPECT_TRUE(sound.isPlaying());
    Seconds(1);
    EXPECT_NEAR(move.Angle(), 15, 0.5f);
    Master::SetPaused(true);
    Seconds(1);
    EXPECT_NEAR(move.Angle(), 15, 0.5f);
    EXPECT_TRUE(sound.isPaused());
    Master::SetPaused(false);
    Seconds(0.1f);
    EXPECT_FALSE(sound.isPaused());
    Seconds(0.8f);
    EXPECT_TRUE(move.enabled());  // not there yet at 1.9 s of turning
    EXPECT_NEAR(move.Angle(), 28.5f, 0.5f);
    Seconds(0.1f);
    EXPECT_NEAR(move.Angle(), 30, 1e-4);
    EXPECT_FALSE(move.enabled());
    move.Close();
    Seconds(2.1f);
    EXPECT_NEAR(move.Angle(), 0, 1e-4);
    EXPECT_FALSE(move.enabled());
    // At once and silently.
    sound.Stop();
    move.SetOpen();
    EXPECT_NEAR(move.Angle(), 30, 1e-4);
    move.SetClose();
    EXPECT_NEAR(move.Angle(), 0, 1e-4);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(CockpitCameraTest, CanopyDropsStartWithRainOnceAndStopWhenItClears) {
    engine::Prefs::SetString("DetailLevel", QualitySet::kFull);
    QualitySet::ResetForTests();
    ASSERT_TRUE(QualitySet::CockpitRain());
    // The weather's own updates are off: the test sets what falls.
    engine::SceneObject& sky = rt.CreateObject("Weather");
    auto& set = sky.AddComponent<TW_WeatherSet>();
    set.SetEnabled(false);
    auto& events = sky.AddComponent<TW_WeatherEvents>();
    events.SetEnabled(false);
    set.WeatherEvents.Reset(&events);
    engine::SceneObject& rig = rt.CreateObject("Cockpit");
    auto& orientation = rig.AddComponent<CockpitOrientation>();
    engine::SceneObject& drops = rig.CreateChild("Drops");
    auto& emitter = drops.AddComponent<engine::ParticleSystem>();
    emitter.playOnAwake = false;
    emitter.Stop();
    Seconds(0.1f);
    EXPECT_FALSE(emitter.isPlaying());
    events.IsRaining = true;
    Seconds(0.1f);
    EXPECT_TRUE(orientation.isRaining);
    EXPECT_TRUE(emitter.isPlaying());
    // From rain to storm: already on, nothing restarts.
    emitter.Pause();
    events.IsRaining = false;
    events.IsStorming = true;
    Seconds(0.1f);
    EXPECT_TRUE(emitter.isPaused());
    events.IsStorming = false;
    Seconds(0.1f);
    EXPECT_FALSE(orientation.isRaining);
    EXPECT_FALSE(emitter.isPlaying());
    QualitySet::ResetForTests();
}
