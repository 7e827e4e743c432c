// The virtual screen, anchors, tint and hit testing of the UI root.
#include "ui/UiFixture.h"

using namespace engine;

namespace {
void ExpectNear(Vec2 a, Vec2 b, float tol = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}
}  // namespace

TEST_F(UiFixture, VirtualScreenIs768HighAndKeepsEdgeAnchorsAtEveryAspect) {
    // A 100 x 50 box pinned to the right edge and one pinned to the top-left corner.
    Widget& right = Add("Right", {100, 50});
    right.SetAnchors({1, 0.5f}, {1, 0.5f});
    right.pivot = {1, 0.5f};
    Widget& corner = Add("Corner", {100, 50});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.pivot = {0, 1};
    Widget& centre = Add("Centre", {100, 100});

    struct Case {
        int w, h;
        float virtualWidth;
    } cases[] = {{960, 720, 1024}, {1280, 720, 1365.333f}, {1680, 720, 1792}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Layout(c.w, c.h);
        float s = c.h / 768.0f;
        EXPECT_NEAR(root->virtualWidth(), c.virtualWidth, 0.01f);
        EXPECT_NEAR(root->scaleFactor(), s, 1e-6f);
        ExpectNear(right.screenRect().max, {float(c.w), c.h * 0.5f + 25 * s});
        ExpectNear(corner.screenRect().min, {0, c.h - 50 * s});
        // A square stays square whatever the window's shape.
        EXPECT_NEAR(centre.screenRect().width(), centre.screenRect().height(), 0.01f);
        ExpectNear(centre.screenRect().center(), {c.w * 0.5f, c.h * 0.5f});
    }
}

TEST_F(UiFixture, SafeAreaShrinksAndMovesTheVirtualScreen) {
    Widget& corner = Add("Corner", {100, 50});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.pivot = {0, 1};
    Widget& full = Add("Full", {0, 0});
    full.Stretch();
    root->safeArea = {100, 50, 1080, 620};
    Layout();
    float s = 620 / 768.0f;
    EXPECT_NEAR(root->scaleFactor(), s, 1e-6f);
    ExpectNear(corner.screenRect().min, {100, 670 - 50 * s});
    ExpectNear(full.screenRect().min, {100, 50});
    ExpectNear(full.screenRect().max, {1180, 670});
}

TEST_F(UiFixture, StretchedAnchorsFollowTheParentWithInsetsPivotAndRotation) {
    Widget& panel = Add("Panel", {400, 300}, {100, 50});
    Widget& inset = Add("Inset", {0, 0}, {0, 0}, &panel.sceneObject());
    inset.Stretch({10, 20}, {30, 40});
    ExpectNear(inset.size, {-40, -60});
    Layout();
    UiRect r = inset.screenRect();
    Vec2 panelMin = Px(Vec2(100, 50) - Vec2(200, 150));
    float s = 720 / 768.0f;
    ExpectNear(r.min, panelMin + Vec2(10, 20) * s, 0.02f);
    ExpectNear(r.max, panelMin + Vec2(400 - 30, 300 - 40) * s, 0.02f);

    // A quarter turn about the pivot swaps the box's screen extents.
    Widget& bar = Add("Bar", {200, 20});
    bar.rotation = 90;
    Layout();
    EXPECT_NEAR(bar.screenRect().width(), 20 * s, 0.01f);
    EXPECT_NEAR(bar.screenRect().height(), 200 * s, 0.01f);
}

TEST_F(UiFixture, ColourAndAlphaMultiplyDownButSelfColourStaysOnItsWidget) {
    Widget& parent = Add("Parent", {100, 100});
    parent.alpha = 0.5f;
    parent.color = Color(1, 0.5f, 1, 1);
    parent.selfColor = Color(0, 0, 1, 1);
    Widget& child = Add("Child", {10, 10}, {}, &parent.sceneObject());
    child.alpha = 0.5f;
    root->alpha = 0.8f;
    Layout();
    EXPECT_EQ(parent.finalColor(), Color(0, 0, 1, 0.4f));
    Color c = child.finalColor();
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.2f);
}

// Overlapping widgets in two panels: the pick follows draw order, never hit-less or disabled ones.
TEST_F(UiFixture, PickFindsTheTopMostHitAreaThroughDepthsPanelsAndClipping) {
    auto hit = [this](const char* name, Vec2 size, Vec2 pos, int depth, SceneObject* parent = nullptr) -> Widget& {
        Widget& w = Add(name, size, pos, parent);
        w.depth = depth;
        w.hitArea = true;
        return w;
    };
    hit("Back", {600, 400}, {0, 0}, 0);
    hit("Front", {200, 200}, {-100, 0}, 5);
    Widget& glass = Add("Glass", {200, 200}, {-100, 0});  // drawn on top, but no hit area
    glass.depth = 10;
    Widget& off = hit("Disabled", {200, 200}, {-100, 0}, 20);
    off.SetEnabled(false);
    hit("Hidden", {600, 400}, {0, 0}, 30).sceneObject().SetActive(false);
    hit("Faded", {600, 400}, {0, 0}, 31).alpha = 0;

    // A panel of higher depth draws over the root's widgets even with a lower widget depth.
    Panel& popup = Add<Panel>("Popup", {100, 100}, {150, 0});
    popup.depth = 1;
    hit("InPopup", {100, 100}, {0, 0}, -5, &popup.sceneObject());
    // A clipping panel hides what lies outside it from the pointer too.
    Panel& clip = Add<Panel>("Clip", {100, 100}, {-250, 150});
    clip.clipping = true;
    clip.depth = 2;
    hit("ClippedChild", {300, 100}, {0, 0}, 0, &clip.sceneObject());

    struct Case {
        Vec2 at;
        const char* expect;  // null: nothing
    } cases[] = {
        {{-100, 0}, "Front"},        // under glass and a disabled widget
        {{50, 0}, "Back"},           // beside the front one
        {{150, 0}, "InPopup"},       // panel depth beats widget depth
        {{-250, 150}, "ClippedChild"},
        {{-150, 150}, "Back"},       // the clipped child's part outside its panel
        {{500, 300}, nullptr},       // outside everything
    };
    for (const Case& c : cases) {
        Widget* w = ui().Pick(Px(c.at));
        SCOPED_TRACE(c.expect ? c.expect : "none");
        if (!c.expect) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->sceneObject().name(), c.expect);
    }
}

TEST_F(UiFixture, RootsOfHigherDepthPickFirst) {
    SceneObject& second = rt.CreateObject("Second Root");
    UiRoot& top = second.AddComponent<UiRoot>();
    top.rootDepth = 1;
    Widget& low = Add("Low", {100, 100});
    low.hitArea = true;
    low.depth = 100;
    Widget& high = second.CreateChild("High").AddComponent<Widget>();
    high.hitArea = true;
    EXPECT_EQ(ui().Pick(Px({0, 0})), &high);
    top.rootDepth = -1;
    EXPECT_EQ(ui().Pick(Px({0, 0})), &low);
}

TEST_F(UiFixture, GridAndTablePlaceTheirChildrenAndFitTheirContent) {
    Grid& grid = Add<Grid>("Grid", {0, 0});
    grid.cellSize = {100, 40};
    grid.perLine = 2;
    std::vector<Widget*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add("Cell", {90, 30}, {}, &grid.sceneObject()));
    cells[4]->sceneObject().SetActive(false);  // hidden cells take no place
    Layout();
    EXPECT_EQ(grid.rect().size(), Vec2(200, 80));
    ExpectNear(cells[3]->screenRect().center(), Px({50, -20}));  // second row, second column
    grid.arrangement = Grid::Arrangement::Vertical;
    Layout();
    ExpectNear(cells[1]->screenRect().center(), Px({-50, -20}));  // first column, second row

    // A table's columns take their widest child and its rows their tallest.
    Table& table = Add<Table>("Table", {0, 0});
    table.columns = 2;
    table.padding = {10, 0};
    Vec2 sizes[] = {{50, 20}, {100, 20}, {80, 40}, {20, 20}};
    std::vector<Widget*> t;
    for (Vec2 s : sizes) t.push_back(&Add("T", s, {}, &table.sceneObject()));
    Layout();
    EXPECT_EQ(table.rect().size(), Vec2(80 + 10 + 100, 20 + 40));
    float s = 720 / 768.0f;
    EXPECT_NEAR(t[3]->screenRect().center().x - t[2]->screenRect().center().x, (40 + 10 + 50) * s, 0.01f);
    EXPECT_NEAR(t[0]->screenRect().center().y - t[2]->screenRect().center().y, (10 + 20) * s, 0.01f);
}
