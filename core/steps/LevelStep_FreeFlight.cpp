// Free flight.
#include "core/steps/LevelStep_FreeFlight.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Time.h"

// Update only runs the base step, so the outcome is decided in ExitFromPause, which resumes time
// and then ends the active level.
void LevelStep_FreeFlight::Update() { LevelStep::Update(); }

void LevelStep_FreeFlight::ExitFromPause() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    Master::SetPaused(false);
    engine::Time::SetTimeScale(1);
    auto* step = dynamic_cast<LevelStep_FreeFlight*>(level->CurrentStep);
    const PlayBox* item = Master::SelectedPlayBox().get();
    const bool freeKind =
        item && (item->playBoxType == PlayBoxType::FreeFlight || item->playBoxType == PlayBoxType::FlightSimulator);
    // Both tests must hold: another current step, or no selected item, leads to GameOver.
    if (step && freeKind) {
        step->Accomplished = true;
        level->Win();
    } else {
        level->GameOver(std::string());
    }
}
