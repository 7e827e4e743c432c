// Drawing into the overlay list: batches, clipping, cached quads and sprite geometry.
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "ui/OverlayRaster.h"
#include "ui/UiFixture.h"
#include "ui/UiTestPage.h"

using namespace engine;

namespace {
float Area(const std::vector<UiVertex>& q) {
    float a = 0;
    for (size_t i = 0; i + 3 < q.size(); i += 4)
        for (int k = 0; k < 4; ++k) {
            Vec2 p = q[i + k].position, n = q[i + (k + 1) % 4].position;
            a += 0.5f * (p.x * n.y - n.x * p.y);
        }
    return a;
}
}  // namespace

class DrawTest : public UiFixture {
protected:
    const OverlayList& Build() { return rt.System<Overlay>().Build(1280, 720); }
};

TEST_F(DrawTest, OneCommandPerAtlasAndClipRunInDepthOrder) {
    for (int i = 0; i < 3; ++i) Add<Sprite>("S" + std::to_string(i), {50, 50}, {i * 60.0f, 0}).depth = i;
    Label& l = Add<Label>("L", {200, 40});
    l.SetText("Hi");
    l.depth = 5;
    Add<Sprite>("Over", {50, 50}).depth = 6;
    Panel& p = Add<Panel>("Clip", {100, 100}, {-300, 0});
    p.clipping = true;
    p.depth = 1;
    Add<Sprite>("Inside", {300, 50}, {}, &p.sceneObject());

    const OverlayList& list = Build();
    ASSERT_EQ(list.commands.size(), 4u);  // sprites, label, sprite over it, then the panel
    EXPECT_EQ(list.commands[0].texture, Atlas::Default()->texture().get());
    EXPECT_EQ(list.commands[0].indexCount, 18u);
    EXPECT_EQ(list.commands[1].texture, l.font()->AtlasTexture(19).get());  // 20 units at 720 / 768
    EXPECT_EQ(list.commands[2].indexCount, 6u);
    const OverlayCommand& clipped = list.commands[3];
    ASSERT_TRUE(clipped.clipped);
    EXPECT_NEAR(clipped.clip.width, 100 * 720 / 768.0f, 2.0f);  // whole pixels around it
    EXPECT_NEAR(clipped.clip.x, 640 - 350 * 720 / 768.0f, 1.0f);
    // Positions are window pixels; colours carry the tint.
    EXPECT_NEAR(list.vertices[0].position.x, 640 - 25 * 720 / 768.0f, 0.01f);
}

TEST_F(DrawTest, SameDepthWidgetsBatchByTextureInTheOrderTexturesFirstAppear) {
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = Add<Sprite>("Row", {300, 30}, {0, i * 40.0f}).sceneObject();
        Label& l = row.CreateChild("Text").AddComponent<Label>();
        l.SetText("row");
    }
    const OverlayList& list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, Atlas::Default()->texture().get());  // backgrounds under the text
    EXPECT_EQ(list.commands[0].indexCount, 18u);
}

TEST_F(DrawTest, UnchangedWidgetsKeepTheirQuadsAndTheListItsCapacity) {
    Sprite& a = Add<Sprite>("A", {50, 50});
    Sprite& b = Add<Sprite>("B", {50, 50}, {100, 0});
    Label& l = Add<Label>("L", {200, 40});
    l.SetText("steady");
    Build();
    const OverlayVertex* storage = Build().vertices.data();
    EXPECT_EQ(a.meshBuilds(), 1);
    EXPECT_EQ(l.meshBuilds(), 1);
    b.SetFillAmount(0.5f);
    a.position.x = 30;   // moving is not rebuilding
    a.alpha = 0.5f;      // nor is fading
    const OverlayList& list = Build();
    EXPECT_EQ(a.meshBuilds(), 1);
    EXPECT_EQ(b.meshBuilds(), 2);
    EXPECT_EQ(l.meshBuilds(), 1);
    EXPECT_EQ(list.vertices.data(), storage);
    a.size.x = 80;  // a new size is
    Build();
    EXPECT_EQ(a.meshBuilds(), 2);
}

TEST_F(DrawTest, AMissingSpriteDrawsNothingAndIsReportedOnce) {
    auto atlas = Atlas::FromImage(Image(8, 8, Colors::white), R"({"sprites": {"dot": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
    Sprite& s = Add<Sprite>("S", {50, 50});
    s.SetAtlas(atlas);
    s.SetSprite("nope");
    Log::StartCapture();
    Build();
    s.MarkChanged();
    Build();
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Build().commands.empty());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.text.find("\"nope\"") != std::string::npos; }), 1);
    s.SetSprite("dot");
    EXPECT_EQ(Build().commands.size(), 1u);
}

TEST_F(DrawTest, AtlasJsonWithBadEntriesKeepsTheGoodOnes) {
    Log::StartCapture();
    auto atlas = Atlas::FromImage(Image(16, 16, Colors::white), R"({"sprites": {
        "ok": {"x": 0, "y": 0, "w": 8, "h": 4, "border": [1, 2, 3, 1]},
        "outside": {"x": 12, "y": 0, "w": 8, "h": 8},
        "text": "not a rectangle"}})");
    Log::StopCapture();
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->Has("ok"));
    EXPECT_FALSE(atlas->Has("outside"));
    EXPECT_FALSE(atlas->Has("text"));
    EXPECT_EQ(atlas->Find("ok")->y, 12);  // the top-left corner as seen, stored from the bottom
    EXPECT_EQ(atlas->Find("ok")->borderBottom, 2);
    EXPECT_EQ(Atlas::FromImage(Image(4, 4), "{not json"), nullptr);
}

TEST_F(DrawTest, FilledSpritesCoverTheirFillAmount) {
    Sprite& s = Add<Sprite>("S", {100, 100});
    s.SetType(SpriteType::Filled);
    Layout();
    struct Case {
        FillMethod m;
        float amount;
    } cases[] = {{FillMethod::Horizontal, 0.3f}, {FillMethod::Vertical, 0.6f}, {FillMethod::Radial90, 0.5f},
                 {FillMethod::Radial180, 0.5f},  {FillMethod::Radial360, 0.25f}, {FillMethod::Radial360, 0.75f},
                 {FillMethod::Radial360, 1.0f},  {FillMethod::Radial360, 0.0f}};
    for (auto& c : cases) {
        s.SetFillMethod(c.m);
        s.SetFillAmount(c.amount);
        EXPECT_NEAR(Area(s.Mesh()), 10000 * c.amount, 1.0f) << static_cast<int>(c.m) << " " << c.amount;
    }
    // Radial 360 at a quarter covers the top-right quadrant only (clockwise from the top).
    s.SetFillAmount(0.25f);
    for (const UiVertex& v : s.Mesh()) EXPECT_TRUE(v.position.x >= -1e-3f && v.position.y >= -1e-3f);
}

TEST_F(DrawTest, NineSlicedBordersKeepTheirSizeAndTilesRepeat) {
    Sprite& s = Add<Sprite>("S", {200, 60});
    s.SetSprite("button");  // 24 x 24 with 9-pixel borders
    s.SetType(SpriteType::Sliced);
    Layout();
    const auto& q = s.Mesh();
    ASSERT_EQ(q.size(), 36u);
    EXPECT_NEAR(q[1].position.x - q[0].position.x, 9, 1e-4f);  // bottom-left corner piece
    EXPECT_NEAR(Area(q), 200 * 60, 0.5f);
    s.SetFillCenter(false);
    EXPECT_EQ(s.Mesh().size(), 32u);
    // Smaller than its borders: they shrink in proportion and nothing overlaps.
    s.size = {10, 10};
    s.SetFillCenter(true);
    Layout();
    EXPECT_NEAR(Area(s.Mesh()), 100, 0.5f);

    s.SetType(SpriteType::Tiled);
    s.SetSprite("circle");  // 32 x 32
    s.size = {80, 32};
    Layout();
    EXPECT_EQ(s.Mesh().size(), 12u);  // two whole tiles and a half
    EXPECT_NEAR(Area(s.Mesh()), 80 * 32, 0.5f);
}

TEST_F(DrawTest, TextureWidgetsUseTheirUvRectAndDropAVanishedTarget) {
    UiTexture& t = Add<UiTexture>("Map", {100, 50});
    auto tex = std::make_shared<Texture>(Image(4, 4, Colors::red));
    t.SetTexture(tex);
    t.SetUvRect({0.25f, 0, 0.5f, 1});
    const OverlayList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, tex.get());
    EXPECT_FLOAT_EQ(list.vertices[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(list.vertices[2].uv.x, 0.75f);
    {
        RenderTexture target(64, 64);
        t.SetRenderTarget(&target);
        EXPECT_EQ(Build().commands.at(0).target, &target);
    }
    t.MarkChanged();
    EXPECT_TRUE(Build().commands.empty());
}

TEST_F(DrawTest, TextMeshLaysOutInMetresWithTheGlyphAtlas) {
    SceneObject& readout = rt.CreateObject("Readout");
    TextMesh& t = readout.AddComponent<TextMesh>();
    t.characterSize = 0.01f;
    t.SetBox({200, 40});
    t.label().SetAlignment(TextAlign::Center);
    t.SetText("250");
    EXPECT_TRUE(t.Refresh());
    const Mesh& m = *t.mesh();
    ASSERT_EQ(m.vertices.size(), 12u);  // three glyphs
    EXPECT_EQ(m.triangles.size(), 18u);
    // Centred on the object, within the box of 2 x 0.4 m.
    EXPECT_NEAR(m.bounds.center.x, 0, 0.05f);
    EXPECT_LT(m.bounds.extents.x, 1.0f);
    EXPECT_FALSE(t.Refresh());  // unchanged: not rebuilt
    ASSERT_NE(TextureRegistry::Find(t.textureName()), nullptr);
    EXPECT_EQ(TextureRegistry::Find(t.textureName()).get(), t.label().texture());
    t.SetText("1250");
    EXPECT_TRUE(t.Refresh());
    EXPECT_EQ(t.mesh()->vertices.size(), 16u);
}

TEST_F(DrawTest, TextMeshesSharingAnAtlasKeepItWhenOneGoes) {
    auto make = [&](const char* name) -> TextMesh& {
        TextMesh& t = rt.CreateObject(name).AddComponent<TextMesh>();
        t.SetText(name);
        t.Refresh();
        return t;
    };
    TextMesh& a = make("A");
    TextMesh& b = make("B");
    ASSERT_EQ(a.textureName(), b.textureName());
    const std::string shared = a.textureName();
    rt.Destroy(&a.sceneObject());
    rt.Frame(0.02f);
    EXPECT_NE(TextureRegistry::Find(shared), nullptr);  // still drawn for B
    rt.Destroy(&b.sceneObject());
    rt.Frame(0.02f);
    EXPECT_EQ(TextureRegistry::Find(shared), nullptr);
}

TEST_F(DrawTest, SoftClipEdgesFadeToNothingAtThePanelEdge) {
    Panel& p = Add<Panel>("Soft", {200, 200});
    p.clipping = true;
    p.clipSoftness = {40, 40};
    Add<Sprite>("Fill", {400, 400}, {}, &p.sceneObject());
    const OverlayList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indexCount, 9u * 6);  // cut where each fade begins
    const UiRect clip = p.screenRect();
    float soft = 40 * 720 / 768.0f;
    for (const OverlayVertex& v : list.vertices) {
        Vec2 in = glm::min(v.position - clip.min, clip.max - v.position);
        float expect = std::clamp(in.x / soft, 0.0f, 1.0f) * std::clamp(in.y / soft, 0.0f, 1.0f);
        EXPECT_NEAR(v.color.a, expect, 1e-3f);
    }
    // The centre piece is fully opaque and spans the unfaded middle.
    bool opaque = false;
    for (const OverlayVertex& v : list.vertices) opaque = opaque || v.color.a > 0.999f;
    EXPECT_TRUE(opaque);
}

// The test page through a software rasteriser: every kind of widget lands where it should.
TEST_F(DrawTest, TestPagePixelsAtKnownPlaces) {
    uitest::TestPage page = uitest::BuildTestPage(*rootObject);
    rt.Frames(3, 1 / 60.0f);
    const OverlayList& list = rt.System<Overlay>().Build(1024, 768);  // one pixel per unit
    Image img = uitest::Rasterise(list);
    if (const char* out = std::getenv("ONDAVAR_UI_PAGE_PNG")) img.SavePng(out);
    auto at = [&](Vec2 units) { return img.GetPixel(int(512 + units.x), int(384 + units.y)); };
    auto near = [](Color c, Color e) {
        return std::abs(c.r - e.r) < 0.03f && std::abs(c.g - e.g) < 0.03f && std::abs(c.b - e.b) < 0.03f;
    };
    EXPECT_TRUE(near(at({0, -280}), Color(0.3f, 0.3f, 0.3f)));          // the panel
    EXPECT_TRUE(near(at(Vec2(-400, 170)), Color(0.1f, 0.3f, 0.9f)));  // the button fill
    ASSERT_EQ(page.gauge->fillAmount(), 0.5f);
    EXPECT_TRUE(near(at({-300 + 40, 0}), Colors::green));               // gauge: the right half is filled
    EXPECT_TRUE(near(at({-300 - 40, 0}), Color(0.3f, 0.3f, 0.3f)));     // and the left half is not
    EXPECT_TRUE(near(at({-50, 0}), Colors::red));                       // the picture's two texels
    EXPECT_TRUE(near(at({50, 0}), Colors::blue));
    EXPECT_TRUE(near(at({250 - 100, 0}), Color(1, 0.8f, 0.1f)));        // slider fill at 0.7
    EXPECT_TRUE(near(at({250 + 120, 0}), Color(0.15f, 0.15f, 0.15f)));  // and the empty part
    EXPECT_TRUE(near(at({-400, -200}), Colors::white));                 // the toggle's check mark
    // Some of the label's pixels are the red of its colour tag, and its text is white elsewhere.
    int red = 0, white = 0;
    for (int y = 384 + 160; y < 384 + 240; ++y)
        for (int x = 512 - 50; x < 512 + 350; ++x) {
            Color c = img.GetPixel(x, y);
            red += c.r > 0.8f && c.g < 0.3f;
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    EXPECT_GT(red, 30);
    EXPECT_GT(white, 30);
    // The list is clipped to its panel: nothing of the rows shows below it.
    EXPECT_TRUE(near(at({250, -200 - 100}), Color(0.3f, 0.3f, 0.3f)));
}
