// The world manager: terrain mode choice, the quadro block, zone entry and exit, the floating
// origin shift, putting the vehicle back, air elements and the resource-or-bundle search.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "TerrainWorldFixture.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "frontend/IUpdateProgress.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_TerrainModeManager.h"

using namespace terraintest;
using engine::Vec3;

namespace {

// A terrain manager of another mode that only counts what it is asked.
class FakeModeManager : public engine::Behaviour, public TW_TerrainModeManager {
public:
    void LoadWorld(IUpdateProgress*) override { ++loads; }
    void Unload() override { ++unloads; }
    bool IsLoading() const override { return false; }
    engine::Vec3 WorldPositionFromCoords(float, float) const override { return Vec3(0); }
    float StaticLatitude() const override { return 12.5f; }
    float StaticLongitude() const override { return 34.5f; }
    int loads = 0, unloads = 0;
};

struct WorldManagerTest : ::testing::Test {
    World w;
    FakeModeManager* AddManager(const char* name) {
        return &w.rt.CreateObject(name).AddComponent<FakeModeManager>();
    }
};

TEST_F(WorldManagerTest, PositionThatIsNotANumberKeepsTheWorldLoaded) {
    w.Build();
    w.wm->LoadWorld(40.7f, 17.9f);
    const int qx = w.wm->QuadroX, qy = w.wm->QuadroY;
    const size_t airports = w.wm->Airports.size();
    for (auto [lat, lon] : {std::pair{std::nanf(""), 17.9f}, std::pair{40.7f, float(INFINITY)}, std::pair{40.7f, 1e30f}}) {
        w.wm->LoadWorld(lat, lon);
        EXPECT_EQ(w.wm->QuadroX, qx);
        EXPECT_EQ(w.wm->QuadroY, qy);
        EXPECT_EQ(w.wm->WorldParts.size(), 4u);
        EXPECT_EQ(w.wm->Airports.size(), airports);
        EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    }
}

TEST_F(WorldManagerTest, ModeFollowsLatitudeAndStaticScenes) {
    w.Build();
    FakeModeManager* polar = AddManager("Polar");
    w.wm->TerrainManagerPolar.Reset(polar);

    w.wm->LoadWorld(75.0f, 20.0f);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    EXPECT_EQ(w.wm->WorldParts.size(), 4u);

    w.wm->LoadWorld(75.01f, 20.0f);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Polar);
    EXPECT_EQ(w.wm->MapCenterLatitude, 90.0f);
    EXPECT_EQ(polar->loads, 1);
    // Leaving standard mode unloads its tiles, disables the manager and hides its object.
    EXPECT_FALSE(w.tm->enabled());
    EXPECT_FALSE(w.tm->sceneObject().activeSelf());
    EXPECT_TRUE(w.wm->WorldParts.empty());

    w.wm->LoadWorld(-75.01f, 20.0f);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Polar);
    EXPECT_EQ(w.wm->MapCenterLatitude, -90.0f);
    EXPECT_EQ(polar->loads, 2);

    // Back to standard: the polar manager is switched off, the standard one on again.
    w.wm->LoadWorld(40.0f, 17.0f);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    EXPECT_FALSE(polar->enabled());
    EXPECT_TRUE(w.tm->enabled());
    EXPECT_TRUE(w.tm->sceneObject().activeSelf());

    // A scene with a static manager always loads it, at the manager's own coordinate.
    FakeModeManager* fixed = AddManager("Static");
    w.wm->TerrainManagerStatic.Reset(fixed);
    w.wm->LoadWorld(80.0f, 20.0f);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Static);
    EXPECT_EQ(fixed->loads, 1);
    EXPECT_FLOAT_EQ(w.wm->CurrentLatitude, 12.5f);
    EXPECT_FLOAT_EQ(w.wm->CurrentLongitude, 34.5f);
}

TEST_F(WorldManagerTest, BlockKeepsThePointInItsMiddleHalf) {
    w.Build();
    auto lonOf = [](float px) { return TW_WorldGrid::LongitudeFromPixel(px); };
    auto latOf = [](float py) { return TW_WorldGrid::LatitudeFromPixel(py); };
    struct Case {
        float px, py;
        int qx, qy;
    } cases[] = {
        {35 * 256 + 10.5f, 28 * 256 + 200.5f, 34, 28},  // 10 px into a quadro: the block starts one west
        {35 * 256 + 200.5f, 28 * 256 + 200.5f, 35, 28},  // 200 px: its own quadro
        {35 * 256 + 200.5f, 28 * 256 + 20.5f, 35, 27},   // low in its row: one row south
        // Rows 41 and 0 reach beyond 75°: points below it.
        {35 * 256 + 200.5f, TW_WorldGrid::PixelFromLatitude(74.9f), 35, 40},   // row 41 uses rows 40 and 41
        {35 * 256 + 200.5f, TW_WorldGrid::PixelFromLatitude(-74.9f), 35, 0},  // row 0, south half: stays row 0
    };
    ASSERT_EQ(static_cast<int>(TW_WorldGrid::PixelFromLatitude(74.9f)) / 256, 41);
    ASSERT_LT(TW_WorldGrid::PixelFromLatitude(-74.9f), 128);
    for (const Case& c : cases) {
        w.wm->LoadWorld(latOf(c.py), lonOf(c.px));
        EXPECT_EQ(w.wm->QuadroX, c.qx) << c.px << "," << c.py;
        EXPECT_EQ(w.wm->QuadroY, c.qy) << c.px << "," << c.py;
        EXPECT_EQ(w.wm->PxAbsQuadroStartX, c.qx * 256);
        EXPECT_EQ(w.wm->PxAbsQuadroStartY, c.qy * 256);
    }
}

TEST_F(WorldManagerTest, DateLineBlockUsesTheLastColumnsImageInItsWesternHalf) {
    AddImage(HeightName(63, 28), Filled(256, 256, [](int, int) { return engine::Color(RedOf(900), 0, 0.5f, 1); }));
    w.Build();
    w.wm->LoadWorld(TW_WorldGrid::LatitudeFromPixel(28 * 256 + 200), -179.9f);
    EXPECT_EQ(w.wm->QuadroX, -1);
    const engine::Color west = w.wm->World.GetPixel(100, 100), east = w.wm->World.GetPixel(300, 100);
    EXPECT_NEAR(west.r, RedOf(900), 1.0f / 255);
    EXPECT_NEAR(west.b, 0.5f, 1.0f / 255);
    EXPECT_NEAR(east.r, RedOf(200), 1.0f / 255);
    // The part of column 63 reads column 63's settings: texture set 4, area "Europe".
    EXPECT_EQ(w.wm->WorldParts[0]->QuadroX, -1);
    EXPECT_EQ(w.wm->WorldParts[0]->TextureSet, 4);
    EXPECT_EQ(w.wm->WorldParts[0]->WorldArea, "Europe");
    // Column 0 (east half) has texture set 2 in the fixture's settings image.
    EXPECT_EQ(w.wm->WorldParts[2]->TextureSet, 2);
}

TEST_F(WorldManagerTest, ZonesAreEnteredByTheSmallRectangleAndLeftByTheLargeOne) {
    w.Build();
    FakeModeManager* hd = AddManager("HD");
    w.wm->TerrainManagerHD.Reset(hd);
    w.wm->LoadWorld(41.5f, 17.4f);  // well north of the Taranto zone
    ASSERT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    for (int i = 0; i < 12 && !w.tm->Loaded; ++i) w.rt.Frame(0.02f);
    ASSERT_FALSE(w.wm->IsLoading());

    const TW_ZoneHD& zone = TW_Main::ZoneHDs[1];  // LIBG_HD
    w.wm->CurrentLatitude = zone.Latitude + 0.35f;  // inside the entry rectangle (0.3607°)
    w.wm->CurrentLongitude = zone.Longitude;
    w.wm->FixedUpdate();
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::HD);
    EXPECT_EQ(w.wm->CurrentZoneHD, &zone);
    EXPECT_EQ(hd->loads, 1);

    w.wm->CurrentLatitude = zone.Latitude + 0.39f;  // outside the entry, inside the exit (0.4058°)
    w.wm->FixedUpdate();
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::HD);

    w.wm->CurrentLatitude = zone.Latitude + 0.42f;  // outside the exit rectangle
    w.wm->FixedUpdate();
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    EXPECT_EQ(hd->unloads, 1);
}

TEST_F(WorldManagerTest, ZoneWithoutHighDetailManagerStaysOnTheStandardTerrain) {
    w.Build();
    const TW_ZoneHD& zone = TW_Main::ZoneHDs[1];
    w.LoadAt(zone.Latitude, zone.Longitude);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
    EXPECT_TRUE(w.tm->Loaded);
    w.wm->FixedUpdate();
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Standard);
}

TEST_F(WorldManagerTest, ShiftMovesVehicleTelemetryCameraAndAirs) {
    w.Build();
    engine::SceneObject& tanker = w.airs->CreateChild("Tanker");
    tanker.transform().SetPosition(Vec3(10, 3000, 10));
    w.vehicle->transform().SetPosition(Vec3(100, 500, 200));
    w.camera->transform().SetPosition(Vec3(90, 505, 180));
    Vec3 lastPosition(95, 500, 190);  // the telemetry's last position, 5 m and 10 m behind
    auto token = TW_WorldManager::VehicleShifted.Subscribe([&](const Vec3& d) { lastPosition += d; });

    w.wm->MoveWorldAirsDelta(engine::Vec2(-30000, 5));
    EXPECT_EQ(w.vehicle->transform().position(), Vec3(-29900, 500, 205));
    EXPECT_EQ(w.vehicle->transform().position() - lastPosition, Vec3(5, 0, 10));
    EXPECT_EQ(w.camera->transform().position(), Vec3(-29910, 505, 185));
    EXPECT_EQ(tanker.transform().position(), Vec3(-29990, 3000, 15));

    // A vehicle under a parent (on a deck) is not moved, nor is its last position.
    engine::SceneObject& deck = w.rt.CreateObject("Deck");
    w.vehicle->transform().SetParent(&deck.transform());
    const Vec3 before = w.vehicle->transform().position(), lastBefore = lastPosition;
    w.wm->MoveWorldAirsDelta(Vec3(1000, 0, 0));
    EXPECT_EQ(w.vehicle->transform().position(), before);
    EXPECT_EQ(lastPosition, lastBefore);
    EXPECT_EQ(w.camera->transform().position().x, -28910);
    TW_WorldManager::VehicleShifted.Unsubscribe(token);
}

TEST_F(WorldManagerTest, FullLoadPutsTheVehicleBackAtItsCoordinate) {
    w.Build();
    w.vehicle->transform().SetPosition(Vec3(1234, 700, -4321));
    const float lat = 40.7f, lon = 17.9f;
    w.LoadAt(lat, lon);
    ASSERT_TRUE(w.tm->Loaded);
    const Vec3 expected = w.wm->WorldPositionFromCoords(lat, lon);
    EXPECT_NEAR(w.vehicle->transform().position().x, expected.x, 0.01f);
    EXPECT_NEAR(w.vehicle->transform().position().z, expected.z, 0.01f);
    EXPECT_EQ(w.vehicle->transform().position().y, 700);
    // The coordinate read back through the pixel grid agrees to within the two scales' difference
    // (the tile edge is measured at the quadro's centre latitude).
    w.tm->FixedUpdate();
    EXPECT_NEAR(w.wm->CurrentLatitude, lat, 0.005);
    EXPECT_NEAR(w.wm->CurrentLongitude, lon, 0.005);
}

TEST_F(WorldManagerTest, AirElementIsPlacedOnceAboveTheGround) {
    // A tanker whose named target sits on a child, as a template would carry it.
    engine::Templates::Register("Test/Tanker", [](engine::SceneObject& root) {
        root.CreateChild("Body").AddComponent<TargetTag>().Name = "template name";
    });
    w.Build();
    auto& nav = w.rt.CreateObject("Navigation").AddComponent<TW_NavigationManager>();
    w.LoadAt(40.7f, 17.9f);
    auto wp = std::make_shared<TW_Waypoint>();
    wp->Ident = "TANKER1";
    wp->Latitude = 40.72f;
    wp->Longitude = 17.93f;
    w.wm->AddAirElement(wp, "Test/Tanker", true, 3000);
    w.wm->AddAirElement(wp, "Test/Tanker", true, 3000);
    EXPECT_EQ(w.wm->Elements.size(), 2u);
    ASSERT_EQ(w.wm->InstantiatedElements.size(), 1u);
    engine::SceneObject* o = w.wm->InstantiatedElements[0].get();
    EXPECT_EQ(o->name(), "TANKER1");
    EXPECT_EQ(o->parent(), w.airs);
    // Land 200 m above the sea (plus a little relief) with 3000 m on top.
    EXPECT_NEAR(o->transform().position().y, 3200, 60);
    // Its target is named after the waypoint, found by that name, and joins navigation once.
    TargetTag* tag = o->GetComponentInChildren<TargetTag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Name, "TANKER1");
    EXPECT_TRUE(tag->IsWaypoint);
    EXPECT_EQ(TargetTag::Find("TANKER1"), tag);
    EXPECT_EQ(TargetTag::Find("template name"), nullptr);
    ASSERT_EQ(nav.TargetTags.size(), 1u);
    EXPECT_EQ(nav.TargetTags[0].get(), tag);
    w.wm->RemoveElement(o);
    EXPECT_TRUE(w.wm->InstantiatedElements.empty());
    engine::Templates::Unregister("Test/Tanker");
}

TEST_F(WorldManagerTest, CurrentPartIsNullOutsideTheBlock) {
    w.Build();
    w.LoadAt(40.7f, 17.9f);
    ASSERT_NE(w.wm->CurrentWorldPart, nullptr);
    EXPECT_EQ(w.wm->CurrentTextureSet(), 4);
    w.wm->CurrentLatitude = -10;
    w.wm->RefreshTerrainsSizeAndTextureSet();
    EXPECT_EQ(w.wm->CurrentWorldPart, nullptr);
    EXPECT_EQ(w.wm->CurrentTextureSet(), -1);
}

TEST_F(WorldManagerTest, AreaNamesAndBundleSearch) {
    EXPECT_EQ(TW_WorldPart::GetWorldArea(0), "Artic");
    EXPECT_EQ(TW_WorldPart::GetWorldArea(3), "Atlantic Ocean");
    EXPECT_EQ(TW_WorldPart::GetWorldArea(9), "Africa");
    EXPECT_EQ(TW_WorldPart::GetWorldArea(10), "");
    EXPECT_EQ(TW_WorldPart::GetWorldArea(-1), "");

    engine::Log::StartCapture();
    EXPECT_EQ(BundleCache::LoadFromResourcesOrBundle("tworld/heights", "heightdata_0", "scene6resources"),
              std::optional<std::string>("tworld/heights/heightdata_0"));
    EXPECT_FALSE(BundleCache::LoadFromResourcesOrBundle("tworld/heights", "heightdata_99_99", "nobundle"));
    EXPECT_FALSE(BundleCache::LoadFromResourcesOrBundle("tworld/heights", "x", "../etc"));
    const auto lines = engine::Log::StopCapture();
    EXPECT_TRUE(engine::Log::CapturedContains("Loading Resources failed") || !lines.empty());
    bool loggedBundle = false;
    for (auto& l : lines) loggedBundle |= l.text.find("Loading Bundle") != std::string::npos;
    EXPECT_TRUE(loggedBundle);
}

}  // namespace
