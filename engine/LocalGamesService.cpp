// The local games service.
#include "engine/LocalGamesService.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace engine {

// Sign-in state, last scores and last progress live in Prefs, so every instance sees the same
// values, while the report list belongs to one instance. Both report methods check IsSignedIn
// first, then store the value, append it to the list and log it. The Stored readers build their
// keys with the same helpers as the writers and work signed in or out.
bool LocalGamesService::IsSignedIn() const { return Prefs::GetInt(kSignedInKey, 0) == 1; }

void LocalGamesService::SignIn() {
    Prefs::SetInt(kSignedInKey, 1);
    Log::Info("games service: signed in");
}

void LocalGamesService::SignOut() {
    Prefs::SetInt(kSignedInKey, 0);
    Log::Info("games service: signed out");
}

std::string LocalGamesService::ScoreKey(std::string_view leaderboard) {
    return "GamesService_Score_" + std::string(leaderboard);
}

std::string LocalGamesService::ProgressKey(std::string_view achievement) {
    return "GamesService_Progress_" + std::string(achievement);
}

void LocalGamesService::ReportScore(std::string_view leaderboard, long long score) {
    if (!IsSignedIn()) {
        Log::Warning("games service: not signed in, score for '" + std::string(leaderboard) + "' dropped");
        return;
    }
    // Kept as text: a leaderboard score is a 64-bit integer, wider than the store's int.
    Prefs::SetString(ScoreKey(leaderboard), std::to_string(score));
    // The list holds doubles, exact for integers up to 2^53: 9007199254740993 is listed as
    // 9007199254740992, while the stored text keeps every digit.
    reports_.push_back({GamesServiceReport::Kind::Score, std::string(leaderboard), static_cast<double>(score)});
    Log::Info("games service: leaderboard=" + std::string(leaderboard) + " score=" + std::to_string(score));
}

void LocalGamesService::ReportProgress(std::string_view achievement, double percent) {
    if (!IsSignedIn()) {
        Log::Warning("games service: not signed in, progress for '" + std::string(achievement) + "' dropped");
        return;
    }
    // NaN and infinities stop here, before they reach the store or the list.
    if (!std::isfinite(percent)) {
        Log::Error("games service: progress for '" + std::string(achievement) + "' is not a number, dropped");
        return;
    }
    // The store keeps a float and the list the full double, so 33.3 reads back as about
    // 33.2999992.
    Prefs::SetFloat(ProgressKey(achievement), static_cast<float>(percent));
    reports_.push_back({GamesServiceReport::Kind::Progress, std::string(achievement), percent});
    char text[32];
    // to_chars writes no terminator, so end marks where the text stops.
    auto end = std::to_chars(text, text + sizeof text, percent).ptr;
    Log::Info("games service: achievement=" + std::string(achievement) + " progress=" + std::string(text, end));
}

long long LocalGamesService::StoredScore(std::string_view leaderboard) {
    std::string text = Prefs::GetString(ScoreKey(leaderboard), "");
    long long value = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text must parse whole and fit: "12x" stops at the x and gives -1.
    if (ec != std::errc() || ptr != text.data() + text.size()) return -1;
    return value;
}

double LocalGamesService::StoredProgress(std::string_view achievement) {
    return Prefs::GetFloat(ProgressKey(achievement), 0);
}

}  // namespace engine
