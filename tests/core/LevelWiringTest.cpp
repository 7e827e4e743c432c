// The level's links to its neighbours with the real jet: the input hub's gear, nozzle, launch and
// dock commands, the game over freezing the wreck under the orbit camera, the altitude alarm, the
// step's navigation target and the map's autopilot.
#include <algorithm>
#include <cmath>

#include "cockpit/GUITargetMark.h"
#include "cockpit/GUITargetMarks.h"
#include "cockpit/InputManager.h"
#include "cockpit/RotateAR2.h"
#include "core/StateManager.h"
#include "core/TargetAnimation.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "frontend/MenuViewInGame.h"
#include "tests/core/LevelFixture.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_NavigationManager.h"

namespace {

struct LevelWiringTest : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        VehicleTemplates::Register();  // the real jets in place of the fixture's vehicle
        Master::SetAircraft("HAR");
    }
    // The real jet in flight in the fixture level of the first play item.
    FixtureLevel& FlyHarrier() {
        FixtureLevel& level = Open("0101");
        Fly(level);
        EXPECT_NE(level.ActiveAircraft->Body(), nullptr);
        return level;
    }
    static InputManager& Hub() { return *InputManager::ActiveInputManager; }
};

TEST_F(LevelWiringTest, GearCommandsMoveTheJetsGearAndEasyModeAlsoMovesTheFlapsGradually) {
    struct Case {
        int controlMode;
        float flapsDown, flapsUp;
    } cases[] = {{0, 40, 0}, {2, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlMode);
        Master::SetControlMode(c.controlMode);
        FixtureLevel& level = FlyHarrier();
        Aircraft& jet = *level.ActiveAircraft;
        Hub().setFlaps(15);
        Hub().AnimLandingGearDown();
        EXPECT_EQ(jet.LandingGearState, eGearState::TODOWN);
        EXPECT_EQ(Hub().Flaps, 15) << "the flaps move step by step, never at once";
        Seconds(0.1f);
        if (c.controlMode == 0) {
            EXPECT_GT(Hub().Flaps, 15);
        }
        Seconds(5);
        EXPECT_EQ(Hub().Flaps, c.flapsDown);
        EXPECT_EQ(jet.Flaps, c.flapsDown);
        Hub().AnimLandingGearUp();
        EXPECT_EQ(jet.LandingGearState, eGearState::TOUP);
        Seconds(6);
        EXPECT_EQ(Hub().Flaps, c.flapsUp);
        EXPECT_EQ(jet.Flaps, c.flapsUp);
        Hub().setVertical(45);
        EXPECT_EQ(jet.Vertical, 45);
    }
}

TEST_F(LevelWiringTest, LaunchDockAndActionLeaveAJetThatCannotUseThemAsItWas) {
    FixtureLevel& level = FlyHarrier();
    Aircraft& jet = *level.ActiveAircraft;
    Hub().SetLancio();  // not on a catapult
    EXPECT_FALSE(level.IsShacking);
    EXPECT_EQ(jet.Stato, eAereoState::INVOLO);

    engine::Log::StartCapture();
    jet.Stato = eAereoState::LANCIOPRONTO;
    Hub().SetLancio();
    // No catapult stroke on this vehicle: no shake for a launch that did not happen, and a log line.
    EXPECT_FALSE(level.IsShacking);
    EXPECT_EQ(jet.Stato, eAereoState::LANCIOPRONTO);
    EXPECT_TRUE(engine::Log::CapturedContains("catapult", engine::LogLevel::Warning));
    jet.Stato = eAereoState::INVOLO;

    Hub().SetAction();
    Hub().SetDock();
    EXPECT_FALSE(jet.Docked);
    EXPECT_EQ(jet.Stato, eAereoState::INVOLO);
    engine::Log::StopCapture();

    // Without a level the commands are ignored.
    Level::ActiveLevel.Reset(nullptr);
    Hub().SetLancio();
    Hub().SetDock();
    Hub().AnimLandingGearDown();
}

TEST_F(LevelWiringTest, GameOverFreezesTheWreckAndTheOrbitKeepsAboveTheGround) {
    // A hill under the orbit below the camera's 30 m, and one above it that lifts the camera.
    for (float hillAboveWreck : {20.0f, 40.0f}) {
        SCOPED_TRACE(hillAboveWreck);
        FixtureLevel& level = FlyHarrier();
        Aircraft& jet = *level.ActiveAircraft;
        jet.Stato = eAereoState::COLLISIONETERRA;
        Seconds(2.1f);
        ASSERT_EQ(Master::GameState(), eGameState::GAMEOVER);
        engine::Rigidbody& body = *jet.Body();
        EXPECT_TRUE(body.isKinematic());
        EXPECT_TRUE(body.IsSleeping());
        const engine::Vec3 wreck = jet.transform().position();

        const float top = wreck.y + hillAboveWreck;
        engine::SceneObject& hill = rt.CreateObject("hill");
        hill.SetLayer(15);
        hill.transform().SetPosition(engine::Vec3(wreck.x, top - 50, wreck.z));
        hill.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(2000, 100, 2000));
        rt.Frame(kStep);

        auto* orbit = level.CameraGroup->GetComponent<RotateAR2>();
        ASSERT_TRUE(orbit && orbit->enabled());
        const engine::Transform& rig = level.CameraGroup->transform();
        float lowest = 1e9f;
        engine::Vec3 first(0), later(0);
        int orbiting = 0;
        for (int i = 0; i < 200; ++i) {
            rt.Frame(kStep);
            if (!orbit->started) continue;
            if (orbiting == 0) first = rig.position();
            if (orbiting == 50) later = rig.position();
            ++orbiting;
            lowest = std::min(lowest, rig.position().y);
        }
        ASSERT_TRUE(orbit->started);
        // 30 m ahead of the vehicle and 30 m up, or 5 m over the ground where that is higher.
        engine::Vec3 expected = wreck + jet.transform().forward() * 30.0f + engine::Vec3(0, 30, 0);
        expected.y = std::max(expected.y, top + RotateAR2::kFloorMargin);
        EXPECT_LT(engine::Distance(first, expected), 0.01f);
        EXPECT_GE(lowest, top + RotateAR2::kFloorMargin - 0.01f);
        // A second later it has turned 30° about the wreck.
        const engine::Vec3 a = first - wreck, b = later - wreck;
        const float turned = std::fabs(std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z)) * engine::kRad2Deg;
        EXPECT_NEAR(turned, 30, 0.5f);
        EXPECT_GT(engine::Dot(rig.forward(), engine::Normalize(wreck - rig.position())), 0.999f) << "looks at the wreck";
        EXPECT_NEAR(engine::Magnitude(jet.transform().position() - wreck), 0, 0.01f);
    }
}

TEST_F(LevelWiringTest, GoingAboveTheStepsAltitudeLimitSoundsTheSecondAlarm) {
    FixtureLevel& level = Open("0101");
    engine::SceneObject& sea = rt.CreateObject("ground");  // something for the height ray to find
    sea.SetLayer(15);
    sea.transform().SetPosition(engine::Vec3(0, -50, 0));
    sea.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(50000, 100, 50000));
    Fly(level);
    Seconds(0.3f);
    engine::AudioSource& alarm = *level.ActiveAircraft->aircraftAudio->Alarm2SoundSource;
    const float height = level.ActiveAircraft->Altitude;
    ASSERT_GT(height, 100);

    level.Step(0).AltLimit = height + 1000;  // under the limit: no alarm
    Seconds(0.6f);
    EXPECT_EQ(level.ILSState, 1);
    EXPECT_FALSE(alarm.isPlaying());

    level.Step(0).AltLimit = 50;  // now above it
    Seconds(0.6f);
    EXPECT_EQ(level.ILSState, 3);
    EXPECT_TRUE(alarm.isPlaying());

    alarm.Stop();
    Seconds(0.6f);  // no change of state: it does not sound again
    EXPECT_FALSE(alarm.isPlaying());
}

TEST_F(LevelWiringTest, AStepWithATargetNameSelectsThatNavigationTarget) {
    FixtureLevel& level = Open("0101");
    for (const char* name : {"TGT1", "TGT2"})
        rt.CreateObject(std::string("tag") + name).AddComponent<TargetTag>().Name = name;
    level.Steps[1]->TargetName = "TGT2";
    Fly(level);
    Seconds(1.1f);  // the navigation manager has collected the tags
    TW_NavigationManager& nav = *TW_NavigationManager::instance;
    EXPECT_EQ(nav.CurrentIdent(), "");  // the first step names no target

    level.Step(0).done = true;
    Seconds(0.1f);
    ASSERT_EQ(level.CurrentStepIndex, 1);
    EXPECT_EQ(nav.CurrentIdent(), "TGT2");
    ASSERT_NE(nav.CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav.CurrentTargetTag()->Name, "TGT2");
}

TEST_F(LevelWiringTest, TargetMarkersFollowTheNavigationTargets) {
    FixtureLevel& level = Open("0101");
    engine::SceneObject* tags[2];
    for (int i = 0; i < 2; ++i) {
        const std::string name = "TGT" + std::to_string(i + 1);
        tags[i] = &rt.CreateObject("tag" + name);
        tags[i]->AddComponent<TargetTag>().Name = name;
    }
    Fly(level);
    Seconds(1.1f);  // the navigation manager has collected the tags
    GUITargetMarks& marks = *GUITargetMarks::instance;
    marks.sceneObject().CreateChild("OLD");  // a marker of a target that is gone

    auto marker = [&marks](const std::string& name) -> GUITargetMark* {
        for (const auto& c : marks.sceneObject().children())
            if (!c->destroyed() && c->name() == GUITargetMarks::MarkerName(name)) return c->GetComponent<GUITargetMark>();
        return nullptr;
    };
    marks.SearchTargets();
    rt.Frame(kStep);
    EXPECT_EQ(marks.sceneObject().children().size(), 2u);
    GUITargetMark* second = marker("TGT2");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(marker("TGT1"), nullptr);
    EXPECT_EQ(second->targetTag.get(), tags[1]->GetComponent<TargetTag>());
    EXPECT_EQ(second->MainCamera.get(), level.MainCamera->GetComponent<engine::Camera>());

    rt.Destroy(tags[0]);
    Seconds(1.1f);
    marks.SearchTargets();
    rt.Frame(kStep);
    EXPECT_EQ(marker("TGT1"), nullptr);
    EXPECT_EQ(marker("TGT2"), second);  // kept, not made again
    EXPECT_EQ(marks.sceneObject().children().size(), 1u);
}

TEST_F(LevelWiringTest, TheMapFliesTheJetOnItsAutopilotWithTheHeadUpViewAsAnInset) {
    FixtureLevel& level = FlyHarrier();
    Aircraft& jet = *level.ActiveAircraft;
    auto* page = MenuMaster::instance->sceneObject().FindInDescendants("InGame")->GetComponent<MenuViewInGame>();
    // The jet's cockpit camera mount carries no camera of its own here: give it one to draw.
    engine::Camera* cockpit = level.CockpitCamera->GetComponent<engine::Camera>();
    if (!cockpit) cockpit = &level.CockpitCamera->AddComponent<engine::Camera>();
    ASSERT_TRUE(page && cockpit);

    page->Map();
    EXPECT_TRUE(level.MapMode);
    EXPECT_TRUE(jet.AutoPilot);
    EXPECT_EQ(level.currentView, 2);
    EXPECT_FLOAT_EQ(cockpit->rect.x, 0.8f);
    EXPECT_FLOAT_EQ(cockpit->rect.width, 0.18f);
    EXPECT_FALSE(level.Controls->activeSelf());
    Seconds(1);

    page->Map();
    EXPECT_FALSE(level.MapMode);
    EXPECT_FALSE(jet.AutoPilot);
    EXPECT_EQ(level.currentView, level.CameraView);
    EXPECT_FLOAT_EQ(cockpit->rect.width, 1);
    EXPECT_TRUE(level.Controls->activeSelf());
}

// The carrier's path follower on its own: a body without gravity on a square path.
TEST_F(LevelWiringTest, TheLevelStartResetsTheTelemetrysNozzleAngle) {
    Open("0101");
    StateManager* telemetry = StateManager::ActiveStateManager.get();
    ASSERT_NE(telemetry, nullptr);
    telemetry->Vertical = 45;  // left over from a vectored-thrust take-off
    Hub().InitializeInputGUI(eGearState::DOWN, 0.5f);
    EXPECT_EQ(telemetry->Vertical, 0);
    EXPECT_EQ(Hub().Vertical, 0);
}

TEST_F(LevelWiringTest, ATargetMarkerIsSizedByItsDistanceToTheVehicleBeforeTheFlightToo) {
    FixtureLevel& level = Open("0101");
    level.ActiveAircraft->SetPosition(engine::Vec3(8000, 500, 0));  // far from the scene origin
    const engine::Vec3 vehicle = level.ActiveAircraft->transform().position();
    ASSERT_EQ(StateManager::ActiveStateManager->AircraftPosition, engine::Vec3(0)) << "no copy before the flight";
    engine::SceneObject& marker = rt.CreateObject("Marker");
    marker.CreateChild("drawing");
    marker.transform().SetPosition(vehicle + engine::Vec3(0, 0, 3200));
    marker.AddComponent<TargetAnimation>();
    rt.Frame(kStep);
    EXPECT_NEAR(marker.transform().localScale().x, 3 + 17 * 0.5f, 1e-2);
    EXPECT_NEAR(marker.transform().localScale().y, 50 * 0.5f, 1e-2);
}

}  // namespace
