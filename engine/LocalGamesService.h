// The games service without a platform: keeps what it is given in the preferences store,
// writes every report to the log and remembers the reports of this run for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GamesService.h"

namespace engine {

struct GamesServiceReport {
    enum class Kind { Score, Progress };
    Kind kind;
    std::string id;
    double value;  // the score, or the progress in percent
};

class LocalGamesService : public GamesService {
public:
    static constexpr std::string_view kSignedInKey = "GamesService_SignedIn";

    bool IsSignedIn() const override;
    void SignIn() override;
    void SignOut() override;
    // While signed out a report is dropped with a warning, as a platform service would refuse it.
    void ReportScore(std::string_view leaderboard, long long score) override;
    void ReportProgress(std::string_view achievement, double percent) override;

    // The reports accepted by this instance, in order.
    const std::vector<GamesServiceReport>& Reports() const { return reports_; }

    // What the store holds: the last score reported to a leaderboard (-1 for none) and the
    // last progress of an achievement in percent (0 for none).
    static long long StoredScore(std::string_view leaderboard);
    static double StoredProgress(std::string_view achievement);
    static std::string ScoreKey(std::string_view leaderboard);
    static std::string ProgressKey(std::string_view achievement);

private:
    std::vector<GamesServiceReport> reports_;
};

}  // namespace engine
