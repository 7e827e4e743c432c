// Comparing results, records and played time, medals, stars, ranks, achievements and the
// reports to the games service.
#include <cmath>
#include <limits>

#include "core/Achievements.h"
#include "core/NavalRank.h"
#include "engine/Log.h"
#include "tests/core/PlayBoxFixture.h"

using engine::GamesServiceReport;
using engine::LocalGamesService;
using engine::Prefs;

using PlayBoxResultsTest = PlayBoxFixture;

namespace {

// Follows a result from SaveScore through the preferences store to LoadRecord, and from there to
// medals, stars, ranks, achievements and reports. SaveScore updates the store and the run's score
// but leaves the record field alone, so tests that need the new record call LoadRecord after it.
// Totals run over the shared PlayBox::PlayBoxes table, which the fixture builds on an empty store
// before a test. The local games service lists what it was sent, which shows both what was
// reported and when.
PlayBox Scored(ChallengerType type) {
    return PlayBox("X", "TARANTO", "", "", "sceneTAR", "LIBG", 0, 1, "x", "", "", PlayBoxType::Challenge,
                   PlayBoxWeather{}, type, 0, 0, 0, "");
}

}  // namespace

TEST_F(PlayBoxResultsTest, LowerIsBetterFollowsTheKindAndUnknownKindsScoreLikePoints) {
    // Between 1 and 13 only 7 and 12 are missing, and for them higher is better. The same goes for
    // 0 and for the numbers tried outside that span, so an unknown type is ranked like points. A
    // new lower-is-better type has to be added here.
    const std::set<int> lower = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13};
    for (int n = -2; n <= 15; ++n) {
        const auto type = static_cast<ChallengerType>(n);
        EXPECT_EQ(LowerIsBetter(type), lower.count(n) == 1) << n;
    }
    EXPECT_EQ(UnitOf(static_cast<ChallengerType>(14)), "Pt");
    EXPECT_EQ(UnitOf(ChallengerType::MaxSpeed), "kn");
    EXPECT_EQ(UnitOf(ChallengerType::TouchAndGo), "");
    EXPECT_EQ(UnitOf(ChallengerType::SoftLanding), "mt/sec");
}

// A result of 1 means that a beats b. Ties differ by direction: 150 against 150 gives 0 for a time
// but 1 for points. Zero stands for no result, and that test on a comes before the one on b, so 0
// against 0 is -1 and not 1.
TEST_F(PlayBoxResultsTest, CompareValueOverATable) {
    struct Case {
        ChallengerType type;
        float a, b;
        int expected;
    };
    const Case cases[] = {
        // lower is better
        {ChallengerType::LevelTime, 100, 200, 1},
        {ChallengerType::LevelTime, 200, 100, -1},
        {ChallengerType::LevelTime, 150, 150, 0},  // an equal time is no improvement
        {ChallengerType::HitPoint, 0.5f, 3, 1},
        {ChallengerType::LevelTime, 0, 100, -1},  // no result never wins
        {ChallengerType::LevelTime, 0, 0, -1},
        {ChallengerType::LevelTime, 999, 0, 1},  // anything beats no reference
        // higher is better
        {ChallengerType::Score, 200, 100, 1},
        {ChallengerType::Score, 100, 200, -1},
        {ChallengerType::Score, 150, 150, 1},  // a tie counts as better
        {ChallengerType::Score, 0, 100, -1},
        {ChallengerType::Score, 0, 0, -1},
        {ChallengerType::Score, 1, 0, 1},
        {ChallengerType::MaxSpeed, 300, 250, 1},
        {ChallengerType::TouchAndGo, 2, 3, -1},
        {static_cast<ChallengerType>(20), 5, 5, 1},
    };
    for (const Case& c : cases) {
        PlayBox p = Scored(c.type);
        EXPECT_EQ(p.compareValue(c.a, c.b), c.expected)
            << "kind " << static_cast<int>(c.type) << " a=" << c.a << " b=" << c.b;
    }
}

// A first result is kept even when it earns no medal: 900 s misses the 480 s bronze limit but
// still becomes the record. Later times replace it only when shorter, so 400 does and 500 does
// not.
TEST_F(PlayBoxResultsTest, FirstResultIsAlwaysStoredThenOnlyBetterOnes) {
    PlayBox& p = Item("0101");  // gold 300 s
    p.SaveScore(900);           // worse than every threshold
    EXPECT_EQ(Prefs::GetFloat("score_taranto01"), 900);
    EXPECT_EQ(p.record, 0) << "the caller reloads the record";
    p.LoadRecord();
    EXPECT_EQ(p.record, 900);
    EXPECT_FALSE(p.hasBronze());

    p.SaveScore(400);
    p.LoadRecord();
    EXPECT_EQ(p.record, 400);
    EXPECT_TRUE(p.hasBronze());

    p.SaveScore(500);  // worse: the record stays, the run's score changes
    p.LoadRecord();
    EXPECT_EQ(p.record, 400);
    EXPECT_EQ(p.score, 500);

    p.SaveScore(400);  // the same time is no new record
    EXPECT_EQ(Prefs::GetFloat("score_taranto01"), 400);

    // The same saving path with the direction reversed: of 10, 5 and 12, LoadRecord must find the
    // highest.
    PlayBox& f = Item("0102a");  // points: higher is better
    f.SaveScore(10);
    f.SaveScore(5);
    f.SaveScore(12);
    f.LoadRecord();
    EXPECT_EQ(f.record, 12);
}

// Thresholds for times are strict, because an equal time does not compare as better. A run of 300
// s beats 480 and 360 but only equals 300, so it earns two medals; 299.9 would earn the third.
TEST_F(PlayBoxResultsTest, MedalsAtTheThresholdsAndThroughThisRunsScore) {
    PlayBox& p = Item("0101");  // 480 / 360 / 300 s
    p.SaveScore(300);           // exactly the gold time
    p.LoadRecord();
    EXPECT_TRUE(p.hasBronze());
    EXPECT_TRUE(p.hasSilver());
    EXPECT_FALSE(p.hasGold());
    EXPECT_TRUE(p.hasGold(299.9f));
    EXPECT_EQ(p.Medals(), 2);

    PlayBox& q = Item("0102");  // 360 / 260 / 230
    q.SaveScore(1000);
    // The first 1000 is past the bronze limit of 360; 350 replaces it and gets below that limit.
    q.SaveScore(350);
    q.LoadRecord();
    EXPECT_EQ(q.record, 350);
    PlayBox& r = Item("0103");  // 210 / 150 / 120
    r.SaveScore(100);
    r.LoadRecord();
    // Medals count from the record or from this run's score. With the record cleared, the score of
    // 200 is under the 210 for bronze but not under the 150 for silver.
    r.SaveScore(200);  // worse: not stored, but this run's score
    r.record = 0;      // as if the record were gone, only the score holds a medal
    EXPECT_TRUE(r.hasBronze());
    EXPECT_FALSE(r.hasSilver());

    // Any result earns the medals of zero thresholds.
    PlayBox& c = Item("G501");
    // No LoadRecord follows, so the run's score alone carries these medals. A threshold of 0
    // compares as no reference, which a real result beats.
    c.SaveScore(42.5f);
    EXPECT_TRUE(c.hasBronze() && c.hasSilver() && c.hasGold());
}

TEST_F(PlayBoxResultsTest, StarsOnlyForMissionAndChallengeItems) {
    StoreRecord("0102a", 50);  // free flight: three medals, no stars
    StoreRecord("G101", 50);   // exercise: the same
    EXPECT_EQ(Item("0102a").Medals(), 3);
    EXPECT_EQ(PlayBox::GetTotalStars(), 0);

    // 290 is under the 300 s gold limit and gives 3 stars in TARANTO; 400 gives 1 in LASPEZIA. The
    // 50s stored above add nothing.
    StoreRecord("0101", 290);  // gold
    StoreRecord("0201", 400);  // bronze
    EXPECT_EQ(PlayBox::GetTabStars("TARANTO"), 3);
    EXPECT_EQ(PlayBox::GetTabStars("LASPEZIA"), 1);
    EXPECT_EQ(PlayBox::GetTabStars("CATANIA"), 0);

    // The table has no challenge with a result yet, so one is appended with limits 10, 20 and 30.
    // A score of 25 passes two of them, which brings the total to 3 + 1 + 2 = 6. The table is
    // shared, and the fixture's TearDown empties it again.
    PlayBox::PlayBoxes.push_back(std::make_shared<PlayBox>(
        "C1", "CATANIA", "", "", "sceneCAT", "LICC", 0, 1, "challenge1", "", "", PlayBoxType::Challenge,
        PlayBoxWeather{}, ChallengerType::Score, 10, 20, 30, ""));
    PlayBox::PlayBoxes.back()->SaveScore(25);
    EXPECT_EQ(PlayBox::GetTabStars("CATANIA"), 2);
    EXPECT_EQ(PlayBox::GetTotalStars(), 6);
    EXPECT_EQ(PlayBox::GetMissionsCompleted(), 2);
    EXPECT_EQ(PlayBox::GetChallengesCompleted(), 0);  // its record is not reloaded yet
    // Stars already counted the item through its score, but the completed count looks at the
    // record and changes only after this reload.
    PlayBox::PlayBoxes.back()->LoadRecord();
    EXPECT_EQ(PlayBox::GetChallengesCompleted(), 1);

    // Fills in missions only. TARANTO has eight, 0101 to 0108, so three stars for each make 24.
    GoldEverywhere();
    EXPECT_EQ(PlayBox::GetTabStars("TARANTO"), 24);
}

// The rows pair the last star count of one band with the first of the next, which fixes the band
// starts at 3, 9, 24, 48 and 72. There is no upper limit: 500 stays in the top band.
TEST_F(PlayBoxResultsTest, RanksAtTheBandEdges) {
    const std::pair<int, const char*> edges[] = {
        {0, "Cadetto"},
        {2, "Cadetto"},
        {3, "Aspirante Guardiamarina"},
        {8, "Aspirante Guardiamarina"},
        {9, "Guardiamarina"},
        {23, "Guardiamarina"},
        {24, "Sottotenente di Vascello"},
        {47, "Sottotenente di Vascello"},
        {48, "Tenente di Vascello"},
        {71, "Tenente di Vascello"},
        {72, "Primo Tenente di Vascello"},
        {500, "Primo Tenente di Vascello"},
    };
    for (auto [stars, title] : edges) EXPECT_EQ(NavalRank::ForStars(stars).title, title) << stars;
    EXPECT_EQ(NavalRank::ForStars(9).sprite, "NT_01_guardiamarina");
    EXPECT_EQ(PlayBox::GetMedalSprite(), "NT_00_cadetto");

    GoldEverywhere();
    // Only missions got records here, so 72 stars are 24 missions with three stars each, just
    // enough for the top rank.
    EXPECT_EQ(PlayBox::GetTotalStars(), 72);
    EXPECT_EQ(PlayBox::GetMedalDescription(), "Primo Tenente di Vascello");
    EXPECT_EQ(PlayBox::GetMedalSprite(), "NT_04_primo_tenente_di_vascello");
}

// Progress is the star total divided by a goal, capped at 1: the goals seen here are 3, 9 and 72
// stars. A time of 350 s lies between the silver 360 and the gold 300, so it gives 2 stars and
// ach00 stands at 2/3.
TEST_F(PlayBoxResultsTest, AchievementFractionsAndTheUnlockedList) {
    EXPECT_EQ(Prefs::GetFloat("ach00", -1), 0) << "start-up writes the progress";
    StoreRecord("0101", 350);  // bronze and silver: 2 stars
    EXPECT_FALSE(PlayBox::CheckAchievements());
    EXPECT_NEAR(Prefs::GetFloat("ach00"), 2.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Prefs::GetFloat("ach01"), 2.0f / 9.0f, 1e-6);
    EXPECT_NEAR(Prefs::GetFloat("ach04"), 2.0f / 72.0f, 1e-6);

    StoreRecord("0101", 290);  // 3 stars
    // True reports a newly completed achievement. The earlier call returned false although it had
    // raised the stored progress.
    EXPECT_TRUE(PlayBox::CheckAchievements());
    EXPECT_EQ(PlayBox::AchievementsUnlocked, std::vector<std::string>{"ach00"});
    EXPECT_EQ(Prefs::GetFloat("ach00"), 1);

    // Complete stays complete even when the stars fall; the others follow them down.
    Prefs::DeleteKey("score_taranto01");
    // StoreRecord never touched the item's score, so with the key gone and the record reloaded no
    // medal is left and the stars fall to 0. After a SaveScore the run's score would still hold
    // them up.
    Item("0101").LoadRecord();
    PlayBox::CheckAchievements();
    EXPECT_EQ(Prefs::GetFloat("ach00"), 1);
    EXPECT_EQ(Prefs::GetFloat("ach01"), 0);

    // At start-up, what is already complete is not announced.
    GoldEverywhere();
    // No check ran after GoldEverywhere, so this load is the first to find the remaining goals
    // met. It stores them as complete yet leaves the unlocked list empty.
    PlayBox::LoadPlayBoxes();
    EXPECT_TRUE(PlayBox::AchievementsUnlocked.empty());
    for (const auto& a : Achievements::kAll) EXPECT_EQ(Prefs::GetFloat(a.key), 1) << a.key;
}

TEST_F(PlayBoxResultsTest, ReportsOnlyWhileSignedIn) {
    // Signed out, a result and a check send nothing, and -1 is what the service gives for a board
    // without a score.
    Item("G501").SaveScore(3.5f);
    PlayBox::CheckAchievements();
    EXPECT_TRUE(games->Reports().empty());
    EXPECT_EQ(LocalGamesService::StoredScore(PlayBox::kLandingsLeaderboard), -1);

    games->SignIn();
    StoreRecord("0101", 350);
    PlayBox::CheckAchievements();
    // StoreRecord goes round SaveScore, so these five reports come from CheckAchievements alone.
    // The service gets percentages where Prefs holds fractions: 2 of 3 stars is 66.67 here and
    // 0.667 there.
    ASSERT_EQ(games->Reports().size(), 5u);
    EXPECT_EQ(games->Reports()[0].kind, GamesServiceReport::Kind::Progress);
    EXPECT_EQ(games->Reports()[0].id, "ach00");
    EXPECT_NEAR(games->Reports()[0].value, 200.0 / 3.0, 1e-4);
    EXPECT_NEAR(LocalGamesService::StoredProgress("ach01"), 200.0 / 9.0, 1e-4);

    // The competition's distance in hundredths, halves to the even one.
    Item("G501").SaveScore(0.125f);
    EXPECT_EQ(LocalGamesService::StoredScore(PlayBox::kLandingsLeaderboard), 12);
    // Both distances are exact in binary, so 12.5 and 37.5 hundredths are true ties: one goes down
    // to 12 and the other up to 38. Rounding halves upwards would give 13 for the first.
    Item("G501").SaveScore(0.375f);
    EXPECT_EQ(LocalGamesService::StoredScore(PlayBox::kLandingsLeaderboard), 38);

    games->SignOut();
    const size_t before = games->Reports().size();
    Item("G501").SaveScore(0.1f);
    PlayBox::CheckAchievements();
    EXPECT_EQ(games->Reports().size(), before);

    // Other flavours of the build have no games service, signed in or not.
    games->SignIn();
    // The service is signed in again just above, so only the market can be what stops the reports
    // now.
    Master::SetMarket(eMarket::APPLE);
    Item("G501").SaveScore(0.1f);
    PlayBox::CheckAchievements();
    EXPECT_EQ(games->Reports().size(), before);
}

// A scenario total exists only once all its missions have a record; until then GetScenarioTime
// gives 0 and nothing is sent. StoreRecord itself does not report, which leaves the list empty
// while the first seven are filled in.
TEST_F(PlayBoxResultsTest, ScenarioTotalCountsTheFinishingMission) {
    games->SignIn();
    const char* taranto[] = {"0101", "0102", "0103", "0104", "0105", "0106", "0107"};
    float sum = 0;
    for (const char* id : taranto) {
        // 250.25 and 200.5 have exact binary forms, so the sums carry no rounding error and the
        // reported values can be compared with plain equality.
        StoreRecord(id, 250.25f);
        sum += 250.25f;
    }
    EXPECT_EQ(PlayBox::GetScenarioTime("TARANTO"), 0) << "one mission has no record";
    Item("0107").SaveScore(300);  // not better, and 0108 still missing: nothing to report
    EXPECT_TRUE(games->Reports().empty());

    Item("0108").SaveScore(200.5f);  // the last mission: the full total goes out at once
    // The record field of 0108 is still 0 at this point, so the total has to take in the result
    // just saved: 7 x 250.25 + 200.5 = 1952.25 s, sent as 195225 hundredths.
    ASSERT_EQ(games->Reports().size(), 1u);
    EXPECT_EQ(games->Reports()[0].id, "leaderboard_TARANTO");
    EXPECT_EQ(games->Reports()[0].value, std::nearbyint((sum + 200.5) * 100));

    Item("0108").LoadRecord();
    EXPECT_FLOAT_EQ(PlayBox::GetScenarioTime("TARANTO"), sum + 200.5f);
    Item("0108").SaveScore(500);  // worse: the stored total is reported again
    EXPECT_EQ(games->Reports().back().value, std::nearbyint((sum + 200.5) * 100));
    // With 100 in place of 200.5 the total falls to 1851.75 s, sent as 185175.
    Item("0108").SaveScore(100);  // better: counted before the caller reloads
    EXPECT_EQ(games->Reports().back().value, std::nearbyint((sum + 100) * 100));
    EXPECT_EQ(LocalGamesService::StoredScore("leaderboard_TARANTO"), std::llround((sum + 100) * 100));

    Item("0102a").SaveScore(10);  // free flights report nothing
    // The three reports are the three saves of 0108.
    EXPECT_EQ(games->Reports().size(), 3u);
}

// Bad values go under both the score key and the played-time key. They must read as 0, which means
// no record, because a negative time would otherwise rank as better than any real one.
TEST_F(PlayBoxResultsTest, BadStoredValuesReadAsNoRecord) {
    struct Case {
        const char* what;
        void (*store)(const std::string&);
    };
    const Case cases[] = {
        {"text", [](const std::string& k) { Prefs::SetString(k, "fast"); }},
        {"negative", [](const std::string& k) { Prefs::SetFloat(k, -5); }},
        {"nan", [](const std::string& k) { Prefs::SetFloat(k, std::numeric_limits<float>::quiet_NaN()); }},
        {"infinite", [](const std::string& k) { Prefs::SetFloat(k, -std::numeric_limits<float>::infinity()); }},
    };
    for (const Case& c : cases) {
        PlayBox& p = Item("0101");
        // Medals also count from the run's score. The 400 saved at the end of the previous row
        // would give a bronze and spoil the check on the bad record.
        p.score = 0;  // a fresh run
        c.store(p.ScoreKey());
        c.store(p.PlayedForKey());
        // Capturing starts after the bad values are stored, so the lines seen come from
        // LoadRecord.
        engine::Log::StartCapture();
        p.LoadRecord();
        const auto lines = engine::Log::StopCapture();
        EXPECT_EQ(p.record, 0) << c.what;
        EXPECT_EQ(p.playedfor, 0) << c.what;
        EXPECT_FALSE(p.hasBronze()) << c.what << ": a bad record must not be a medal";
        EXPECT_FALSE(p.Completed()) << c.what;
        EXPECT_FALSE(lines.empty()) << c.what << " is logged";
        // The next result replaces it.
        p.SaveScore(400);
        // The bad value has to count as no reference when the new result is saved. Compared as it
        // stands, a stored -5 would beat 400 for good, and a NaN would compare false with any
        // time.
        p.LoadRecord();
        EXPECT_EQ(p.record, 400) << c.what;
        // Leaves the item without stored results, so the next row starts from the same state.
        Prefs::DeleteKey(p.ScoreKey());
        Prefs::DeleteKey(p.PlayedForKey());
        p.LoadRecord();
    }
    Prefs::SetInt("score_taranto02", 250);  // a whole number is still a number
    Item("0102").LoadRecord();
    EXPECT_EQ(Item("0102").record, 250);
}

// The check comes before anything is changed: no key appears and the score stays 0. Three refused
// calls give three log lines, one for each.
TEST_F(PlayBoxResultsTest, ResultsThatAreNotNumbersAreRefused) {
    PlayBox& p = Item("0101");
    engine::Log::StartCapture();
    p.SaveScore(std::numeric_limits<float>::quiet_NaN());
    p.SaveScore(-3);
    p.SavePlayedFor(std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::Log::StopCapture().size(), 3u);
    EXPECT_FALSE(Prefs::HasKey(p.ScoreKey()));
    EXPECT_FALSE(Prefs::HasKey(p.PlayedForKey()));
    EXPECT_EQ(p.score, 0);
}

// SavePlayedFor updates the playedfor field itself, so unlike a score it needs no reload. Which
// time is better follows the scoring type: for a timed mission 450 replaces 500 and 600 does not,
// while for points the longest, 120, stays.
TEST_F(PlayBoxResultsTest, PlayedTimeKeepsTheBetterByTheScoringKind) {
    PlayBox& m = Item("0101");  // time-scored: the shortest
    m.SavePlayedFor(500);
    m.SavePlayedFor(600);
    m.SavePlayedFor(450);
    EXPECT_EQ(m.playedfor, 450);
    EXPECT_TRUE(m.Played());
    EXPECT_EQ(Prefs::GetFloat("playedfor_taranto01"), 450);

    PlayBox& f = Item("0102a");  // points-scored: the longest
    f.SavePlayedFor(100);
    f.SavePlayedFor(50);
    f.SavePlayedFor(120);
    EXPECT_EQ(Prefs::GetFloat("playedfor_taranto02a"), 120);
}

// The take-over happens in the constructor, so the old key must be stored before the item is made.
// Nothing is stored under "score_newlevel" yet, so 80 beats having no record; it also becomes the
// item's score.
TEST_F(PlayBoxResultsTest, LegacyRecordIsTakenOverWhenBetter) {
    Prefs::SetFloat("oldkey", 80);
    PlayBox p("X", "TARANTO", "", "", "sceneTAR", "LIBG", 0, 1, "newlevel", "oldkey", "", PlayBoxType::FreeFlight,
              PlayBoxWeather{}, ChallengerType::Score, 0, 0, 0, "");
    EXPECT_EQ(Prefs::GetFloat("score_newlevel"), 80);
    EXPECT_EQ(p.score, 80);
}

// The save leaves 250 in the score of 0101, which could earn medals without a record. Zero stars
// therefore needs the scores gone as well as the stored keys; ResetPrefs gets there by running the
// load hook again.
TEST_F(PlayBoxResultsTest, ResetPrefsForgetsEveryRecord) {
    Item("0101").SaveScore(250);
    GoldEverywhere();
    Master::ResetPrefs();
    for (const auto& p : PlayBox::PlayBoxes) EXPECT_EQ(p->record, 0) << p->ID;
    EXPECT_EQ(PlayBox::GetTotalStars(), 0);
    EXPECT_EQ(Prefs::GetFloat("ach00", -1), 0);
}

// Initial fuel depends on the item: the mission starts with the vehicle's InternalFuel, the
// exercise with the load the player set. An item without a scenario gives null.
TEST_F(PlayBoxResultsTest, VehicleScenarioAndInitialFuel) {
    PlayBox& mission = Item("0101");
    ASSERT_NE(mission.AircraftItem(), nullptr);
    EXPECT_EQ(mission.AircraftItem()->ID, "TIRNA");
    EXPECT_EQ(mission.InitialFuel(), mission.AircraftItem()->InternalFuel);
    ASSERT_NE(mission.ScenarioItem(), nullptr);
    EXPECT_EQ(mission.ScenarioItem()->ID, "TARANTO");
    EXPECT_EQ(Item("G601").ScenarioItem(), nullptr);

    PlayBox& exercise = Item("G103");  // the player's chosen load
    auto har = exercise.AircraftItem();
    // The vehicle is shared with the item, not a copy, so a load set through har is what
    // InitialFuel reads next. The minimum is used because it lies below InternalFuel and so tells
    // the two sources apart.
    har->SetSettingFuelKg(har->MinFuelKg());
    EXPECT_FLOAT_EQ(exercise.InitialFuel(), har->GetSettingFuelKg());
    EXPECT_LT(exercise.InitialFuel(), har->InternalFuel);

    exercise.aircraft = "";  // the selected vehicle
    EXPECT_EQ(exercise.AircraftItem(), Master::SelectedAircraftItem());
    exercise.aircraft = "NOPE";
    // An unknown vehicle name gives 0 fuel and a log line instead of a failed lookup being
    // dereferenced.
    engine::Log::StartCapture();
    EXPECT_EQ(exercise.InitialFuel(), 0);
    EXPECT_FALSE(engine::Log::StopCapture().empty());
}
