// A play item flown headless through its level: the item's scene and level template, the
// briefing and intro passed at once, then the mission until it ends or the time is up.
#pragma once

#include <memory>
#include <string>

#include "app/FreeFlight.h"
#include "engine/Runtime.h"

class Level;
class PlayBox;

namespace app {

class PlayItemRun {
public:
    // Opens the item's level scene; the error is empty on success (a missing level template is
    // named, "Levels/…").
    std::string Start(const std::string& playItemId);
    // Opens the item's level scene up to its briefing and leaves it there, for a player; with
    // `standIn` a level not built yet is replaced by a free flight (with a warning).
    std::string Open(const std::string& playItemId, bool standIn);
    // The same for a play item that need not be in the table.
    std::string Open(const std::shared_ptr<PlayBox>& item, bool standIn);
    // The briefing's start button.
    void PressStart();
    // Simulated seconds of flight (not real time); stops early when the level has ended.
    void Run(double seconds);
    FlightSample Sample() const;
    // WIN, GAMEOVER, TIMEOUT (the time limit ended it) or RUNNING.
    std::string Result() const;
    bool Ended() const;
    float Score() const;
    // Simulated seconds since the mission started.
    double FlightTime() const;

    engine::Runtime& runtime() { return rt_; }

    // A free flight under a level template's name, for a level not built yet.
    static void RegisterStandIn(const std::string& levelTemplate);
    // The same for every play item whose level is missing; how many there were.
    static int StandInMissingLevels();
    Level* level() const;

    static constexpr float kStep = 0.02f;
    static constexpr double kMaxLoadSeconds = 120;  // world loading and intro, simulated

private:
    // Frames until the loading page has handed over; the simulated seconds waited.
    double WaitForBriefing();
    engine::Runtime rt_;
    double flightStart_ = 0;
};

}  // namespace app
