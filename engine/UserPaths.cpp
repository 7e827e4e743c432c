// The user's data folder.
#include "engine/UserPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Picks a base folder from the environment, falling back to the password database and then the
// working folder, and creates the game's folder beneath it.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

std::string BaseDir() {
    // Relative values are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    std::string home = HomeDir();
    if (home.empty()) {
        Log::Warning("no home folder known; keeping user data in the working folder");
        return ".";
    }
    return home + "/.local/share";
}

}  // namespace

// With XDG_DATA_HOME unset and HOME=/home/u this gives /home/u/.local/share/ondavar.
std::string UserPaths::UserDataDir() {
    std::string dir = BaseDir() + "/ondavar";
    std::error_code ec;
    // The error_code overload reports failure without throwing, and an existing folder is no
    // error.
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("cannot create the user data folder " + dir + ": " + ec.message());
    return dir;
}

std::string UserPaths::DefaultPrefsPath() { return UserDataDir() + "/prefs.sqlite"; }

}  // namespace engine
