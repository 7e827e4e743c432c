// The competition result page: landings turned into points, the run of wins with its
// multiplier, the record with its own flag, the loss, and the reopening after a replay.
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuViewCompetition.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// Checks the scoring rule of the competition page on its own, then through whole flights. Land
// puts a level name on one competition item, opens it, writes distance and time into the level,
// ends the flight and loads the page; the tests then read its labels, its fields and the stored
// preferences. Successive landings within a test share those preferences, so the order of flights
// decides level, multiplier and record. A page is read before the next Land, which opens the level
// again.
TEST(CompetitionScore, PointsExtraLevelAndMultiplier) {
    struct Case {
        float distance, time;
        const char* level;
        int previousWins;
        float points, extra, multiplier, finalscore;
    };
    // The rows fit 1000 points less 2.5 a metre for cairportlanding and 10 a metre for the other
    // names, 10 points for a second under 180, and a multiplier of 1 plus 0.1 per level. First
    // row: 1000 - 30 = 970, (180 - 95) x 10 = 850, and 1820 x 1.1 = 2002.
    for (const Case& c : {
             Case{12, 95, "cairportlanding", 0, 970, 850, 1.1f, 2002},   // a jet's first win on the runway
             Case{12, 95, "ccarrierlanding", 3, 880, 850, 1.4f, 2422},   // run level 4 on the carrier
             Case{0, 200, "cairportlandingh", 0, 1000, -200, 1.1f, 880},  // past the 180 s allowance
             Case{150, 100, "ccarrierlandingh", 9, -500, 800, 2, 600},   // far off the mark; level 10
             Case{600, 179, "cairportlanding", 0, -500, 10, 1.1f, -539},  // the final score can be negative
         }) {
        const auto p = MenuViewCompetition::Score(c.distance, c.time, c.level, c.previousWins);
        EXPECT_FLOAT_EQ(p.points, c.points) << c.level << " " << c.distance;
        EXPECT_FLOAT_EQ(p.extra, c.extra) << c.level;
        EXPECT_EQ(p.level, c.previousWins + 1);
        EXPECT_FLOAT_EQ(p.multiplier, c.multiplier);
        // The final score is compared exactly, while EXPECT_FLOAT_EQ lets the parts differ by a
        // few units in the last place.
        EXPECT_EQ(p.finalscore, c.finalscore) << c.level << " " << c.distance;
    }
}

class CompetitionPageTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The label texts expected below come from this small table. Record and ordinary result
        // have separate keys, so a label's wording shows which branch the page took.
        engine::Localization::Load(
            "key\tenglish\nACTUAL_SCORE\tScore {0:#,##0}\nACTUAL_SCORE_NEW_RECORD\tRecord {0:#,##0}\nGREATING\tWell done\n"
            "GREATING_NEW_RECORD\tNew record\nFINAL_SCORE\tFinal {0:#,##0}\nGREATING_FINAL\tRun over\nLEVEL\tLevel\n");
        for (const char* name : {"ccarrierlanding", "cairportlandingh", "ccarrierlandingh"})
            Templates::Register(std::string("Levels/") + name, FixtureTemplate);
    }
    // One flight of the competition item under `levelName`, ended as `state`, then the page.
    MenuViewCompetition& Land(const char* levelName, float distance, float time, eGameState state,
                              const std::string& endMessage = "") {
        auto item = PlayBox::Find("G501");
        item->levelName = levelName;
        // Records are stored per level name, as in score_cairportlanding, so the item must read
        // its record again once the name has changed.
        item->LoadRecord();
        FixtureLevel& level = Open("G501");
        level.Score = distance;
        level.LevelTime = time;
        level.EndMessage = endMessage;
        // Distance, time, message and state all have to be in place before the page loads, since
        // the page works out the result from them.
        Master::SetGameState(state);
        MenuMaster::instance->LoadViewImmediate("Competition");
        auto* page = dynamic_cast<MenuViewCompetition*>(MenuMaster::instance->ActiveMenuView.get());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static std::string Text(const Ref<Label>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(CompetitionPageTest, TwoWinsThenALossEndTheRunAndKeepTheLastWin) {
    MenuViewCompetition& first = Land("cairportlanding", 12, 95, eGameState::WIN);
    EXPECT_EQ(first.finalscore, 2002);
    EXPECT_EQ(Text(first.lblFinalScore), "Record 2,002");
    EXPECT_EQ(Text(first.lblText), "New record");
    EXPECT_EQ(Text(first.lblDistance), "12.00 mt");
    EXPECT_TRUE(first.BtnNext->interactable);
    EXPECT_FALSE(first.BtnRestart->interactable);
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLevelKey), 1);
    EXPECT_EQ(Prefs::GetFloat("score_cairportlanding"), 2002);

    // 40 m cost 100 points and 120 s leave 60, so the score is 1500 x 1.2 = 1800.
    MenuViewCompetition& second = Land("cairportlanding", 40, 120, eGameState::WIN);
    // 900 + 600 at level 2: below the record of the first win.
    EXPECT_EQ(second.finalscore, 1800);
    EXPECT_EQ(Text(second.lblFinalScore), "Score 1,800");
    EXPECT_EQ(Text(second.lblText), "Well done");
    EXPECT_EQ(Prefs::GetFloat("score_cairportlanding"), 2002) << "a lower score is no record";
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLastLevelKey), 2);

    // The loss ends the run: the current level and score go back to 0, while the last-level and
    // last-score keys keep the second win, which the page shows as the final score.
    MenuViewCompetition& lost = Land("cairportlanding", 0, 30, eGameState::GAMEOVER, "Crashed");
    EXPECT_EQ(Text(lost.lblDistance), "---");
    EXPECT_EQ(Text(lost.lblFinalScore), "Final 1,800");
    EXPECT_EQ(Text(lost.lblText), "Crashed\nRun over");
    EXPECT_EQ(lost.level, 2);
    EXPECT_EQ(lost.multiplier, 0);
    EXPECT_FALSE(lost.BtnNext->interactable);
    EXPECT_TRUE(lost.BtnRestart->interactable);
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLevelKey), 0);
    EXPECT_EQ(Prefs::GetFloat(MenuViewCompetition::kScoreKey), 0);
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLastLevelKey), 2);
    EXPECT_EQ(Prefs::GetFloat(MenuViewCompetition::kLastScoreKey), 1800);
}

TEST_F(CompetitionPageTest, ReturningFromTheReplayCountsNothingAndTheCountingEndsFrozen) {
    MenuViewCompetition& page = Land("ccarrierlanding", 12, 95, eGameState::WIN);
    Seconds(4);
    // 880 + 850 = 1,730 before the multiplier; times 1.1 this gives the 1,903 checked at the end.
    EXPECT_EQ(Text(page.lblTotalPoints), "1,730");
    EXPECT_EQ(Text(page.lblLevel), "Level 1");
    EXPECT_EQ(Text(page.lblMultiplier), "x1.10");
    EXPECT_NEAR(page.accuracy->fillAmount(), 85.0f / 180, 0.02f) << "the bar stops within a step of the time left";
    EXPECT_EQ(Time::timeScale(), 0) << "the page stops the game once the counting is done";
    EXPECT_TRUE(page.background->activeSelf());
    page.Replay();
    Seconds(1);
    ASSERT_EQ(Page(), "Replay");
    // A second count of the same win would raise the level key to 2 and the score to 1730 x 1.2 =
    // 2,076.
    MenuMaster::instance->LoadViewImmediate("Competition");
    EXPECT_EQ(Prefs::GetInt(MenuViewCompetition::kLevelKey), 1) << "the win is counted once";
    EXPECT_EQ(Text(page.lblFinalScore), "Record 1,903");
}

// Points can be zero or negative: the first score of a level is a record whatever its sign, and
// a later 0 beats a negative record.
TEST_F(CompetitionPageTest, RecordFlagTakesNegativeAndZeroScores) {
    // (-500 + 10) x 1.1 = -539. A record can't be told from its value alone, as 0 and negative
    // numbers are valid, hence the flag on the item.
    MenuViewCompetition& first = Land("cairportlandingh", 150, 179, eGameState::WIN);
    EXPECT_LT(first.finalscore, 0);
    EXPECT_TRUE(first.newRecord);
    auto item = PlayBox::Find("G501");
    EXPECT_TRUE(item->hasRecord);
    EXPECT_TRUE(item->Completed());
    EXPECT_EQ(item->record, first.finalscore);
    item->LoadRecord();
    EXPECT_EQ(item->record, first.finalscore) << "a negative record reads back";

    // Puts the run back to its start, so the next win counts as level 1 again.
    Prefs::SetInt(MenuViewCompetition::kLevelKey, 0);
    // 1000 - 1000 + (180 - 180) x 10 = 0 points.
    MenuViewCompetition& zero = Land("cairportlandingh", 100, 180, eGameState::WIN);
    EXPECT_EQ(zero.finalscore, 0);
    EXPECT_TRUE(zero.newRecord);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetFloat("score_cairportlandingh", -1), 0);
    // As the second win of the run this gives -490 x 1.2 = -588, below the record of 0.
    EXPECT_FALSE(Land("cairportlandingh", 150, 179, eGameState::WIN).newRecord);
}

}  // namespace
