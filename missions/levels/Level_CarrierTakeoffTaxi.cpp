// The carrier take-off exercise.
#include "missions/levels/Level_CarrierTakeoffTaxi.h"

#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "world/TW_Main.h"

using namespace ExerciseKit;

void Level_CarrierTakeoffTaxi::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    LoadWorldAround(TW_Main::DefaultAirport);
    step_takeoff = &Add<LevelStep_TakeOffCarrierTaxi>(*this, "CAR", 500, "msg_takeoffcarrier", Message("msg_takeoffcarrier"), "");
    step_takeoff->TargetGO = ActiveCarrier;
    Add<LevelStep_FreeFlight>(*this, "CAR", 0, "msg_freeflight", Message("msg_freeflight"), "").TargetGO = ActiveCarrier;
}

void Level_CarrierTakeoffTaxi::InitMission() {
    Level_Simulator::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
