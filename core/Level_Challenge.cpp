// The vehicle and weather of a challenge level.
#include "core/Level_Challenge.h"

#include "core/LevelModes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "vehicles/Aircraft.h"

std::string Level_Challenge::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

// The play item's weather whatever the setting, and clouds by its density on any tier.
void Level_Challenge::LoadWeatherSet() {
    if (const auto& item = Master::SelectedPlayBox()) FlownWeather = item->weather;
    LoadSceneWeather(true);
    EmitCloudParticles();
}

void Level_Challenge::Awake() {
    Level_Replay::Awake();
    if (Aircraft* a = ActiveAircraft.get()) a->NoLoop = true;
}
