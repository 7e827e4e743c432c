// Saving, reporting and the free-flight tail of a scenario mission.
#include "core/Level_Mission.h"

#include "core/LevelModes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "missions/levels/MissionPattern.h"
#include "core/LevelStep.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "engine/Localization.h"

// Runs a scenario mission with the play item's aircraft and weather, and saves the outcome before
// the base ends the level. The path message handlers are registered ahead of the base Awake and
// read FollowEndKey only when called.
void Level_Mission::Awake() {
    AnswerMessage("FollowEnd", [this] { MissionPattern::FollowEnd(*this, FollowEndKey); });
    AnswerMessage("FollowCompleted", [this] { MissionPattern::FollowCompleted(*this); });
    Level_Replay::Awake();
}

std::string Level_Mission::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

// A mission flies its own weather whatever the weather setting says.
void Level_Mission::LoadWeatherSet() {
    if (const auto& item = Master::SelectedPlayBox()) FlownWeather = item->weather;
    LoadSceneWeather(true);
}

void Level_Mission::Win() {
    if (Ended()) return;
    LevelModes::SaveWin(*this);
    LevelModes::ReportWin(*this, false);
    Level_Replay::Win();
}

void Level_Mission::GameOver(const std::string& Message) {
    // A loss after a win, or a second loss, must not save again.
    if (Ended()) return;
    LevelModes::SaveGameOver(*this);
    Level_Replay::GameOver(Message);
}

// Appends to Steps, so call it after the mission's own steps are added. The step has no target
// name, so the base Init looks nothing up.
void Level_Mission::addFreeFlight() {
    auto message = TextMessageEntity::CreateLocalized("msg_freeflight", 1, TextMessageEntity::kComputedDuration);
    auto step = std::make_unique<LevelStep_FreeFlight>(message, "");
    step->MessageBriefing = engine::Localization::Get("msg_freeflight");
    Steps.push_back(std::move(step));
}
