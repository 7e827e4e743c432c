// Handing an address to xdg-open.
#include "frontend/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"

extern char** environ;

namespace LinkOpener {

bool Open(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n\"'`$;|&<>\\") != std::string::npos) {
        engine::Log::Warning("link refused: " + url);
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("no desktop opener for " + url);
        return false;
    }
    waitpid(pid, nullptr, 0);  // the opener hands the address on and returns at once
    return true;
}

}  // namespace LinkOpener
