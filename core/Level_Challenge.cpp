// The vehicle, weather, result and readout of a challenge level.
#include "core/Level_Challenge.h"

#include "core/LevelModes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "missions/levels/CompetitionMeasure.h"
#include "missions/levels/ExerciseKit.h"
#include "vehicles/Aircraft.h"

// Adapts a replayable level to a challenge built from the selected play item, which supplies the
// vehicle, the weather and the score's unit. Win stores ChallengeValue with that item before the
// base ends the level, and a timeout can take the same path.
std::string Level_Challenge::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

// The play item's weather whatever the setting, and clouds by its density on any tier.
void Level_Challenge::LoadWeatherSet() {
    // FlownWeather has to be set before LoadSceneWeather, which follows it; without a selected
    // item it keeps its value.
    if (const auto& item = Master::SelectedPlayBox()) FlownWeather = item->weather;
    LoadSceneWeather(true);
    EmitCloudParticles();
}

void Level_Challenge::Awake() {
    Level_Replay::Awake();
    if (Aircraft* a = ActiveAircraft.get()) a->NoLoop = true;
}

void Level_Challenge::Win() {
    // A level that has ended must not store a second score.
    if (Ended()) return;
    if (const auto& item = Master::SelectedPlayBox()) item->SaveScore(ChallengeValue());
    Level_Replay::Win();
}

void Level_Challenge::LevelTimeOut() {
    if (TimeOutWins)
        Win();
    else
        Level_Replay::LevelTimeOut();
}

void Level_Challenge::InstantiateControls() {
    Level_Replay::InstantiateControls();
    CompetitionMeasure::EnsureReadout(*this);
}

bool Level_Challenge::Measuring() {
    return Master::GameState() == eGameState::PLAYING && !Master::Paused() && !Master::Replay();
}

void Level_Challenge::ShowScore(bool withUnit) { ShowScore(withUnit ? "{0:#,##0.00}" : "{0:#,##0;-#,##0;}", withUnit); }

void Level_Challenge::ShowScore(const char* format, bool withUnit) {
    const auto& item = Master::SelectedPlayBox();
    CompetitionMeasure::Readout(*this, format, withUnit && item ? item->formatUnit() : std::string());
}

void Level_Challenge::TakePlayItemAirport() {
    // An empty name leaves the Airport already set.
    const std::string airport = ExerciseKit::PlayItemAirport();
    if (!airport.empty()) Airport = airport;
}
