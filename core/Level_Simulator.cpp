// Reporting the win of a simulator exercise.
#include "core/Level_Simulator.h"

#include "core/LevelModes.h"

std::string Level_Simulator::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_Simulator::Win() {
    if (Ended()) return;
    LevelModes::ReportWin(*this, true);
    Level_Replay::Win();
}
