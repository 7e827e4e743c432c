// What every command does first: the data folder, the preferences store and the log.
#pragma once

#include "app/Options.h"

namespace app {

// Points the resources at the data folder and opens the preferences store; false on a fatal problem.
bool Startup(const Options& o, bool quietLog);

}  // namespace app
