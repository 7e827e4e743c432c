// The landing contest's target, weather, points and statistics.
#include "missions/levels/Level_LandingCompetition.h"

#include <algorithm>
#include <cmath>

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "frontend/MenuMaster.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/ExerciseKit.h"
#include "vehicles/Aircraft.h"

namespace {

// Runs one flight of a repeating landing contest and keeps its results in the preferences. Awake
// draws the target, loads its world and calls ChooseStart on both sides of the base Awake, so that
// a subclass can set the start before or after the level exists. Win and GameOver let the base
// class settle the game state and then go to Finish, which counts the landing, works out the
// points and updates the last scores and the record.
std::string ScoreKey(int i) { return "LandScore" + std::to_string(i); }

void AddOne(const std::string& key) { engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) + 1); }

bool MayLandOnCarrier(const std::string& model) {
    for (const auto& item : Master::Aircrafts())
        if (item->ID == model) return item->CarrierEnabled;
    return false;
}

}  // namespace

void Level_LandingCompetition::Awake() {
    airport = ExerciseKit::PlayItemAirport();
    // The model is looked up only when the draw is above 0.5, so a carrier-capable aircraft gets
    // the carrier about half the time and others go to the airport.
    toCarrier = engine::Random::Global().Value() > 0.5f && MayLandOnCarrier(AircraftModel());
    // The world first: the start of the fast contest is measured from it.
    ChallengeKit::LoadWorld(*this, toCarrier ? ChallengeKit::kCarrier : airport);
    ChooseStart(false);
    Level_Replay::Awake();
    ChooseStart(true);
    MissionTable::Build(*this, ChallengeKit::FlyAndLand(toCarrier ? ChallengeKit::kCarrier : airport));
}

void Level_LandingCompetition::LoadWeatherSet() {
    const auto& item = Master::SelectedPlayBox();
    FlownWeather = DrawRandomWeather();
    // The drawn weather is stored in the selected play item before the scene weather is loaded.
    if (item) item->weather = FlownWeather;
    LoadSceneWeather(true);
    EmitCloudParticles();
}

int Level_LandingCompetition::BasePoints(int wire) const {
    constexpr int kPoints[] = {3500, 5000, 7500, 10000, 5000};
    // The table is indexed by wire number, so the range check must come before the access.
    return wire >= 0 && wire <= 4 ? kPoints[wire] : 0;
}

int Level_LandingCompetition::LandingPoints() const {
    const Aircraft* a = ActiveAircraft.get();
    if (Master::GameState() != eGameState::WIN || !a || a->WireNumber < 0 || a->WireNumber > 4) return 0;
    // Wire 3 at 75.9 s gives 10000 - 75 * 10 = 9250; the runway's 3500 is used up after 350 s and
    // the result stays at 0. A subclass that lowers the base points still pays the full time
    // deduction.
    return std::max(0, BasePoints(a->WireNumber) - kPointsPerSecond * static_cast<int>(std::floor(LevelTime)));
}

void Level_LandingCompetition::Win() {
    if (Ended()) return;
    // The base call comes first because LandingPoints gives 0 unless the game state is WIN.
    Level_Replay::Win();
    Finish();
}

void Level_LandingCompetition::GameOver(const std::string& Message) {
    if (Ended()) return;
    Level_Replay::GameOver(Message);
    // A flight lost within the first 10 s leaves the statistics and scores untouched.
    if (LevelTime > kCountsAfter) Finish();
}

void Level_LandingCompetition::Finish() {
    if (finished_) return;
    finished_ = true;
    const bool won = Master::GameState() == eGameState::WIN;
    const Aircraft* a = ActiveAircraft.get();
    // Without an aircraft the wire is -1, which adds to the total but to no wire counter.
    CountLanding(won, a ? a->WireNumber : -1);
    const int points = LandingPoints();
    Score = static_cast<float>(points);
    // A lost flight is appended with 0 points, so it can push an older score out of the last ten.
    const int total = AppendScore(points);
    // The total must be strictly higher; equalling the best is not a record.
    if (total > engine::Prefs::GetInt("StatBestScore")) {
        engine::Prefs::SetInt("StatBestScore", total);
        NewRecord = true;
    }
}

void Level_LandingCompetition::CountLanding(bool won, int wire) {
    AddOne("StatTotalLandings");
    if (!won) return;
    if (wire == 0)
        AddOne("StatLandingsAirbase");
    else if (wire >= 1 && wire <= 4)
        AddOne("StatLandingsWire" + std::to_string(wire));
}

int Level_LandingCompetition::AppendScore(int score) {
    // Counts the keys filled without a gap from LandScore1; with three of them the new score goes
    // to LandScore4.
    int n = 0;
    while (n < kLastScores && engine::Prefs::HasKey(ScoreKey(n + 1))) ++n;
    if (n < kLastScores) {
        engine::Prefs::SetInt(ScoreKey(n + 1), score);
    } else {
        // Ascending order matters: each slot takes its neighbour's value before that neighbour is
        // overwritten. Score 2 moves to 1, and so on up to 10 to 9, which frees the last slot.
        for (int i = 1; i < kLastScores; ++i) engine::Prefs::SetInt(ScoreKey(i), engine::Prefs::GetInt(ScoreKey(i + 1)));
        engine::Prefs::SetInt(ScoreKey(kLastScores), score);
    }
    int total = 0;
    for (int i = 1; i <= kLastScores; ++i) total += engine::Prefs::GetInt(ScoreKey(i));
    return total;
}

void Level_LandingCompetition::ShowWinSummary() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate("WinA");
}

void Level_LandingCompetition::LoadNextLevel() {
    // Without a selected play item no scene is loaded.
    if (const auto& item = Master::SelectedPlayBox()) MenuMaster::PlaySceneLevel(item->sceneName);
}
