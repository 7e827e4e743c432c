// The simulator exercises and landing competitions in the level scene with their own templates:
// the relative airborne start, the harbour-in steps by vehicle, the regatta's laps, and the
// competition's touchdown measurement.
#include <cmath>

#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Random.h"
#include "missions/GateShip.h"
#include "missions/levels/CompetitionMeasure.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/Level_AirportLanding.h"
#include "missions/levels/Level_shipregata.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

float Wrap(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

class ExercisesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        RegisterVehicle("ZODIAC", 0);
        ExerciseTemplates::Register();  // over the fixture's stand-ins
    }
    Level& OpenItem(const char* id) {
        Master::SetSelectedPlayBox(PlayBox::Find(id));
        Master::SetAircraft(Master::SelectedPlayBox()->aircraft);
        EXPECT_TRUE(rt.LoadSceneImmediate(Master::SelectedPlayBox()->sceneName));
        return *Level::ActiveLevel;
    }
    void StartPlaying(Level& level) {
        WorldLoaded();
        level.SetResumed();
        for (int i = 0; i < 300 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
};

TEST_F(ExercisesTest, EachIntroDrawsANewRelativeStartInItsBands) {
    Random::InitState(11);
    auto& level = dynamic_cast<Level_AirportLanding&>(OpenItem("G103"));
    SceneObject& airport = rt.CreateObject(level.airportid);  // the airport's tile, loaded
    airport.transform().SetPosition(Vec3(300, 20, -200));
    bool nearest = false, farthest = false;
    Vec3 previous(0);
    for (int run = 0; run < 300; ++run) {
        level.InitMission();
        const Vec3 p = level.ActiveAircraft->transform().position();
        const Vec3 d = p - airport.transform().position();
        const float distance = std::hypot(d.x, d.z);
        ASSERT_GE(distance, 2000 - 0.01f);
        ASSERT_LE(distance, 3000 + 0.01f);
        nearest |= distance < 2050;
        farthest |= distance > 2950;
        // The negative distance puts the start ahead of the airport, 140..219 degrees round.
        const float bearing = Wrap(std::atan2(d.x, d.z) * kRad2Deg + 180);
        ASSERT_GE(bearing, 140 - 0.01f);
        ASSERT_LT(bearing, 220 - 0.01f);
        const float heading = Wrap(level.ActiveAircraft->transform().eulerAngles().y - 180 + 20);
        ASSERT_LT(heading, 40.01f) << "within 20 degrees of facing the airport";
        ASSERT_GE(p.y, level.StartY);
        ASSERT_LE(p.y, level.StartY + 1000);
        ASSERT_NE(p, previous) << "a new start on every run";
        previous = p;
    }
    EXPECT_TRUE(nearest && farthest) << "the whole distance band is drawn";
}

TEST_F(ExercisesTest, HarbourInMoorsTheDestroyerButTheBoatOnlyReachesTheDock) {
    struct Case {
        const char* item;
        size_t steps;
    };
    for (Case c : {Case{"G402", 1}, Case{"G302", 2}}) {
        Level& level = OpenItem(c.item);
        SCOPED_TRACE(level.AircraftModel());
        ASSERT_EQ(level.Steps.size(), c.steps);
        auto* reach = dynamic_cast<LevelStep_FlyTo*>(level.Steps[0].get());
        ASSERT_NE(reach, nullptr);
        EXPECT_EQ(reach->TargetName, "DK1");
        EXPECT_EQ(reach->Distance, 100);
        if (c.steps == 2) {
            EXPECT_NE(dynamic_cast<LevelStep_Dock*>(level.Steps[1].get()), nullptr);
        }
        // The start is within a kilometre of the dock area on each axis.
        SceneObject* area = rt.Find("dockarea");
        ASSERT_NE(area, nullptr);
        const Vec3 d = level.ActiveAircraft->transform().position() - area->transform().position();
        EXPECT_LE(std::fabs(d.x), 1000);
        EXPECT_LE(std::fabs(d.z), 1000);
    }
}

TEST_F(ExercisesTest, RegattaKeepsTheBestFullLapAfterTheRunUp) {
    auto& level = dynamic_cast<Level_shipregata&>(OpenItem("G403"));
    ASSERT_EQ(level.gates.size(), 4u);
    EXPECT_EQ(level.LevelTime, -Level_shipregata::kRunUp);
    EXPECT_EQ(level.Steps.front()->TargetName, level.gates.front()->sceneObject().name());
    StartPlaying(level);
    struct Pass {
        int gate;
        float clock;       // the level time as the gate is passed
        float score;       // the best lap after it
        int next;          // the gate to pass next
        float clockAfter;  // the level time after it
    };
    const Pass passes[] = {
        {1, -120, 0, 0, -120},  // out of order: ignored
        {0, -120, 0, 1, 0},     // the start line in the run-up: no lap
        {1, 30, 0, 2, 30},   {2, 60, 0, 3, 60}, {3, 90, 0, 0, 90},
        {0, 95, 95, 1, 0},      // the first lap
        {2, 20, 95, 1, 20},     // skipping a gate changes nothing
        {1, 30, 95, 2, 30},  {2, 60, 95, 3, 60}, {3, 90, 95, 0, 90},
        {0, 120, 95, 1, 0},     // slower: kept
        {1, 30, 95, 2, 30},  {2, 50, 95, 3, 50}, {3, 70, 95, 0, 70},
        {0, 80, 80, 1, 0},      // faster: replaces it
    };
    for (const Pass& p : passes) {
        SCOPED_TRACE(std::to_string(p.gate) + " at " + std::to_string(p.clock));
        level.LevelTime = p.clock;
        level.gates[p.gate]->Passed();
        EXPECT_EQ(level.Score, p.score);
        EXPECT_EQ(level.nextGate.get(), level.gates[p.next].get());
        EXPECT_EQ(level.LevelTime, p.clockAfter);
    }
}

// The touchdown is measured once, on the first ground frame, even right on the mark.
TEST_F(ExercisesTest, TouchdownIsMeasuredOnceAndTheLiveReadoutFollowsItsKind) {
    FixtureLevel& level = Open("0102");
    Fly(level);
    Aircraft& a = *level.ActiveAircraft;
    const Vec3 mark(100, 0, 100);
    struct Frame {
        eAereoState state;
        Vec3 at;
        float keepLast, blankOutside;  // Score after the frame for each kind of live readout
    };
    const Frame frames[] = {
        {eAereoState::INVOLO, mark + Vec3(300, 500, 0), 300, 300},  // in range: heights ignored
        {eAereoState::INVOLO, mark + Vec3(0, 50, 500), 300, 0},     // out of range
        {eAereoState::ATERRA, mark, 0, 0},                          // right on the mark
        {eAereoState::INVOLO, mark + Vec3(30, 5, 0), 0, 0},         // a bounce
        {eAereoState::ATERRA, mark + Vec3(30, 0, 0), 0, 0},         // down again: still the first contact
    };
    for (auto live : {CompetitionMeasure::Live::KeepLast, CompetitionMeasure::Live::BlankOutside}) {
        CompetitionMeasure m;
        level.Score = 0;
        for (const Frame& f : frames) {
            a.Stato = f.state;
            a.transform().SetPosition(f.at);
            m.Frame(level, mark, 400, live, true);
            EXPECT_EQ(level.Score, live == CompetitionMeasure::Live::KeepLast ? f.keepLast : f.blankOutside);
        }
        EXPECT_TRUE(m.touchedDown);
        EXPECT_EQ(m.distance, 0);
    }
    // Far off the mark the touchdown still counts, in three dimensions or across the ground.
    for (bool threeD : {true, false}) {
        CompetitionMeasure m;
        a.Stato = eAereoState::ATERRA;
        a.transform().SetPosition(mark + Vec3(3000, 4000, 0));
        m.Frame(level, mark, 400, CompetitionMeasure::Live::KeepLast, threeD);
        EXPECT_FLOAT_EQ(m.distance, threeD ? 5000 : 3000);
    }
}

}  // namespace
