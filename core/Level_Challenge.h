// A challenge level: the play item's vehicle and weather, an airport object of the challenge
// scene, a vehicle that may not loop, and a measured value stored with the play item on a win.
#pragma once

#include <string>

#include "core/Level_Replay.h"

class Level_Challenge : public Level_Replay {
public:
    std::string Airport = "ARP1";  // the airport object of the challenge scene; "CAR": the carrier
    // The time limit ends the challenge with a win (top speed, closest pass, circuits), so the
    // value at that moment counts.
    bool TimeOutWins = false;

    std::string AircraftModel() const override;
    void LoadWeatherSet() override;
    void Awake() override;
    // The measured value goes into the play item's results, then the base win.
    void Win() override;
    void LevelTimeOut() override;
    // The layout's controls and the "Score" readout the measurements write to.
    void InstantiateControls() override;

    // What a win stores; the level time unless the challenge measures something else.
    virtual float ChallengeValue() const { return LevelTime; }
    // The measurements run only while the mission is flown: playing, not paused, not replaying.
    static bool Measuring();
    // The score readout: "{0:#,##0.00}" with the play item's unit, or without a unit
    // "{0:#,##0;-#,##0;}" (0 shows empty).
    void ShowScore(bool withUnit);
    void ShowScore(const char* format, bool withUnit);
    // The play item's airport when it names one (else the scenario's first); "CAR" stays the carrier.
    void TakePlayItemAirport();
};
