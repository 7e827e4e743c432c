// The airport take-off scene's steps.
#include "missions/levels/Level_BRM02.h"

#include "core/LevelModes.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/ExerciseKit.h"

// Builds a take-off and a free flight around one airport id, which is read from the play item
// after the base Awake and also selects the world to load. The ground start is applied ahead of
// that Awake.
std::string Level_BRM02::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_BRM02::Awake() {
    ChallengeKit::GroundStart(*this);
    Level_Replay::Awake();
    const std::string airport = ExerciseKit::PlayItemAirport();
    ChallengeKit::LoadWorld(*this, airport);
    MissionTable::Build(*this, {ChallengeKit::TakeOff(airport), ChallengeKit::FreeFlight(airport)});
}
