// The in-flight map drawn offscreen: the world picture under the camera, an airport symbol and
// a pin in front of it where their coordinates are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapPin.h"
#include "maps/MapRig.h"
#include "maps/TQuadsRender.h"

using namespace engine;

// The OpenGL driver keeps allocations of its own past exit; they are not ours to free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

struct MapDrawTest : ::testing::Test {
    void SetUp() override {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ONDAVAR_DATA_DIR);
        Prefs::Use(PreferencesStore::OpenInMemory());
        window = Window::Open("map", 320, 180);
        if (!window) GTEST_SKIP() << "no OpenGL window on this machine";
        rt = std::make_unique<Runtime>();
        gl = &rt->System<GlRenderer>();
        ASSERT_TRUE(gl->Init());
        Screen::width = 320;
        Screen::height = 180;
        MapRig::RegisterTemplates();
        map = &MapRig::BuildInGame(rt->scene());
        map->sceneObject().SetActive(true);
        rt->Frame(0.02f);
        manager = map->ActiveMapManager.get();
        // A plain green picture on the quad, viewed at 40 N 15 E.
        TextureRegistry::Register("maps/test/green", std::make_shared<Texture>(Image(8, 8, Color(0, 1, 0, 1))));
        map->Map->GetComponent<MeshRenderer>()->sharedMaterial()->SetTexture("_MainTex", "maps/test/green");
        MapMove& move = *manager->mapMove;
        move.Polar = manager->Polar = false;
        move.SetMapCenterStart(40, 15);
        manager->camera->orthographicSize = 0.2f;
        move.UpdateBounds();
    }
    void TearDown() override {
        rt.reset();
        TextureRegistry::Unregister("maps/test/green");
        Prefs::Use(nullptr);
        Resources::SetRoot(savedRoot_);
    }
    Color At(Vec2 p) {
        auto img = gl->ReadPixels(window->width(), window->height());
        return img ? img->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)) : Color{};
    }
    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> rt;
    GlRenderer* gl = nullptr;
    MapInGame* map = nullptr;
    MapManager* manager = nullptr;
    std::string savedRoot_;
};

TEST_F(MapDrawTest, SymbolsAndPinsDrawInFrontOfTheWorldPicture) {
    // An airport symbol a little west of the centre, a city pin a little east.
    TQuadsRender& airports = *map->AirportRender;
    airports.Clear();
    const Vec3 west = manager->CalculateRelativePosition(40, 14.5f);
    Vec3 local = airports.sceneObject().transform().InverseTransformPoint(
        manager->sceneObject().transform().parent()->TransformPoint(west));
    local.z = -0.01f;
    airports.AddQuad(local, Vec3(-0.02f, 0, 0), Vec3(0, 0.02f, 0));
    airports.BuildMesh();
    auto city = std::make_shared<MapPin>("CITY__X", 40, 15.5f, 0, 2, 0, "", "", "City", 1, MapPin::ForceType::ShowAlways, 0, nullptr);
    manager->Pins.push_back(city);
    manager->Map_EndMove();
    ASSERT_TRUE(city->PinSceneObject);
    rt->Frame(0.02f);
    Camera& cam = *manager->camera;
    auto screenOf = [&](const Vec3& rigPoint) {
        const Vec3 s = cam.WorldToScreenPoint(manager->sceneObject().transform().parent()->TransformPoint(rigPoint));
        return Vec2(s.x, s.y);
    };
    const Color ground = At({5, 5});
    EXPECT_GT(ground.g, 0.9f);
    EXPECT_LT(ground.r, 0.1f);
    // The symbol's dark disc beside its white runway bar.
    const Color symbol = At(screenOf(west) - Vec2(5, 0));
    EXPECT_LT(symbol.g, 0.5f) << symbol.r << " " << symbol.g << " " << symbol.b;
    EXPECT_GT(symbol.b, symbol.r);
    const Color runway = At(screenOf(west));
    EXPECT_GT(runway.r, 0.8f);
    const Color dot = At(screenOf(manager->CalculateRelativePosition(40, 15.5f)));
    EXPECT_GT(dot.r, 0.8f) << dot.r << " " << dot.g << " " << dot.b;  // the city's yellow
}

}  // namespace
