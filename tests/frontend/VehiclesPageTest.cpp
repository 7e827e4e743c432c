// The vehicles page: the family buttons move the current vehicle and its strip, the tab menu
// fills its compact tiles from the vehicle's play items, the tiles show medals and the mastered
// tint, and the scenario list leaves out what the catalogue does not know.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuViewVehicles.h"
#include "frontend/MissionBox3.h"
#include "frontend/ScenarioListItem.h"
#include "frontend/ScenarioListManager.h"
#include "frontend/ScenarioMenu.h"
#include "frontend/ScenarioTabMenu.h"
#include "frontend/SlideVehicles.h"
#include "frontend/VehicleMenuTemplates.h"
#include "tests/frontend/MenuFixture.h"

using engine::SceneObject;

namespace {

// Drives the real menu scene through MenuFixture: Open loads it, clicks from Home to Vehicles and
// returns the active view, after which the tests press buttons by name and read the components
// behind them. The current vehicle is held in Master and the play items in PlayBox, both outside
// the page, so a test picks its vehicle before Open, or reloads the strip after changing it. The
// last two tests build a small object of their own and keep it inactive until its fields are
// filled.
struct VehiclesPageTest : MenuFixture {
    // Steps are checked with EXPECT because gtest's ASSERT macros return without a value and
    // cannot be used in a function that returns a reference.
    MenuViewVehicles& Open() {
        EXPECT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        EXPECT_EQ(Settled(), "Home");
        Click("BtnVehicles");
        EXPECT_EQ(Settled(), "Vehicles");
        return *dynamic_cast<MenuViewVehicles*>(MenuMaster::instance->ActiveMenuView.get());
    }
    ScenarioTabMenu& Tabs() { return *OnPage("ScenarioTabMenu")->GetComponent<ScenarioTabMenu>(); }
    // The play items the shown tiles stand for.
    std::vector<std::string> ShownTiles() {
        std::vector<std::string> ids;
        // Hidden tiles are left out, so the length of the result is the number of visible tiles. A
        // visible tile without a play item adds "?", which makes the comparison fail instead of
        // passing unnoticed.
        for (auto& tile : Tabs().Btn)
            if (tile->sceneObject().activeSelf()) ids.push_back(tile->playBox ? tile->playBox->ID : "?");
        return ids;
    }
};

// Six tiles serve eight items: the first tab takes 0101 to 0106, and the second has 0107 and 0108
// left, so four tiles must go dark.
TEST_F(VehiclesPageTest, TheSecondTabOfTheFirstJetShowsItsLastTwoItemsAndHidesFourTiles) {
    Master::SetAircraft("HAR");
    Open();
    EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"0101", "0102", "0103", "0104", "0105", "0106"}));
    Click("Tab2");
    Wait(0.6f);  // the tiles change behind the fade
    EXPECT_EQ(Tabs().currentTabSelected, 1);
    EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"0107", "0108"}));
    EXPECT_TRUE(OnPage("Tab2")->FindChild("tabOn")->activeSelf());
    EXPECT_FALSE(OnPage("Tab1")->FindChild("tabOn")->activeSelf());
    // The label carries the item's number from its ID, 07, not the tile's place on the tab, which
    // is 1.
    EXPECT_EQ(Tabs().Btn[0]->LblNumber->text(), "07");
    EXPECT_EQ(Tabs().Btn[0]->LblTitle->text(), PlayBox::Find("0107")->ButtonTitle);
}

// An ID is two digits for the vehicle and two for the item, tab * 6 + tile, with tabs counted from
// 0 and tiles from 1. HAR on tab 1, tile 2 gives 6 + 2 = 8, so "0108". ZODIAC lands on the same 01
// prefix as HAR.
TEST_F(VehiclesPageTest, TileIdsFollowTheVehicleAndTheTab) {
    struct Case {
        const char* vehicle;
        int tab, tile;
        const char* id;
    } cases[] = {{"HAR", 0, 1, "0101"}, {"HAR", 1, 2, "0108"}, {"F35", 0, 6, "0206"}, {"AB212", 1, 1, "0307"},
                 {"MORVALENO", 0, 1, "0601"}, {"ZODIAC", 0, 3, "0103"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScenarioTabMenu::TileId(ScenarioTabMenu::VehicleIndex(c.vehicle), c.tab, c.tile), c.id) << c.vehicle;
}

// A vehicle already in the button's family stays, as F35 does under BtnAircrafts; one from another
// family is replaced, as AB212 becomes TIRNA under BtnShips. ZODIAC stays under both buttons
// tried.
TEST_F(VehiclesPageTest, FamilyButtonsMoveTheVehicleIntoTheirFamilyAndTheStripFollows) {
    struct Case {
        const char* before;
        const char* button;
        const char* after;
    } cases[] = {{"EH101", "BtnAircrafts", "HAR"},   {"F35", "BtnAircrafts", "F35"},  {"LINDORMA", "BtnHelicopters", "AB212"},
                 {"EH101", "BtnHelicopters", "EH101"}, {"AB212", "BtnShips", "TIRNA"}, {"BRAMEL", "BtnShips", "BRAMEL"},
                 {"ZODIAC", "BtnAircrafts", "ZODIAC"}, {"ZODIAC", "BtnShips", "ZODIAC"}};
    Open();
    SlideVehicles& strip = *OnPage("SlideVehicles")->GetComponent<SlideVehicles>();
    for (const Case& c : cases) {
        Master::SetAircraft(c.before);
        // The vehicle was set directly and not by a button, so the strip is reloaded to start the
        // case from that same vehicle.
        strip.ReloadLoadScenario();
        Click(c.button);
        EXPECT_EQ(Master::Aircraft(), c.after) << c.before << " " << c.button;
        EXPECT_EQ(strip.Scenarios[static_cast<size_t>(strip.page)], c.after) << "the strip shows the vehicle";
    }
    // The last case ends on ZODIAC, so finding it in the preferences shows that the choice is
    // stored as well as held in memory.
    EXPECT_EQ(engine::Prefs::GetString("Aircraft"), "ZODIAC");
}

TEST_F(VehiclesPageTest, MedalsShowWhatTheRecordEarnedAndGoldTintsTheTile) {
    auto item = PlayBox::Find("0101");
    ASSERT_TRUE(item);
    ASSERT_EQ(item->playBoxType, PlayBoxType::Mission);
    Master::SetAircraft("HAR");
    Open();
    MissionBox3& tile = *Tabs().Btn[0];
    auto* face = tile.sceneObject().GetComponent<engine::Sprite>();
    // Between silver and gold: gold faint, no tint.
    item->record = (item->silver + item->gold) / 2;
    // Init is run again to redraw the tile from the changed record. The halfway record earns
    // silver but not gold whichever way the scoring runs: 150 between 100 and 200, or 55 between
    // 60 and 50.
    tile.Init(item);
    EXPECT_FLOAT_EQ(tile.SprBronze->alpha, 1);
    EXPECT_FLOAT_EQ(tile.SprSilver->alpha, 1);
    EXPECT_FLOAT_EQ(tile.SprGold->alpha, MissionBox3::kUnearnedAlpha);
    EXPECT_EQ(face->selfColor, engine::Colors::white);
    EXPECT_EQ(tile.LblScore->text(), item->formatValue(item->record));
    EXPECT_TRUE(tile.LblOnline->text().empty());
    // Beyond gold: tinted green.
    item->record = item->gold + (item->LowerIsBetter() ? -10.0f : 10.0f);
    // The 10 is taken off where a lower value wins and added otherwise, so the record is past gold
    // in both kinds of scoring.
    tile.Init(item);
    EXPECT_FLOAT_EQ(tile.SprGold->alpha, 1);
    EXPECT_EQ(face->selfColor, MissionBox3::kMastered);
    // The button has a hover colour of its own, so the tint must be set there too.
    EXPECT_EQ(tile.sceneObject().GetComponent<engine::Button>()->hover, MissionBox3::kMastered);
    // A tap starts the item with its own vehicle.
    item->record = 0;
    // Button names count from one while the array counts from zero: Btn1 is Btn[0], the tile
    // filled with the item above.
    Click("Btn1");
    EXPECT_EQ(Master::SelectedPlayBox(), item);
    EXPECT_EQ(Master::Aircraft(), item->aircraft);
}

TEST_F(VehiclesPageTest, AScenarioListSkipsAnUnknownIdAndRepeatsItsRowsThreeTimes) {
    SceneObject& o = rt.CreateObject("List");
    // Kept inactive while the template and the ids are filled in, so that the list first runs with
    // both in place.
    o.SetActive(false);
    auto& list = o.AddComponent<ScenarioListManager>();
    list.rowTemplate = VehicleMenuTemplates::kScenarioRow;
    list.scenariolist = {"TARANTO", "ATLANTIS", "CATANIA"};
    engine::Log::StartCapture();
    o.SetActive(true);
    Frames(1);
    EXPECT_TRUE(engine::Log::CapturedContains("ATLANTIS", engine::LogLevel::Warning));
    engine::Log::StopCapture();
    std::vector<float> ys;
    std::vector<std::string> ids;
    for (auto& row : o.children()) {
        ys.push_back(row->GetComponent<engine::Widget>()->position.y);
        ids.push_back(row->GetComponent<ScenarioListItem>()->scenario->ID);
    }
    // Two known ids repeated three times make six rows, with row i at 100 - 50 * i. The skipped id
    // leaves no gap between its neighbours.
    EXPECT_EQ(ys, (std::vector<float>{100, 50, 0, -50, -100, -150}));
    EXPECT_EQ(ids, (std::vector<std::string>{"TARANTO", "CATANIA", "TARANTO", "CATANIA", "TARANTO", "CATANIA"}));
    // A row makes its scenario current; the current row cannot be tapped again.
    Master::SetScenario("TARANTO");
    // The rows take up a change of scenario during a frame, so one has to pass before their state
    // is read.
    Frames(1);
    auto* catania = o.children()[1]->GetComponent<ScenarioListItem>();
    EXPECT_TRUE(catania->button->interactable);
    EXPECT_FLOAT_EQ(catania->sprite->alpha, ScenarioListItem::kOtherAlpha);
    catania->Action();
    Frames(1);
    EXPECT_EQ(Master::Scenario(), "CATANIA");
    EXPECT_FALSE(catania->button->interactable);
    EXPECT_FLOAT_EQ(catania->sprite->alpha, 1);
}

}  // namespace

namespace {

// The chosen tab's button is switched off so it cannot be pressed again, while the others stay
// open. SelectTab2 gives index 1, since the stored index counts from zero.
TEST_F(VehiclesPageTest, APlainTabStripLocksTheChosenTabAndHighlightsOnlyIt) {
    SceneObject& o = rt.CreateObject("Tabs");
    o.SetActive(false);
    auto& strip = o.AddComponent<ScenarioMenu>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& tab = o.CreateChild("Tab" + std::to_string(i));
        tab.AddComponent<engine::Widget>();
        tab.AddComponent<engine::Button>();
        tab.CreateChild("tabOn").AddComponent<engine::Widget>();
        strip.tabs.emplace_back(tab.GetComponent<engine::Widget>());
    }
    o.SetActive(true);
    strip.SelectTab2();
    EXPECT_EQ(strip.currentTabSelected, 1);
    for (int i = 0; i < 3; ++i) {
        SceneObject& tab = strip.tabs[static_cast<size_t>(i)]->sceneObject();
        EXPECT_EQ(tab.GetComponent<engine::Button>()->interactable, i != 1) << i;
        EXPECT_EQ(tab.FindChild("tabOn")->activeSelf(), i == 1) << i;
    }
}

}  // namespace
