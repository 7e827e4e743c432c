// The in-flight map in the real level scene with the HAR at LIBG: the map key opens it over the
// world picture with the airport and the vehicle, a click on the airport marks it and makes it the
// target, a new quadro block keeps the mark, and the mini map turns with the heading.
#include "core/StateManager.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "frontend/MenuViewInGame.h"
#include "maps/MapHud.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapPin.h"
#include "maps/MapRig.h"
#include "maps/TQuadsRender.h"
#include "tests/core/LevelFixture.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_NavigationTarget.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

class MapInGameTest : public LevelFixture {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ONDAVAR_DATA_DIR);  // the shipped airports, cities, heights and waypoints
        TW_Main::Reset();
        LevelFixture::SetUp();
        Input::Reset();
        TW_Main::Init();
        libg = TW_Main::getAirport("LIBG");
        ASSERT_TRUE(libg);
        FixtureLevel& level = Open("0102a");
        world = TW_WorldManager::instance();
        ASSERT_TRUE(world);
        Fly(level);
        LoadWorld(libg->Latitude, libg->Longitude);
    }
    // As a level does in flight: the terrain streams in behind the loading page, then play resumes.
    void LoadWorld(float lat, float lon) {
        world->LoadWorld(lat, lon);
        for (int i = 0; i < 1500 && world->IsLoading(); ++i) rt.Frame(kStep);
        if (Page() == "LoadingTerrain") dynamic_cast<MenuViewLoadingTerrain&>(*MenuMaster::instance->ActiveMenuView).Completed();
        Seconds(0.5f);
        ASSERT_EQ(Page(), "InGame");
    }
    void TearDown() override {
        Input::Reset();
        LevelFixture::TearDown();
        TW_Main::Reset();
        Resources::SetRoot(savedRoot_);
    }
    std::string savedRoot_;
    void Key(const char* key) {
        Input::SetKey(key, true);
        rt.Frame(kStep);
        Input::SetKey(key, false);
        rt.Frame(kStep);
    }
    void ClickAt(Vec2 at) {
        Input::SetMousePosition(at);
        rt.Frame(kStep);
        Input::SetMouseButton(0, true);
        rt.Frame(kStep);
        Input::SetMouseButton(0, false);
        rt.Frame(kStep);
    }
    MapManager& Manager() { return *MapInGame::instance->ActiveMapManager; }
    // Where a shown pin is on the screen.
    Vec2 OnScreen(const std::string& id) {
        auto pin = Manager().FindPin(id);
        EXPECT_TRUE(pin && pin->PinSceneObject) << id;
        if (!pin || !pin->PinSceneObject) return Vec2(-1);
        const Vec3 p = Manager().camera->WorldToScreenPoint(pin->PinSceneObject->transform().position());
        return {p.x, p.y};
    }
    bool Shown(const std::string& id) {
        for (const auto& p : Manager().VisiblePins)
            if (p->Id == id) return true;
        return false;
    }
    std::shared_ptr<TW_Airport> libg;
    TW_WorldManager* world = nullptr;
};

TEST_F(MapInGameTest, ClickingAnAirportMakesItTheTargetAndTheMarkSurvivesANewBlock) {
    ASSERT_TRUE(MapInGame::instance);
    // 30 km off the airport: nearer, the vehicle's pin (shown first) would hide the airport's.
    SceneObject& vehicle = Level::ActiveLevel->ActiveAircraft->sceneObject();
    vehicle.transform().SetPosition(vehicle.transform().position() + Vec3(30000, 0, 0));
    Seconds(0.2f);
    EXPECT_GT(world->CurrentLongitude, libg->Longitude + 0.3f);
    Key(MenuViewInGame::kMapKey);
    ASSERT_TRUE(Level::ActiveLevel->MapMode);
    Seconds(0.5f);  // the first periodic tick builds the map
    MapInGame& map = *MapInGame::instance;
    EXPECT_TRUE(map.sceneObject().activeInHierarchy());
    // The world picture of the block, the airport and the vehicle.
    const TexturePtr picture = TextureRegistry::Find(MapInGame::kWorldTexture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(map.Map->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, MapInGame::kWorldTexture);
    EXPECT_TRUE(Shown("LIBG"));
    EXPECT_TRUE(Shown("me"));
    // The block's airports as one mesh of symbols.
    EXPECT_GT(map.AirportRender->vertices.size(), 4u);
    EXPECT_TRUE(map.AirportRender->sceneObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(map.AirportRender->sceneObject().activeInHierarchy());
    EXPECT_EQ(map.AirportRender->sceneObject().layer(), MapRig::kLayer);
    EXPECT_FALSE(Manager().VisiblePins.empty());

    // The level keeps its own mission target: the click records the player's pick only.
    StateManager& telemetry = *StateManager::ActiveStateManager;
    TW_NavigationManager& nav = *TW_NavigationManager::instance;
    const std::string before = nav.currentIdent;
    ClickAt(OnScreen("LIBG"));
    ASSERT_TRUE(map.lastCustomPinSelection);
    EXPECT_EQ(map.lastCustomPinSelection->Id, "LIBG");
    EXPECT_EQ(map.lastCustomPinSelection->ResourceName, "RoutePointSelected");
    EXPECT_EQ(map.customNaviLabel->text(), "LIBG");
    ASSERT_TRUE(telemetry.CustomTarget);
    EXPECT_EQ(telemetry.CustomTarget->Ident, "LIBG");
    EXPECT_EQ(nav.currentIdent, before);
    EXPECT_TRUE(Shown("PINSELECTION"));
    // Without a mission target of its own the guidance turns to the pick. A second tap on the
    // spot takes the next close point: the airport's own navigation point in the tiles.
    telemetry.missionTargetSelected = false;
    ClickAt(OnScreen("LIBG"));
    ASSERT_TRUE(map.lastCustomPinSelection && map.lastCustomPinSelection->Waypoint);
    const std::string picked = map.lastCustomPinSelection->Id;
    EXPECT_NE(picked, "LIBG");
    EXPECT_EQ(map.lastCustomPinSelection->Waypoint->Ident, "LIBG");
    EXPECT_EQ(Manager().FindPin("LIBG")->ResourceName, "RoutePointWaypoint");  // unmarked
    EXPECT_EQ(nav.currentIdent, "LIBG");
    Seconds(0.5f);
    EXPECT_EQ(nav.NavigationState.Ident, "LIBG");

    // Into the next block east: the map is rebuilt around the vehicle and the pick keeps its mark.
    const int qx = world->QuadroX;
    LoadWorld(libg->Latitude, 21.0f);
    ASSERT_NE(world->QuadroX, qx);
    EXPECT_EQ(map.lastQuadroX, world->QuadroX);
    ASSERT_TRUE(map.lastCustomPinSelection);
    EXPECT_EQ(map.lastCustomPinSelection->Id, picked);
    EXPECT_EQ(map.lastCustomPinSelection, Manager().FindPin(picked));  // the new pin, not the old one
    EXPECT_EQ(map.lastCustomPinSelection->ResourceName, "RoutePointSelected");

    Key(MenuViewInGame::kMapKey);
    EXPECT_FALSE(Level::ActiveLevel->MapMode);
    EXPECT_FALSE(map.sceneObject().activeInHierarchy());
}

TEST_F(MapInGameTest, TheMiniMapTurnsWithTheHeading) {
    MapHud* hud = rt.FindObjectOfType<MapHud>();
    ASSERT_TRUE(hud);
    Aircraft& vehicle = *Level::ActiveLevel->ActiveAircraft;
    Camera& back = *hud->mapBackCamera;
    auto yawOf = [&] { return vehicle.sceneObject().transform().eulerAngles().y; };
    auto turnOf = [&] { return back.sceneObject().transform().localEulerAngles().z; };
    rt.Frame(kStep);
    const float yaw0 = yawOf(), turn0 = turnOf();
    EXPECT_NEAR(Repeat(turn0 + yaw0, 360), 0, 0.01f);
    vehicle.sceneObject().transform().Rotate(Vec3(0, 90, 0), Space::World);
    rt.Frame(kStep);
    EXPECT_NEAR(Repeat(yawOf() - yaw0 + 0.5f, 360) - 0.5f, 90, 1);
    EXPECT_NEAR(Repeat(turn0 - turnOf() + 0.5f, 360) - 0.5f, 90, 1);
    // Re-centred on the vehicle at its close zoom.
    EXPECT_FLOAT_EQ(hud->ActiveMapManager->CameraSize(), MapHud::kZoom);
}

}  // namespace
