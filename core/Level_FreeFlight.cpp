// Saving and reporting of a scenario's free flight.
#include "core/Level_FreeFlight.h"

#include "core/LevelModes.h"

std::string Level_FreeFlight::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_FreeFlight::LoadWeatherSet() { Level::LoadWeatherSet(std::string()); }

void Level_FreeFlight::Win() {
    if (Ended()) return;
    LevelModes::SaveWin(*this);
    LevelModes::ReportWin(*this, false);
    Level_Replay::Win();
}

void Level_FreeFlight::GameOver(const std::string& Message) {
    if (Ended()) return;
    LevelModes::SaveGameOver(*this);
    Level_Replay::GameOver(Message);
}
