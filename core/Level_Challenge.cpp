// The vehicle and weather of a challenge level.
#include "core/Level_Challenge.h"

#include "core/LevelModes.h"
#include "vehicles/Aircraft.h"

std::string Level_Challenge::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

// The play item's weather whatever the setting; the cloud emitters follow the scene weather's
// density once the scene has one.
void Level_Challenge::LoadWeatherSet() { Level::LoadWeatherSet(std::string()); }

void Level_Challenge::Awake() {
    Level_Replay::Awake();
    if (Aircraft* a = ActiveAircraft.get()) a->NoLoop = true;
}
