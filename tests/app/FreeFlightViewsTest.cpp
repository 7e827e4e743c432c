// The free flight's views: Tab through the hub steps chase, cockpit, head-up and the vehicle's
// look-down mount, keeps the choice, and each view's camera draws; the look-around reaches the
// camera of the view, and night vision the camera that finishes its picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/FreeFlight.h"
#include "app/FreeFlightViews.h"
#include "cockpit/CameraCockpitTouch.h"
#include "cockpit/CameraSmooth.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "vehicles/AircraftCamera.h"
#include "world/TW_Main.h"
#include "tests/support/WorldFlightTest.h"

namespace {

struct FreeFlightViewsTest : test::WorldFlightTest {
    static bool Draws(engine::SceneObject* o) {
        auto* c = o ? o->GetComponent<engine::Camera>() : nullptr;
        return c && c->isActiveAndEnabled();
    }
};

TEST_F(FreeFlightViewsTest, TabStepsThroughChaseCockpitAndHeadUpAndKeepsTheChoice) {
    Master::SetCameraView(1);
    app::FreeFlight flight;
    ASSERT_EQ(flight.Start({}), "");
    engine::Runtime& rt = flight.runtime();
    auto* views = rt.FindObjectsOfType<app::FreeFlightViews>().front();
    EXPECT_EQ(views->view, 1) << "the saved view opens";
    flight.Run(0.5);
    engine::SceneObject* main = views->mainCamera.get();
    engine::SceneObject* seat = views->seatCamera.get();
    engine::SceneObject* inner = &views->cockpitTouch->sceneObject();
    ASSERT_EQ(views->mounts.size(), 1u) << "the jet's look-down view";
    const engine::Transform* rig = main->transform().parent();
    views->SetNightVision(true);
    struct Case {
        int view, saved;
        bool main, seat, inner;
    } cases[] = {{2, 2, false, true, false}, {3, 2, true, false, false}, {0, 0, true, false, false}, {1, 1, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        flight.hub()->SetViewChanged();
        flight.Run(0.1);
        EXPECT_EQ(views->view, c.view);
        EXPECT_EQ(Master::CameraView(), c.saved) << "a mount's view is not kept";
        EXPECT_EQ(Draws(main), c.main);
        EXPECT_EQ(Draws(seat), c.seat);
        EXPECT_EQ(Draws(inner), c.inner);
        EXPECT_EQ(main->transform().parent(), c.view == 3 ? &views->mounts[0]->transform() : rig);
        // One camera of the view in night vision: the one whose picture is shown last.
        auto nightVision = [](engine::SceneObject* o) {
            auto* c = o->GetComponent<engine::Camera>();
            return c->isActiveAndEnabled() && !c->imageEffects.empty() && c->imageEffects.back().enabled;
        };
        EXPECT_EQ(nightVision(main), c.main);
        EXPECT_EQ(nightVision(seat), c.view == 2);
        EXPECT_EQ(nightVision(inner), c.inner);
    }
    views->SetNightVision(false);
    EXPECT_FALSE(inner->GetComponent<engine::Camera>()->imageEffects.back().enabled);
    // In the cockpit the hub's pan goes to the cockpit look, not to the chase rig.
    views->cockpitTouch->SetEnabled(false);  // no gestures easing it back here
    flight.hub()->setPanAngle({0.5f, 0});
    EXPECT_EQ(views->cockpitTouch->AngleX, 0.5f);
    EXPECT_EQ(views->chase->AngleX, 0);
    // Switching view puts every look back at rest.
    flight.hub()->SetViewChanged();
    EXPECT_EQ(views->cockpitTouch->AngleX, 0);
    EXPECT_EQ(flight.hub()->PanAngle, engine::Vec2(0));
}

}  // namespace
