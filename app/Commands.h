// The commands of the ondavar program; each returns the process exit code.
#pragma once

#include "app/Options.h"

namespace engine {
class Window;
}

namespace app {

int RunWindow(const Options& o);
// A play item in the window, from its briefing (after RunWindow's start-up and window).
int RunPlayItemWindow(const Options& o, engine::Window& window);
// The boot and menu scenes (after RunWindow's start-up and window).
int RunMenuWindow(const Options& o, engine::Window& window);
int RunHeadless(const Options& o);
int RunState(const Options& o);
int RunListPlayItems(const Options& o);

}  // namespace app
