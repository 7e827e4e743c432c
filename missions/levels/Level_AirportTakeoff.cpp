// The airport take-off exercise.
#include "missions/levels/Level_AirportTakeoff.h"

#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

using namespace ExerciseKit;

void Level_AirportTakeoff::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    const std::string airport = PlayItemAirport();
    LoadWorldAround(airport);
    step_takeoff = &Add<LevelStep_TakeOff>(*this, airport, 1000, "msg_takeoffairbase", Message("msg_takeoffairbase"), "");
    step_takeoff->AirportID = airport;
    Add<LevelStep_FreeFlight>(*this, airport, 0, "msg_freeflight", Message("msg_freeflight"), "");
}

void Level_AirportTakeoff::InitMission() {
    if (step_takeoff) step_takeoff->Init();
    Level_Simulator::InitMission();
}
