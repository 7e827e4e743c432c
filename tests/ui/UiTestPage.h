// A test page with every widget kind at known places, shared by the drawing tests.
#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

namespace uitest {

using namespace engine;

// Plain pointers into the scene that BuildTestPage creates. They are valid only while the objects
// below its root live, and the struct frees nothing.
struct TestPage {
    Sprite* panel = nullptr;
    Sprite* button = nullptr;
    Label* markup = nullptr;
    Sprite* gauge = nullptr;
    UiTexture* picture = nullptr;
    Slider* slider = nullptr;
};

// On a 768-unit-high screen: a grey panel of 1000 x 640 at the centre holding, left to right and
// top to bottom, a blue nine-sliced button, a marked-up label, a green gauge filled to one half
// (radial, clockwise from the top), a red/blue picture, a slider, a toggle and a scroll list.
inline TestPage BuildTestPage(SceneObject& rootObject) {
    TestPage t;
    auto child = [](SceneObject& parent, const char* name) -> SceneObject& { return parent.CreateChild(name); };
    // The other widgets hang below this object, so their positions count from the panel's centre.
    // The panel spans -500 to 500 across and -320 to 320 up, and the widgets are placed to stay
    // within it.
    SceneObject& panelObject = child(rootObject, "Panel");
    t.panel = &panelObject.AddComponent<Sprite>();
    t.panel->size = {1000, 640};
    t.panel->SetSprite("panel");
    t.panel->SetType(SpriteType::Sliced);
    // selfColor tints this sprite alone. Using color would multiply down and darken every widget
    // on the page.
    t.panel->selfColor = Color(0.3f, 0.3f, 0.3f, 1);

    t.button = &child(panelObject, "Button").AddComponent<Sprite>();
    t.button->size = {240, 80};
    t.button->position = {-300, 200};
    t.button->SetSprite("button");
    t.button->SetType(SpriteType::Sliced);
    // The Button sits on the sprite's own object, and its normal colour gives the sprite its blue.
    Button& b = t.button->sceneObject().AddComponent<Button>();
    b.normal = Color(0.1f, 0.3f, 0.9f, 1);
    Label& caption = child(t.button->sceneObject(), "Caption").AddComponent<Label>();
    caption.Stretch();
    caption.SetAlignment(TextAlign::Center);
    caption.SetVerticalAlignment(TextVerticalAlign::Middle);
    caption.SetText("[b]PLAY[/b]");
    // Lifts the caption above the button sprite, whose depth is left at the default.
    caption.depth = 1;

    t.markup = &child(panelObject, "Markup").AddComponent<Label>();
    t.markup->size = {400, 80};
    t.markup->position = {150, 200};
    t.markup->SetFontSize(32);
    t.markup->SetText("[b]Bold[/b] [ff2020]red[-] [u]under[/u]");

    t.gauge = &child(panelObject, "Gauge").AddComponent<Sprite>();
    t.gauge->size = {160, 160};
    t.gauge->position = {-300, 0};
    t.gauge->SetSprite("circle");
    t.gauge->SetType(SpriteType::Filled);
    t.gauge->SetFillMethod(FillMethod::Radial360);
    t.gauge->SetFillAmount(0.5f);
    t.gauge->selfColor = Colors::green;

    // One red and one blue pixel. Point filtering keeps them as two flat halves of 100 x 100 units
    // each, where a smoothing filter would blend them across the middle. The image is moved into
    // the texture and must not be used afterwards.
    Image img(2, 1);
    img.SetPixel(0, 0, Colors::red);
    img.SetPixel(1, 0, Colors::blue);
    auto tex = std::make_shared<Texture>(std::move(img), "test picture");
    tex->filter = TextureFilter::Point;
    t.picture = &child(panelObject, "Picture").AddComponent<UiTexture>();
    t.picture->size = {200, 100};
    t.picture->position = {0, 0};
    t.picture->SetTexture(tex);

    // This sprite is the track and also carries the Slider. It spans 100 to 400 across the panel,
    // starting just where the picture ends.
    Sprite& bar = child(panelObject, "Slider").AddComponent<Sprite>();
    bar.size = {300, 16};
    bar.position = {250, 0};
    bar.SetSprite("button");
    bar.SetType(SpriteType::Sliced);
    bar.selfColor = Color(0.15f, 0.15f, 0.15f, 1);
    t.slider = &bar.sceneObject().AddComponent<Slider>();
    Sprite& fill = child(bar.sceneObject(), "Fill").AddComponent<Sprite>();
    // Stretched over the whole track, so its filled part is what shows the value.
    fill.Stretch();
    fill.SetType(SpriteType::Filled);
    fill.selfColor = Color(1, 0.8f, 0.1f, 1);
    fill.depth = 1;
    Sprite& thumb = child(bar.sceneObject(), "Thumb").AddComponent<Sprite>();
    thumb.size = {28, 28};
    thumb.SetSprite("circle");
    thumb.depth = 2;
    // Both parts are linked before SetValue, so that setting 0.7 has a fill and a thumb to act on.
    // On the 300-unit track that is 210 units from the left.
    t.slider->foreground = &fill;
    t.slider->thumb = &thumb;
    t.slider->SetValue(0.7f);

    Sprite& box = child(panelObject, "Toggle").AddComponent<Sprite>();
    box.size = {40, 40};
    box.position = {-400, -200};
    box.SetSprite("frame");
    box.SetType(SpriteType::Sliced);
    Toggle& toggle = box.sceneObject().AddComponent<Toggle>();
    Sprite& check = child(box.sceneObject(), "Check").AddComponent<Sprite>();
    check.size = {24, 24};
    check.depth = 1;
    // Linked before SetValue for the same reason as the slider's parts.
    toggle.checkmark = &check;
    toggle.SetValue(true);

    Panel& view = child(panelObject, "List").AddComponent<Panel>();
    view.size = {300, 180};
    view.position = {250, -200};
    view.clipping = true;
    // Softens only the top and bottom edges, the direction in which the list scrolls.
    view.clipSoftness = {0, 16};
    ScrollView& sv = view.sceneObject().AddComponent<ScrollView>();
    Grid& grid = child(view.sceneObject(), "Rows").AddComponent<Grid>();
    // Eight rows of 44 units make 352, while the view shows 180, so some rows are always clipped
    // and there is something to scroll.
    grid.cellSize = {300, 44};
    grid.perLine = 1;
    sv.content = &grid;
    for (int i = 0; i < 8; ++i) {
        Sprite& row = child(grid.sceneObject(), "Row").AddComponent<Sprite>();
        // Smaller than its cell by 10 x 4 units, which leaves visible gaps between rows.
        row.size = {290, 40};
        row.SetSprite("button");
        row.SetType(SpriteType::Sliced);
        row.selfColor = i % 2 ? Color(0.5f, 0.5f, 0.6f, 1) : Color(0.6f, 0.6f, 0.7f, 1);
        Label& l = child(row.sceneObject(), "Text").AddComponent<Label>();
        // Insets the text by 10 units on the left and right only.
        l.Stretch({10, 0}, {10, 0});
        l.SetVerticalAlignment(TextVerticalAlign::Middle);
        l.SetText("Item " + std::to_string(i + 1));
        l.depth = 1;
    }
    // Pins the grid's top-left corner to that of the view, so the list opens at "Item 1" and runs
    // downwards. Centred, it would lose (352 - 180) / 2 = 86 units at each end.
    grid.SetAnchors({0, 1}, {0, 1});
    grid.pivot = {0, 1};
    return t;
}

}  // namespace uitest
