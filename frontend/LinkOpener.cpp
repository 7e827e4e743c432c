// Checking an address and handing it to xdg-open by fork and exec.
#include "frontend/LinkOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "engine/Log.h"

namespace LinkOpener {

namespace {

constexpr size_t kMaxLength = 2048;

// The characters an address may hold once it is properly encoded (unreserved, reserved and
// '%'): anything else (blanks, quotes, control characters, bytes above ASCII) means it was not.
bool UrlChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// The real launcher: the child becomes xdg-open with the address as its only argument, so no
// character of the address can reach a shell or an option parser.
bool ForkExec(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // The opener hands the address on to the browser and returns at once.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) != 127;
}

Launcher& CurrentLauncher() {
    static Launcher launcher;
    return launcher;
}

}  // namespace

std::string Refusal(const std::string& url) {
    if (url.empty()) return "empty address";
    if (url.front() == '-') return "address starts with '-'";
    if (url.size() > kMaxLength) return "address too long";
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return "control character in address";
        if (!UrlChar(c)) return "character not allowed in an address";
    }
    if (url.rfind("https://", 0) != 0) return "not an https address";
    const size_t host = std::strlen("https://");
    if (url.size() == host || url[host] == '/' || url[host] == '?' || url[host] == '#') return "no host";
    return {};
}

bool IsAllowed(const std::string& url) { return Refusal(url).empty(); }

std::string Encode(const std::string& url) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        if (UrlChar(c) || c < 0x20 || c == 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool Open(const std::string& url) {
    const std::string why = Refusal(url);
    if (!why.empty()) {
        // The address itself may hold control characters: only its length goes to the log.
        engine::Log::Warning("link refused (" + why + "), " + std::to_string(url.size()) + " characters");
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    const bool ran = CurrentLauncher() ? CurrentLauncher()(argv) : ForkExec(argv);
    if (!ran) engine::Log::Warning("no desktop opener for " + url);
    return ran;
}

void SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

}  // namespace LinkOpener
