// The blurred snapshot in a window: drawn once through a small target from the source camera,
// read back, blurred and handed on, leaving the source camera and the screen's own picture as
// they were.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cockpit/ScreenBlurBase.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/UiTexture.h"

using namespace engine;

// (The leak check is off for this program: see ControllerWindowTest.)

TEST(ScreenBlurWindow, TheSourceCamerasPictureIsTakenAtAnEighthAndBlurred) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open("blur", 320, 240);
    if (!window) GTEST_SKIP() << "no OpenGL window on this machine";
    Runtime rt;
    ASSERT_TRUE(rt.System<GlRenderer>().Init());
    SceneObject& camObject = rt.CreateObject("MainCamera");
    auto& cam = camObject.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color(0, 0, 1, 1);
    cam.nearClipPlane = 0.7f;
    // A red wall over the left half of the view.
    SceneObject& wall = rt.CreateObject("Wall");
    wall.transform().SetPosition(Vec3(-10, 0, 10));
    wall.AddComponent<MeshFilter>().mesh = Primitives::Box(Vec3(20, 40, 1), {1, 0, 0, 1});
    auto red = std::make_shared<Material>();
    red->shader = "Unlit/Color";
    red->color = Color(1, 0, 0, 1);
    wall.AddComponent<MeshRenderer>().SetSharedMaterial(red);

    SceneObject& o = rt.CreateObject("Blur");
    o.SetActive(false);
    auto& widget = o.AddComponent<UiTexture>();
    auto& blur = o.AddComponent<ScreenBlurBase>();
    blur.uiTexture.Reset(&widget);
    blur.sourceCamera.Reset(&cam);
    o.SetActive(true);
    EXPECT_EQ(blur.width, Screen::width / 16 * 2);
    EXPECT_EQ(blur.height, Screen::height / 16 * 2);
    EXPECT_EQ(widget.texture(), nullptr) << "nothing shown until the snapshot is in";
    rt.Frames(2, 0.02f);
    ASSERT_TRUE(blur.GetBlurredTexture()) << "the snapshot came back from the target";
    EXPECT_EQ(widget.texture(), blur.GetBlurredTexture().get());
    EXPECT_EQ(rt.Find("ScreenBlurCamera"), nullptr) << "the snapshot's camera is gone";
    const Image& picture = blur.GetBlurredTexture()->image;
    const Color left = picture.GetPixel(2, blur.height / 2), right = picture.GetPixel(blur.width - 3, blur.height / 2);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    rt.Frames(12, 0.02f);
    EXPECT_FALSE(blur.bluring);
    // Blurred across the edge: the middle mixes red and blue.
    const Color middle = picture.GetPixel(blur.width / 2, blur.height / 2);
    EXPECT_GT(middle.r, 0.1f);
    EXPECT_GT(middle.b, 0.1f);
    EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.7f);
    EXPECT_EQ(cam.targetTexture, nullptr) << "the source still draws to the screen";
}
