// Twenty simulated minutes of the HAR from the default airport over the real streamed terrain:
// the coordinate advances smoothly across tile scrolls, the speed never jumps, and the height
// above the ground agrees with the height images.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/FreeFlight.h"
#include "core/Master.h"
#include "engine/Culture.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/render/Celestial.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"
#include "tests/support/WorldFlightTest.h"

namespace {

// The height the shipped height images give a coordinate: red is the height as a fraction of
// 9809.596 m with the sea at 1130 m.
std::optional<float> ImageHeight(float lat, float lon) {
    float px = TW_WorldGrid::PixelFromLongitude(lon), py = TW_WorldGrid::PixelFromLatitude(lat);
    int qx = static_cast<int>(px / 256), qy = static_cast<int>(py / 256);
    auto img = engine::Resources::LoadImage(
        engine::Format(engine::Culture::Invariant(), "tworld/heights/heightdata_{0:00}_{1:00}", qx, qy));
    if (!img) return std::nullopt;
    engine::Color c = img->GetPixelBilinear((px - qx * 256) / 256.0f, (py - qy * 256) / 256.0f);
    return c.r * 9809.596f - 1130.0f;
}

struct FreeFlightTest : test::WorldFlightTest {
};

}  // namespace

TEST_F(FreeFlightTest, TwentyMinutesAcrossTileScrolls) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.height = 2600;   // over the southern Apennines, west-north-west of Taranto
    setup.heading = 290;
    setup.throttle = 0.7f;
    ASSERT_EQ(flight.Start(setup), "");
    Aircraft& har = *flight.vehicle();
    // Internal fuel lasts about a quarter of an hour at this throttle: carry enough for the whole flight.
    har.InitialFuel = har.FuelLeft = 12000;

    int shifts = 0;
    engine::Vec3 shifted(0);
    auto token = TW_WorldManager::VehicleShifted.Subscribe([&](const engine::Vec3& d) {
        ++shifts;
        shifted += d;
    });

    engine::Vec3 last = har.transform().position();
    float lastSpeed = har.Velocita;
    double travelled = 0;
    app::FlightSample prev = flight.Sample();
    int landChecks = 0;
    for (int i = 1; i <= 20 * 60 * 50; ++i) {
        flight.Run(app::FreeFlight::kStep);
        ASSERT_FALSE(flight.Crashed()) << "t=" << i * 0.02;
        engine::Vec3 now = har.transform().position();
        // A scroll moves the vehicle back by a tile; add it back before measuring the step.
        float step = engine::Distance(now - shifted, last);
        shifted = engine::Vec3(0);
        travelled += step;
        ASSERT_LT(step, har.Velocita * 0.02f + 1.0f) << "a jump in position at t=" << i * 0.02;
        ASSERT_LT(std::fabs(har.Velocita - lastSpeed), 1.0f) << "a jump in speed at t=" << i * 0.02;
        last = now;
        lastSpeed = har.Velocita;

        if (i % (10 * 50) != 0) continue;
        app::FlightSample s = flight.Sample();
        // The coordinate moves on at the vehicle's speed: 10 s at 200..300 m/s.
        float km = TW_WorldGrid::GreatCircleKm(prev.lat, prev.lon, s.lat, s.lon);
        EXPECT_GT(km, 1.5f) << "t=" << s.t;
        EXPECT_LT(km, 3.5f) << "t=" << s.t;
        prev = s;
        // Below the vehicle: the collider's ground, the height image, and the vehicle's own ray.
        auto ground = TW_WorldManager::GroundHeight(now.x, now.z);
        auto image = ImageHeight(s.lat, s.lon);
        ASSERT_TRUE(ground && image) << "t=" << s.t;
        if (*image > 50) {
            ++landChecks;
            EXPECT_NEAR(*ground, *image, 90) << "t=" << s.t << " lat=" << s.lat << " lon=" << s.lon;
        }
        float groundOrSea = std::max(*ground, 0.0f);
        EXPECT_NEAR(har.Altitude, now.y - groundOrSea, 120) << "t=" << s.t;
    }
    TW_WorldManager::VehicleShifted.Unsubscribe(token);
    EXPECT_GE(shifts, 3) << "several tile scrolls";
    EXPECT_GT(landChecks, 10) << "the route crosses land";
    EXPECT_GT(travelled, 200000);
}

TEST_F(FreeFlightTest, LandmarksStandOnTheGroundAroundTheAirport) {
    app::FreeFlight flight;
    ASSERT_EQ(flight.Start({}), "");
    flight.Run(0.1);
    int found = 0;
    for (const char* name : {"Castle", "Cathedral", "Lighthouse", "Crane", "SwingBridge"}) {
        engine::SceneObject* o = flight.runtime().Find(name);
        if (!o) continue;
        ++found;
        const engine::Vec3 p = o->transform().position();
        auto ground = TW_WorldManager::GroundHeight(p.x, p.z);
        ASSERT_TRUE(ground) << name;
        EXPECT_NEAR(p.y, *ground, 40) << name << " stands on the ground, not under it";
        EXPECT_NE(o->GetComponentInChildren<engine::MeshRenderer>(), nullptr) << name;
    }
    EXPECT_GE(found, 3) << "Taranto's landmarks are within the loaded tiles";

    // The default airport stands on its tile with its runway zone lit by edge lamps.
    engine::SceneObject* airport = flight.runtime().Find(TW_Main::DefaultAirport);
    ASSERT_NE(airport, nullptr);
    engine::SceneObject* zone = airport->FindInDescendants("over_runway");
    ASSERT_NE(zone, nullptr);
    int halos = 0;
    for (auto& c : zone->children()) halos += c->name().rfind("HaloRunway_", 0) == 0;
    EXPECT_GT(halos, 20);
    EXPECT_EQ(halos % 2, 0) << "in pairs along the runway";
}

TEST(PicturePose, SunCrossesTheElevationOnceEachWayOrStaysAtNoon) {
    struct Case {
        engine::DateTime day;
        double lat, lon;
        bool crosses;
    };
    const Case cases[] = {
        {{2026, 12, 27, 0, 0, 0}, 40.52, 17.40, true},   // a winter day in southern Italy
        {{2026, 6, 21, 0, 0, 0}, 40.52, 17.40, true},    // midsummer there
        {{2026, 3, 20, 0, 0, 0}, -33.9, 151.2, true},    // the southern hemisphere
        {{2026, 12, 21, 0, 0, 0}, 78.2, 15.6, false},    // polar night: the sun never gets 15° high
    };
    for (const Case& c : cases) {
        auto [rise, set] = app::SunAtElevation(c.day, c.lat, c.lon, 15);
        auto e = [&](const app::SunMoment& m) { return engine::Celestial::Sun(m.utc, c.lat, c.lon).elevation; };
        if (!c.crosses) {
            EXPECT_EQ(rise.utc.Ticks(), set.utc.Ticks()) << c.lat;
            continue;
        }
        EXPECT_NEAR(e(rise), 15, 0.3) << c.lat;
        EXPECT_NEAR(e(set), 15, 0.3) << c.lat;
        EXPECT_LT(rise.utc.Ticks(), set.utc.Ticks());
        // The sun climbs in the east and sinks in the west.
        EXPECT_GT(std::sin(rise.azimuth * engine::kDeg2Rad), 0) << c.lat;
        EXPECT_LT(std::sin(set.azimuth * engine::kDeg2Rad), 0) << c.lat;
    }
}

TEST_F(FreeFlightTest, PicturePoseHeadsForTheCoastWithTheSunInSight) {
    app::FreeFlight flight;
    app::FreeFlight::Setup setup;
    setup.utc = engine::DateTime{2026, 12, 27, 12, 0, 0, 0, 0, engine::DateTimeKind::Utc};
    setup.pictureSunElevation = 15;
    ASSERT_EQ(flight.Start(setup), "");
    engine::Runtime& rt = flight.runtime();
    auto* sky = rt.FindObjectOfType<engine::Sky>();
    ASSERT_NE(sky, nullptr);
    EXPECT_NEAR(sky->sunElevation(), 15, 0.5);
    const engine::Vec3 p = flight.vehicle()->transform().position();
    const float heading = flight.vehicle()->transform().eulerAngles().y;
    // The sun within the picture's width of the heading.
    const engine::Vec3 sun = sky->sunDirection();
    const float sunBearing = std::atan2(sun.x, sun.z) * engine::kRad2Deg;
    EXPECT_LE(std::abs(std::remainder(sunBearing - heading, 360.0f)), 30.5f);
    // Open water somewhere ahead along that heading within the loaded tiles.
    bool water = false;
    const float a = heading * engine::kDeg2Rad;
    for (float d = 500; d < 60000 && !water; d += 500) {
        auto share = app::WaterShareAt(rt, p.x + std::sin(a) * d, p.z + std::cos(a) * d);
        if (!share) break;
        water = *share > 0.5f;
    }
    EXPECT_TRUE(water);
}
