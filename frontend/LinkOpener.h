// Opening an address in the desktop's browser: only http and https addresses, handed to the
// opener as one argument, never through a shell.
#pragma once

#include <string>

namespace LinkOpener {

// False (logged) when the address is refused or no opener could start.
bool Open(const std::string& url);

}  // namespace LinkOpener
