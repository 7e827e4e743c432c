// The one way every page opens an address in the desktop's browser: only https addresses made
// of URL characters, handed to xdg-open as its one argument by fork and exec, never a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LinkOpener {

// Why an address may not be opened; empty when it may.
std::string Refusal(const std::string& url);
bool IsAllowed(const std::string& url);

// The address with every byte that may not stand in one (blanks, quotes, letters beyond ASCII)
// percent-encoded; control characters are left as they are, so the address stays refused.
std::string Encode(const std::string& url);

// False (logged) when the address is refused or no opener could start.
bool Open(const std::string& url);

// What starts the opener: given the program's argv ("xdg-open", url), true when it ran.
// Tests install a recorder; null puts the real launcher back.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
void SetLauncher(Launcher launcher);

}  // namespace LinkOpener
