// The menu's world-map page played by the mouse: building a route from airport taps, the modes a
// play item opens it in, storing the route on confirm and dropping it on the way home, and the
// air-show page around it.
#include <gtest/gtest.h>

#include "cockpit/controls/SingleControlManager_Hider.h"
#include "core/LevelScenes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frontend/MenuViewAirShow.h"
#include "maps/AirportPopUp.h"
#include "maps/MapManager.h"
#include "maps/MapPin.h"
#include "maps/MenuViewWorld.h"
#include "maps/PinFixedGroup.h"
#include "maps/TLineRender.h"
#include "maps/TW_Route.h"
#include "maps/TW_WaypointRender.h"
#include "engine/render/Renderer.h"
#include "tests/frontend/MenuFixture.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;

namespace {

// Plays the planner through real mouse input and then compares four views of one route: the plan
// in TW_Main, the pins on the map, the airport card and the distance label. TW_Main keeps the
// plans and the default airport as static state, so it is reset before and after each test. A
// typical test calls OpenPlanner for an empty route, adds airports with AddByTap, which goes
// through TapAirport and the card's button, and then reads the results. Some tests call the page's
// AddToRoute directly where the tap itself is not the point.
class WorldPageTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Cleared before the scene loads, so that the page cannot start with a route or a pin
        // cycle left behind by an earlier test.
        TW_Main::Reset();
        PinFixedGroup::ResetCycling();
        ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        Settled();
    }
    void TearDown() override {
        TW_Main::Reset();
        MenuFixture::TearDown();
    }
    // Looks the page up by name, so it can be reached without being the active view. The helpers
    // below use the result directly and need the menu scene loaded.
    MenuViewWorld* World() { return dynamic_cast<MenuViewWorld*>(MenuMaster::instance->GetView("World")); }
    MapManager& Map() { return *World()->mapManager; }
    // The planner as the air-show page's route button opens it, with the route cleared.
    void OpenPlanner() {
        MenuMaster::instance->LoadView("AirShow");
        ASSERT_EQ(Settled(), "AirShow");
        Click("BtnRoute");
        ASSERT_EQ(Settled(), "World");
        // A fresh store already holds a plan with one airport, LIPX. Without the reset, the added
        // airports would come after it and the expected counts and roles would be wrong.
        Click("BtnReset");
    }
    // A tap on the map where the airport is, the map centred on it first.
    void TapAirport(const std::string& ident) {
        std::shared_ptr<TW_Airport> a = TW_Main::getAirport(ident);
        ASSERT_NE(a, nullptr) << ident;
        // The close zoom spreads neighbouring airports apart, and centring puts the wanted one
        // under the middle of the screen, where the click goes.
        Map().ZoomImmediate(a->Latitude, a->Longitude, 0.05f);
        Frames(2);
        const Vec2 centre(Screen::width / 2.0f, Screen::height / 2.0f);
        Input::SetMousePosition(centre);
        Frames(1);
        // Press and release fall in separate frames so that the input code sees both changes; set
        // within one frame, the press would be gone before it was read.
        Input::SetMouseButton(0, true);
        Frames(1);
        Input::SetMouseButton(0, false);
        Frames(1);
        Wait(1.2f);  // the card slides out and in again
    }
    void AddByTap(const std::string& ident) {
        TapAirport(ident);
        // The card must be offering BtnAdd. Once the airport has been added, the card offers
        // BtnRemove instead.
        ASSERT_TRUE(Shown("BtnAdd")) << ident;
        Click("BtnAdd");
    }
    std::shared_ptr<MapPin> RoutePin(const std::string& id) { return Map().FindPin(id); }
    std::string Distance() { return World()->LblTotalDistance->text(); }
    // Points holds the whole path including the inserted points, while Targets holds the airports
    // that were chosen.
    std::vector<std::string> PointIdents(const TW_FlightPlan& plan) {
        std::vector<std::string> ids;
        for (const auto& p : plan.Points()) ids.push_back(p->Ident);
        return ids;
    }
};

// Which point is put between the two airports depends on the navigation data, so the test accepts
// either kind and takes the expected length from the plan.
TEST_F(WorldPageTest, TappingTwoAirportsBuildsTheRouteWithItsSymbolsInsertedPointAndLength) {
    OpenPlanner();
    EXPECT_EQ(Distance(), "0.0 nm");
    EXPECT_FALSE(Shown("BtnConfirm")) << "no route yet";
    AddByTap("LIBG");
    AddByTap("LICC");
    const auto& plan = *TW_Main::FlightPlan;
    ASSERT_EQ(plan.Targets().size(), 2u);
    ASSERT_EQ(plan.Points().size(), 3u) << "Grottaglie to Catania is over 300 km: a point goes between";
    ASSERT_NE(RoutePin("ROUTELIBG"), nullptr);
    EXPECT_EQ(RoutePin("ROUTELIBG")->ResourceName, "RoutePointStart");
    ASSERT_NE(RoutePin("ROUTELICC"), nullptr);
    EXPECT_EQ(RoutePin("ROUTELICC")->ResourceName, "RoutePointEnd");
    EXPECT_EQ(Map().FindPin("LIBG")->Force, MapPin::ForceType::ForceHide) << "the route symbol stands in for the label";
    // The point between is the navigation point nearest the middle (an airport here) or a new one.
    const TW_Waypoint& middle = *plan.Points()[1];
    if (middle.isAirport()) {
        ASSERT_NE(RoutePin("ROUTE" + middle.Ident), nullptr);
        EXPECT_EQ(RoutePin("ROUTE" + middle.Ident)->ResourceName, "RoutePointMiddle");
    } else {
        // The pin's name ends with the point's index in the plan, here 1. With the index in it,
        // the name tells apart points at different places on the route.
        EXPECT_NE(RoutePin("ROUTEPOINT" + middle.Ident + "1"), nullptr);
        EXPECT_EQ(World()->waypointMap->vertices.size(), 3u * 4) << "its icon on three copies of the map";
    }
    // The plan measures in kilometres and the label shows nautical miles, at 0.54 to the
    // kilometre: 300 km would read "162.0 nm".
    EXPECT_EQ(Distance(), Format(Master::AppCulture(), "{0:#,##0.0} nm", plan.TotalDistance * 0.54f));
    EXPECT_NE(Distance(), "0.0 nm");
    EXPECT_TRUE(Shown("BtnConfirm"));
    EXPECT_EQ(World()->airportPopup->pointTypeSprite, "fp_land");
    EXPECT_TRUE(Shown("BtnRemove"));

    // Taking Catania off again leaves one airport and no length.
    Click("BtnRemove");
    EXPECT_EQ(Distance(), "0.0 nm");
    EXPECT_EQ(RoutePin("ROUTELICC"), nullptr);
    EXPECT_EQ(Map().FindPin("LICC")->Force, MapPin::ForceType::DontMatchColliding) << "its label is back";
    EXPECT_TRUE(Shown("BtnAdd"));
    EXPECT_TRUE(Shown("BtnConfirm")) << "Grottaglie is still a target";
    TapAirport("LIBG");
    Click("BtnRemove");
    EXPECT_FALSE(Shown("BtnConfirm")) << "no target left";
    EXPECT_EQ(Distance(), "0.0 nm");
}

// Grottaglie is first the start and then also the end. Three targets remain after four calls,
// because the fourth repeats the last target, and the single pin changes from start symbol to end
// symbol.
TEST_F(WorldPageTest, TheSameAirportTwiceKeepsOneRoutePinWithItsLastRole) {
    OpenPlanner();
    MenuViewWorld& page = *World();
    for (const char* id : {"LIBG", "LICC", "LIBG"}) page.AddToRoute(Map().FindPin(id));
    page.AddToRoute(Map().FindPin("LIBG"));  // already the last target: ignored
    EXPECT_EQ(TW_Main::FlightPlan->Targets().size(), 3u);
    int routePins = 0;
    for (const auto& p : Map().Pins) routePins += p->Id == "ROUTELIBG";
    EXPECT_EQ(routePins, 1);
    EXPECT_EQ(RoutePin("ROUTELIBG")->ResourceName, "RoutePointEnd");
}

TEST_F(WorldPageTest, PointsBetweenFarAirportsGetThreeIconsAndAPinEach) {
    OpenPlanner();
    MenuViewWorld& page = *World();
    page.AddToRoute(Map().FindPin("LIBG"));
    page.AddToRoute(Map().FindPin("KJFK"));  // across the ocean: new points, no navigation point near
    const auto& points = TW_Main::FlightPlan->Points();
    size_t generated = 0;
    // The first and last points are the chosen airports, so the loop runs from 1 to size - 2.
    // Airports used as points between are passed over, since they get a pin of the other kind.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i]->isAirport()) continue;
        ++generated;
        EXPECT_NE(RoutePin("ROUTEPOINT" + points[i]->Ident + std::to_string(i)), nullptr) << points[i]->Ident;
    }
    // Makes sure the loop checked a fair number of points; with none generated, the pin checks
    // would pass without testing anything.
    ASSERT_GT(generated, 4u);
    // Each generated point is a four-cornered icon drawn on three copies of the map, so five
    // points would give 5 * 3 * 4 = 60 vertices.
    EXPECT_EQ(World()->waypointMap->vertices.size(), generated * 3 * 4);
    EXPECT_EQ(RoutePin("ROUTEKJFK")->ResourceName, "RoutePointEnd");
    // The line is built during a frame, not inside AddToRoute, so its mesh is read after two
    // frames.
    Frames(2);
    const TW_Route* line = Map().sceneObject().GetComponent<TW_Route>();
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->lineRendererMap1->vertices.size(), 0u) << "the route's line is drawn";
    EXPECT_TRUE(line->lineRendererMap1->sceneObject().GetComponent<MeshRenderer>()->enabled());
}

// The selector pin and the card go together: the first tap shows both, and a second tap on the
// same airport hides both.
TEST_F(WorldPageTest, TapsOnTheSameAirportShowThenHideItsCard) {
    OpenPlanner();
    TapAirport("LICG");  // Pantelleria: no other airport within a tap's reach
    EXPECT_EQ(World()->airportPopup->currentAirport, "LICG");
    EXPECT_FALSE(World()->airportPopup->hider->isHide());
    EXPECT_EQ(World()->pinSelector->Force, MapPin::ForceType::ShowAlways);
    TapAirport("LICG");
    EXPECT_TRUE(World()->airportPopup->hider->isHide());
    EXPECT_EQ(World()->pinSelector->Force, MapPin::ForceType::ForceHide);
}

TEST_F(WorldPageTest, AFreeFlightPicksItsDepartureAndAMissionOnlyShowsItsAirport) {
    std::shared_ptr<PlayBox> free, mission;
    for (const auto& item : PlayBox::PlayBoxes) {
        // Takes the first fitting item of each kind from the catalogue. Its airport must exist in
        // the world database, because the page centres on it and the test compares against it.
        if (!free && item->playBoxType == PlayBoxType::FreeFlight && TW_Main::getAirport(item->AirportIdent)) free = item;
        if (!mission && item->playBoxType == PlayBoxType::Mission && item->ID != "0105" && TW_Main::getAirport(item->AirportIdent))
            mission = item;
    }
    ASSERT_TRUE(free && mission);
    Master::SetSelectedPlayBox(free);
    MenuMaster::instance->LoadView("World");
    ASSERT_EQ(Settled(), "World");
    Wait(0.5f);
    EXPECT_EQ(World()->mapMode, MenuViewWorld::MapMode::Single);
    EXPECT_NEAR(Map().CameraSize(), 0.028f, 1e-4f);
    EXPECT_EQ(TW_Main::DefaultAirport, free->AirportIdent);
    EXPECT_EQ(World()->pinSelector->Force, MapPin::ForceType::ShowAlways);
    EXPECT_FALSE(Shown("BtnAdd") || Shown("BtnRemove"));
    // Picks an airport that differs from the current departure, so that the tap has to change
    // something to pass.
    const std::string other = free->AirportIdent == "LICC" ? "LIBG" : "LICC";
    TapAirport(other);
    EXPECT_EQ(TW_Main::DefaultAirport, other);
    EXPECT_EQ(Prefs::GetString(TW_Main::DefaultAirportKey), other);

    Master::SetSelectedPlayBox(mission);
    MenuMaster::instance->LoadView("World");
    ASSERT_EQ(Settled(), "World");
    EXPECT_EQ(World()->mapMode, MenuViewWorld::MapMode::View);
    // Read after the page has opened, so the comparison covers the tap alone and not what opening
    // the page may have set.
    const std::string before = TW_Main::DefaultAirport;
    // Again an airport other than the one chosen before, so a tap that was wrongly accepted would
    // show as a changed default.
    TapAirport(other == "LICC" ? "LIBG" : "LICC");
    EXPECT_EQ(TW_Main::DefaultAirport, before);
    EXPECT_EQ(World()->airportPopup->currentAirport, mission->AirportIdent) << "the card keeps the mission's airport";
    EXPECT_FALSE(Shown("BtnAdd") || Shown("BtnRemove"));
}

TEST_F(WorldPageTest, ConfirmStoresTheRouteForTheNextSessionAndGoesBackToTheFlightPlan) {
    OpenPlanner();
    AddByTap("LIBG");
    AddByTap("LICC");
    // Taken before confirming and with the inserted points included. The store keeps just the
    // targets, "LIBG;LICC;", so the points between have to be worked out again on loading and must
    // come out the same.
    const std::vector<std::string> built = PointIdents(*TW_Main::FlightPlan);
    Click("BtnConfirm");
    EXPECT_EQ(Settled(), "AirShow") << "the flight plan page starts the flight";
    EXPECT_EQ(Prefs::GetString(TW_FlightPlan::PrefsKey), "LIBG;LICC;");

    // Another session: the menu scene and the world database start again from the store.
    TW_Main::Reset();
    ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
    Settled();
    TW_Main::Init();
    ASSERT_NE(TW_Main::UserFlightPlan, nullptr);
    EXPECT_EQ(PointIdents(*TW_Main::UserFlightPlan), built) << "the navigation reads the same points in the same order";
    MenuMaster::instance->LoadView("AirShow");
    ASSERT_EQ(Settled(), "AirShow");
    auto& airshow = dynamic_cast<MenuViewAirShow&>(*MenuMaster::instance->ActiveMenuView);
    EXPECT_EQ(airshow.startDescription->text(), MenuViewAirShow::formatAirport(TW_Main::getAirport("LIBG").get()));
    EXPECT_EQ(airshow.endDescription->text(), MenuViewAirShow::formatAirport(TW_Main::getAirport("LICC").get()));
}

// Editing works on FlightPlan, and UserFlightPlan changes on confirm. Leaving by BtnHome must
// therefore leave the stored plan without LICC.
TEST_F(WorldPageTest, HomeWithoutConfirmDropsTheEdits) {
    OpenPlanner();
    AddByTap("LICC");
    Click("BtnHome");
    EXPECT_EQ(Settled(), "AirShow");
    EXPECT_EQ(TW_Main::UserFlightPlan->SerializeData(), "LIPX;") << "the stored first plan, untouched";
}

// Needs no menu scene, since the text is made from the airport alone. A null airport gives an
// empty text, which covers a route end that is not set.
TEST(AirShowFormat, BoldNameThenIdentCityAndCountry) {
    TW_Airport a;
    a.Name = "Alpha";
    a.City = "Beta";
    a.Country = "Gamma";
    a.Ident = "ABCD";
    EXPECT_EQ(MenuViewAirShow::formatAirport(&a), "[b]Alpha[/b]  ABCD, Beta, Gamma");
    EXPECT_EQ(MenuViewAirShow::formatAirport(nullptr), "");
}

TEST_F(WorldPageTest, AStoredAirportThatIsGoneIsSkippedWithALogLine) {
    TW_Main::Reset();
    // Written between Reset and Init because Init is what reads the stored route. The unknown
    // ident in the middle checks that the airports on both sides of it survive, in their order.
    Prefs::SetString(TW_FlightPlan::PrefsKey, "LIBG;ZZZZ;LICC;");
    Log::StartCapture();
    TW_Main::Init();
    EXPECT_TRUE(Log::CapturedContains("ZZZZ", LogLevel::Warning));
    Log::StopCapture();
    // Every ident is followed by a semicolon, the last one too, so two airports give "LIBG;LICC;".
    EXPECT_EQ(TW_Main::UserFlightPlan->SerializeData(), "LIBG;LICC;");
}

}  // namespace
