// A free flight of a scenario: the play item's vehicle and weather; a win stores played time and
// record, a loss the played time.
#pragma once

#include "core/Level_Replay.h"

class Level_FreeFlight : public Level_Replay {
public:
    // Localisation key of the text a path trigger's "FollowEnd" shows.
    std::string FollowEndKey;

    // The base creation, answering the scene's "FollowEnd" and "FollowCompleted".
    void Awake() override;
    std::string AircraftModel() const override;
    void LoadWeatherSet() override;
    void Win() override;
    void GameOver(const std::string& Message) override;
    using Level::GameOver;
};
