// Saving and reporting of a scenario's free flight.
#include "core/Level_FreeFlight.h"

#include "core/LevelModes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "missions/levels/MissionPattern.h"

// Sets up a free flight from the play item and stores its outcome before the base ends the level.
// Both path messages are registered before the base Awake runs; FollowEndKey is read when the
// message arrives, so it may be set later.
void Level_FreeFlight::Awake() {
    AnswerMessage("FollowEnd", [this] { MissionPattern::FollowEnd(*this, FollowEndKey); });
    AnswerMessage("FollowCompleted", [this] { MissionPattern::FollowCompleted(*this); });
    Level_Replay::Awake();
}

std::string Level_FreeFlight::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_FreeFlight::LoadWeatherSet() {
    if (const auto& item = Master::SelectedPlayBox()) FlownWeather = item->weather;
    LoadSceneWeather(true);
}

void Level_FreeFlight::Win() {
    // Checked before saving, so a second ending stores nothing.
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
