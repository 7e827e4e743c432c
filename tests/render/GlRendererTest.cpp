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
#include "engine/Log.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/render/WaterSurface.h"

using namespace engine;

// The OpenGL driver keeps allocations of its own past exit; they are not ours to free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
// A small offscreen window, a runtime with the renderer and a main camera.
struct OffscreenRenderer : ::testing::Test {
    // The window comes first because Init needs its OpenGL context. Without a window the test is
    // skipped before the runtime is made, so rt, gl and cam stay null and the test body doesn't
    // run.
    void SetUp() override {
        // Set only when the variable is absent, so a driver chosen from outside, such as a real
        // display, is kept.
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
    // The runtime, and the renderer with it, goes while the window and its context are still
    // there. The member order below gives the same sequence, as rt is declared after window.
    void TearDown() override { rt.reset(); }
    // Reads the whole picture back on each call. A failed read gives a default Color instead of
    // failing the test here, so it shows up only in the caller's colour checks.
    Color Centre() {
        auto img = gl->ReadPixels(window->width(), window->height());
        return img ? img->GetPixel(img->width() / 2, img->height() / 2) : Color{};
    }
    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> rt;
    // Owned by the runtime, like cam; both are valid only as long as rt is.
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
    // Two pixels in from the corner, outside the box, so it shows what the camera cleared to.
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
    // Heights are fractions of the size's y: 0.5 of 100 m is 50 m, below the camera at 200 m. A
    // resolution of 5 needs 5 × 5 = 25 values.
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

namespace {
// A flat 100 m tile at 10 m whose western half is a red land layer and eastern half a blue
// water layer, seen from straight above.
Terrain& CoastTile(Runtime& rt, SceneObject& cam) {
    cam.transform().SetPosition({50, 200, 50});
    cam.transform().SetEulerAngles({90, 0, 0});
    // The textures go into a registry found by name that outlives this function, so the calling
    // test has to unregister both names.
    for (auto [name, colour] : {std::pair{"test/land", Colors::red}, {"test/water", Colors::blue}}) {
        Image img(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) img.SetPixel(x, y, colour);
        TextureRegistry::Register(name, std::make_shared<Texture>(img, name));
    }
    auto& terrain = rt.CreateObject("Tile").AddComponent<Terrain>();
    terrain.terrainData = std::make_shared<TerrainData>();
    TerrainData& d = *terrain.terrainData;
    d.SetHeightmapResolution(5);
    d.SetSize({100, 100, 100});
    d.SetHeights(std::vector<float>(25, 0.1f));
    d.SetTerrainLayers({{"test/land", {10, 10}, {0, 0}}, {"test/water", {10, 10}, {0, 0}}});
    d.SetAlphamapResolution(4);
    // One weight per layer for each cell, row after row: 4 × 4 cells with 2 layers make 32 values.
    // Columns 0 and 1 are all land and columns 2 and 3 all water, which puts the coast at x = 50
    // m, under the camera.
    std::vector<float> mix;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) mix.insert(mix.end(), {col < 2 ? 1.0f : 0.0f, col < 2 ? 0.0f : 1.0f});
    d.SetAlphamaps(mix);
    auto m = std::make_shared<Material>();
    m->shader = "Terrain/Splat4";
    terrain.materialTemplate = m;
    return terrain;
}
}  // namespace

TEST_F(OffscreenRenderer, TerrainWaterGivesWayToTheSeaSurfaceNearSeaLevel) {
    Runtime& rt = *this->rt;
    CoastTile(rt, *cam);
    rt.Frame(0.02f);
    auto shot = gl->ReadPixels(window->width(), window->height());
    ASSERT_TRUE(shot);
    const int w = shot->width(), y = shot->height() / 2;
    // The coast runs through the middle of the picture, so 20 pixels to either side is clear of
    // the blend between the layers.
    Color west = shot->GetPixel(w / 2 - 20, y), east = shot->GetPixel(w / 2 + 20, y);
    EXPECT_GT(west.r, 2 * west.b) << "the land layer's texture";
    EXPECT_GT(east.b, 2 * east.r) << "without a sea, the water layer's texture";

    // With a sea at 0 m the water half shows the sea's colours; the land half stays.
    auto& sea = rt.CreateObject("Sea").AddComponent<WaterSurface>();
    // Both colours are the same, so the check doesn't depend on how the surface mixes them by
    // depth; the zero wave height below keeps it flat.
    sea.deepColor = sea.shallowColor = Colors::green;
    sea.waveHeight = 0;
    rt.Frame(0.02f);
    shot = gl->ReadPixels(window->width(), window->height());
    west = shot->GetPixel(w / 2 - 20, y);
    east = shot->GetPixel(w / 2 + 20, y);
    EXPECT_GT(west.r, 2 * west.b);
    EXPECT_GT(east.g, east.r + east.b) << "the sea surface, not the water texture";

    // Water far above the sea (a mountain lake) keeps its own texture.
    sea.sceneObject().transform().SetPosition({0, -500, 0});
    rt.Frame(0.02f);
    shot = gl->ReadPixels(window->width(), window->height());
    east = shot->GetPixel(w / 2 + 20, y);
    EXPECT_GT(east.b, 2 * east.r);
    EXPECT_GT(east.b, east.g);
    TextureRegistry::Unregister("test/land");
    TextureRegistry::Unregister("test/water");
}

namespace {
// A square quad of the given size facing the camera (which looks along +z) at distance z.
SceneObject& Quad(Runtime& rt, const std::string& name, float z, float size, MaterialPtr m) {
    SceneObject& o = rt.CreateObject(name);
    o.transform().SetPosition({0, 0, z});
    o.transform().SetEulerAngles({-90, 0, 0});  // the x-z plane turned to face -z
    auto mesh = Primitives::Plane(size, size);
    o.AddComponent<MeshFilter>().mesh = mesh;
    // The quad has no texture coordinates or colours of its own to set here; what it shows is
    // decided by the material passed in.
    o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(m));
    return o;
}

MaterialPtr Unlit(const std::string& shader, Color c, const std::string& texture = "") {
    auto m = std::make_shared<Material>();
    m->shader = shader;
    m->color = c;
    m->mainTexture = texture;
    return m;
}

// Compares red, green and blue one by one and ignores alpha. The default tolerance is about 15
// steps of 255, enough for rounding but far less than the gap between two pure colours.
bool Near(Color a, Color b, float tol = 0.06f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}
}  // namespace

TEST_F(OffscreenRenderer, TexturedQuadShowsTheTextureCornersWhereTheyBelong) {
    Runtime& rt = *this->rt;
    Image img(2, 2);
    img.SetPixel(0, 0, Colors::red);                 // bottom left
    img.SetPixel(1, 0, Colors::green);               // bottom right
    img.SetPixel(0, 1, Colors::blue);                // top left
    img.SetPixel(1, 1, Color(1, 1, 0, 1));           // top right
    auto tex = std::make_shared<Texture>(img, "corners");
    // Point filtering without mipmaps keeps the four texels pure; smoothing would mix them and
    // blur which corner is which.
    tex->filter = TextureFilter::Point;
    tex->mipmaps = false;
    TextureRegistry::Register("test/corners", tex);
    cam->GetComponent<Camera>()->orthographic = true;
    // The size is half the view's height, so the view is 2 m high, exactly as high as the quad.
    cam->GetComponent<Camera>()->orthographicSize = 1;
    Quad(rt, "Q", 5, 2.0f, Unlit("Unlit/Texture", Colors::white, "test/corners"));
    rt.Frame(0.02f);
    auto shot = gl->ReadPixels(window->width(), window->height());
    ASSERT_TRUE(shot);
    int w = shot->width(), h = shot->height();
    // The quad fills the height; the middle square of the wider window holds it.
    int x0 = w / 2 - h / 2 + 4, x1 = w / 2 + h / 2 - 4;
    // For a 160 by 120 picture the quad covers columns 20 to 140, and x0 and x1 are 24 and 136.
    // Row 0 is the bottom one in the picture as in the image, so red is looked for at row 4. A
    // flip in either direction would swap two colours.
    EXPECT_TRUE(Near(shot->GetPixel(x0, 4), Colors::red));
    EXPECT_TRUE(Near(shot->GetPixel(x1, 4), Colors::green));
    EXPECT_TRUE(Near(shot->GetPixel(x0, h - 4), Colors::blue));
    EXPECT_TRUE(Near(shot->GetPixel(x1, h - 4), Color(1, 1, 0, 1)));
    TextureRegistry::Unregister("test/corners");
}

TEST_F(OffscreenRenderer, MissingOrEmptyTexturesDrawTheCheckerAndWarnOnce) {
    Runtime& rt = *this->rt;
    TextureRegistry::Register("test/empty", std::make_shared<Texture>(Image(0, 0), "empty"));
    Quad(rt, "A", 5, 20, Unlit("Unlit/Texture", Colors::white, "no/such/texture"));
    Log::StartCapture();
    // More than one frame is drawn so that a warning repeated per frame would be counted.
    rt.Frames(3, 0.02f);
    auto lines = Log::StopCapture();
    int warnings = 0;
    // The comparison gives 0 or 1, so the sum is the number of lines naming the texture.
    for (auto& l : lines) warnings += l.text.find("no/such/texture") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    Color c = Centre();
    // Which square of the checker falls on the middle pixel isn't fixed, so either colour will do.
    EXPECT_TRUE(Near(c, Color(1, 0, 1, 1)) || Near(c, Colors::black)) << "magenta or black squares";
    TextureRegistry::Unregister("test/empty");
}

TEST_F(OffscreenRenderer, TransparentQuadsBlendFarToNearWhateverTheirOrder) {
    Runtime& rt = *this->rt;
    // Made near first: drawn in creation order the far one would cover it.
    Quad(rt, "Near", 5, 20, Unlit("Unlit/Transparent", Color(1, 0, 0, 0.5f)));
    Quad(rt, "Far", 8, 20, Unlit("Unlit/Transparent", Color(0, 0, 1, 0.5f)));
    // Over black the background adds nothing, and the result comes from the two quads alone.
    gl->clearColor = Colors::black;
    rt.Frame(0.02f);
    Color c = Centre();
    // Blue first then red over it: red 0.5, blue 0.25.
    EXPECT_NEAR(c.r, 0.5f, 0.05f);
    // In the wrong order the two values would be swapped: red 0.25 and blue 0.5.
    EXPECT_NEAR(c.b, 0.25f, 0.05f);
}

TEST_F(OffscreenRenderer, CameraIntoATargetFeedsAQuadAndCanBeReadBack) {
    Runtime& rt = *this->rt;
    // The camera is given a plain pointer to this local, so it has to stay alive for as long as
    // frames are drawn into it.
    RenderTexture target(32, 32);
    // The name is what the quad's material below uses to find the target as a texture.
    target.name = "test/target";
    target.readBackRequested = true;
    SceneObject& side = rt.CreateObject("SideCam");
    auto& sideCam = side.AddComponent<Camera>();
    sideCam.targetTexture = &target;
    sideCam.clearFlags = CameraClearFlags::SolidColor;
    sideCam.backgroundColor = Colors::green;
    sideCam.cullingMask = 1u << 5;  // sees nothing: only its clear colour
    Quad(rt, "Screen", 5, 20, Unlit("Unlit/Texture", Colors::white, "test/target"));
    rt.Frame(0.02f);
    // After a single frame the quad already shows green, so the target has to be drawn before the
    // main camera uses it.
    EXPECT_TRUE(Near(Centre(), Colors::green));
    EXPECT_EQ(target.drawCount, 1);
    ASSERT_TRUE(target.snapshot);
    EXPECT_TRUE(Near(target.snapshot->GetPixel(16, 16), Colors::green));

    // On demand: drawn only when asked.
    sideCam.renderOnDemand = true;
    // Two ordinary frames leave the count at 1; only the Render call below raises it, and then by
    // one.
    rt.Frames(2, 0.02f);
    EXPECT_EQ(target.drawCount, 1);
    sideCam.Render();
    rt.Frame(0.02f);
    EXPECT_EQ(target.drawCount, 2);
    // A target of no size is never made.
    RenderTexture none(0, 0);
    sideCam.targetTexture = &none;
    sideCam.Render();
    // Even when asked for by Render, a 0 by 0 target is passed over and its count stays at 0.
    rt.Frame(0.02f);
    EXPECT_EQ(none.drawCount, 0);
}

TEST_F(OffscreenRenderer, CullingMaskAndFrustumSkipObjects) {
    Runtime& rt = *this->rt;
    SceneObject& hidden = Quad(rt, "OtherLayer", 5, 20, Unlit("Unlit/Color", Colors::red));
    hidden.SetLayer(3);
    // All layers but 3, so the first quad is left out by its layer although it is right in view.
    cam->GetComponent<Camera>()->cullingMask = ~(1u << 3);
    Quad(rt, "Behind", -5, 20, Unlit("Unlit/Color", Colors::red));
    rt.Frame(0.02f);
    // Both reasons for skipping go into the same count: the layer mask for one quad, the view
    // frustum for the one behind the camera.
    EXPECT_EQ(gl->stats().culled, 2);
    EXPECT_EQ(gl->stats().drawCalls, 0);
    EXPECT_FALSE(Near(Centre(), Colors::red));
}

TEST_F(OffscreenRenderer, ProjectorDarkensOnlyReceiversOnItsLayers) {
    Runtime& rt = *this->rt;
    auto& c = *cam->GetComponent<Camera>();
    c.orthographic = true;
    // Half the height again, so the view is 4 m high. The quads span -2.2 to -0.2 m and 0.2 to 2.2
    // m and leave a gap in the middle.
    c.orthographicSize = 2;
    SceneObject& left = Quad(rt, "Receiver", 5, 2, Unlit("Unlit/Color", Colors::white));
    left.transform().SetPosition({-1.2f, 0, 5});
    SceneObject& right = Quad(rt, "Ignored", 5, 2, Unlit("Unlit/Color", Colors::white));
    right.transform().SetPosition({1.2f, 0, 5});
    right.SetLayer(4);
    SceneObject& p = rt.CreateObject("Projector");
    auto& proj = p.AddComponent<Projector>();
    proj.orthographicSize = 4;
    proj.strength = 1;
    proj.ignoreLayers = 1u << 4;
    p.transform().SetPosition({0, 0, 0});  // looking along +z like the camera: a blob in the middle
    rt.Frame(0.02f);
    auto shot = gl->ReadPixels(window->width(), window->height());
    int w = shot->width(), h = shot->height();
    float scale = h / 4.0f;  // pixels per metre
    // At 120 pixels for 4 m the scale is 30 pixels a metre, so the samples lie 12 pixels either
    // side of the middle, at columns 68 and 92. Both are 0.4 m from the projector's axis, so only
    // the layer can make them differ.
    Color l = shot->GetPixel(static_cast<int>(w / 2 - 0.4f * scale), h / 2);
    Color r = shot->GetPixel(static_cast<int>(w / 2 + 0.4f * scale), h / 2);
    EXPECT_LT(l.r, 0.8f) << "the receiver is darkened";
    EXPECT_GT(r.r, 0.95f) << "the ignored layer is not";
}

TEST_F(OffscreenRenderer, ParticleBurstCoversTheScreenThenFades) {
    Runtime& rt = *this->rt;
    gl->clearColor = Colors::black;
    SceneObject& o = rt.CreateObject("Burst");
    o.transform().SetPosition({0, 0, 10});
    auto& ps = o.AddComponent<ParticleSystem>();
    // With no steady emission and no speed, the 30 particles emitted below are the only ones, and
    // they stay where they were born.
    ps.emissionRate = 0;
    ps.startSpeed = 0;
    ps.shapeRadius = 3;
    ps.startLifetime = 1;
    ps.startSize = 2;
    ps.blend = ParticleBlend::Additive;
    ps.startColor = Colors::white;
    ps.endColor = Color(1, 1, 1, 0);
    ps.Emit(30);
    rt.Frame(0.1f);
    // Pixels lit, and the light they hold in all.
    auto measure = [&] {
        auto shot = gl->ReadPixels(window->width(), window->height());
        int n = 0;
        float sum = 0;
        // Every second pixel in both directions, a quarter of them all, is plenty for comparing
        // totals and saves time.
        for (int y = 0; y < shot->height(); y += 2)
            for (int x = 0; x < shot->width(); x += 2) {
                float r = shot->GetPixel(x, y).r;
                n += r > 0.2f;
                sum += r;
            }
        return std::pair{n, sum};
    };
    auto [early, light] = measure();
    EXPECT_GT(early, 50) << "the burst covers a patch of the screen";
    // This brings the age to 0.8 s of the 1 s lifetime, close to the end colour with its alpha of
    // 0, yet with some light left.
    rt.Frames(7, 0.1f);
    auto [late, dim] = measure();
    EXPECT_GT(late, 0);
    EXPECT_LT(dim, light * 0.5f) << "and fades towards the end of its life";
    // At 1.3 s every particle is past its lifetime, so no lit pixel may remain.
    rt.Frames(5, 0.1f);
    EXPECT_EQ(measure().first, 0) << "then it is gone";
}

TEST_F(OffscreenRenderer, DrawnSeaSurfaceMatchesTheCpuWaveHeights) {
    Runtime& rt = *this->rt;
    auto& c = *cam->GetComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 20;
    c.nearClipPlane = 1;
    // Near 1 and far 101 make the depth range exactly 100 m, which the conversion below depends
    // on.
    c.farClipPlane = 101;
    cam->transform().SetPosition({3, 50, 7});
    cam->transform().SetEulerAngles({90, 0, 0});
    auto& sea = rt.CreateObject("Sea").AddComponent<WaterSurface>();
    sea.radius = 60;
    sea.resolution = 256;
    sea.waveHeight = 2;
    sea.waveLength = 25;
    sea.waveDirection = 30;
    rt.Frames(10, 0.05f);
    // Read after the last frame, so the CPU heights are taken at the time the picture was drawn
    // for; another time would shift the waves.
    const float t = static_cast<float>(rt.time());
    int w = window->width(), h = window->height();
    // The view is 2 × 20 = 40 m high, so a pixel is a third of a metre at 120 rows.
    float perPixel = 40.0f / h;
    // Apart from the middle, the points lie off both axes, so swapped or mirrored coordinates
    // would give other heights.
    for (auto [px, py] : {std::pair{w / 2, h / 2}, {w / 4, h / 3}, {3 * w / 4, 2 * h / 3}, {w / 3, 3 * h / 4}}) {
        auto d = gl->ReadDepth(px, py);
        ASSERT_TRUE(d);
        float eyeDepth = 1 + *d * 100;  // orthographic depth is linear from near to far
        // The camera is 50 m up and looks straight down: a depth value of 0.49 is 50 m from the
        // eye, which is height 0.
        float drawn = 50 - eyeDepth;
        // Looking down with +z up the screen: x right, z up.
        float x = 3 + (px + 0.5f - w / 2.0f) * perPixel, z = 7 + (py + 0.5f - h / 2.0f) * perPixel;
        EXPECT_NEAR(drawn, sea.SampleHeight(x, z, t), 0.12f) << "at " << x << "," << z;
    }
}

TEST_F(OffscreenRenderer, OverlayDrawsTexturedQuadsInsideTheirClip) {
    Runtime& rt = *this->rt;
    gl->clearColor = Colors::black;
    auto& overlay = rt.System<Overlay>();
    auto tex = std::make_shared<Texture>(Image(4, 4, Colors::green), "green");
    // The producer fills the list when a frame is drawn and captures by reference, so tex must
    // still exist at that time.
    overlay.AddProducer([&](OverlayList& l) {
        float w = static_cast<float>(l.screenWidth), h = static_cast<float>(l.screenHeight);
        auto quad = [&](OverlayCommand& cmd, Color c) {
            // The quad always spans the full screen, so whatever part stays black has been cut off
            // by the clip rectangle.
            l.AddQuad(cmd, {{0, 0}, {0, 0}, c}, {{w, 0}, {1, 0}, c}, {{w, h}, {1, 1}, c}, {{0, h}, {0, 1}, c});
        };
        PixelRect left{0, 0, static_cast<int>(w / 2), static_cast<int>(h)};
        quad(l.Command(tex.get(), nullptr, OverlayBlend::Alpha, &left), Colors::white);
        // An empty rectangle must hide the quad entirely. If it were taken to mean no clipping,
        // red would cover the whole screen and both checks would fail.
        PixelRect none{0, 0, 0, 0};
        quad(l.Command(nullptr, nullptr, OverlayBlend::Alpha, &none), Colors::red);  // clips everything
    });
    rt.Frame(0.02f);
    auto shot = gl->ReadPixels(window->width(), window->height());
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), Colors::green));
    EXPECT_TRUE(Near(shot->GetPixel(window->width() - 10, 10), Colors::black));
}

TEST_F(OffscreenRenderer, GpuBuffersOfDestroyedMeshesAreFreed) {
    Runtime& rt = *this->rt;
    // Each call builds a mesh of its own, so five objects need five sets of buffers even though
    // the shapes are alike.
    for (int i = 0; i < 5; ++i) Quad(rt, "M" + std::to_string(i), 5, 1, Unlit("Unlit/Color", Colors::white));
    rt.Frame(0.02f);
    EXPECT_EQ(gl->stats().gpuMeshes, 5);
    for (int i = 0; i < 5; ++i) rt.Destroy(rt.Find("M" + std::to_string(i)));
    // Frames have to run after Destroy before the count is read, so that the objects are gone and
    // the renderer has dropped their buffers.
    rt.Frames(2, 0.02f);
    EXPECT_EQ(gl->stats().gpuMeshes, 0);
}

TEST_F(OffscreenRenderer, BrokenMeshesAndUnknownShadersNeverReachTheDriver) {
    Runtime& rt = *this->rt;
    SceneObject& bad = Quad(rt, "Bad", 5, 20, Unlit("Unlit/Color", Colors::red));
    // Three indices are added, one whole triangle, so the count stays a multiple of three and the
    // only thing wrong is that 999 lies past the last vertex.
    bad.GetComponent<MeshFilter>()->mesh->triangles.push_back(999);
    bad.GetComponent<MeshFilter>()->mesh->triangles.push_back(0);
    bad.GetComponent<MeshFilter>()->mesh->triangles.push_back(1);
    Quad(rt, "Odd", 6, 20, Unlit("No/Such/Shader", Colors::white));
    Log::StartCapture();
    rt.Frames(2, 0.02f);
    std::string all;
    for (auto& l : Log::StopCapture()) all += l.text + "\n";
    EXPECT_NE(all.find("indices past"), std::string::npos) << all;
    EXPECT_NE(all.find("unknown shader 'No/Such/Shader'"), std::string::npos) << all;
    // The count covers one frame, not both. The broken mesh is left out whole, including its good
    // triangles, while the quad with the unknown shader is still drawn with a fallback.
    EXPECT_EQ(gl->stats().drawCalls, 1) << "only the fallback-drawn quad";
}

TEST(ShaderAliases, NameABuiltInShaderByAnotherNameOnly) {
    EXPECT_EQ(ShaderLibrary::Find("Test/Shiny"), nullptr);
    EXPECT_TRUE(ShaderLibrary::Alias("Test/Shiny", "Reflective/Specular"));
    ASSERT_NE(ShaderLibrary::Find("Test/Shiny"), nullptr);
    // The flag shows that the alias leads to the shader it was given and not just to some entry.
    EXPECT_TRUE(ShaderLibrary::Find("Test/Shiny")->specular);
    // An alias for an unknown shader is refused and leaves no entry behind, as the next check
    // confirms.
    EXPECT_FALSE(ShaderLibrary::Alias("Test/Nothing", "No/Such/Shader"));
    EXPECT_EQ(ShaderLibrary::Find("Test/Nothing"), nullptr);
    // A built-in name keeps its own shader.
    EXPECT_FALSE(ShaderLibrary::Alias("Legacy/Diffuse", "Unlit/Color"));
    // Unlit/Color would not be lit, so this shows that the refused alias changed nothing.
    EXPECT_TRUE(ShaderLibrary::Find("Legacy/Diffuse")->lit);
}

TEST_F(OffscreenRenderer, ShinyMaterialsMirrorTheSkyCubeRedrawnOnlyOnRequest) {
    Runtime& rt = *this->rt;
    auto& sky = rt.CreateObject("Sky").AddComponent<Sky>();
    // With time standing still and no clouds the sky doesn't change, so a redraw of the cube can
    // only come from a request.
    sky.timeProgression = 0;
    sky.cloudCover = 0;
    // Both materials are black and fully reflective and differ only in shader, so any light seen
    // in the quad has to be a reflection.
    auto black = [](const std::string& shader) {
        auto m = std::make_shared<Material>();
        m->shader = shader;
        m->color = Colors::black;
        m->SetFloat("_Reflectivity", 1);
        return m;
    };
    SceneObject& quad = Quad(rt, "Q", 5, 20, black("Legacy/Diffuse"));
    rt.Frame(0.02f);
    Color dull = Centre();
    EXPECT_LT(dull.r + dull.g + dull.b, 0.05f) << "a black diffuse surface stays black";
    EXPECT_EQ(gl->reflectionRefreshes(), 1) << "the cube is drawn once the sky is there";

    quad.GetComponent<MeshRenderer>()->SetSharedMaterial(black("Reflective/Specular"));
    rt.Frames(3, 0.02f);
    Color shiny = Centre();
    EXPECT_GT(shiny.b, 0.08f) << "the sky's blue mirrored in a black surface";
    EXPECT_EQ(gl->reflectionRefreshes(), 1) << "an unchanged sky is not redrawn";

    // The request is carried out by the next frame, and the count goes from 1 to 2.
    sky.RequestReflection();
    rt.Frame(0.02f);
    EXPECT_EQ(gl->reflectionRefreshes(), 2);

    // Seen from above, a level mirror shows the deep blue overhead, not the pale horizon or the
    // greyer sky below it.
    cam->transform().SetPosition({0, 10, 5});
    cam->transform().SetEulerAngles({90, 0, 0});
    // Without rotation the quad lies level and faces up, right under the camera at (0, 10, 5), so
    // the reflected view goes straight up.
    quad.transform().SetEulerAngles({0, 0, 0});
    rt.Frame(0.02f);
    Color overhead = Centre();
    EXPECT_GT(overhead.b, 2 * overhead.r) << overhead.r << " " << overhead.g << " " << overhead.b;
}

TEST_F(OffscreenRenderer, MultisampledTargetsSmoothEdgesWhenResolved) {
    Runtime& rt = *this->rt;
    // The main camera is out of the way, so the target cameras are the only ones drawing.
    cam->GetComponent<Camera>()->SetEnabled(false);
    // A white square seen turned by 30° on black: drawn hard-edged, its edge texels are all or nothing.
    Quad(rt, "Q", 5, 2, Unlit("Unlit/Color", Colors::white));
    // Draws the square into a target with the given samples and returns how many texels are grey
    // and how many are white.
    auto partial = [&](int samples) {
        RenderTexture target(64, 64);
        target.antiAliasing = samples;
        target.readBackRequested = true;
        auto& c = rt.CreateObject("TargetCam").AddComponent<Camera>();
        c.sceneObject().transform().SetEulerAngles({0, 0, 30});
        c.targetTexture = &target;
        c.clearFlags = CameraClearFlags::SolidColor;
        c.backgroundColor = Colors::black;
        rt.Frame(0.02f);
        rt.Destroy(&c.sceneObject());
        // One more frame carries out the destruction before target goes out of scope; the camera
        // holds a plain pointer to it.
        rt.Frame(0.02f);
        int count = 0, white = 0;
        // Neither count can be -1 in a real picture, so a missing snapshot fails the checks below.
        if (!target.snapshot) return std::pair{-1, -1};
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float r = target.snapshot->GetPixel(x, y).r;
                count += r > 0.1f && r < 0.9f;
                white += r >= 0.9f;
            }
        return std::pair{count, white};
    };
    auto [hardEdges, hardWhite] = partial(1);
    auto [smoothEdges, smoothWhite] = partial(4);
    EXPECT_GT(hardWhite, 200) << "the square is in the picture";
    EXPECT_EQ(hardEdges, 0);
    // With four samples a partly covered texel resolves to 0.25, 0.5 or 0.75, all inside the grey
    // range counted above; with one sample it is either 0 or 1.
    EXPECT_GT(smoothEdges, 20) << "edge texels partly covered";
    // The white areas may differ by a fifth, because edge texels that were fully white now count
    // as grey.
    EXPECT_NEAR(smoothWhite, hardWhite, hardWhite / 5);
}

TEST_F(OffscreenRenderer, ParticlesKeepWithinTheirScreenSizeBounds) {
    Runtime& rt = *this->rt;
    gl->clearColor = Colors::black;
    cam->GetComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    cam->GetComponent<Camera>()->backgroundColor = Colors::black;
    SceneObject& o = rt.CreateObject("Cloud");
    o.transform().SetPosition({0, 0, 10});
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.emissionRate = 0;
    ps.startSpeed = 0;
    ps.startSize = 100;  // far bigger than the view at 10 m
    ps.startLifetime = 10;
    ps.blend = ParticleBlend::Additive;
    ps.startColor = Colors::white;
    ps.endColor = Colors::white;
    ps.Emit(1);
    // Steps a frame first so that the new bound is used, then reads the middle column two rows in
    // from the edge.
    auto topEdge = [&] {
        rt.Frame(0.02f);
        auto img = gl->ReadPixels(window->width(), window->height());
        return img->GetPixel(img->width() / 2, 2).r;
    };
    ps.maxParticleSize = 3;
    EXPECT_GT(topEdge(), 0.5f) << "three views high, the particle fills the picture";
    // The same living particle shrinks, so the bound acts when drawing and not at birth. A fifth
    // of 120 rows is 24, about rows 48 to 72, which misses row 2 but still covers the centre.
    ps.maxParticleSize = 0.2f;
    EXPECT_LT(topEdge(), 0.05f) << "a fifth of the view high, it leaves the edges";
    EXPECT_GT(Centre().r, 0.5f);
}

TEST_F(OffscreenRenderer, NightVisionOnACameraDrawnOverAnotherGreensTheWholePicture) {
    Runtime& rt = *this->rt;
    auto& world = *cam->GetComponent<Camera>();
    world.clearFlags = CameraClearFlags::SolidColor;
    world.backgroundColor = Color(0.02f, 0.02f, 0.02f, 1);
    SceneObject& box = rt.CreateObject("Box");
    box.transform().SetPosition({0, 0, 10});
    box.AddComponent<MeshFilter>().mesh = Primitives::Box(Vec3(8), {1, 0, 0, 1});
    box.AddComponent<MeshRenderer>();
    // The second camera draws nothing of its own, only the effect over the first one's picture.
    SceneObject& over = rt.CreateObject("Over");
    auto& top = over.AddComponent<Camera>();
    // The higher depth makes this camera draw after the first one.
    top.depth = 1;
    // Clearing only the depth keeps the first camera's colours, which the effect needs as its
    // input; a colour clear would leave it nothing to turn green.
    top.clearFlags = CameraClearFlags::Depth;
    top.cullingMask = 0;
    ImageEffect nv;
    nv.shader = "ImageEffects/NightVision";
    nv.vectors["lum"] = Vec4(1);
    top.imageEffects.push_back(nv);
    rt.Frame(0.02f);
    auto img = gl->ReadPixels(window->width(), window->height());
    const Color c = img->GetPixel(img->width() / 2, img->height() / 2);
    EXPECT_GT(c.g, 0.3f) << "the red box under the effect, lifted into green";
    // The box is pure red, so green can outweigh red here only if the effect worked on the picture
    // already drawn.
    EXPECT_GT(c.g, 2 * c.r);
    EXPECT_LT(img->GetPixel(1, 1).g, 0.05f) << "the tube's dark edge";
}
