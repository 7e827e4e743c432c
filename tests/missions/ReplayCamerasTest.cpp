// The replay cameras in the real level scene: where each kind puts the main camera, how its lens
// follows the distance, and the chase view panned through the input hub during a replay.
#include <gtest/gtest.h>

#include "cockpit/CameraTouch.h"
#include "cockpit/InputManager.h"
#include "core/ReplayFixture.h"
#include "engine/render/Camera.h"
#include "frontend/MenuViewReplay.h"
#include "missions/CameraGroupReplayController.h"
#include "missions/ReplayCameraLookAt.h"
#include "missions/ReplayCameraSide.h"
#include "missions/ReplayCameraUp.h"
#include "missions/ReplayCameraZoom.h"
#include "missions/TSequencer.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// A mission is flown for a few seconds in the real level scene and then replayed, and the main
// camera is measured against the moving vehicle. Replaying() does this set-up and leaves the
// replay in the chase view; it has to run before the other helpers, which read the level it
// stores. Tests then pick a camera by its type, by script name, or stay in the chase view and pan
// it. The lens formulas are checked on their own, without a level.
class ReplayCamerasTest : public ReplayLevelFixture {
protected:
    Level_Replay* level = nullptr;

    // A mission flown for a few seconds, then its replay opened in the chase view.
    Level_Replay& Replaying() {
        auto& l = OpenKind<ModeLevel<Level_Replay>>(PlayBoxType::Mission);
        FlyLevel(l);
        level = &l;
        // These seconds of flight are what the replay has to show.
        Seconds(4);
        Master::SetReplay(true);
        // The replay view must be the active one, because the side camera test reads its title.
        MenuMaster::instance->LoadViewImmediate("Replay");
        l.InitReplay(0);
        // Index -1 stands for the chase view rather than an entry of replayCameras.
        l.SetReplayCamera(-1);
        l.StartReplay();
        return l;
    }
    // Gives the first camera of the kind, or -1 if there is none. As -1 would also select the
    // chase view, callers check the index before using it.
    template <class Kind>
    int IndexOf() {
        for (size_t i = 0; i < level->replayCameras.size(); ++i)
            if (dynamic_cast<Kind*>(level->replayCameras[i].get())) return static_cast<int>(i);
        return -1;
    }
    engine::Camera& MainCamera() { return *level->MainCamera->GetComponent<engine::Camera>(); }
    Vec3 VehicleAt() { return level->ActiveAircraft->transform().position(); }
};

TEST_F(ReplayCamerasTest, TheSideCameraRidesBesideTheVehicleLookingAtIt) {
    Replaying();
    const int side = IndexOf<ReplayCameraSide>();
    ASSERT_GE(side, 0) << "the level scene has one";
    level->SetReplayCamera(side);
    // Three samples along the flight show that the offset holds while the vehicle moves. It is
    // measured along the world axes.
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5f);
        const Vec3 cam = level->MainCamera->transform().position();
        const Vec3 offset = cam - VehicleAt();
        EXPECT_NEAR(offset.x, -50, 0.01);
        EXPECT_NEAR(offset.y, 10, 0.01);
        EXPECT_NEAR(offset.z, 30, 0.01);
        // The dot product of two unit vectors is 1 only when they point the same way.
        EXPECT_NEAR(engine::Dot(level->MainCamera->transform().forward(), engine::Normalize(-offset)), 1, 1e-4);
    }
    EXPECT_EQ(dynamic_cast<MenuViewReplay&>(*MenuMaster::instance->ActiveMenuView).CameraTitle, "BESIDE");
}

TEST_F(ReplayCamerasTest, TheUpperCameraLooksStraightDownOnTheVehicle) {
    Replaying();
    const int up = IndexOf<ReplayCameraUp>();
    ASSERT_GE(up, 0);
    level->SetReplayCamera(up);
    Seconds(0.5f);
    const Vec3 cam = level->MainCamera->transform().position();
    const float height = static_cast<ReplayCameraUp&>(*level->replayCameras[up]).positionY;
    EXPECT_NEAR(engine::Distance(cam, VehicleAt() + Vec3(0, height, 0)), 0, 0.5f) << "one step behind at most";
    EXPECT_NEAR(level->MainCamera->transform().forward().y, -1, 1e-4);
}

TEST(ReplayCameraLens, FieldOfViewAndNearClipFollowTheDistance) {
    const struct {
        float distance, zoomFov, nearClip;
    } cases[] = {{0, 41, 2}, {500, 12.875f, 2}, {602, 11.75275f, 2}, {700, 11.243f, 100}, {1000, 11, 400}, {5000, 11, 400}};
    // The zoom narrows from 41 to 11 degrees as 11 + 30 * (1 - d / 1000)^4: at 500 m that is 11 +
    // 30 * 0.0625 = 12.875. The near clip is the distance less 600, at least 2, so 602 gives 2 and
    // 700 gives 100. Beyond 1000 m both stay at their end values, 11 and 400.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(ReplayCameraZoom::FieldOfViewAt(c.distance), c.zoomFov, 1e-3);
        EXPECT_NEAR(ReplayCamera::NearClipAt(c.distance), c.nearClip, 1e-3);
    }
}

TEST_F(ReplayCamerasTest, AFixedCameraTurnsToTheVehicleAndNarrowsWithDistance) {
    Replaying();
    const int tower = IndexOf<ReplayCameraLookAt>();
    ASSERT_GE(tower, 0);
    level->SetReplayCamera(tower);
    Seconds(0.3f);
    ReplayCamera& cam = *level->replayCameras[tower];
    const Vec3 to = VehicleAt() - cam.transform().position();
    EXPECT_NEAR(engine::Dot(level->MainCamera->transform().forward(), engine::Normalize(to)), 1, 1e-3);
    const float d = engine::Magnitude(to);
    // The same easing over a wider span, from 61 degrees close by to 1 far off. At 500 m the ease
    // is 0.9375, which gives 4.75 degrees.
    EXPECT_NEAR(MainCamera().fieldOfView, 61 - 60 * ReplayCamera::EaseOut4(d), 1e-3);
    EXPECT_NEAR(MainCamera().nearClipPlane, ReplayCamera::NearClipAt(d), 1e-3);
}

TEST_F(ReplayCamerasTest, AHubPanTurnsTheChaseViewAroundTheVehicleAndItEasesBack) {
    Replaying();
    auto* controller = level->CameraGroup->GetComponent<CameraGroupReplayController>();
    ASSERT_NE(controller, nullptr);
    Seconds(0.2f);
    EXPECT_EQ(level->MainCamera->transform().localPosition(), Vec3(0)) << "at rest before any pan";

    // A drag of the touch look, which hands its pan to the input hub each frame.
    auto* touch = level->CameraGroup->GetComponent<CameraTouch>();
    ASSERT_NE(touch, nullptr);
    touch->TargetPan = Vec2(0.5f, 0);
    Seconds(2);
    EXPECT_GT(InputManager::ActiveInputManager->PanAngle.x, 0.4f);
    const Vec3 local = level->MainCamera->transform().localPosition();
    EXPECT_GT(engine::Magnitude(local), 1) << "the camera swung round";
    const Vec3 centre = controller->rotationCenter;
    // At rest the camera sits on the group's position, so this is its resting distance from the
    // centre. A pure turn about the centre keeps that distance.
    const float fromGroup = engine::Distance(level->CameraGroup->transform().position(), centre);
    EXPECT_NEAR(engine::Distance(level->MainCamera->transform().position(), centre), fromGroup, 0.5f)
        << "turned about the vehicle, not moved off it";
    EXPECT_GT(controller->currentX, 60) << "on its way to 90 degrees";

    touch->TargetPan = Vec2(0);
    Seconds(controller->TimeBack + 0.5f);
    // Measured against the swing recorded earlier: at most a twentieth of it may remain.
    EXPECT_LT(engine::Magnitude(level->MainCamera->transform().localPosition()), 0.05f * engine::Magnitude(local))
        << "back behind the vehicle";
}

TEST_F(ReplayCamerasTest, AScriptChoosesAReplayCameraByName) {
    Replaying();
    auto& seq = rt.CreateObject("Director").AddComponent<TSequencer>();
    // The unknown name comes second, so the side camera chosen by the first line must survive it.
    seq.Play("changereplaycamera replaycamera:Beside\nchangereplaycamera replaycamera:Nobody");
    Seconds(0.1f);
    EXPECT_NE(dynamic_cast<ReplayCameraSide*>(level->ActiveReplayCamera()), nullptr) << "an unknown name changes nothing";
    // The script runs to its end, so the unknown name does not hold it up.
    EXPECT_EQ(seq.CurrentState, TSequencer::State::Stop);
}

}  // namespace
