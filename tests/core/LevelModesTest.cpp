// The level modes: the vehicle and weather they fly, what a win or a loss stores and reports,
// which result page opens, and the endless step of a scenario's free roaming.
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "frontend/MenuMaster.h"
#include "engine/render/ParticleSystem.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherEvents.h"
#include "world/TW_WeatherSet.h"

namespace {

class LevelModesTest : public ReplayLevelFixture {
protected:
    // Ends the final sequence of a win so the result page opens.
    void FinishWin() {
        // The final sequence runs under the page name GameIntro, so frames are stepped until
        // another page opens. After 200 frames, 4 seconds, the loop gives up without failing; the
        // caller's check of the page reports it.
        for (int i = 0; i < 200 && Page() == "GameIntro"; ++i) rt.Frame(kStep);
    }
    // A key that was never written reads as 0, so an expected 0 in these tests also covers nothing
    // having been stored.
    static float Stored(const std::string& key) { return engine::Prefs::GetFloat(key, 0); }
};

TEST_F(LevelModesTest, AMissionStoresItsTimeOnAWinAndOnlyThePlayedTimeOnALoss) {
    struct Case {
        const char* what;
        bool win;
        float time;
        float storedBefore;  // score and played time already stored; 0 for none
        float scoreAfter, playedAfter;
    };
    // A shorter time is the better one. A win of 312.5 leaves a stored 300 alone but replaces 400,
    // while a loss never touches the score. The played time also keeps the smaller value, so a
    // loss at 200 leaves 150 in place, and 0 counts as no time yet rather than as the best. 312.5
    // has an exact binary form, so the float and double comparisons below can be exact.
    const Case cases[] = {
        {"first win", true, 312.5f, 0, 312.5f, 312.5f},
        {"win slower than the record", true, 312.5f, 300, 300, 300},
        {"win faster than the record", true, 312.5f, 400, 312.5f, 312.5f},
        {"first loss", false, 200, 0, 0, 200},
        {"loss after a shorter played time", false, 200, 150, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from fresh stores. The first TearDown pairs with the SetUp the test
        // framework already ran, and the framework's own TearDown pairs with the last SetUp here.
        TearDown();
        SetUp();
        // The earlier result is stored for the first mission without a carrier. The checks below
        // read the keys of the selected item, so a row with a stored time means something only if
        // OpenKind opens this same item.
        for (auto& candidate : PlayBox::PlayBoxes)
            if (candidate->playBoxType == PlayBoxType::Mission && candidate->CarrierType.empty()) {
                if (c.storedBefore > 0) {
                    engine::Prefs::SetFloat(candidate->ScoreKey(), c.storedBefore);
                    engine::Prefs::SetFloat(candidate->PlayedForKey(), c.storedBefore);
                    // The play items were loaded during SetUp, before these values were written,
                    // so the item has to read its record again.
                    candidate->LoadRecord();
                }
                break;
            }
        auto& level = OpenKind<ModeLevel<Level_Mission>>(PlayBoxType::Mission);
        FlyLevel(level);
        const auto selected = Master::SelectedPlayBox();
        // The time is set by hand right before the end, which makes the stored result independent
        // of how many frames the flight took.
        level.LevelTime = c.time;
        if (c.win) {
            level.Win();
            // No frame has run since Win, so the record must have been updated inside that call.
            EXPECT_EQ(selected->record, c.scoreAfter) << "the record is read back before the final sequence";
            FinishWin();
            EXPECT_EQ(Page(), "Win");
            const engine::AnalyticsEvent* win = engine::Analytics::Last("win");
            ASSERT_NE(win, nullptr);
            EXPECT_EQ(std::get<double>(win->Find("time")->value), c.time) << "the time either way";
            EXPECT_EQ(std::get<std::string>(win->Find("level")->value), selected->ID);
            EXPECT_EQ(win->Find("aircraft"), nullptr);
        } else {
            level.GameOver();
            EXPECT_EQ(Page(), "End");
            // The winning rows ran earlier in this same test, so this also requires the set-up
            // between rows to have emptied the recorded events.
            EXPECT_EQ(engine::Analytics::Last("win"), nullptr);
        }
        EXPECT_EQ(Stored(selected->ScoreKey()), c.scoreAfter);
        EXPECT_EQ(Stored(selected->PlayedForKey()), c.playedAfter);
    }
}

// The win comes second and with the shorter time, 10 against 50. If it were accepted it would
// store a score, replace the played time and report an event, so each of the three checks would
// notice it.
TEST_F(LevelModesTest, ASecondEndStoresNothingMore) {
    auto& level = OpenKind<ModeLevel<Level_FreeFlight>>(PlayBoxType::FreeFlight);
    FlyLevel(level);
    level.LevelTime = 50;
    level.GameOver();
    level.LevelTime = 10;
    level.Win();
    EXPECT_EQ(Stored(Master::SelectedPlayBox()->PlayedForKey()), 50);
    EXPECT_EQ(Stored(Master::SelectedPlayBox()->ScoreKey()), 0);
    EXPECT_EQ(engine::Analytics::Last("win"), nullptr);
}

TEST_F(LevelModesTest, ACompetitionOpensItsOwnPageAfterAWinAndACrash) {
    // One pass per way of ending, each from fresh stores, so the points of the win cannot show up
    // in the crash's score.
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "crash");
        TearDown();
        SetUp();
        auto& level = OpenKind<ModeLevel<Level_Competition>>(PlayBoxType::Competition);
        FlyLevel(level);
        level.LevelTime = 42;
        if (win) {
            level.Win();
            FinishWin();
            const engine::AnalyticsEvent* event = engine::Analytics::Last("win");
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(std::get<std::string>(event->Find("aircraft")->value), "HAR");
            EXPECT_EQ(std::get<std::string>(event->Find("scenario")->value), Master::SelectedPlayBox()->ScenarioName);
        } else {
            // The crash is only a state set on the aircraft. The level has to notice it while
            // frames run, so 2.5 seconds are stepped before the page is checked, unlike a direct
            // call of GameOver.
            level.ActiveAircraft->Stato = eAereoState::ESPLOSO;
            Seconds(2.5f);
        }
        EXPECT_EQ(Page(), "Competition");
        // The page stores its points ((1000 + 1380) x 1.1 on a first win), never the level its time.
        EXPECT_EQ(Stored(Master::SelectedPlayBox()->ScoreKey()), win ? 2618 : 0);
        // The replay page is loaded directly and its Back is called, so the way back is tested
        // without playing a recording.
        MenuMaster::instance->LoadViewImmediate("Replay");
        MenuMaster::instance->ActiveMenuView->Back();
        EXPECT_EQ(Page(), "Competition") << "the replay goes back to the competition's page";
    }
}

TEST_F(LevelModesTest, AMissionFliesItsOwnWeatherWhenTheSettingIsRandom) {
    Master::SetWeatherEngine("random");
    auto fixed = PlayBoxWeather::Fixed(9, PlayBoxWeather::Sky::Fog, PlayBoxWeather::Clouds::Broken, 1500, 7, 123);
    // All play items get the same weather, so the test does not depend on which mission OpenKind
    // picks. The wind direction of 123 serves as the mark by which the item's own weather is
    // recognised.
    for (auto& item : PlayBox::PlayBoxes) item->weather = fixed;
    auto& mission = OpenKind<ModeLevel<Level_Mission>>(PlayBoxType::Mission);
    EXPECT_EQ(mission.FlownWeather.WindDirection, 123);
    EXPECT_EQ(mission.FlownWeather.WeatherType, PlayBoxWeather::Sky::Fog);
    EXPECT_EQ(mission.windDirection, 123);

    // A level that keeps the base draws a random weather for this flight; the item keeps its own.
    engine::Random::InitState(7);
    // With no fixture steps the scenario level is left with its own free roaming.
    ModeLevel<Level_Scenario>::stepCount = 0;
    // The random generator was seeded just before, so the weather drawn here is the same on each
    // run and the comparison with 123 cannot fail by chance now and then.
    auto& roaming = OpenKind<ModeLevel<Level_Scenario>>(PlayBoxType::Mission);
    EXPECT_NE(roaming.FlownWeather.WindDirection, 123);
    // The drawn weather belongs to the flight alone: had it been written to the item, the next
    // flight of that item would lose its own weather.
    EXPECT_EQ(Master::SelectedPlayBox()->weather.WindDirection, 123);
}

TEST_F(LevelModesTest, TheLevelHandsItsWeatherToTheSceneAtOnceAndEndsItsEffectsForAReplay) {
    auto rain = PlayBoxWeather::Fixed(9, PlayBoxWeather::Sky::Rain, PlayBoxWeather::Clouds::Broken, 1500, 7, 123,
                                      PlayBoxWeather::Ocean::Heavy);
    for (auto& item : PlayBox::PlayBoxes) item->weather = rain;
    auto& mission = OpenKind<ModeLevel<Level_Mission>>(PlayBoxType::Mission);
    TW_WeatherSet* weather = TW_WeatherSet::instance.get();
    ASSERT_NE(weather, nullptr) << "the level scene holds the scene weather";
    ASSERT_TRUE(weather->currentWeather);
    EXPECT_EQ(weather->currentWeather->WeatherType, TW_WeatherType::Rain);
    EXPECT_FLOAT_EQ(weather->cloudBase, 1500) << "at once, not faded";
    EXPECT_FLOAT_EQ(weather->waveYMotion1, 1.0f);
    EXPECT_FLOAT_EQ(weather->CloudsDensity(), 0.7f);
    TW_WeatherEvents* events = weather->WeatherEvents.get();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->IsRaining);
    // This pointer is kept to tell the flight's emitter from the replay's. It is read again after
    // InitReplay, so the old emitter must still exist then, stopped but not destroyed.
    engine::ParticleSystem* live = events->rainPS.get();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->isPlaying());
    // The replay starts without rain: the flag is cleared, the old emitter stops, and rainPS
    // points to a different one.
    mission.InitReplay(0);
    EXPECT_FALSE(events->IsRaining);
    EXPECT_FALSE(live->isPlaying());
    EXPECT_NE(events->rainPS.get(), live) << "the replay's own emitter";
}

TEST_F(LevelModesTest, ModesFlyThePlayItemsVehicleAndTheStoredOneWhenTheItemLeavesItOpen) {
    Master::SetAircraft("TIRNA");
    auto& level = OpenKind<ModeLevel<Level_Simulator>>(PlayBoxType::FlightSimulator);
    EXPECT_EQ(level.AircraftModel(), "HAR");
    // The item is emptied after the level has opened, and the second call gives another answer, so
    // AircraftModel looks at the item each time it is called rather than keeping its first result.
    Master::SelectedPlayBox()->aircraft.clear();
    EXPECT_EQ(level.AircraftModel(), "TIRNA");
}

TEST_F(LevelModesTest, ScenarioRoamingIsOneEndlessStepAndAMissionCanGoOnAsAFreeFlight) {
    engine::Localization::Load("key\tenglish\nmsg_freeflight\tFree flight\n");
    ModeLevel<Level_Scenario>::stepCount = 0;
    auto& roaming = OpenKind<ModeLevel<Level_Scenario>>(PlayBoxType::Mission);
    ASSERT_EQ(roaming.Steps.size(), 1u);
    EXPECT_EQ(roaming.Steps[0]->Message->text, "Free flight");
    EXPECT_EQ(roaming.ReplayFrameCount(), 0) << "no recording";
    FlyLevel(roaming);
    // Thirty seconds are 1500 frames, each a chance for the roaming step to end the level by
    // mistake.
    Seconds(30);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "never completes";

    auto& mission = OpenKind<ModeLevel<Level_Mission>>(PlayBoxType::Mission);
    // The free flight is added before the flight begins and goes to the end of the list, behind
    // the one fixture step, hence the size of 2.
    mission.addFreeFlight();
    ASSERT_EQ(mission.Steps.size(), 2u);
    EXPECT_EQ(mission.Steps[1]->MessageBriefing, "Free flight");
    FlyLevel(mission);
    // Finishing the only objective would otherwise leave no step to go on to and win the mission;
    // the ten seconds that follow leave ample time for such a win to show.
    mission.Step(0).done = true;
    Seconds(10);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "the free flight goes on after the objectives";
}

}  // namespace
