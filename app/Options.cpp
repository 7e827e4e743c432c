// The command line of the ondavar program.
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {
namespace {
// Longer runs are no test or script's business, and frame counts of them would overflow.
constexpr double kMaxSeconds = 1e6;

// Finite decimal numbers only: "inf" and "nan" parse but are never a count of seconds.
bool ParseNumber(const std::string& text, double& out) {
    // The whole text must be the number: "10s" stops before the end and an empty text doesn't
    // parse, so both fail. `out` may have been written even then, so callers have to look at the
    // result first.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}
}  // namespace

std::string HelpText() {
    // The defaults and limits are written out by hand here. A change to the defaults in Options,
    // to kSimulationStep or to the page list below has to be repeated in this text.
    return "usage: ondavar [options]\n"
           "  (no command)              the game in a window, from the boot page and the menus\n"
           "  --free-flight             in the window: a free flight at once (as --vehicle, --airport,\n"
           "                            --on-runway, --on-carrier and --hour also start one)\n"
           "  --menu-page NAME          in the window: open the menu page NAME (Home, Scenarios,\n"
           "                            Scenario1, ...) after the boot page, for screenshots\n"
           "                            (Showroom/ID: the vehicle showroom on vehicle ID)\n"
           "  --headless                run without a window or sound at full speed and print samples\n"
           "    --seconds N             simulated seconds to run (default 10, at least 0.02)\n"
           "    --every S               seconds between samples (default 1, at least 0.02)\n"
           "    --play-item ID          the play item to fly\n"
           "    --vehicle ID            the vehicle to use\n"
           "    --airport ICAO          the airport to start from\n"
           "    --seed N                the random seed\n"
           "  --state                   print the application state after start-up\n"
           "  --list-play-items         one line per play item with its record and medal\n"
           "  --data DIR                read the game's data from DIR\n"
           "  --prefs FILE              use FILE as the preferences store\n"
           "  --screenshot FILE         in the window: draw --seconds of frames, save them as a PNG and quit\n"
           "  --on-runway               in the window: start standing on the runway instead of in flight\n"
           "  --on-carrier              in the window: start on the deck of a carrier under way off the coast\n"
           "  --hour H                  in the window: the sky's hour of today, UTC (0 to 24; 22 is night\n"
           "                            over Europe), for screenshots and play\n"
           "  --level NAME              in the window: the challenge or special scene of that level template\n"
           "                            (challengemaxspeed, airshow, landingcompetition ...), on a play\n"
           "                            item of its kind made for the run; --page and --screenshot apply\n"
           "  --page NAME               in the window with --play-item: reach the level page NAME first\n"
           "                            (Start, GameIntro, InGame, MapMode, Pause, Map, Win, End, Replay;\n"
           "                            for screenshots; MapMode is the in-flight map, Refuelling a\n"
           "                            tanker called and the vehicle refuelling behind it)\n"
           "  --verbose                 information lines too (by default warnings and errors only)\n"
           "  --help                    this text\n";
}

// Reads from left to right and gives up at the first bad argument, without any options. A repeated
// option overwrites the earlier one, and so does a command: `--headless --state` ends as State.
// Whether options fit together isn't checked here.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // Steps `i` onto the value, so the loop's own increment then passes it. The next argument is
    // taken whatever it looks like: `--data --verbose` reads "--verbose" as the directory. At the
    // end of the line it returns false and leaves `i` and `value` alone.
    auto need = [&](size_t& i, std::string& value) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            o.command = Command::Headless;
        } else if (a == "--state") {
            o.command = Command::State;
        } else if (a == "--list-play-items") {
            o.command = Command::ListPlayItems;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--on-runway") {
            o.onRunway = true;
        } else if (a == "--free-flight") {
            o.freeFlight = true;
        } else if (a == "--on-carrier") {
            o.onCarrier = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this: a bad argument further along still fails the whole line,
            // and a later command replaces Help.
            o.command = Command::Help;
        } else if (a == "--seconds" || a == "--every") {
            double d = 0;
            // The checks run in this order because `d` means nothing until the value has been
            // found and parsed. The lower limit also keeps the sampling loops going: they add
            // `every` to the next sample time, and with 0 they would never reach the end. A
            // missing value is reported as ''.
            if (!need(i, v) || !ParseNumber(v, d) || d < kSimulationStep || d > kMaxSeconds)
                return {std::nullopt, "bad value for " + a + ": '" + v + "' (seconds from 0.02 to 1000000)"};
            (a == "--seconds" ? o.seconds : o.every) = d;
        } else if (a == "--hour") {
            double d = 0;
            // The range is half open: 0 and 23.5 pass, 24 itself is refused.
            if (!need(i, v) || !ParseNumber(v, d) || d < 0 || d >= 24)
                return {std::nullopt, "bad value for --hour: '" + v + "' (hours from 0 to 24)"};
            o.hour = d;
        } else if (a == "--seed") {
            double d = 0;
            // Range first, then the cast, since converting a double that doesn't fit into an
            // unsigned is undefined. The last test refuses fractions: 1.5 becomes 1, which
            // differs. A double holds each whole number up to 4294967295 exactly, so no seed is
            // altered on the way, and "1e3" is taken as 1000.
            if (!need(i, v) || !ParseNumber(v, d) || d < 0 || d > 4294967295.0 || d != static_cast<unsigned>(d))
                return {std::nullopt, "bad value for --seed: '" + v + "'"};
            o.seed = static_cast<unsigned>(d);
        } else if (a == "--play-item" || a == "--level" || a == "--vehicle" || a == "--airport" || a == "--data" || a == "--prefs" ||
                   a == "--screenshot" || a == "--page" || a == "--menu-page") {
            // Empty values are refused because the plain string options, such as the screenshot or
            // the menu page, use empty for "not given". Apart from the page, the names aren't
            // checked here; the headless command looks up its play item and vehicle itself.
            if (!need(i, v) || v.empty()) return {std::nullopt, "missing value for " + a};
            if (a == "--play-item") o.playItem = v;
            if (a == "--level") o.level = v;
            if (a == "--vehicle") o.vehicle = v;
            if (a == "--airport") o.airport = v;
            if (a == "--data") o.dataDir = v;
            if (a == "--prefs") o.prefsFile = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--menu-page") o.menuPage = v;
            if (a == "--page") {
                // Matched exactly, upper and lower case included. A new page needs adding both
                // here and in the error text below. MapMode also makes WantsFreeFlight true.
                static const std::vector<std::string> kPages = {"Start", "GameIntro", "InGame", "MapMode", "Pause", "Map", "Win", "End", "Replay", "Refuelling"};
                if (std::find(kPages.begin(), kPages.end(), v) == kPages.end())
                    return {std::nullopt, "bad value for --page: '" + v + "' (Start, GameIntro, InGame, MapMode, Pause, Map, Win, End, Replay or Refuelling)"};
                o.page = v;
            }
        } else {
            // Stray words end up here, and so does the form with an equals sign: `--seed=5` is
            // compared as one piece and matches nothing.
            return {std::nullopt, "unknown argument: '" + a + "'"};
        }
    }
    return {o, ""};
}

}  // namespace app
