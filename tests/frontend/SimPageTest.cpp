// The simulator and virtual-reality pages in the menu scene: the lists follow the stored choice,
// each vehicle family shows its own exercises with its remembered or default one, the start
// needs a vehicle and a scenario and starts a copy of the exercise, and the weather page keeps
// the choice.
#include <gtest/gtest.h>

#include "core/ScenarioItem.h"
#include "engine/Prefs.h"
#include "frontend/MenuViewSim.h"
#include "frontend/MenuViewVR.h"
#include "frontend/SlideBox.h"
#include "tests/frontend/MenuFixture.h"
#include "world/TW_Main.h"

namespace {

// The tests start on the settled Home page of the menu scene and drive the Sim page by clicks or
// by direct calls to its handlers. Results are read back in up to three places: the page's own
// fields, the exercise held by Master, and the stored preferences. What is put into Master or
// Prefs before Sim() stands for an earlier visit; what is called after it stands for the player.
struct SimPageTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        ASSERT_EQ(Settled(), "Home");
    }
    // Waits until the page has settled, so the reference is to a page already filled from the
    // stored choice. The check is an EXPECT because the ASSERT macros need a function returning
    // void.
    MenuViewSim& Sim() {
        MenuMaster::instance->LoadView("Sim");
        EXPECT_EQ(Settled(), "Sim");
        return *dynamic_cast<MenuViewSim*>(MenuMaster::instance->GetView("Sim"));
    }
    // The entry of a list, clicked as a player would.
    void Choose(const std::string& id) {
        Click(id);
        Wait(0.3f);
    }
    // Gives the ID of the first selected entry, or an empty string when nothing is selected, so a
    // comparison with a vehicle's ID also fails on a list without a selection.
    std::string SelectedIn(engine::SceneObject* list) {
        for (SlideBox* b : list->GetComponentsInChildren<SlideBox>(false))
            if (b->Selected()) return b->ID;
        return "";
    }
};

TEST_F(SimPageTest, TheChosenJetScenarioAndExerciseStartACopyOfTheItem) {
    Master::SetAircraft("HAR");
    Master::SetScenario("TARANTO");
    MenuViewSim& page = Sim();
    EXPECT_EQ(SelectedIn(page.ScrollView1.get()), "HAR");
    EXPECT_EQ(page.ShownFamily(), 1);
    EXPECT_EQ(page.mission, "G101") << "the jets' default exercise";
    // HAR and F35 are both family 1, so changing the jet leaves the jets' exercises on show and
    // G103 can be clicked.
    Choose("F35");
    Choose("LASPEZIA");
    Choose("G103");
    EXPECT_EQ(page.aircraft->ID, "F35");
    EXPECT_EQ(page.scenario->ID, "LASPEZIA");
    // The weather page and back: the choice stands.
    MenuMaster::instance->LoadView("Meteo");
    ASSERT_EQ(Settled(), "Meteo");
    MenuMaster::instance->LoadView("Sim");
    ASSERT_EQ(Settled(), "Sim");
    EXPECT_EQ(page.aircraft->ID, "F35");
    EXPECT_EQ(page.scenario->ID, "LASPEZIA");
    EXPECT_EQ(page.mission, "G103");
    Click("BtnStart");
    const auto& started = Master::SelectedPlayBox();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->ID, "G103");
    EXPECT_EQ(started->aircraft, "F35");
    EXPECT_EQ(started->sceneName, "sceneSPE");
    EXPECT_EQ(started->ScenarioName, "LASPEZIA");
    EXPECT_EQ(started->AirportIdent, "LIQW");
    EXPECT_EQ(TW_Main::DefaultAirport, "LIQW");
    EXPECT_NE(started.get(), PlayBox::Find("G103").get()) << "a copy: the table keeps its own record";
    // The record in the table still names HAR, so the choice of F35 was written to the copy alone.
    EXPECT_EQ(PlayBox::Find("G103")->aircraft, "HAR");
    EXPECT_EQ(engine::Prefs::GetString("Aircraft"), "F35");
    EXPECT_EQ(engine::Prefs::GetString("Scenario"), "LASPEZIA");
    // The exercise is remembered per family: the digit in the key is the family number, here 1.
    EXPECT_EQ(engine::Prefs::GetString("MissionGroup1ID"), "G103");
}

TEST_F(SimPageTest, EachFamilyOpensItsListOnItsRememberedOrDefaultExercise) {
    engine::Prefs::SetString("MissionGroup3ID", "G302");
    MenuViewSim& page = Sim();
    struct Case {
        const char* vehicle;
        int family;
        const char* exercise;
    };
    for (const Case& c : {Case{"AB212", 2, "G201"}, Case{"EH101", 2, "G201"}, Case{"TIRNA", 3, "G302"},
                          Case{"BRAMEL", 3, "G302"}, Case{"ZODIAC", 4, "G401"}, Case{"LINDORMA", 4, "G401"},
                          Case{"HAR", 1, "G101"}}) {
        SCOPED_TRACE(c.vehicle);
        // Emptying the exercise on a change of family makes the page find one itself. EH101
        // follows AB212 in family 2, so nothing is emptied there and G201 has to survive the
        // change of vehicle.
        if (c.family != page.ShownFamily()) page.mission.clear();
        page.SelectionChangedAircraft(c.vehicle);
        EXPECT_EQ(page.ShownFamily(), c.family);
        EXPECT_EQ(page.mission, c.exercise);
        EXPECT_EQ(MenuViewSim::FamilyOf(c.vehicle), c.family);
    }
    // The same family again keeps the exercise chosen in it.
    page.SelectionChangedMission("G104");
    page.SelectionChangedAircraft("F35");
    EXPECT_EQ(page.mission, "G104");
}

TEST_F(SimPageTest, StartWaitsForAVehicleAndAScenario) {
    MenuViewSim& page = Sim();
    page.SelectionChangedScenario("NOWHERE");
    EXPECT_FALSE(page.BtnStart->interactable);
    page.StartMission();
    EXPECT_FALSE(Master::SelectedPlayBox()) << "nothing starts";
    // A known scenario is enough to enable the button, so the vehicle was already there and the
    // scenario was the one thing lacking.
    page.SelectionChangedScenario("CATANIA");
    EXPECT_TRUE(page.BtnStart->interactable);
}

TEST_F(SimPageTest, TheCompetitionAndTheVirtualRealityLandingRollTheirOwn) {
    MenuViewSim& page = Sim();
    page.StartLanding();
    auto contest = Master::SelectedPlayBox();
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest->ID, "G501");
    EXPECT_NE(contest.get(), PlayBox::Find("G501").get());
    // The vehicle is not known beforehand, so the test accepts one of family 1 or 2 and compares
    // the stored choice with whatever came out.
    EXPECT_EQ(MenuViewSim::FamilyOf(contest->aircraft) == 1 || MenuViewSim::FamilyOf(contest->aircraft) == 2, true);
    EXPECT_EQ(engine::Prefs::GetString("Aircraft"), contest->aircraft);
    MenuMaster::instance->LoadViewImmediate("VR");
    dynamic_cast<MenuViewVR*>(MenuMaster::instance->GetView("VR"))->StartVR();
    auto vr = Master::SelectedPlayBox();
    ASSERT_TRUE(vr);
    EXPECT_EQ(vr->ID, "G601");
    EXPECT_TRUE(vr->aircraft == "HAR" || vr->aircraft == "F35");
    EXPECT_FALSE(vr->ScenarioName.empty());
}

}  // namespace
