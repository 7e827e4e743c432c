// The airport landing exercise.
#include "missions/levels/Level_AirportLanding.h"

#include "engine/Random.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"

// Applies the template's start values before the base Awake runs, then builds the landing steps
// and keeps the airport id they use. The random start is later drawn around that same airport, so
// Awake must run first.
void Level_AirportLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    airportid = ExerciseKit::BuildAirportLanding(*this);
}

void Level_AirportLanding::InitMission() {
    Level_Simulator::InitMission();
    // StartY is the floor of the height draw: a value of 500 gives 500 to 1500.
    const float low = StartY;
    MissionPattern::RelativeRandomStart(*this, airportid, distanceMin, distanceMax,
                                        [low](engine::Random& r) { return r.Range(low, low + 1000); });
}
