// The OpenGL renderer draws the drawing state into a real window (offscreen in CI).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Window.h"

using namespace engine;

// The OpenGL driver keeps allocations of its own past exit; they are not ours to free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
// A small offscreen window, a runtime with the renderer and a main camera.
struct OffscreenRenderer : ::testing::Test {
    void SetUp() override {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::Open("test", 160, 120);
        if (!window) GTEST_SKIP() << "no OpenGL window on this machine";
        rt = std::make_unique<Runtime>();
        gl = &rt->System<GlRenderer>();
        ASSERT_TRUE(gl->Init());
        cam = &rt->CreateObject("MainCamera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
    }
    void TearDown() override { rt.reset(); }
    Color Centre() {
        auto img = gl->ReadPixels(window->width(), window->height());
        return img ? img->GetPixel(img->width() / 2, img->height() / 2) : Color{};
    }
    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> rt;
    GlRenderer* gl = nullptr;
    SceneObject* cam = nullptr;
};
}  // namespace

TEST_F(OffscreenRenderer, DrawsAMeshWhereTheCameraLooks) {
    Runtime& rt = *this->rt;
    SceneObject& box = rt.CreateObject("Box");
    box.transform().SetPosition({0, 0, 10});
    box.AddComponent<MeshFilter>().mesh = Primitives::Box(Vec3(2), {1, 0, 0, 1});
    auto& mr = box.AddComponent<MeshRenderer>();
    mr.SetSharedMaterial(std::make_shared<Material>());
    rt.Frame(0.02f);

    auto img = gl->ReadPixels(window->width(), window->height());
    ASSERT_TRUE(img);
    Color centre = img->GetPixel(img->width() / 2, img->height() / 2);
    Color corner = img->GetPixel(2, 2);
    EXPECT_GT(centre.r, 0.15f);
    EXPECT_LT(centre.g, 0.05f);
    EXPECT_GT(corner.b, 0.6f);  // the clear colour around it
}

TEST_F(OffscreenRenderer, DrawsTerrainTilesFromTheirHeights) {
    Runtime& rt = *this->rt;
    cam->transform().SetPosition({50, 200, 50});
    cam->transform().SetEulerAngles({90, 0, 0});  // looking straight down

    SceneObject& tile = rt.CreateObject("Tile");
    auto& terrain = tile.AddComponent<Terrain>();
    terrain.terrainData = std::make_shared<TerrainData>();
    terrain.terrainData->SetHeightmapResolution(5);
    terrain.terrainData->SetSize({100, 100, 100});
    terrain.terrainData->SetHeights(std::vector<float>(25, 0.5f));  // flat at 50 m
    rt.Frame(0.02f);

    Color centre = Centre();
    EXPECT_GT(centre.g, centre.b) << "land green, not the sky's clear colour";

    // Raised above the camera, the tile is out of sight.
    terrain.terrainData->SetHeights(std::vector<float>(25, 3.0f));
    rt.Frame(0.02f);
    centre = Centre();
    EXPECT_GT(centre.b, centre.g);
}
