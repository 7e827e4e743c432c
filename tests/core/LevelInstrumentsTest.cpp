// The flight instruments in a level scene: the control panel's groups by view (head-up in the
// head-up view, tapes and readouts otherwise), readouts fed by the level's telemetry, and the
// target markers made from their template and projected through the camera of the view.
#include "cockpit/ControlPanelManager.h"
#include "cockpit/GUITargetMark.h"
#include "cockpit/GUITargetMarks.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "core/quality/QualitySet.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "tests/core/LevelFixture.h"
#include "world/TW_NavigationManager.h"

using namespace engine;

namespace {

struct LevelInstrumentsTest : LevelFixture {
    // The detail level is stored after the base set-up, which installs a new empty preference
    // store; written earlier, it would be lost with the old one.
    void SetUp() override {
        LevelFixture::SetUp();
        Prefs::SetString("DetailLevel", "Details Full");
        QualitySet::ResetForTests();
    }
    void TearDown() override {
        QualitySet::ResetForTests();
        LevelFixture::TearDown();
    }
};

TEST_F(LevelInstrumentsTest, HeadUpShowsInTheHeadUpViewAndTheReadoutsReadTheFlight) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    ControlPanelManager* panel = ControlPanelManager::instance.get();
    ASSERT_TRUE(panel && panel->HUD && panel->HUDNumbers && panel->HUDLevels);
    ASSERT_GT(QualitySet::GlobalLevel(), 1);
    EXPECT_FALSE(panel->HUD->activeSelf()) << "chase view";
    EXPECT_TRUE(panel->HUDNumbers->activeSelf());
    EXPECT_TRUE(panel->HUDLevels->activeSelf());
    // Two switches lead to view 2, the head-up view, so the flight begins in view 0, the chase
    // view checked above.
    level.NextCameraView();
    level.NextCameraView();
    ASSERT_EQ(level.currentView, 2);
    EXPECT_TRUE(panel->HUD->activeSelf()) << "head-up view";

    // The flight runs on for a second so that the readout is compared while the speed is live, not
    // right after the start.
    Seconds(1);
    Label* speed = panel->HUDNumbers->FindInDescendants("Speed")->FindChild("Value")->GetComponent<Label>();
    // One knot is 0.514444 m/s, so a speed of 100 m/s should read about 194. The check allows 5
    // knots either way.
    const float knots = StateManager::ActiveStateManager->Speed / 0.514444f;
    ASSERT_GT(knots, 50);
    EXPECT_NEAR(std::stof(speed->text()), knots, 5) << "the readout follows the flown speed";
}

TEST_F(LevelInstrumentsTest, MarkersComeFromTheirTemplateAndProjectThroughTheViewsCamera) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    SceneObject& target = rt.CreateObject("Tower");
    // 9260 m is five nautical miles, measured along the aircraft's nose from where it is now.
    Vec3 ahead = level.ActiveAircraft->transform().position() + level.ActiveAircraft->transform().forward() * 9260.0f;
    target.transform().SetPosition(ahead);
    auto& tag = target.AddComponent<TargetTag>();
    tag.Name = "Tower";
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_TRUE(nav);
    // The tag has to be in the navigation list and set as the target before SearchTargets runs,
    // because the marker is looked up straight after that call with no frame between.
    nav->TargetTags.emplace_back(&tag);
    nav->SetTargetTag(&tag);
    GUITargetMarks::instance->SearchTargets();
    SceneObject* marker = GUITargetMarks::instance->sceneObject().FindChild(GUITargetMarks::MarkerName("Tower"));
    ASSERT_TRUE(marker);
    EXPECT_NE(rt.Find("Tower"), marker) << "a step's look-up by name finds a scene object, never a marker";
    GUITargetMark* mark = marker->GetComponent<GUITargetMark>();
    ASSERT_TRUE(mark && mark->image) << "made from the marker template";
    // The marker's camera is checked after a frame has run, here and again after the view changes.
    rt.Frame(kStep);
    EXPECT_EQ(mark->MainCamera.get(), level.MainCamera->GetComponent<Camera>());

    // The fixture's templates create their camera objects bare, without a Camera component, so one
    // is added before the switch to give the cockpit view something to project through.
    auto& cockpit = level.CockpitCamera->AddComponent<Camera>();
    level.NextCameraView();
    rt.Frame(kStep);
    EXPECT_EQ(mark->MainCamera.get(), &cockpit) << "the cockpit view projects through the cockpit camera";
    // Turning the camera straight at the target makes the expected place known: the middle of the
    // view, x within 2 of 0. The aircraft has flown on since the point was computed, so its own
    // heading would not guarantee that.
    level.CockpitCamera->transform().LookAt(ahead);
    rt.Frame(kStep);
    EXPECT_EQ(mark->shown().symbol, GUITargetMark::Symbol::Waypoint);
    EXPECT_NEAR(mark->shown().position.x, 0, 2) << "straight ahead of the cockpit camera";
    EXPECT_FALSE(mark->shown().text.empty());
}

}  // namespace
