// The command line of the ondavar program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Window, Headless, State, ListPlayItems, Help };

struct Options {
    Command command = Command::Window;
    double seconds = 10;
    double every = 1;
    std::optional<std::string> playItem;
    // window: a challenge or special scene by its level template, on a play item of its kind made
    // for the run (no play item of the table names these levels)
    std::optional<std::string> level;
    std::optional<std::string> vehicle;
    std::optional<std::string> airport;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string prefsFile;
    std::string screenshot;  // window: draw --seconds of frames at 60 a second, save a PNG, quit
    bool onRunway = false;   // window: the free flight starts standing on the airport's runway
    bool onCarrier = false;  // window: the free flight starts on the deck of a carrier off the coast
    std::optional<double> hour;  // window: the sky's hour of today (UTC) in place of the picture's or now
    std::string page;        // window with --play-item: the level page to reach before the frames
    std::string menuPage;    // window: the menu page to reach before the frames
    bool freeFlight = false;  // window: a free flight at once instead of the menus
    bool verbose = false;    // information lines too, not only warnings and errors

    // The window flies at once when asked for a vehicle, an airport, a start or a sky of its
    // own (or the free flight's map); otherwise it opens on the boot page and the menus.
    bool WantsFreeFlight() const {
        return freeFlight || vehicle || airport || onRunway || onCarrier || hour || page == "MapMode";
    }
};

// The simulation's fixed step: --seconds and --every below it could never be honoured.
inline constexpr double kSimulationStep = 0.02;

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // names the bad argument when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
