// Special scene: an endless landing contest. Each flight lands on the carrier or at the play
// item's airport in a new random weather; a landing scores points by its arresting wire (or the
// runway), less 10 a second, and joins the last ten scores, whose total is the best to beat.
#pragma once

#include <string>

#include "core/Level_Replay.h"

class Level_LandingCompetition : public Level_Replay {
public:
    static constexpr int kLastScores = 10;
    static constexpr float kCountsAfter = 10;  // s: a game over before this is not a landing
    static constexpr int kPointsPerSecond = 10;

    bool toCarrier = false;  // the carrier is the target, else the airport
    std::string airport;     // the play item's airport

    void Awake() override;
    void LoadWeatherSet() override;
    void Win() override;
    void GameOver(const std::string& Message) override;
    using Level::GameOver;
    void ShowWinSummary() override;
    // The next flight is another try of the same play item.
    void LoadNextLevel() override;

    // The points before the time is taken off, by wire number (0: the runway); 0 for another.
    virtual int BasePoints(int wire) const;
    // The points of this flight as it ended: 0 unless won with a wire of 0 to 4.
    int LandingPoints() const;

    // Counts the landing: every one in "StatTotalLandings", a won one also by its wire.
    static void CountLanding(bool won, int wire);
    // Appends a score to "LandScore1".."LandScore10", dropping the oldest when all ten are
    // there; returns the total of the ten (missing ones count 0).
    static int AppendScore(int score);

protected:
    // Where the flight begins: called before the level is made and again after (the carrier and
    // its path exist only then); the template's start here.
    virtual void ChooseStart(bool levelMade) {}
    // Statistics, score, last ten and record, once.
    void Finish();

private:
    bool finished_ = false;
};
