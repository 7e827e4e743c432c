// The vehicle showroom: every vehicle's hangar model with its moves and features, the random
// choice of moves, the orbit's limits under long drags, the menu's timing, the vehicle change and
// a feature opened and closed, played through the real scene by mouse.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextMesh.h"
#include "frontend/showroom/AircraftPresentation.h"
#include "frontend/showroom/AircraftPresentationEvent.h"
#include "frontend/showroom/AircraftPresentationPanel.h"
#include "frontend/showroom/AircraftPresentationSet.h"
#include "frontend/showroom/AircraftPresentationTarget.h"
#include "frontend/showroom/HangarModels.h"
#include "frontend/showroom/RotateHangar.h"
#include "frontend/showroom/ShowroomScene.h"
#include "tests/frontend/MenuFixture.h"

using namespace engine;

namespace {

// PickSet leaves out the current move and the one before it as long as another remains. With fewer
// moves the rule loosens step by step: two alternate and a single one repeats.
TEST(ShowroomSetChoice, NeverTheCurrentNorThePreviousWhileAnotherIsLeft) {
    struct Case {
        int count, current, previous;
        std::set<int> allowed;
    };
    // A previous of -1 excludes nothing. In the second case 2 is current and 3 came before, which
    // leaves 0, 1 and 4.
    const Case cases[] = {
        {5, 0, -1, {1, 2, 3, 4}},  // the first choice after loading never takes set 0
        {5, 2, 3, {0, 1, 4}},
        {3, 1, 0, {2}},
        {2, 0, -1, {1}},
        {2, 1, 0, {0}},  // two moves take turns: the one before comes back
        {1, 0, -1, {0}},  // a single move repeats
    };
    // A fixed seed keeps the draws the same from run to run.
    Random random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The collected set has to equal the allowed one, so the draws must also reach each
        // permitted move. With at most four choices, 200 draws make a miss practically impossible.
        for (int i = 0; i < 200; ++i) seen.insert(AircraftPresentation::PickSet(c.count, c.current, c.previous, random));
        EXPECT_EQ(seen, c.allowed) << c.count << " moves, current " << c.current << ", previous " << c.previous;
    }
    EXPECT_EQ(AircraftPresentation::PickSet(0, 0, -1, random), -1) << "no move at all: nothing to apply";
}

// Loads the real showroom scene and drives it through mouse and touch input, then reads the state
// of its presentation component. Open has to run before the helpers that use show, and the pointer
// is good only while that scene is loaded.
struct ShowroomTest : MenuFixture {
    AircraftPresentation* show = nullptr;

    // The vehicle is passed through a static index that has to be set before the scene loads. An
    // unknown name leaves it at 0. The seed fixes the random choice of moves, and one frame lets
    // the scene start before its component is looked up.
    void Open(const std::string& vehicle = "HAR", uint32_t seed = 1) {
        Random::InitState(seed);
        AircraftPresentation::StartAircraft = 0;
        for (size_t i = 0; i < HangarModels::VehicleIds().size(); ++i)
            if (HangarModels::VehicleIds()[i] == vehicle) AircraftPresentation::StartAircraft = static_cast<int>(i);
        ASSERT_TRUE(rt.LoadSceneImmediate(ShowroomScene::kSceneName));
        Frames(1);
        auto all = rt.FindObjectsOfType<AircraftPresentation>();
        ASSERT_EQ(all.size(), 1u);
        show = all.front();
    }
    void TearDown() override {
        // A static outlives the scene, so it is put back or the next test would start on this
        // vehicle.
        AircraftPresentation::StartAircraft = 0;
        MenuFixture::TearDown();
    }
    Transform& Cam() { return show->targetCamera->sceneObject().transform(); }
    // The camera's height above the model as an angle in degrees, measured from the origin that
    // the camera orbits.
    float Elevation() { return AircraftPresentation::Elevation(Cam().position()); }
    // Searches the UI roots one after another and returns null if the name is not found. The menu
    // test reads that null as a button that is not on show.
    SceneObject* Ui(const std::string& name) {
        for (auto* root : rt.FindObjectsOfType<UiRoot>())
            if (SceneObject* o = root->sceneObject().FindInDescendants(name, false)) return o;
        return nullptr;
    }
    // Moving, pressing and releasing get a frame each. If they shared one, the press and the
    // release could cancel out before an update had seen them.
    void ClickAt(Vec2 at) {
        Input::SetMousePosition(at);
        Frames(1);
        Input::SetMouseButton(0, true);
        Frames(1);
        Input::SetMouseButton(0, false);
        Frames(1);
    }
    // Clicks the middle of the widget's rectangle on the screen. An inactive object is refused
    // first, because a click on it would go to whatever lies there instead.
    void ClickObject(SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        const UiRect r = o->GetComponent<Widget>()->screenRect();
        ClickAt((r.min + r.max) * 0.5f);
    }
    void ClickUi(const std::string& name) { ClickObject(Ui(name)); }
    void MouseDrag(int button, Vec2 from, Vec2 to, int steps = 8) {
        Input::SetMousePosition(from);
        Input::SetMouseButton(button, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the fraction from being cut to 0 by whole-number division. A drag of
            // 200 pixels in 8 steps moves 25 pixels a frame.
            Input::SetMousePosition(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Input::SetMouseButton(button, false);
        Frames(1);
    }
    // Each selected entry adds 1. The tests expect exactly one after a vehicle change.
    int SelectedCount() {
        int n = 0;
        for (const auto& e : show->aircrafts) n += e.selected();
        return n;
    }
};

TEST_F(ShowroomTest, EveryVehiclesModelHasItsMovesAndFeatures) {
    // The order matters as well as the names: other tests count on F35 being at index 1 and BRAMEL
    // at index 5.
    ASSERT_EQ(HangarModels::VehicleIds(),
              (std::vector<std::string>{"HAR", "F35", "AB212", "EH101", "TIRNA", "BRAMEL", "LINDORMA", "ZODIAC"}));
    for (const std::string& id : HangarModels::VehicleIds()) {
        SCOPED_TRACE(id);
        SceneObject* model = rt.Instantiate("Menu/Hangar/" + id);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->FindChild("Sets"), nullptr);
        SceneObject* drawn = model->FindChild("Model");
        ASSERT_NE(drawn, nullptr);
        EXPECT_GT(drawn->children().size(), 3u) << "the vehicle's own model, not a stand-in";
        // The true includes inactive objects in the search, so moves that are switched off are
        // checked too.
        const auto sets = model->GetComponentsInChildren<AircraftPresentationSet>(true);
        EXPECT_GE(sets.size(), 3u);
        for (const auto* s : sets) {
            // Both ends of a move have to lie between 5 and 85 degrees, the same bounds that a
            // drag by hand is held to.
            for (const Vec3& p : {s->from, s->to}) {
                EXPECT_GE(AircraftPresentation::Elevation(p), 5);
                EXPECT_LE(AircraftPresentation::Elevation(p), 85);
            }
            EXPECT_GT(s->duration, 0);
        }
        const auto targets = model->GetComponentsInChildren<AircraftPresentationTarget>(true);
        EXPECT_GE(targets.size(), 3u);
        for (const auto* t : targets) {
            EXPECT_FALSE(t->name.empty());
            // rfind from position 0 returns 0 only if the name begins with the prefix, so this
            // rejects a title that is still a text key.
            EXPECT_NE(t->name.rfind("showroom_", 0), 0u) << t->name << ": its title is a text, not a key";
            EXPECT_TRUE(Localization::Has(t->DescriptionKey)) << t->DescriptionKey;
            EXPECT_NE(t->aim.get(), nullptr) << t->name << ": its mark";
        }
        // Removed before the next model is made, with a frame to carry it out, so the models do
        // not pile up.
        rt.Destroy(model);
        Frames(1);
    }
}

TEST_F(ShowroomTest, TheFirstMoveAfterLoadingIsNeverTheModelsFirstSet) {
    // Several seeds, because a single one could miss set 0 by luck.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Open("F35", seed);
        EXPECT_EQ(show->currentAircraft, 1);
        EXPECT_NE(show->currentSet, 0) << "seed " << seed;
        // The set that was current at loading counts as the previous one once the first move is
        // chosen.
        EXPECT_EQ(show->prevSet, 0);
        EXPECT_GT(show->faderAlpha(), 0.8f) << "the first move fades in from black";
    }
}

// Each drag is followed by 20 frames without input, because the orbit glides on after the button
// is let go. The extremes are sampled in those frames, so a bound broken by the glide is caught as
// well.
TEST_F(ShowroomTest, LongDragsKeepTheElevationAndTheFieldOfViewInTheirBounds) {
    Open("HAR");
    const Vec2 middle(640, 400);
    // Both start at the far end of the range, so the first sample replaces them.
    float lowest = 90, highest = 0;
    // Dragging up lowers the camera (the model tips towards the player), dragging down raises it.
    for (int i = 0; i < 6; ++i) {
        MouseDrag(0, middle + Vec2(0, -250), middle + Vec2(300, 250));
        for (int f = 0; f < 20; ++f) {
            Frames(1);
            lowest = std::min(lowest, Elevation());
        }
    }
    EXPECT_TRUE(show->customMoving) << "a drag orbits";
    EXPECT_GE(lowest, 4.99f);
    // The lower bound alone would also hold for a camera that hardly moved. This shows that the
    // drags do get down to it.
    EXPECT_LT(lowest, 10) << "dragging on and on reaches the bottom";
    for (int i = 0; i < 6; ++i) {
        MouseDrag(0, middle + Vec2(0, 250), middle + Vec2(-300, -250));
        for (int f = 0; f < 20; ++f) {
            Frames(1);
            highest = std::max(highest, Elevation());
        }
    }
    EXPECT_LE(highest, 85.01f);
    EXPECT_GT(highest, 80);
    float narrowest = 90, widest = 0;
    for (float dx : {600.0f, -600.0f})
        for (int i = 0; i < 5; ++i) {
            // The second button changes the field of view by sideways movement. 600 pixels to
            // either side of 640 run from 40 to 1240 and stay inside the picture.
            MouseDrag(1, middle, middle + Vec2(dx, 0));
            for (int f = 0; f < 20; ++f) {
                Frames(1);
                narrowest = std::min(narrowest, show->targetCamera->fieldOfView);
                widest = std::max(widest, show->targetCamera->fieldOfView);
                // The interface camera has to follow in the same frame, not one later.
                EXPECT_EQ(show->uiCamera->fieldOfView, show->targetCamera->fieldOfView);
            }
        }
    EXPECT_FLOAT_EQ(narrowest, 30);
    EXPECT_FLOAT_EQ(widest, 80);
    // The orbit holds the radius for the elevation.
    Wait(3);
    const float e = Elevation();
    const auto& el = show->aircrafts[0];
    // The distance runs in a straight line from rotateMinDistance at 0 degrees to
    // rotateMinDistanceY at 90. At 45 degrees it is halfway between the two. The wait above lets
    // the glide die out before it is measured.
    const float radius = el.rotateMinDistance + (el.rotateMinDistanceY - el.rotateMinDistance) * e / 90;
    EXPECT_NEAR(Magnitude(Cam().position()), radius, 0.05f);
}

TEST_F(ShowroomTest, AShortDragNeverStartsTheOrbit) {
    Open("HAR");
    const Vec3 before = Cam().position();
    // 4 % of a width of 1280 is 51.2 pixels, which is still too short to count as a drag.
    MouseDrag(0, {640, 400}, {640 + 0.04f * 1280, 400});
    EXPECT_FALSE(show->customMoving);
    // The movement must not be saved up either, or the orbit would jump by it once a longer drag
    // began.
    EXPECT_TRUE(show->rotateHangar->TargetDelta == Vec3(0));
    EXPECT_GT(Distance(before, Cam().position()), 0) << "the camera move goes on";
}

TEST_F(ShowroomTest, TheMenuHidesAfterFiveSecondsAndComesBackOnDemand) {
    Open("HAR");
    EXPECT_FALSE(show->fullScreen);
    EXPECT_FLOAT_EQ(show->RightAnchor->position.x, -100);
    // The checks lie on both sides of the limit: 4.8 s is too early, and another 0.4 s makes 5.2
    // s.
    Wait(4.8f);
    EXPECT_FALSE(show->fullScreen);
    Wait(0.4f);
    EXPECT_TRUE(show->fullScreen);
    // Time for the slide to reach its end, after which the positions are compared without a
    // margin.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(show->currentRight, 0);
    // The two sides mirror each other: the right one goes from -100 to 400 and the left one from
    // 100 to -400, so each travels 500 outwards.
    EXPECT_FLOAT_EQ(show->RightAnchor->position.x, 400);
    EXPECT_FLOAT_EQ(show->LeftAnchor->position.x, -400);
    EXPECT_FLOAT_EQ(show->Vignette->alpha, 0);
    ClickUi("BtnShowMenu");
    EXPECT_FALSE(show->fullScreen);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(show->RightAnchor->position.x, -100);
    EXPECT_FLOAT_EQ(show->LeftAnchor->position.x, 100);
    // The two buttons take turns: one is there while the menu is shown, the other while it is
    // hidden.
    EXPECT_TRUE(Ui("BtnFullScreen") && !Ui("BtnShowMenu"));
}

TEST_F(ShowroomTest, AVehicleChangeFadesOverAndOneTakenBackKeepsTheShownVehicle) {
    Open("HAR");
    // Read before the click, to prove that the fade-in was still dark when the fade-out took over.
    const float dark = show->faderAlpha();
    ClickUi("Vehicle F35");
    EXPECT_EQ(show->nextAircraft, 1);
    EXPECT_TRUE(show->closingTarget());
    EXPECT_GT(dark, 0.5f) << "the first move was still fading in";
    EXPECT_LT(show->faderAlpha(), 0.1f) << "the fade-out starts again from clear";
    // 0.25 s at 2 a second gives 0.5. The tolerance leaves room for the frames that the click
    // itself takes.
    Wait(0.25f);
    EXPECT_NEAR(show->faderAlpha(), 0.5f, 0.05f) << "and darkens at 2 a second";
    EXPECT_TRUE(show->aircrafts[0].AircraftRoot->activeSelf()) << "the jet stays until the screen is black";
    // Now 0.7 s have passed since the click. The screen is black after 0.5 s, and that is when the
    // vehicles change places.
    Wait(0.45f);
    EXPECT_EQ(show->currentAircraft, 1);
    EXPECT_FALSE(show->aircrafts[0].AircraftRoot->activeSelf());
    EXPECT_TRUE(show->aircrafts[1].AircraftRoot->activeSelf());
    EXPECT_TRUE(show->aircrafts[1].selected());
    EXPECT_EQ(SelectedCount(), 1);
    // The list of moves has to change with the vehicle, or the next choice could point outside the
    // new one's moves.
    EXPECT_EQ(show->sets.size(), show->aircrafts[1].sets.size());

    ClickUi("Vehicle F35");  // the one shown: nothing happens
    EXPECT_FALSE(show->closingTarget());
    ClickUi("Vehicle BRAMEL");
    EXPECT_EQ(show->nextAircraft, 5);
    // Choosing the shown vehicle is ignored when nothing is under way, but during a fade it
    // replaces the pending choice. The fade runs to its end and comes back with the same vehicle.
    ClickUi("Vehicle F35");  // taken back before the fade ends
    EXPECT_EQ(show->nextAircraft, 1);
    EXPECT_TRUE(show->closingTarget()) << "the fade-out still runs";
    Wait(1);
    EXPECT_FALSE(show->closingTarget());
    EXPECT_EQ(show->currentAircraft, 1);
    EXPECT_FALSE(show->aircrafts[5].AircraftRoot->activeSelf());
    EXPECT_TRUE(show->aircrafts[1].selected());
    EXPECT_EQ(SelectedCount(), 1) << "the vehicle taken back is not left chosen";
    EXPECT_LT(show->currentStep, 1.0f) << "a new camera move began";
}

// Follows one feature through its whole life: the click, the panel, the delayed motion of the
// part, the closing fade and the part's return to rest.
TEST_F(ShowroomTest, AFeatureOpensItsPanelMovesItsPartAndReturnsWhenClosed) {
    Open("HAR");
    AircraftPresentationTarget* hook = nullptr;
    size_t index = 0;
    // The position in targets is kept along with the pointer, because targetButtons uses the same
    // order.
    for (size_t j = 0; j < show->aircrafts[0].targets.size(); ++j)
        if (show->aircrafts[0].targets[j]->DescriptionKey == "showroom_har_hook") {
            hook = show->aircrafts[0].targets[j].get();
            index = j;
        }
    ASSERT_NE(hook, nullptr);
    AircraftPresentationEvent* motion = hook->eventTarget.get();
    ASSERT_NE(motion, nullptr);
    Transform& part = motion->sceneObject().transform();
    // Copied before anything moves, as the measure for both the swing and the return.
    const Quat rest = part.localRotation();
    ClickObject(show->aircrafts[0].targetButtons[index].get());
    EXPECT_EQ(show->currentTarget.get(), hook);
    AircraftPresentationPanel* panel = show->panel.get();
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    EXPECT_EQ(show->textTitle->label().text(), hook->name);
    EXPECT_EQ(show->textDescription->label().text(), Localization::Get("showroom_har_hook"));
    EXPECT_FALSE(hook->sceneObject().activeSelf()) << "its own mark goes while it is open";
    Wait(1.5f);
    EXPECT_FALSE(motion->isPlaying) << "the part waits 2 s";
    EXPECT_TRUE(show->fullScreen) << "the menu hides at once";
    // Now 4 s after the opening, so the part has had about 2 s to move once its delay was over.
    Wait(2.5f);
    EXPECT_TRUE(motion->isPlaying);
    EXPECT_GT(Angle(part.localRotation(), rest), 20);
    EXPECT_LT(Distance(Cam().position(), hook->targetPos), 0.5f) << "the camera looks from the feature's point";

    // While a feature is open this button closes it. The feature is let go only when the fade-out
    // has finished, after half a second.
    ClickUi("BtnShowMenu");
    EXPECT_TRUE(show->closingTarget());
    Wait(0.7f);
    EXPECT_EQ(show->currentTarget.get(), nullptr);
    EXPECT_FALSE(panel->sceneObject().activeSelf());
    EXPECT_TRUE(hook->sceneObject().activeSelf());
    EXPECT_FALSE(motion->isPlaying);
    // The part travels back and does not jump, so it gets time before it is compared with its rest
    // position.
    Wait(5);
    EXPECT_LT(Angle(part.localRotation(), rest), 0.01f);
    EXPECT_FALSE(motion->enabled()) << "back at rest it stops";
}

TEST_F(ShowroomTest, AFeatureClosedBeforeItsPartMovesNeverMovesIt) {
    Open("HAR");
    AircraftPresentationTarget* hook = nullptr;
    for (auto& t : show->aircrafts[0].targets)
        if (t->DescriptionKey == "showroom_har_hook") hook = t.get();
    ASSERT_NE(hook, nullptr);
    Transform& part = hook->eventTarget->sceneObject().transform();
    const Quat rest = part.localRotation();
    // Calls the methods directly, so that the times count from here without the frames of a click.
    show->TargetClicked(*hook);
    Wait(0.5f);
    show->ShowMenu();
    // Takes the time to 3.5 s after the opening, past the 2 s at which the part would have
    // started. A delay left running after the close would show up here.
    Wait(3);
    EXPECT_FALSE(hook->eventTarget->isPlaying);
    EXPECT_LT(Angle(part.localRotation(), rest), 0.01f);
}

// Goes through the menu and not through Open, so the button itself has to choose the vehicle
// before the scene loads.
TEST_F(ShowroomTest, HomesShipsButtonLeadsToTheShowroomOnTheFirstShipAndItsHomeButtonBack) {
    ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
    ASSERT_EQ(Settled(), "Home");
    Click("BtnShips");
    ASSERT_EQ(Settled(), "Hangar3D_Ship");
    Click("BtnShowroom");
    ASSERT_EQ(rt.scene().name(), ShowroomScene::kSceneName);
    auto all = rt.FindObjectsOfType<AircraftPresentation>();
    ASSERT_EQ(all.size(), 1u);
    // Open has not run in this test, so the pointer is set here before ClickUi and the checks are
    // used.
    show = all.front();
    EXPECT_EQ(show->aircrafts[show->currentAircraft].HangarModel, "TIRNA");
    EXPECT_TRUE(show->aircrafts[show->currentAircraft].AircraftRoot->activeSelf());
    Frames(2);
    ClickUi("BtnHome");
    EXPECT_EQ(rt.scene().name(), kMenuSceneName);
}

TEST_F(ShowroomTest, OnATouchScreenTwoFingersSpreadingZoomInAndOneFingerOrbits) {
    DeviceFacts phone;
    phone.isMobile = true;
    // The faked device has to be in place before the preferences are loaded, since LoadPrefs then
    // settles on touch input. The scene is opened after both.
    DeviceInfo::UseFake(phone);
    Master::LoadPrefs();
    ASSERT_FALSE(Master::InputKeyboard());
    Open("EH101");
    auto touch = [](int id, Vec2 at, TouchPhase phase) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.phase = phase;
        return t;
    };
    // The fingers start 200 pixels apart and move 20 outwards each per step, so after ten steps
    // they are at 340 and 940, 600 apart.
    Input::SetTouches({touch(3, {540, 400}, TouchPhase::Began), touch(4, {740, 400}, TouchPhase::Began)});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::SetTouches({touch(3, {540.0f - 20 * i, 400}, TouchPhase::Moved), touch(4, {740.0f + 20 * i, 400}, TouchPhase::Moved)});
        Frames(1);
    }
    // The lift is reported for one frame before the list is emptied, so that the end of each touch
    // can be seen.
    Input::SetTouches({touch(3, {340, 400}, TouchPhase::Ended), touch(4, {940, 400}, TouchPhase::Ended)});
    Frames(1);
    Input::SetTouches({});
    Wait(1);
    EXPECT_TRUE(show->customMoving);
    EXPECT_LT(show->targetCamera->fieldOfView, 35);
    // -1 stands for no finger held. Both have to be free again before the single finger below can
    // begin a new gesture.
    EXPECT_EQ(show->rotateHangar->fingerId1, -1);
    EXPECT_EQ(show->rotateHangar->fingerId2, -1);

    const Vec3 before = Cam().position();
    Input::SetTouches({touch(5, {400, 400}, TouchPhase::Began)});
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        Input::SetTouches({touch(5, {400.0f + 40 * i, 400}, TouchPhase::Moved)});
        Frames(1);
    }
    Input::SetTouches({touch(5, {720, 400}, TouchPhase::Ended)});
    Frames(1);
    Input::SetTouches({});
    Wait(1);
    // The height is set to 0 in both vectors, so only the turn about the vertical axis counts and
    // a change of elevation cannot pass for it.
    EXPECT_GT(Angle(Vec3(before.x, 0, before.z), Vec3(Cam().position().x, 0, Cam().position().z)), 20)
        << "a sideways swipe turns the camera about the model";
}

TEST_F(ShowroomTest, ATapOnAFeaturesMarkOpensItButADragOverItDoesNot) {
    Open("AB212");
    Wait(5.6f);  // the menu is away
    ASSERT_TRUE(show->fullScreen);
    // Finds the mark nearest to the middle of the picture, in front of the camera and well inside
    // the edges. The margin leaves room for a drag of 200 pixels. If there is none, the target
    // stays null.
    auto markOnScreen = [&](AircraftPresentationTarget*& found) {
        found = nullptr;
        float best = 1e9f;
        Vec2 at(-1);
        for (auto& ref : show->aircrafts[show->currentAircraft].targets) {
            const Vec3 p = show->targetCamera->WorldToScreenPoint(ref->sceneObject().transform().position());
            const float off = Distance(Vec2(p.x, p.y), Vec2(640, 400));
            if (p.z > 0 && p.x > 300 && p.x < 980 && p.y > 150 && p.y < 650 && off < best) {
                best = off;
                found = ref.get();
                at = Vec2(p.x, p.y);
            }
        }
        return at;
    };
    AircraftPresentationTarget* target = nullptr;
    Vec2 at = markOnScreen(target);
    ASSERT_NE(target, nullptr) << "a mark in the middle of the picture";
    MouseDrag(0, at, at + Vec2(200, 0));
    EXPECT_EQ(show->currentTarget.get(), nullptr) << "a drag that ends on a mark is no tap";
    EXPECT_TRUE(show->customMoving);
    Wait(2);
    // The orbit has moved the camera, so the old screen position no longer fits. The wait before
    // lets the glide settle, so the mark keeps still while it is clicked.
    at = markOnScreen(target);
    ASSERT_NE(target, nullptr);
    ClickAt(at);
    EXPECT_EQ(show->currentTarget.get(), target);
    EXPECT_FALSE(show->customMoving) << "a feature ends the orbit";
}

}  // namespace
