// The world map of the route page drawn offscreen: the plan's line between its airports after the
// map has moved under it.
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
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "maps/MapManager.h"
#include "maps/MapRig.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;

namespace {

// Draws the world map with a real OpenGL renderer and reads one pixel back from the frame to see
// whether the route line lies where the map now shows its first leg. The flight plan is filled
// before the map is built, then the view is moved between the two airports and the route is
// announced as changed. The frames that follow let the map settle before the image is read.
TEST(WorldMapDraw, TheRouteLineFollowsTheMapToItsAirports) {
    // A driver already named in the environment wins; otherwise the offscreen one is chosen, which
    // has to happen before the window opens.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string savedRoot = Resources::Root();
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    Prefs::Use(PreferencesStore::OpenInMemory());
    auto window = Window::Open("world", 1280, 720);
    if (!window) GTEST_SKIP() << "no OpenGL window on this machine";
    {
        // The inner block ends the runtime and its renderer while the window, declared outside,
        // still exists, and before the static state is reset below.
        Runtime rt;
        GlRenderer& gl = rt.System<GlRenderer>();
        ASSERT_TRUE(gl.Init());
        Screen::width = 1280;
        Screen::height = 720;
        TW_Main::Reset();
        TW_Main::Init();
        TW_Main::FlightPlan = std::make_shared<TW_FlightPlan>();
        TW_Main::FlightPlan->AddTarget(TW_Main::getAirport("LIBG"));
        TW_Main::FlightPlan->AddTarget(TW_Main::getAirport("LICC"));
        MapRig::RegisterTemplates();
        MapRig::WorldMap world = MapRig::BuildWorld(rt.scene());
        world.root->SetActive(true);
        rt.Frame(0.02f);
        const auto a = TW_Main::getAirport("LIBG"), b = TW_Main::getAirport("LICC");
        world.manager->Zoom((a->Latitude + b->Latitude) / 2, (a->Longitude + b->Longitude) / 2, 0.2f);
        world.manager->sceneObject().SendMessage("RouteChanged");
        // Sixty frames of 0.02 s give the map 1.2 s of game time to finish the move.
        for (int i = 0; i < 60; ++i) rt.Frame(0.02f);
        auto img = gl.ReadPixels(window->width(), window->height());
        ASSERT_TRUE(img);
        // Halfway along the first leg the line's magenta covers the map.
        const auto& p = TW_Main::FlightPlan->Points();
        const Vec3 mid = world.manager->CalculatePosition((p[0]->Latitude + p[1]->Latitude) / 2, (p[0]->Longitude + p[1]->Longitude) / 2);
        // CalculatePosition answers in the map's own space, so the point goes through the root's
        // transform into the world before the camera projects it to a pixel.
        const Vec3 s = world.manager->camera->WorldToScreenPoint(world.root->transform().TransformPoint(mid));
        const Color c = img->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        // The limits leave room for blending with the map beneath: strong red and blue with weaker
        // green still count as magenta.
        EXPECT_GT(c.r, 0.7f) << c.r << " " << c.g << " " << c.b << " at " << s.x << "," << s.y;
        EXPECT_GT(c.b, 0.6f);
        EXPECT_LT(c.g, 0.5f);
    }
    TW_Main::Reset();
    Prefs::Use(nullptr);
    Resources::SetRoot(savedRoot);
}

}  // namespace

