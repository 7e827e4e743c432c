// The vehicle choice: the strip of turning models with its list, the model view turned by mouse
// and touch, the tanks that follow the fuel load, and the detail page's fuel line and storing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/AircraftItem.h"
#include "core/VehicleCatalogue.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "frontend/AircraftListItem.h"
#include "frontend/AircraftMenu.h"
#include "frontend/AircraftMenuTanks.h"
#include "frontend/MenuViewAircraft.h"
#include "frontend/RotateAR1.h"
#include "frontend/SlideAircraft.h"
#include "frontend/VehicleMenuTemplates.h"
#include "tests/frontend/MenuFixture.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Two kinds of test share this fixture. Some open the menu scene and follow one choice through
// Master, the strip, the list and the stored preferences; others build a single component or model
// in a bare scene and step it by frames. OpenMenu has to come before Open, and Open before Strip
// or ListY, which look for their objects on the page. ModelViewTest builds on this fixture without
// opening the menu.
struct VehicleChoiceTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        engine::ModelLibrary::Clear();  // the shipped models, whatever root an earlier test used
    }
    void OpenMenu() {
        ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        ASSERT_EQ(Settled(), "Home");
    }
    void Open(const std::string& page) {
        MenuMaster::instance->LoadView(page);
        ASSERT_EQ(Settled(), page);
    }
    SlideAircraft& Strip() { return *OnPage("SlideAircraft")->GetComponent<SlideAircraft>(); }
    float ListY() { return OnPage("VerticalList")->GetComponent<engine::Widget>()->position.y; }
};

TEST_F(VehicleChoiceTest, EightVehiclesMakeTwentyFourRowsFrom400DownToMinus750) {
    OpenMenu();
    Open("Extra");
    std::vector<float> ys;
    std::vector<std::string> names;
    for (auto& row : OnPage("VerticalList")->children()) {
        ys.push_back(row->GetComponent<engine::Widget>()->position.y);
        names.push_back(row->GetComponent<AircraftListItem>()->aircraft->ID);
        EXPECT_EQ(row->GetComponent<engine::Widget>()->position.x, 32);
    }
    ASSERT_EQ(ys.size(), 24u);
    // Row 8, the first of the middle copy, comes out at 400 - 400 = 0 and row 23 at 400 - 1150 =
    // -750.
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(ys[i], 400 - 50.0f * static_cast<float>(i)) << i;
    EXPECT_EQ(names[0], "HAR");
    EXPECT_EQ(names[8], "HAR") << "the list repeats itself three times";
    EXPECT_EQ(names[23], "LINDORMA");
}

TEST_F(VehicleChoiceTest, TheStripChoosesTheVehicleTheListFollowsAndTheModelComesOnce) {
    Master::SetAircraft("F35");
    OpenMenu();
    Open("Extra");
    SlideAircraft& strip = Strip();
    EXPECT_EQ(strip.page, 1) << "opened on the current vehicle";
    // F35 is the second vehicle, so its row in the middle copy is number 9 at y = 400 - 450 = -50;
    // moving the list up by 50 brings it to 0. HAR, in row 8, needs no shift, as the check after
    // the wrap shows.
    EXPECT_FLOAT_EQ(ListY(), 50) << "the chosen row in the middle of the window";
    SceneObject* f35 = OnPage("Page F35");
    SceneObject* container = f35->FindChild("Container");
    ASSERT_NE(container, nullptr);
    Wait(0.3f);
    ASSERT_EQ(container->children().size(), 1u) << "the current page's model is made";
    EXPECT_EQ(OnPage("Page HAR")->FindChild("Container")->children().size(), 0u) << "other pages wait their turn";
    // The arrow on the last page wraps round to the first.
    Master::SetAircraft("LINDORMA");
    strip.ReloadLoadAircraft();
    EXPECT_EQ(strip.page, 7);
    Click("Next");
    EXPECT_EQ(strip.page, 0);
    EXPECT_EQ(Master::Aircraft(), "HAR");
    EXPECT_EQ(engine::Prefs::GetString("Aircraft"), "HAR");
    Wait(1);
    EXPECT_NEAR(ListY(), 0, 0.5f);
    // A row of the list chooses its vehicle and the strip goes there.
    for (auto& row : OnPage("VerticalList")->children())
        if (row->GetComponent<AircraftListItem>()->aircraft->ID == "AB212") {
            row->GetComponent<AircraftListItem>()->Action();
            break;
        }
    EXPECT_EQ(strip.page, 2);
    EXPECT_EQ(engine::Prefs::GetString("Aircraft"), "AB212");
    Wait(0.3f);
    // Revisiting a page keeps its one model.
    Master::SetAircraft("F35");
    strip.ReloadLoadAircraft();
    Wait(0.3f);
    EXPECT_EQ(container->children().size(), 1u);
}

TEST_F(VehicleChoiceTest, AStripOfOneVehicleStandsAndAnUnknownVehicleLeavesThePage) {
    SceneObject& camera = rt.CreateObject("PanelCamera");
    SceneObject& o = rt.CreateObject("Strip");
    o.SetActive(false);
    auto& strip = o.AddComponent<SlideAircraft>();
    strip.PanelCamera.Reset(&camera);
    o.SetActive(true);
    Master::SetAircraft("HAR");
    engine::Input::SetMousePosition({640, 500});
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    engine::Input::SetMousePosition({200, 500});
    Frames(3);
    EXPECT_EQ(strip.deltaX, 0) << "one page: no drag";
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Master::Aircraft(), "HAR") << "the default page's id is not written";
    strip.aircrafts = {"HAR", "F35"};
    strip.page = 1;
    Master::SetAircraft("ZODIAC");
    // Switching the object off and on makes the strip start again with its new list. ZODIAC is not
    // in it, so page 1 has to stand, and Master keeps a vehicle the strip cannot show.
    o.SetActive(false);
    o.SetActive(true);
    strip.ReloadLoadAircraft();
    EXPECT_EQ(strip.page, 1);
    EXPECT_EQ(Master::Aircraft(), "ZODIAC");
}

TEST_F(VehicleChoiceTest, APageModelIsMadeATenthOfASecondAfterItsVehicleIsChosenAndTurns) {
    SceneObject& page = rt.CreateObject("Page");
    page.SetActive(false);
    auto& menu = page.AddComponent<AircraftMenu>();
    menu.AircraftID = "HAR";
    menu.Container.Reset(&page.CreateChild("Container"));
    page.SetActive(true);
    Master::SetAircraft("F35");
    Frames(10);
    EXPECT_FALSE(menu.loaded);
    Master::SetAircraft("HAR");
    Frames(1);
    // The flag is set as soon as the vehicle is chosen and means that the load is under way; the
    // model itself follows later, and the activity indicator runs until then.
    EXPECT_TRUE(menu.loaded);
    EXPECT_TRUE(MenuUtils::ActivityIndicatorRunning);
    Frames(4);
    EXPECT_TRUE(menu.Container->children().empty()) << "not before 0.1 s";
    // One frame and four more made 5/60, about 0.083 s; another four make 9/60 = 0.15 s, past the
    // delay.
    Frames(4);
    ASSERT_EQ(menu.Container->children().size(), 1u);
    SceneObject& model = *menu.Container->children().front();
    EXPECT_EQ(model.name(), "AircraftMenu");
    EXPECT_NE(model.FindChild("Shadow"), nullptr);
    EXPECT_FALSE(MenuUtils::ActivityIndicatorRunning);
    // 30° per second about its own vertical axis.
    const Vec3 before = page.transform().forward();
    Frames(60);
    // The clamp keeps a dot product rounded just past 1 from making acos return NaN. The angle has
    // no sign, so the direction of the turn is left open.
    const float turned = std::acos(glm::clamp(glm::dot(before, page.transform().forward()), -1.0f, 1.0f)) * engine::kRad2Deg;
    EXPECT_NEAR(turned, 30, 0.5f);
}

TEST_F(VehicleChoiceTest, TanksShowOnlyWhileTheLoadIsAboveTheInternalFuel) {
    // The setting runs linearly from a fifth of the internal fuel to internal plus tank fuel: 3500
    // / 5 = 700 at 0 and 3500 + 3600 = 7100 at 1.
    EXPECT_FLOAT_EQ(AircraftMenuTanks::LoadKg(3500, 3600, 0), 700) << "a fifth of the internal fuel";
    EXPECT_FLOAT_EQ(AircraftMenuTanks::LoadKg(3500, 3600, 1), 7100);
    auto har = Master::SelectedAircraftItem();
    ASSERT_EQ(har->ID, "HAR");
    // 2800 / 6400 = 0.4375 is the setting at which the load is exactly 3500 kg. Tanks need
    // strictly more than that: 0.4475 gives 3564 kg and shows them.
    const float exactlyInternal = (3500 - 700) / (7100 - 700.0f);
    struct Case {
        float setting;
        bool tanks;
    } cases[] = {{0, false}, {exactlyInternal, false}, {exactlyInternal + 0.01f, true}, {1, true}};
    har->SetSettingFuel(0);
    SceneObject* model = rt.Instantiate("Aircrafts/HAR/AircraftMenu");
    ASSERT_NE(model, nullptr);
    auto* tanks = model->GetComponent<AircraftMenuTanks>();
    ASSERT_NE(tanks, nullptr);
    ASSERT_EQ(tanks->Tanks.size(), 2u);
    for (const Case& c : cases) {
        har->SetSettingFuel(c.setting);
        // The new setting reaches the model when a frame runs, so the tanks are looked at after
        // one.
        Frames(1);
        EXPECT_EQ(tanks->hasSettingFuelTanks, c.tanks) << c.setting;
        for (auto& t : tanks->Tanks) EXPECT_EQ(t->activeSelf(), c.tanks) << c.setting;
    }
}

TEST_F(VehicleChoiceTest, EveryMenuModelIsCentredAtOneSizeWithItsShadowBelowAndNoMissionGear) {
    for (const std::string& id : VehicleCatalogue::AvailableIds()) {
        SceneObject* root = rt.Instantiate(AircraftMenu::TemplateName(id));
        ASSERT_NE(root, nullptr) << id;
        SceneObject* model = root->FindChild("Model");
        ASSERT_NE(model, nullptr) << id;
        SceneObject* shadow = root->FindChild("Shadow");
        ASSERT_NE(shadow, nullptr) << id;
        shadow->SetActive(false);  // the model alone is measured
        Vec3 lo, hi;
        ASSERT_TRUE(VehicleMenuTemplates::LocalBounds(*root, lo, hi)) << id << ": the model file loads";
        const Vec3 size = hi - lo;
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), VehicleMenuTemplates::kModelSize, 0.01f) << id;
        EXPECT_NEAR(glm::length((lo + hi) * 0.5f), 0, 0.01f) << id << " is centred";
        EXPECT_LT(shadow->transform().localPosition().y, lo.y) << id << ": the shadow lies under the model";
        // Gear is optional per vehicle: a name that is not found is passed over, one that is found
        // must be switched off.
        for (const char* gear : {"BambiBucket", "Rope"})
            if (SceneObject* g = model->FindInDescendants(gear)) {
                EXPECT_FALSE(g->activeSelf()) << id << " " << gear;
            }
        rt.Destroy(root);
    }
}

TEST_F(VehicleChoiceTest, TheDetailPageShowsTheModelAndTheFuelLineAndHomeStoresTheLoad) {
    Master::SetAircraft("HAR");
    engine::Prefs::SetFloat("HAR_Fuel", 0);
    OpenMenu();
    Open("Aircraft");
    auto* page = dynamic_cast<MenuViewAircraft*>(MenuMaster::instance->ActiveMenuView.get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->aircraft);
    EXPECT_EQ(page->aircraft->transform().parent()->sceneObject().name(), "HAR") << "on the HAR stand";
    EXPECT_FALSE(page->aircraft->FindInDescendants("Shadow", true)->activeSelf()) << "no shadow under a model in the air";
    EXPECT_EQ(page->LblAircraftTitle->text(), "AV-8B HARRIER II PLUS");
    // Both totals contain the same 7,000 kg of vehicle: 700 + 7,000 = 7,700 and, with the slider
    // at 1, 7,100 + 7,000 = 14,100.
    EXPECT_EQ(page->LblFuel->text(), "FUEL: 700 Kg - TOTAL WEIGHT: 7,700 Kg");
    page->SldFuel->SetValue(1);
    EXPECT_EQ(page->LblFuel->text(), "FUEL: 7,100 Kg - TOTAL WEIGHT: 14,100 Kg");
    EXPECT_FLOAT_EQ(Master::SelectedAircraftItem()->GetSettingFuel(), 1) << "in effect at once";
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("HAR_Fuel", -1), 0) << "stored only by Home";
    // This Ref does not keep the model alive: it turns false once the object is destroyed, which
    // the last check relies on. A plain pointer would dangle.
    Ref<SceneObject> model(page->aircraft.get());
    Click("BtnHome");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("HAR_Fuel", -1), 1);
    EXPECT_EQ(Settled(), "Home");
    EXPECT_FALSE(model) << "the page's model is gone";
}

TEST_F(VehicleChoiceTest, TheFreeModelViewShowsTheChosenVehicleStraightAheadAndLeadsBack) {
    Master::SetAircraft("F35");
    OpenMenu();
    Open("Extra");
    Click("BtnView");
    ASSERT_EQ(Settled(), "Aircraft1");
    // The holder is looked up once and read again on the second visit, since it outlives the
    // change of page while the model under it does not.
    SceneObject* holder = OnPage("Holder");
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(holder->transform().localEulerAngles(), Vec3(0));
    Ref<SceneObject> first(holder->children().front().get());
    Click("BtnExtra");
    ASSERT_EQ(Settled(), "Extra");
    Click("Next");
    EXPECT_EQ(Master::Aircraft(), "AB212");
    Click("BtnView");
    ASSERT_EQ(Settled(), "Aircraft1");
    EXPECT_FALSE(first) << "the other vehicle's model is gone";
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_NE(holder->children().front()->FindInDescendants("Model"), nullptr);
}

// The model view on a stand at the origin, its camera a child of the scene.
struct ModelViewTest : VehicleChoiceTest {
    RotateAR1* view = nullptr;
    engine::Camera* camera = nullptr;
    void SetUp() override {
        VehicleChoiceTest::SetUp();
        SceneObject& cam = rt.CreateObject("AircraftCamera");
        camera = &cam.AddComponent<engine::Camera>();
        SceneObject& holder = rt.CreateObject("Holder");
        view = &holder.AddComponent<RotateAR1>();
        // Without its own turning, the view moves by the test's input and Reset alone, so the
        // angles can be foretold.
        view->AutoRotate = false;
        view->AircraftCamera.Reset(&cam);
        Frames(1);
        // The frame before this lets the component start first, so that Reset works on a view that
        // is already running.
        view->Reset();
    }
    // The camera's turn about the model: round the vertical axis and above the horizontal.
    Vec2 CameraAngles() {
        // The angles are read back from the camera's position. A camera on the negative z axis is
        // straight ahead at 0 degrees, and at a distance of 20 a height of about 4.2 gives
        // asin(4.2 / 20), near 12 degrees.
        const Vec3 p = camera->transform().position();
        return Vec2(std::atan2(-p.x, -p.z) * engine::kRad2Deg, std::asin(p.y / glm::length(p)) * engine::kRad2Deg);
    }
};

TEST_F(ModelViewTest, ResetOpensTurned72And12DegreesEasingThere) {
    Frames(1);
    // From 0 towards -72 the first frame covers 3/60 of the way, which is -3.6 degrees; after five
    // seconds what remains is far below the tolerance.
    EXPECT_NEAR(view->currentX, -72 * 3 * kFrame, 1e-3f) << "eased at a factor of 3 per second";
    Wait(5);
    EXPECT_NEAR(view->currentX, -72, 0.01f);
    EXPECT_NEAR(view->currentY, 12, 0.01f);
    const Vec2 a = CameraAngles();
    EXPECT_NEAR(std::abs(a.x), 72, 0.1f);
    EXPECT_NEAR(a.y, 12, 0.1f);
    EXPECT_NEAR(glm::length(camera->transform().position()), 20, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
    EXPECT_GT(glm::dot(camera->transform().forward(), -glm::normalize(camera->transform().position())), 0.999f)
        << "looking at the model";
}

TEST_F(ModelViewTest, AClickRecentresADragKeepsItsPanAndTheRightButtonZoomsWithinBounds) {
    Wait(2);
    // A click without a drag: straight ahead, no zoom.
    engine::Input::SetMousePosition({640, 450});
    engine::Input::SetMouseButton(0, true);
    Frames(2);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(view->TargetPan, Vec2(0));
    Wait(5);
    EXPECT_NEAR(view->currentX, 0, 0.01f);
    EXPECT_NEAR(view->currentY, 0, 0.01f);
    // A left drag of a tenth of the width pans by half a turn's target and keeps it on release.
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    engine::Input::SetMousePosition({640 - 128, 450});
    Frames(2);
    EXPECT_TRUE(view->dragging);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    // 128 of 1280 pixels is 0.1, and the pan counts five times that, 0.5. Moving the mouse left
    // makes it positive, and it stays in TargetPan after the release.
    EXPECT_NEAR(view->TargetPan.x, 0.5f, 1e-4f);
    EXPECT_FALSE(view->dragging);
    // The right button zooms; a long drag stops at the widest view.
    engine::Input::SetMousePosition({640, 450});
    engine::Input::SetMouseButton(1, true);
    Frames(1);
    engine::Input::SetMousePosition({1279, 450});
    Frames(2);
    engine::Input::SetMouseButton(1, false);
    Frames(1);
    // 639 pixels to the right is more than the range allows, so the zoom stops at -1, which takes
    // the field of view from 60 degrees to 30.
    EXPECT_FLOAT_EQ(view->TargetZoom, -1);
    Wait(5);
    EXPECT_NEAR(camera->fieldOfView, 30, 0.05f);
    // A press outside the band does nothing.
    engine::Input::SetMousePosition({640, 100});
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(view->mousedown, -1);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
}

TEST_F(ModelViewTest, OneFingerPansAPinchZoomsAndATapRecentres) {
    engine::DeviceFacts phone;
    phone.isMobile = true;
    engine::DeviceInfo::UseFake(phone);
    // Master is started again so that it takes up the phone; the check after it makes sure that
    // touch input is in force before fingers are sent.
    Master::ResetForTests();
    Master::EnsureStarted();
    ASSERT_FALSE(Master::InputKeyboard());
    using engine::Touch;
    using engine::TouchPhase;
    auto touch = [](int id, Vec2 at, TouchPhase phase) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.phase = phase;
        return t;
    };
    engine::Input::SetTouches({touch(1, {640, 450}, TouchPhase::Began)});
    Frames(1);
    engine::Input::SetTouches({touch(1, {640 + 128, 450}, TouchPhase::Moved)});
    Frames(1);
    // While the finger is down the pan is held in TargetPanDelta. A tenth of the width to the
    // right gives -0.5, the opposite sign of the mouse drag to the left.
    EXPECT_NEAR(view->TargetPanDelta.x, -0.5f, 1e-4f);
    // A second finger: spreading them zooms in.
    engine::Input::SetTouches({touch(2, {640, 500}, TouchPhase::Began)});
    Frames(1);
    // Finger 1 was last seen at (768, 450) and is left out of this list. The distance from there
    // to finger 2 grows from about 137 to 177 pixels, and spreading makes the zoom negative, as
    // the right button's drag does.
    engine::Input::SetTouches({touch(2, {640, 572}, TouchPhase::Moved)});
    Frames(1);
    EXPECT_LT(view->TargetZoomDelta, 0);
    engine::Input::SetTouches({touch(2, {640, 572}, TouchPhase::Ended)});
    Frames(1);
    EXPECT_LT(view->TargetZoom, 0);
    // The value -1 frees the second finger's place, while the zoom it made stays in TargetZoom.
    EXPECT_EQ(view->fingerId2, -1);
    engine::Input::SetTouches({touch(1, {640 + 128, 450}, TouchPhase::Ended)});
    Frames(1);
    EXPECT_NEAR(view->TargetPan.x, -0.9f, 1e-4f) << "the drag is kept";
    // A tap: back to straight ahead.
    engine::Input::SetTouches({touch(3, {640, 450}, TouchPhase::Began)});
    Frames(1);
    engine::Input::SetTouches({touch(3, {640, 450}, TouchPhase::Ended)});
    Frames(1);
    EXPECT_EQ(view->TargetPan, Vec2(0));
    EXPECT_EQ(view->TargetZoom, 0);
    // Input is shared by the whole program, so the touches are taken out again at the end of the
    // test.
    engine::Input::SetTouches({});
}

}  // namespace
