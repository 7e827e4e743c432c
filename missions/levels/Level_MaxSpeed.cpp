// The top-speed steps and measurement.
#include "missions/levels/Level_MaxSpeed.h"

#include <algorithm>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/ExerciseKit.h"
#include "vehicles/Aircraft.h"

void Level_MaxSpeed::Awake() {
    // Only an airport of the play item's own makes it a take-off.
    const auto& item = Master::SelectedPlayBox();
    Airport = item ? item->AirportIdent : "";
    TimeOutWins = true;
    LevelAvailableTime = kTimeLimit;
    if (!Airport.empty()) ChallengeKit::GroundStart(*this);
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport.empty() ? ExerciseKit::PlayItemAirport() : Airport);
    std::vector<MissionRow> rows;
    if (!Airport.empty()) rows.push_back(ChallengeKit::TakeOff(Airport));
    rows.push_back(ChallengeKit::FreeFlight("", "msg_maxspeed"));
    MissionTable::Build(*this, rows);
}

// The highest speed of the flight, not the speed when the time runs out: a pilot who slows down
// at the end keeps the best run.
void Level_MaxSpeed::Update() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !Measuring()) return;
    Score = std::max(Score, a->Velocita / 0.514444f);
    ShowScore(true);
}
