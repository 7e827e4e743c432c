// The weather settings page of the menu scene: the coupling of clouds and weather type, the
// hour, and what leaving it stores and renews.
#include <gtest/gtest.h>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"
#include "frontend/MenuViewMeteo.h"

using namespace engine;

namespace {

// Opens the weather page on an in-memory preference store and moves its sliders as a player would.
// Changes of one slider are checked on the others and on the settings panel; leaving through Home
// is checked on the preferences, the master's weather engine and the weather of the loaded items.
// Store, master and item list are shared static state, so SetUp builds them in order and TearDown
// clears them.
class MeteoPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        // The hook is in place before EnsureStarted, so the items are there when the page opens.
        Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
        Master::EnsureStarted();
        MenuPages::Build(rt.CreateObject("UI"));
        // One frame runs between building the pages and using the menu master.
        rt.Frame(1 / 60.0f);
        MenuMaster::instance->LoadViewImmediate("Home/Meteo");
        page = dynamic_cast<MenuViewMeteo*>(MenuMaster::instance->ActiveMenuView.get());
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        Master::SetPlayBoxLoadHook(nullptr);
        Master::ResetForTests();
        PlayBox::PlayBoxes.clear();
        Prefs::Use(nullptr);
    }
    Runtime rt;
    MenuViewMeteo* page = nullptr;
};

TEST_F(MeteoPageTest, RainBringsOvercastFewerCloudsClearItFogStays) {
    // The coupling runs both ways: rain sets the clouds to 1, and lowering the clouds then sets
    // the type to 0. Fog is exempt, even with a full overcast.
    page->SldType->SetValue(0.5f);  // rain
    EXPECT_FLOAT_EQ(page->SldClouds->value(), 1) << "rain comes with an overcast sky";
    page->SldClouds->SetValue(0.5f);  // scattered
    EXPECT_FLOAT_EQ(page->SldType->value(), 0) << "back to normal weather";
    page->SldType->SetValue(0.25f);  // fog
    for (float clouds : {0.0f, 0.25f, 0.75f, 1.0f}) {
        page->SldClouds->SetValue(clouds);
        EXPECT_FLOAT_EQ(page->SldType->value(), 0.25f) << "fog survives clouds " << clouds;
    }
    page->SldMode->SetValue(0.5f);
    EXPECT_FALSE(page->PanelSettings->activeSelf()) << "the settings show only for the settings source";
    page->SldMode->SetValue(1);
    EXPECT_TRUE(page->PanelSettings->activeSelf());
}

TEST(MeteoHour, EndOfTheSliderIsTwentyThree) {
    // The slider value times 24 gives the hour, so 0.5 is 12; the end would give 24, which is not
    // an hour of the day, and is held at 23.
    EXPECT_EQ(MenuViewMeteo::Hour(0.5f), 12);
    EXPECT_EQ(MenuViewMeteo::Hour(1), 23);
    EXPECT_EQ(MenuViewMeteo::Hour(0), 0);
    EXPECT_STREQ(MenuViewMeteo::EngineName(0), "real");
    EXPECT_STREQ(MenuViewMeteo::EngineName(0.5f), "random");
    EXPECT_STREQ(MenuViewMeteo::EngineName(1), "settings");
}

TEST_F(MeteoPageTest, LeavingStoresTheSlidersAndRenewsOnlyFreeFlightsAndExercises) {
    std::map<std::string, PlayBoxWeather> before;
    // Copies the weather by item ID before the page is left, to compare with afterwards.
    for (const auto& item : PlayBox::PlayBoxes) before[item->ID] = item->weather;
    page->SldMode->SetValue(0.5f);
    page->SldTime->SetValue(0.25f);
    page->SldWind->SetValue(1);
    page->Home();
    EXPECT_EQ(Master::WeatherEngine(), "random");
    EXPECT_EQ(Prefs::GetString("weatherengine"), "random");
    // The tolerance of 0.03 is less than one hour of the slider, which is 1/24 or about 0.042.
    EXPECT_NEAR(Prefs::GetFloat("weathertime"), 0.25f, 0.03f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("weatherwind"), 1);
    int renewed = 0;
    for (const auto& item : PlayBox::PlayBoxes) {
        const bool free = item->playBoxType == PlayBoxType::FreeFlight || item->playBoxType == PlayBoxType::FlightSimulator;
        if (free) {
            ++renewed;
            EXPECT_FALSE(item->weather.fromSettings) << item->ID;
            // The wind slider at its end gives 15, and it applies although the source is random.
            EXPECT_FLOAT_EQ(item->weather.Wind, 15) << item->ID;
        } else {
            EXPECT_EQ(item->weather.Wind, before[item->ID].Wind) << item->ID << " keeps its weather";
            EXPECT_EQ(item->weather.TimeUTC, before[item->ID].TimeUTC) << item->ID;
        }
    }
    // Without this the loop could pass with no free flight or exercise in the list.
    EXPECT_GT(renewed, 0);
    EXPECT_EQ(MenuMaster::instance->path, "Home") << "back to the page that opened it";
}

}  // namespace
