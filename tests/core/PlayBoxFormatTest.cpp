// Results as the player reads them, in the player's culture.
#include "engine/Culture.h"
#include "tests/core/PlayBoxFixture.h"


using PlayBoxFormatTest = PlayBoxFixture;

namespace {

// Checks the text a result is shown as, first against explicit en-US and it-IT cultures and then
// in the culture the player's language brings. Scored builds an item outside the table, so scoring
// type and kind can be varied freely. The later tests take items from the fixture's table.
PlayBox Scored(ChallengerType type, PlayBoxType kind = PlayBoxType::Challenge) {
    return PlayBox("X", "TARANTO", "", "", "sceneTAR", "LIBG", 0, 1, "x", "", "", kind, PlayBoxWeather{}, type, 0, 0, 0,
                   "");
}

}  // namespace

// Decimals depend on the scoring type: points have none, so 1234.6 shows as 1,235, while HitPoint
// has two. Times keep the point before the milliseconds in Italian too, and an unknown type such
// as 30 reads as points.
TEST_F(PlayBoxFormatTest, FormatValueInTwoCultures) {
    const auto& us = engine::Culture::Get("en-US");
    const auto& it = engine::Culture::Get("it-IT");
    struct Case {
        ChallengerType type;
        float value;
        const char* enUS;
        const char* itIT;
    };
    // The saturated time still fits a 64-bit count of milliseconds: 150000000000000 minutes are
    // 9e18 ms, just under the limit of about 9.22e18.
    const Case cases[] = {
        {ChallengerType::Score, 1234.6f, "1,235 Pt", "1.235 Pt"},
        {ChallengerType::Score, 0, "", ""},
        {static_cast<ChallengerType>(30), 7, "7 Pt", "7 Pt"},
        {ChallengerType::SoftLanding, 0.5f, "0.500 mt/sec", "0,500 mt/sec"},
        {ChallengerType::SoftLanding, 0, "--", "--"},
        {ChallengerType::HitPoint, 1234.5f, "1,234.50 mt", "1.234,50 mt"},
        {ChallengerType::FlyNear, 0, "--", "--"},
        {ChallengerType::MaxSpeed, 512.25f, "512.25 kn", "512,25 kn"},
        {ChallengerType::MaxSpeed, 0, "--", "--"},
        {ChallengerType::TouchAndGo, 0, "0", "0"},
        {ChallengerType::TouchAndGo, 1500, "1,500", "1.500"},
        {ChallengerType::LevelTime, 75.5f, "01:15.500", "01:15.500"},
        {ChallengerType::LevelTime, 0, "--:--.--", "--:--.--"},
        {ChallengerType::Refuel, 0.29f, "00:00.290", "00:00.290"},  // not .289 from the float's binary digits
        {ChallengerType::Hangar, 3599.999f, "59:59.999", "59:59.999"},
        {ChallengerType::FastCarrierLanding, 6000, "100:00.000", "100:00.000"},
        // The largest float a damaged store can hold saturates instead of wrapping negative.
        {ChallengerType::LevelTime, 3e38f, "150000000000000:00.000", "150000000000000:00.000"},
    };
    for (const Case& c : cases) {
        PlayBox p = Scored(c.type);
        EXPECT_EQ(p.formatValue(c.value, us), c.enUS) << static_cast<int>(c.type) << " " << c.value;
        EXPECT_EQ(p.formatValue(c.value, it), c.itIT) << static_cast<int>(c.type) << " " << c.value;
    }
}

TEST_F(PlayBoxFormatTest, FreeFlightsShowCompletedOrNothing) {
    engine::Localization::Load("key\tenglish\titalian\nCOMPLETED\tCompleted\tCompletato\n");
    // The kind outweighs the scoring type for the value, but not for the unit, which stays "Pt".
    PlayBox p = Scored(ChallengerType::Score, PlayBoxType::FreeFlight);
    const auto& us = engine::Culture::Get("en-US");
    EXPECT_EQ(p.formatValue(12345, us), "Completed");
    EXPECT_EQ(p.formatValue(0, us), "");
    EXPECT_EQ(p.formatUnit(), "Pt");
    EXPECT_EQ(Item("0101").formatUnit(), "sec");
    EXPECT_EQ(Item("G501").formatUnit(), "mt");
}

TEST_F(PlayBoxFormatTest, ShownInThePlayersCulture) {
    Item("G501").SaveScore(1234.5f);
    EXPECT_EQ(Item("G501").formatValue(1234.5f), "1,234.50 mt");
    // Start-up loads the table again, so the item is looked up afresh instead of through an old
    // reference.
    StartGame("Italian");
    EXPECT_EQ(Item("G501").formatValue(1234.5f), "1.234,50 mt");
}
