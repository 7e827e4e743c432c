// The commands of the ondavar program; each returns the process exit code.
#pragma once

#include "app/Options.h"

namespace app {

int RunWindow(const Options& o);
int RunHeadless(const Options& o);
int RunState(const Options& o);
int RunListPlayItems(const Options& o);

}  // namespace app
