// What every command does first: the data folder, the preferences store and the log.
#pragma once

#include "app/Options.h"

namespace app {

// Sets the log level (warnings and errors, information too with --verbose), points the
// resources at the data folder once it holds the world data, and opens the preferences store;
// false, with the reason on standard error, on a fatal problem.
bool Startup(const Options& o);

}  // namespace app
