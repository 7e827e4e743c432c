// Free flights where the ground is not the streamed tiles: the HAR from Svalbard over the polar
// ice across tile edges, and the terrain lines a headless run prints for scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "app/FreeFlight.h"
#include "world/TW_Weather.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"
#include "tests/support/WorldFlightTest.h"

namespace {

struct PolarAndZoneFlightTest : test::WorldFlightTest {
    const char* MadeBySetup() const override { return "tworld/HD/LIBG_HD/Terrain13.png"; }
};

std::string RunProgram(const std::string& args) {
    const std::string cmd = "'" + std::string(ONDAVAR_BIN) + "' --data '" ONDAVAR_DATA_DIR "' " + args + " 2>&1";
    std::string out;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST_F(PolarAndZoneFlightTest, TheHarClimbsOutOfSvalbardAcrossPolarTileEdges) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.airport = "ENSB";  // 78.2° N
    setup.height = 300;
    // Still air: this flight is about the tiles, and the gusts of the airport's weather would
    // need a pilot's corrections over the rising ice.
    TW_Weather still(12, TW_WeatherType::Clear, TW_CloudType::None, 4000, 0, 0);
    still.WindStrenght = 0;
    setup.weather = still;
    ASSERT_EQ(flight.Start(setup), "");
    ASSERT_EQ(flight.world()->TerrainMode, TW_TerrainMode::Polar);
    int shifts = 0;
    auto token = TW_WorldManager::VehicleShifted.Subscribe([&](const engine::Vec3&) { ++shifts; });
    // Full throttle and a little back stick through the hub.
    flight.hub()->Potenza = 1;
    flight.hub()->Pitch = -0.15f;
    double travelled = 0;
    engine::Vec3 last = flight.vehicle()->transform().position();
    auto lastShift = shifts;
    const app::FlightSample start = flight.Sample();
    app::FlightSample s = start;
    for (int second = 0; second < 400 && travelled < 60000; ++second) {
        flight.Run(1.0);
        ASSERT_FALSE(flight.Crashed()) << "t=" << second;
        s = flight.Sample();
        const engine::Vec3 now = flight.vehicle()->transform().position();
        if (shifts == lastShift) travelled += engine::Distance(engine::Vec2(now.x, now.z), engine::Vec2(last.x, last.z));
        else travelled += flight.vehicle()->Velocita;  // the shift moved the vehicle back by a tile
        last = now;
        lastShift = shifts;
        EXPECT_TRUE(std::isfinite(s.agl) && s.agl > 0) << "t=" << s.t << " agl=" << s.agl;
        if (second == 30) flight.hub()->Pitch = 0;
    }
    TW_WorldManager::VehicleShifted.Unsubscribe(token);
    EXPECT_GE(travelled, 60000);
    EXPECT_GE(shifts, 2) << "across tile edges";
    EXPECT_GT(s.altitude, start.altitude) << "climbed";
    EXPECT_GT(std::abs(s.lat - start.lat) + std::abs(s.lon - start.lon), 0.3) << "the coordinate follows the vehicle";
}

TEST_F(PolarAndZoneFlightTest, HeadlessRunsSayWhichTerrainTheyFlyOver) {
    struct Case {
        const char* airport;
        const char* line;
    } cases[] = {
        {"LIBG", "terrain=HD zone=LIBG_HD\n"},
        {"ENSB", "terrain=Polar\n"},
        {"LIRF", "terrain=Standard\n"},
    };
    for (const Case& c : cases) {
        const std::string out = RunProgram(std::string("--headless --vehicle HAR --seconds 2 --airport ") + c.airport);
        const size_t line = out.find(c.line), sample = out.find("t=0.00 ");
        ASSERT_NE(line, std::string::npos) << out;
        EXPECT_LT(line, sample) << "before the samples";
        EXPECT_NE(out.find("result=RUNNING"), std::string::npos) << out;
    }
}

}  // namespace
