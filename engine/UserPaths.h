// Where the game keeps what belongs to the user (preferences and the like),
// following the XDG base directory rules.
#pragma once

#include <string>

namespace engine {

class UserPaths {
public:
    // $XDG_DATA_HOME/ondavar when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/ondavar (HOME from the password database when unset).
    // The folder is created when missing; a failure is logged and the path still returned.
    static std::string UserDataDir();
    // UserDataDir() + "/prefs.sqlite".
    static std::string DefaultPrefsPath();
};

}  // namespace engine
