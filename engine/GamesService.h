// The platform's games service as the game sees it: sign-in state, leaderboard scores and
// achievement progress, behind one interface with one installed implementation.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    // Fire and forget: nothing waits for the outcome and nothing is retried.
    virtual void ReportScore(std::string_view leaderboard, long long score) = 0;
    // percent runs 0..100.
    virtual void ReportProgress(std::string_view achievement, double percent) = 0;

    // Installs the service every call below goes to; null uninstalls it.
    static void Use(std::unique_ptr<GamesService> service);
    // The installed service; when none is, a LocalGamesService is installed.
    static GamesService& Current();
};

}  // namespace engine
