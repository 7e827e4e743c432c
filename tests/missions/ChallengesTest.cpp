// The challenges and special scenes in the level scene, each started by a play item the test
// makes (no play item of the game names them): every one runs to its end and result, and the
// measurements, circuits, contest points, last ten scores and airshow paths behave as a pilot
// and the result pages expect.
#include <cmath>
#include <functional>

#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TouchAndGo.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "missions/TrajectoryControllerTutorial.h"
#include "missions/levels/ChallengeTemplates.h"
#include "missions/levels/Level_Airshow.h"
#include "missions/levels/Level_FastLandingCompetition.h"
#include "missions/levels/Level_FlyNear.h"
#include "missions/levels/Level_HitPoint.h"
#include "missions/levels/Level_LandingCompetition.h"
#include "missions/levels/Level_MaxSpeed.h"
#include "missions/levels/Level_ShortLanding.h"
#include "missions/levels/Level_SoftLanding.h"
#include "missions/levels/Level_TouchAndGo.h"
#include "tests/core/LevelFixture.h"
#include "world/TW_Main.h"

using namespace engine;

namespace {

// Opens levels from play items, drives them and reads back the score, the game state and the
// stored preferences. The order matters: SetUp puts a small world in memory, an Open helper
// selects the item and loads the scene, Play brings the level to PLAYING, and only then is
// anything measured. Measurements mostly go straight to the level or its step, while endings and
// timed effects let game time run. The selected item, the game state and the preferences are
// static and outlive a level, so loops that need a clean start call TearDown and SetUp themselves.
constexpr const char* kAirport = "LIBG";
// Metres per second in one knot; a speed in m/s divided by it is in knots, so 250 m/s is about 486
// knots.
constexpr float kKnot = 0.514444f;

// Adds the small world and the ways into a level to LevelFixture. Some tests call TearDown and
// SetUp in the middle of their body, so the two must stay a matching pair that can run many times
// on one object.
class ChallengesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The two airports the levels name, without the rest of the world's files.
        Resources::AddMemoryText("tworld/data/airports",
                                 "5010;LIBG;Taranto-Grottaglie Marcello Arlotta Airport;40.517502;17.4032;EU;IT;Grottaglie;169;10499\n"
                                 "3765;KNJK;El Centro NAF Airport (Vraciu Field);32.829201;-115.671996;NA;US;El Centro;89.9;9503\n");
        Resources::AddMemoryText("tworld/data/cities", "");
        Resources::AddMemoryText("tworld/data/buildings", "");
        TW_Main::Reset();
        RegisterVehicle("KX5QA", 0);
        RegisterVehicle("KX5QAS", 0);
        // A fixed seed makes the templates' random draws, such as a start speed, the same on each
        // run.
        Random::InitState(3);
    }
    void TearDown() override {
        // The base class cleans up first, while the airport tables and the in-memory texts are
        // still there.
        LevelFixture::TearDown();
        TW_Main::Reset();
        Resources::ClearMemory();
    }

    // A play item of that kind for the level template, selected, and its level scene opened.
    Level& OpenItem(const std::string& levelName, PlayBoxType kind, ChallengerType scoring,
                    const std::string& airport = kAirport) {
        return OpenWith(std::make_shared<PlayBox>("T" + levelName, "TARANTO", "HAR", "CarrierBramel", "sceneTAR", airport, 0,
                                                  0, levelName, "", "", kind,
                                                  PlayBoxWeather::Fixed(12, PlayBoxWeather::Sky::Clear,
                                                                        PlayBoxWeather::Clouds::Few, 3000, 0, 0),
                                                  scoring, 0, 0, 0, ""));
    }
    // The item is selected as a menu would, without joining the table.
    Level& OpenWith(const std::shared_ptr<PlayBox>& item) {
        const std::string levelName = item->levelName;
        Master::SetSelectedPlayBox(item);
        Master::SetAircraft("HAR");
        EXPECT_TRUE(rt.LoadSceneImmediate("sceneTAR"));
        EXPECT_NE(Level::ActiveLevel.get(), nullptr) << levelName;
        return *Level::ActiveLevel;
    }
    // Opens a Challenge item and returns its level as L, the class the level name is expected to
    // make. An empty airport gives a level without one of its own.
    template <class L>
    L& Open(const std::string& levelName, ChallengerType scoring, const std::string& airport = kAirport) {
        auto* level = dynamic_cast<L*>(&OpenItem(levelName, PlayBoxType::Challenge, scoring, airport));
        EXPECT_NE(level, nullptr) << levelName;
        return *level;
    }
    // Waits at most 300 frames, so a level that never starts fails the check instead of hanging
    // the run. A failed ASSERT here leaves only this helper; the calling test goes on.
    void Play(Level& level) {
        WorldLoaded();
        level.SetResumed();
        for (int i = 0; i < 300 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    // The airport's object as its tile makes it, with the runway ends the measurements use: end 1
    // at the origin, end 2 3 km north.
    SceneObject& AirportObject() {
        SceneObject& airport = rt.CreateObject(kAirport);
        airport.CreateChild("runwaystart1");
        // The 3 km between the ends is what the expected values rest on: the middle is at z 1500,
        // and a stop at z 2000 lies 1000 m from end 2.
        airport.CreateChild("runwaystart2").transform().SetPosition(Vec3(0, 0, 3000));
        airport.CreateChild("TakeoffTag").transform().SetPosition(Vec3(0, 0, 3000));
        return airport;
    }
    // The vehicle in that state and place, then the level's measurement of the frame.
    static void Frame(Level& level, eAereoState state, const Vec3& at) {
        Aircraft& a = *level.ActiveAircraft;
        a.Stato = state;
        a.AtterratoIn = kAirport;
        a.transform().SetPosition(at);
        // Update is called directly rather than through a runtime frame, so no other component can
        // move the vehicle or change its state between setting them and measuring.
        level.Update();
    }
    // True for either ending, so a test that a level is still running does not have to know how it
    // would end.
    static bool Over() { return Master::GameState() == eGameState::WIN || Master::GameState() == eGameState::GAMEOVER; }
};

// ---- Every level from its play item to its end ----

// How a case brings its level to the end: the steps done one by one, the time limit run out,
// or the pause page's exit from a free flight.
enum class End { Steps, TimeLimit, Exit };

// One row of the table below. The kind and scoring are not used to make the play item; they are
// what the item from the templates is compared with.
struct Case {
    const char* level;
    PlayBoxType kind;
    ChallengerType scoring;
    End end;
    eGameState result;
};

// Takes each template's own play item, checks that the level does not end by itself in the first
// 1.5 s, then ends it in the row's way and compares the result. Leaving a free flight from the
// pause page is a win, while the same exit from an airshow is a game over.
TEST_F(ChallengesTest, EachChallengeAndSceneStartsFromItsPlayItemAndEndsWithItsResult) {
    using T = ChallengerType;
    using K = PlayBoxType;
    const eGameState W = eGameState::WIN, G = eGameState::GAMEOVER;
    const Case cases[] = {
        {"challengefastcarrierlanding", K::Challenge, T::FastCarrierLanding, End::Steps, W},
        {"challengesoftlanding", K::Challenge, T::SoftLanding, End::Steps, W},
        {"challengeshortlanding", K::Challenge, T::ShortLanding, End::Steps, W},
        {"challengehitpoint", K::Challenge, T::HitPoint, End::Steps, W},
        {"challengetakeofflanding", K::Challenge, T::TakeoffLanding, End::Steps, W},
        {"challengetransfert", K::Challenge, T::Transfert, End::Steps, W},
        {"challengemaxspeed", K::Challenge, T::MaxSpeed, End::TimeLimit, W},
        {"challengerefuel", K::Challenge, T::Refuel, End::Steps, W},
        {"challengeverticallanding", K::Challenge, T::VerticalLanding, End::Steps, W},
        {"challengeflynear", K::Challenge, T::FlyNear, End::TimeLimit, W},
        {"challengehangar", K::Challenge, T::Hangar, End::Steps, W},
        {"challengetouchandgo", K::Challenge, T::TouchAndGo, End::TimeLimit, W},
        {"airportfinal", K::FreeFlight, T::Score, End::Exit, W},
        {"carrierfinal", K::FreeFlight, T::Score, End::Exit, W},
        {"airportlanding1", K::FreeFlight, T::Score, End::Exit, W},
        {"brm01", K::FreeFlight, T::Score, End::Exit, W},
        {"brm02", K::FreeFlight, T::Score, End::Exit, W},
        {"brm03", K::FreeFlight, T::Score, End::Exit, W},
        {"carriertakeoff", K::FreeFlight, T::Score, End::Exit, W},
        {"flyover", K::FreeFlight, T::Score, End::Exit, W},
        {"ship", K::FreeFlight, T::Score, End::Exit, W},
        {"streettakeoff", K::FreeFlight, T::Score, End::Exit, W},
        {"airshow", K::Mission, T::Score, End::Exit, G},
        {"airshow1", K::Mission, T::Score, End::Exit, G},
        {"landingcompetition", K::Competition, T::Score, End::Steps, W},
        {"fastlandingcompetition", K::Competition, T::Score, End::Steps, W},
    };
    size_t covered = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The framework has already run SetUp before the body and will run TearDown after it, so
        // each case tears down first and sets up again; that keeps the calls paired and gives
        // every row a fresh start.
        TearDown();
        SetUp();
        // The play item that would start the level: its kind and scoring.
        auto item = ChallengeTemplates::PlayItemFor(c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->playBoxType, c.kind);
        EXPECT_EQ(item->challengerType, c.scoring);
        Level& level = OpenWith(item);
        ASSERT_EQ(level.sceneObject().name(), c.level);
        ASSERT_FALSE(level.Steps.empty());
        Play(level);
        Seconds(1.5f);
        ASSERT_FALSE(Over()) << "the level waits for the pilot";
        if (c.end == End::Steps) {
            // Ten rounds are a ceiling against a level whose steps never run out; the check after
            // the loop tells whether the last step was really passed.
            for (int i = 0; i < 10 && level.CurrentStep; ++i) {
                level.CurrentStep->Accomplished = true;
                level.NextStep();
            }
            ASSERT_EQ(level.CurrentStep, nullptr);
        } else if (c.end == End::TimeLimit) {
            // Only the clock is moved, one second past the limit. The level has to notice it by
            // itself in the game time that runs below.
            level.LevelTime = level.LevelAvailableTime + 1;
        } else {
            // The steps before the free flight (take-offs, approaches) done, then the pause
            // page's exit.
            for (int i = 0; i < 10 && level.CurrentStep && !dynamic_cast<LevelStep_FreeFlight*>(level.CurrentStep); ++i) {
                level.CurrentStep->Accomplished = true;
                level.NextStep();
            }
            ASSERT_NE(dynamic_cast<LevelStep_FreeFlight*>(level.CurrentStep), nullptr);
            // The exit is a static call without a level, so the free flight step must be the
            // current one when it is made; the check above makes sure of that.
            LevelStep_FreeFlight::ExitFromPause();
        }
        Seconds(3);
        EXPECT_EQ(Master::GameState(), c.result);
        if (c.kind == K::Challenge) {
            EXPECT_TRUE(Prefs::HasKey(item->ScoreKey())) << "the challenge's value is stored";
            // The value must reach the play item as well as the preferences, since the item's
            // score is a separate copy.
            EXPECT_EQ(item->score, dynamic_cast<Level_Challenge&>(level).ChallengeValue());
        }
        if (c.kind == K::Competition) {
            EXPECT_TRUE(Prefs::HasKey("LandScore1")) << "the landing joins the last ten";
        }
        if (std::string(c.level) == "airshow") {
            EXPECT_TRUE(Prefs::HasKey("livepath1")) << "the flight becomes a wingman";
        }
        // The two airshows differ here: both end as a game over, but only the first leaves a
        // flight path behind.
        if (std::string(c.level) == "airshow1") {
            EXPECT_FALSE(Prefs::HasKey("livepath1"));
        }
        ++covered;
    }
    std::vector<std::string> all = ChallengeTemplates::ChallengeLevels();
    for (const auto& s : ChallengeTemplates::SceneLevels()) all.push_back(s);
    // Compares numbers, not names: a template added to either list without a row in the table
    // makes the counts differ.
    EXPECT_EQ(covered, all.size()) << "every template has its case";
}

// ---- Measurements ----

TEST_F(ChallengesTest, HitPointMeasuresTheTouchdownWhereverItIsAndTheLiveValueOnlyNearTheMark) {
    auto& level = Open<Level_HitPoint>("challengehitpoint", ChallengerType::HitPoint);
    // The airport object is made before the level plays, so that its runway ends are there when
    // the target is placed between them: (0 + 3000) / 2 = 1500.
    AirportObject();
    Play(level);
    ASSERT_NE(level.targetCylinder.get(), nullptr);
    const Vec3 mark = level.targetCylinder->transform().position();
    EXPECT_NEAR(mark.z, 1500, 0.01f) << "halfway down the runway";
    struct Step {
        eAereoState state;
        Vec3 at;
        float score;
    };
    // The rows run in order on one level, and each depends on what the earlier ones left. The
    // fourth moves 900 m from the mark yet still expects 600, because the third was the touchdown.
    const Step steps[] = {
        {eAereoState::INVOLO, mark + Vec3(0, 300, 0), 300},  // live within 400 m
        {eAereoState::INVOLO, mark + Vec3(0, 0, -500), 0},   // blank beyond
        {eAereoState::ATERRA, mark + Vec3(0, 0, 600), 600},  // a touchdown 600 m long still counts
        {eAereoState::ATERRA, mark + Vec3(0, 0, 900), 600},  // the roll does not change it
        {eAereoState::INVOLO, mark + Vec3(0, 30, 100), std::hypot(30.0f, 100.0f)},  // flying again: live
    };
    for (const Step& s : steps) {
        Frame(level, s.state, s.at);
        EXPECT_NEAR(level.Score, s.score, 0.01f);
    }
    // Score has gone back to the live distance by now, the root of 30² + 100², about 104.4 m,
    // while distance still holds the touchdown's 600. The challenge's value comes from the latter.
    EXPECT_FLOAT_EQ(level.distance, 600) << "the first touchdown is what a win saves";
    EXPECT_FLOAT_EQ(level.ChallengeValue(), 600);
}

// The direction of the roll decides which end is measured from. Rolling from 2500 to 2000 heads
// for end 1, so the result is 3000 - 2000 = 1000; rolling from 500 to 900 gives 900. From 500 to
// 515 is only 15 m, too short to tell, and the score stays 0.
TEST_F(ChallengesTest, ShortLandingMeasuresFromTheRunwayEndBehindOnceTheRollPasses20m) {
    struct Roll {
        const char* name;
        float touchdown, stop;  // along the runway from end 1
        float score;
    };
    const Roll rolls[] = {
        {"towards end 2", 500, 900, 900},   // away from end 1: measured from end 1
        {"towards end 1", 2500, 2000, 1000},  // away from end 2: from end 2
        {"shorter than 20 m", 500, 515, 0},
    };
    for (const Roll& r : rolls) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        auto& level = Open<Level_ShortLanding>("challengeshortlanding", ChallengerType::ShortLanding);
        AirportObject();
        Play(level);
        // One frame in flight comes first, so that the next one on the ground is a touchdown.
        Frame(level, eAereoState::INVOLO, Vec3(0, 10, r.touchdown));
        const float step = r.stop > r.touchdown ? 5.0f : -5.0f;
        // The step carries the direction, so the end test turns round with its sign. All the
        // distances are multiples of 5 m, which puts the last frame exactly on the stop.
        for (float z = r.touchdown; (step > 0 ? z <= r.stop : z >= r.stop); z += step)
            Frame(level, eAereoState::ATERRA, Vec3(0, 0, z));
        EXPECT_NEAR(level.Score, r.score, 0.01f);
        Frame(level, eAereoState::ATTERRATOBASE, Vec3(0, 0, r.stop));
        EXPECT_NEAR(level.ChallengeValue(), r.score, 0.01f) << "stopped: the value stays";
    }
}

// The last flying frame counts, not the hardest: after -6 and -2.5 the final 1.5 replaces both,
// and its sign is dropped. The -9 set afterwards must change nothing, neither on the ground nor
// when the vehicle is in the air again.
TEST_F(ChallengesTest, SoftLandingKeepsTheSinkRateOfTheLastFlyingFrame) {
    auto& level = Open<Level_SoftLanding>("challengesoftlanding", ChallengerType::SoftLanding);
    Play(level);
    Aircraft& a = *level.ActiveAircraft;
    for (float sink : {-6.0f, -2.5f, 1.5f}) {
        a.Velocity = Vec3(0, sink, 60);
        Frame(level, eAereoState::INVOLO, Vec3(0, 2, 0));
    }
    EXPECT_FLOAT_EQ(level.Score, 1.5f) << "bouncing up counts like sinking";
    a.Velocity = Vec3(0, -9, 60);
    Frame(level, eAereoState::ATTERRAGGIO, Vec3(0));
    Frame(level, eAereoState::INVOLO, Vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(level.landingVerticalSpeed, 1.5f) << "frozen at the touchdown";
    EXPECT_FLOAT_EQ(level.ChallengeValue(), 1.5f);
}

// The passes are 900, 300, 700, 120 and 400 m to the side of the point, out of order on purpose:
// the score must fall to 120 and not rise again with the 400 that follows.
TEST_F(ChallengesTest, FlyNearKeepsTheClosestPass) {
    auto& level = Open<Level_FlyNear>("challengeflynear", ChallengerType::FlyNear);
    Play(level);
    ASSERT_NE(level.targetWPT1.get(), nullptr);
    EXPECT_EQ(level.CurrentStep->TargetGO.get(), level.targetWPT1.get());
    const Vec3 point = level.targetWPT1->transform().position();
    for (float d : {900.0f, 300.0f, 700.0f, 120.0f, 400.0f}) Frame(level, eAereoState::INVOLO, point + Vec3(d, 0, 0));
    EXPECT_NEAR(level.Score, 120, 0.01f);
    // On the ground exactly at the point the distance is 0, which would beat 120 if this frame
    // were measured.
    Frame(level, eAereoState::ATERRA, point);
    EXPECT_NEAR(level.Score, 120, 0.01f) << "only passes in flight count";
    level.LevelTime = Level_FlyNear::kTimeLimit + 1;
    Seconds(0.1f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "the time limit is the end, not a failure";
    EXPECT_NEAR(Master::SelectedPlayBox()->score, 120, 0.01f);
}

// A pilot who slows down before the time runs out keeps the best speed of the run.
TEST_F(ChallengesTest, MaxSpeedSavesTheHighestSpeedReached) {
    auto& level = Open<Level_MaxSpeed>("challengemaxspeed", ChallengerType::MaxSpeed, "");
    ASSERT_EQ(level.Steps.size(), 1u) << "no airport of its own: it starts in the air";
    Play(level);
    // A drawn start speed above 250 m/s would otherwise stay the maximum and hide the speeds set
    // here.
    level.Score = 0;  // the start speed is the template's draw
    for (float speed : {100.0f, 250.0f, 180.0f}) {
        level.ActiveAircraft->Velocita = speed;
        level.Update();
    }
    EXPECT_NEAR(level.Score, 250 / kKnot, 0.01f);
    // Called directly, without frames in between, so that no further speed is measured between the
    // last Update and the saved score.
    level.LevelTimeOut();
    ASSERT_EQ(Master::GameState(), eGameState::WIN);
    EXPECT_NEAR(Master::SelectedPlayBox()->score, 250 / kKnot, 0.01f);
}

// The step is updated by hand, so each call is one moment of the circuit: touch the ground at 70,
// climb to 50, climb to 150. The point is given only above 100 m after a touch, and the same step
// object then serves the next lap with its flags cleared.
TEST_F(ChallengesTest, TouchAndGoCountsEachCircuitOnceAndFailsWhenTooSlow) {
    auto& level = Open<Level_TouchAndGo>("challengetouchandgo", ChallengerType::TouchAndGo);
    Play(level);
    level.CurrentStep->Accomplished = true;  // the take-off
    level.NextStep();
    auto* circuit = dynamic_cast<LevelStep_TouchAndGo*>(level.CurrentStep);
    ASSERT_NE(circuit, nullptr);
    Aircraft& a = *level.ActiveAircraft;
    for (int lap = 1; lap <= 3; ++lap) {
        a.Velocita = 70;
        a.Stato = eAereoState::ATERRA;
        circuit->Update();
        a.Stato = eAereoState::INVOLO;
        a.Altitude = 50;
        circuit->Update();
        EXPECT_EQ(level.Score, lap - 1) << "not above 100 m yet";
        a.Altitude = 150;
        circuit->Update();
        EXPECT_EQ(level.Score, lap);
        EXPECT_EQ(level.CurrentStep, circuit) << "the next circuit";
        EXPECT_FALSE(circuit->touched);
        EXPECT_FALSE(circuit->Accomplished);
        // Still above 100 m but with touched cleared, a further update must not score again; a new
        // touch is needed first.
        circuit->Update();
        EXPECT_EQ(level.Score, lap) << "one circuit counts once";
    }
    a.Stato = eAereoState::ATERRA;
    circuit->Update();
    // The vehicle is still on the ground from the update before. A speed of 70 passed in the laps
    // and 40 fails, so the limit lies between the two.
    a.Velocita = 40;
    circuit->Update();
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(level.EndMessage, Localization::Get("msg_speedfailed"));
    EXPECT_FALSE(Prefs::HasKey(Master::SelectedPlayBox()->ScoreKey())) << "a failed challenge saves nothing";
}

// ---- Landing contests ----

TEST_F(ChallengesTest, ContestPointsFollowTheWireAndTheTimeTaken) {
    struct Points {
        const char* level;
        int wire;
        float seconds;
        int points;
    };
    // The wire 0 rows of the first contest fit ten points for each second left of 350, with the
    // time cut to whole seconds: 100.5 s gives 10 x (350 - 100) = 2500. By the same rule wire 3
    // after 42 s has 3080 for time and 6500 for the wire. Past the limit, as at 400 s, the points
    // stop at 0 and do not go negative.
    const Points table[] = {
        {"landingcompetition", 0, 100.5f, 2500},  {"landingcompetition", 3, 42, 9580},
        {"landingcompetition", 4, 0, 5000},       {"landingcompetition", 0, 350, 0},
        {"landingcompetition", 0, 400, 0},        {"fastlandingcompetition", 2, 10, 3650},
        {"fastlandingcompetition", 0, 175, 0},    {"fastlandingcompetition", 1, 0, 2500},
    };
    for (const Points& p : table) {
        SCOPED_TRACE(std::string(p.level) + " wire " + std::to_string(p.wire) + " after " + std::to_string(p.seconds));
        TearDown();
        SetUp();
        auto& level = dynamic_cast<Level_LandingCompetition&>(OpenItem(p.level, PlayBoxType::Competition, ChallengerType::Score));
        Play(level);
        level.LevelTime = p.seconds;
        level.ActiveAircraft->WireNumber = p.wire;
        level.Win();
        EXPECT_EQ(level.Score, p.points);
        // The default of -1 tells a score that was never stored from a stored 0, which three of
        // the rows expect.
        EXPECT_EQ(Prefs::GetInt("LandScore1", -1), p.points);
        EXPECT_EQ(Prefs::GetInt("StatTotalLandings"), 1);
        // Wire 0 means no wire was caught and counts as an airbase landing; the other numbers each
        // have their own counter. The counters start again with each row's SetUp, hence 1 every
        // time.
        EXPECT_EQ(Prefs::GetInt(p.wire == 0 ? "StatLandingsAirbase" : "StatLandingsWire" + std::to_string(p.wire)), 1);
        // With no earlier scores stored any points are a record, but a landing worth 0 is not.
        EXPECT_EQ(level.NewRecord, p.points > 0);
    }
}

// At 9.5 s the crash leaves no trace. At 12 s it counts as a landing and stores a score of 0,
// which takes a place among the last ten, but no wire is credited although one is set.
TEST_F(ChallengesTest, AContestGameOverCountsOnlyAfterTenSeconds) {
    for (float seconds : {9.5f, 12.0f}) {
        SCOPED_TRACE(seconds);
        TearDown();
        SetUp();
        auto& level = dynamic_cast<Level_LandingCompetition&>(
            OpenItem("landingcompetition", PlayBoxType::Competition, ChallengerType::Score));
        Play(level);
        level.LevelTime = seconds;
        level.ActiveAircraft->WireNumber = 2;
        level.GameOver();
        const bool counts = seconds > 10;
        EXPECT_EQ(Prefs::GetInt("StatTotalLandings"), counts ? 1 : 0);
        EXPECT_FALSE(Prefs::HasKey("StatLandingsWire2")) << "a crash is no landing on a wire";
        EXPECT_EQ(Prefs::HasKey("LandScore1"), counts);
        EXPECT_EQ(Prefs::GetInt("LandScore1", -1), counts ? 0 : -1);
    }
}

// AppendScore returns the sum of the kept scores: 100 to 1000 make 5500, and adding 2000 drops the
// first 100 for 7400. The others move down one place, so LandScore1 becomes 200 and LandScore9
// becomes 1000.
TEST_F(ChallengesTest, TheEleventhScoreDropsTheOldestAndTheTotalIsTheBestToBeat) {
    int total = 0;
    for (int i = 1; i <= 10; ++i) total = Level_LandingCompetition::AppendScore(100 * i);
    EXPECT_EQ(total, 5500);
    EXPECT_EQ(Level_LandingCompetition::AppendScore(2000), 5500 - 100 + 2000);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Prefs::GetInt("LandScore" + std::to_string(i)), 100 * (i + 1));
    EXPECT_EQ(Prefs::GetInt("LandScore10"), 2000);
    EXPECT_FALSE(Prefs::HasKey("LandScore11"));

    // A flight's total beats the best only when higher.
    Prefs::SetInt("StatBestScore", 99999);
    auto& level = dynamic_cast<Level_LandingCompetition&>(OpenItem("landingcompetition", PlayBoxType::Competition, ChallengerType::Score));
    Play(level);
    level.ActiveAircraft->WireNumber = 3;
    level.Win();
    EXPECT_FALSE(level.NewRecord);
    EXPECT_EQ(Prefs::GetInt("StatBestScore"), 99999);
}

TEST_F(ChallengesTest, TheContestWinsOnItsOwnPageAndFliesTheSameItemAgain) {
    auto& level = dynamic_cast<Level_LandingCompetition&>(OpenItem("landingcompetition", PlayBoxType::Competition, ChallengerType::Score));
    const PlayBoxWeather first = Master::SelectedPlayBox()->weather;
    EXPECT_EQ(first.TimeUTC, level.FlownWeather.TimeUTC) << "the drawn weather is the play item's now";
    Play(level);
    level.ActiveAircraft->WireNumber = 1;
    level.Win();
    for (int i = 0; i < 300 && Page() != "WinA"; ++i) rt.Frame(kStep);
    EXPECT_EQ(Page(), "WinA");
    // Copied before the next level loads, so that the selection afterwards is compared with the
    // one that was flown.
    const std::string id = Master::SelectedPlayBox()->ID;
    level.LoadNextLevel();
    rt.Frame(kStep);
    ASSERT_NE(Level::ActiveLevel.get(), nullptr);
    EXPECT_NE(Level::ActiveLevel.get(), &level) << "a new flight";
    EXPECT_EQ(Master::SelectedPlayBox()->ID, id);
}

// ---- Airshow ----

TEST_F(ChallengesTest, AirshowFlightsBecomeUpToThreeWingmen) {
    // Unlike the other loops this one does not tear down between rounds: the paths saved by
    // earlier flights must remain for the later ones to show as wingmen.
    for (int flight = 1; flight <= 4; ++flight) {
        SCOPED_TRACE(flight);
        auto& level = dynamic_cast<Level_Airshow&>(OpenItem("airshow", PlayBoxType::Mission, ChallengerType::Score));
        // The test's vehicle gets the display jet's smoke generator.
        level.ActiveAircraft->SmokeSystem.Reset(&level.ActiveAircraft->sceneObject().CreateChild("Smoke").AddComponent<ParticleSystem>());
        // The level names its own aircraft and airport: the item was opened with HAR and LIBG, yet
        // the model is KX5QA and the latitude is that of the KNJK row set up in memory.
        EXPECT_EQ(level.AircraftModel(), "KX5QA");
        EXPECT_NEAR(level.lat, 32.829201f, 1e-4f);
        Play(level);
        // The wingmen of the flights saved so far fly along; the others stay hidden.
        const std::array<TrajectoryControllerTutorial*, 3> jets = {level.Aircraft2.get(), level.Aircraft3.get(),
                                                                   level.Aircraft4.get()};
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(jets[k], nullptr);
            // Flight 1 shows no wingman, flight 2 shows one, and flight 4 shows all three. Index 0
            // is wingman 2, because the members start at Aircraft2.
            EXPECT_EQ(jets[k]->sceneObject().activeSelf(), k < flight - 1) << "wingman " << k + 2;
        }
        Seconds(2.5f);
        EXPECT_TRUE(level.ActiveAircraft->Smoke()) << "the smoke is on two seconds into the show";
        const std::string before = Prefs::GetString("livepath3");
        // The place differs by 10 m from flight to flight, so a path written by the fourth would
        // not look like the third one already stored.
        level.ActiveAircraft->transform().SetPosition(Vec3(10.0f * flight, 500, 0));
        Seconds(0.5f);
        level.GameOver();
        // Each flight fills the next free place: after flight 2 the first two keys exist and the
        // third does not. The fourth adds no key.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Prefs::HasKey("livepath" + std::to_string(k)), k <= flight);
        if (flight == 4) {
            EXPECT_EQ(Prefs::GetString("livepath3"), before) << "all three kept: nothing saved";
        }
    }
}

}  // namespace
