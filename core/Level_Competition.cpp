// Reporting and the result page of a landing competition.
#include "core/Level_Competition.h"

#include "core/LevelModes.h"
#include "frontend/MenuMaster.h"

// Flies the play item's aircraft, reports a win once before the base handles it, and opens the
// same result page after a win or a loss.
std::string Level_Competition::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_Competition::Win() {
    // Keeps a repeated call from reporting twice.
    if (Ended()) return;
    LevelModes::ReportWin(*this, true);
    Level_Replay::Win();
}

void Level_Competition::ShowWinSummary() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate(kResultPage);
}

void Level_Competition::ShowGameOverSummary() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate(kResultPage);
}
