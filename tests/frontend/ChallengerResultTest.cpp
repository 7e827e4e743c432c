// The medal panel of the briefing and result pages: thresholds, checks, the word on the last
// score and the record counted towards the score.
#include <gtest/gtest.h>

#include <memory>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/ChallengerResultManager.h"
#include "frontend/UILabelWriter.h"

using namespace engine;

namespace {

// Each test gets an empty preference store in memory and a freshly started Master, so no record or
// setting carries over from another test or from the player's own data.
class ChallengerResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Master::EnsureStarted();
    }
    void TearDown() override {
        // Master is reset while the store is still in place, and the store is removed afterwards.
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // Only the kind and the three thresholds vary; score and record are set by the tests. The
    // thresholds also give the direction: gold below bronze means that lower is better.
    static std::shared_ptr<PlayBox> Item(ChallengerType kind, float bronze, float silver, float gold) {
        return std::make_shared<PlayBox>("T1", "TARANTO", "HAR", "", "sceneTAR", "LIBG", 0, 1, "testlevel", "", "",
                                         PlayBoxType::Challenge, PlayBoxWeather{}, kind, bronze, silver, gold, "");
    }
    // The Label is added before the writer on the same object. The scene object owns both, so the
    // reference is good as long as the parent lives.
    UILabelWriter& Writer(SceneObject& parent, const char* name) {
        SceneObject& o = parent.CreateChild(name);
        o.AddComponent<Label>();
        return o.AddComponent<UILabelWriter>();
    }
    Runtime rt;
};

TEST_F(ChallengerResultTest, LowerIsBetterCounterRunsDownFromJustPastBronzeToTheScore) {
    auto item = Item(ChallengerType::LevelTime, 60, 50, 40);
    item->score = 45;
    const float start = ChallengerResultManager::AnimationStart(*item);
    // The count starts 3 beyond the bronze limit of 60, so it passes each threshold on its way
    // down to the score.
    EXPECT_NEAR(start, 63, 1e-4);
    EXPECT_FLOAT_EQ(ChallengerResultManager::AnimationStart(*Item(ChallengerType::Score, 10, 20, 30)), 0);
    EXPECT_FLOAT_EQ(ChallengerResultManager::AnimationStart(*Item(ChallengerType::Score, 10, 10, 10)), 0)
        << "equal thresholds count as more-is-better";

    SceneObject& panel = rt.CreateObject("Panel");
    auto& m = panel.AddComponent<ChallengerResultManager>();
    m.currentRecordLabel.Reset(&Writer(panel, "Current"));
    m.message.Reset(&Writer(panel, "Message"));
    // The list holds the addresses of the fields, so Reset changes the manager's own references
    // and not copies.
    for (auto* check : {&m.BronzeCheck, &m.silverCheck, &m.goldCheck})
        check->Reset(&panel.CreateChild("Check").AddComponent<Widget>());
    item->record = 45;
    m.init(item, false);
    rt.Frame(1.0f / 60);
    // After the first frame the label still shows the starting value, so the count has not yet
    // moved.
    EXPECT_EQ(m.currentRecordLabel->text, item->formatValue(start));
    // 66 frames of 1/60 s make 1.1 s, by which time the count must have stopped exactly on 45.
    for (int i = 0; i < 66; ++i) rt.Frame(1.0f / 60);  // 1.1 s
    EXPECT_EQ(m.currentRecordLabel->text, item->formatValue(45));
    EXPECT_EQ(m.message->text, "challenge_retry") << "45 does not reach gold";
    // A time of 45 is within 60 and 50 but not within 40, so bronze and silver pass and gold
    // fails.
    EXPECT_EQ(m.BronzeCheck->color, m.successCheckColor);
    EXPECT_EQ(m.silverCheck->color, m.successCheckColor);
    EXPECT_EQ(m.goldCheck->color, m.failCheckColor);
}

// Three labels are connected here and the checks are not, so init has to cope with a panel that
// lacks some of its parts.
TEST_F(ChallengerResultTest, NoRecordHidesTheLastRecordAndNoScoreSaysNothing) {
    auto item = Item(ChallengerType::Score, 10, 20, 30);
    SceneObject& panel = rt.CreateObject("Panel");
    auto& m = panel.AddComponent<ChallengerResultManager>();
    m.lastRecordLabel.Reset(&Writer(panel, "Last"));
    m.message.Reset(&Writer(panel, "Message"));
    m.goldLabel.Reset(&Writer(panel, "Gold"));
    m.init(item, false);
    EXPECT_FALSE(m.lastRecordLabel->sceneObject().activeSelf());
    EXPECT_EQ(m.message->text, "");
    EXPECT_EQ(m.goldLabel->text, item->formatValue(30));
    item->record = 31;
    item->score = 31;
    // The same manager is filled a second time, so init must show the label again that the first
    // call hid.
    m.init(item, false);
    EXPECT_TRUE(m.lastRecordLabel->sceneObject().activeSelf());
    EXPECT_EQ(m.lastRecordLabel->text, item->formatValue(31));
    // 31 passes the gold threshold of 30, the highest of the three, so there is nothing left to
    // retry.
    EXPECT_EQ(m.message->text, "challenge_perfect");
}

}  // namespace
