// `ondavar --headless`: runs the simulation at full speed and prints key=value samples.
#include <cstdio>

#include "app/Commands.h"
#include "app/FreeFlight.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Random.h"
#include "world/TW_WorldManager.h"

namespace app {

namespace {

// The play item's level through its mode, sampled like a free flight.
int RunPlayItem(const Options& o) {
    // Samples are due at 0, `every`, 2 × `every` and so on up to `seconds`. The exit code is 1
    // only when the item can't start; how the flight went is told by the result line alone.
    PlayItemRun run;
    if (std::string error = run.Start(*o.playItem); !error.empty()) {
        std::fprintf(stderr, "ondavar: %s\n", error.c_str());
        return 1;
    }
    double next = 0;
    // The small slack keeps the last sample when rounding adds up: with 0.3 seconds and 0.1
    // between samples, `next` reaches 0.30000000000000004 and would otherwise miss the end.
    while (next <= o.seconds + 1e-9) {
        // The gap is measured from the run's own clock, so a run that went a little too far
        // shortens the next one instead of shifting all later samples.
        if (next > run.FlightTime()) run.Run(next - run.FlightTime());
        std::printf("%s\n", FormatSample(run.Sample()).c_str());
        if (run.Ended()) break;
        next += o.every;
    }
    std::printf("result=%s t=%.2f score=%.2f\n", run.Result().c_str(), run.FlightTime(), run.Score());
    return 0;
}

// Prints one line whenever the world switches its terrain, for as long as it lives.
class TerrainModeLines {
public:
    TerrainModeLines()
        : token_(TW_WorldManager::TerrainModeChanged.Subscribe([](TW_TerrainMode mode, const std::string& zone) {
              std::printf("%s\n", TW_WorldManager::TerrainModeLine(mode, zone).c_str());
          })) {}
    ~TerrainModeLines() { TW_WorldManager::TerrainModeChanged.Unsubscribe(token_); }

private:
    int token_;
};

}  // namespace

int RunHeadless(const Options& o) {
    if (!Startup(o)) return 1;
    // Subscribed before the flight starts, so that terrain switches while the world loads are
    // printed too.
    TerrainModeLines terrainLines;
    if (o.seed) {
        engine::Random::InitState(*o.seed);
        Manager::FixedSeed = *o.seed;  // the level scene's bootstrap would reseed from the clock
    }
    Master::EnsureStarted();
    // A play item takes precedence: the vehicle and airport options are not looked at on this
    // path.
    if (o.playItem) {
        if (!PlayBox::Find(*o.playItem)) {
            std::fprintf(stderr, "ondavar: no play item '%s' (see --list-play-items)\n", o.playItem->c_str());
            return 2;
        }
        return RunPlayItem(o);
    }
    if (o.vehicle) {
        bool known = false;
        for (const auto& item : Master::Aircrafts()) known = known || item->ID == *o.vehicle;
        if (!known) {
            std::fprintf(stderr, "ondavar: no vehicle '%s' in the catalogue\n", o.vehicle->c_str());
            return 2;
        }
    }
    FreeFlight flight;
    FreeFlight::Setup setup;
    if (o.vehicle) setup.vehicle = *o.vehicle;
    if (o.airport) setup.airport = *o.airport;
    if (std::string error = flight.Start(setup); !error.empty()) {
        std::fprintf(stderr, "ondavar: %s\n", error.c_str());
        // Exit code 2 means a name that isn't known, 1 any other failure to start. The airport
        // case is told by the start of the error text, so that wording must stay in step with
        // FreeFlight::Start.
        return error.rfind("unknown airport", 0) == 0 ? 2 : 1;
    }
    // The runtime's clock may have moved during the start. Samples count from here: with a start
    // at 0.5, the sample due at 2 runs to 2.5 and prints 2.
    const double start = flight.runtime().time();
    double next = 0;
    while (next <= o.seconds + 1e-9) {
        double until = start + next;
        if (until > flight.runtime().time()) flight.Run(until - flight.runtime().time());
        FlightSample s = flight.Sample();
        s.t -= start;
        std::printf("%s\n", FormatSample(s).c_str());
        if (flight.Crashed()) break;
        next += o.every;
    }
    const FlightSample last = flight.Sample();
    std::printf("result=%s t=%.2f score=0\n", flight.Crashed() ? "GAMEOVER" : "RUNNING", last.t - start);
    return 0;
}

}  // namespace app
