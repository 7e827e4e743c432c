// The page building blocks on the UI toolkit.
#include "frontend/PageKit.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKeyNavigation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Atlas.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuMaster.h"
#include "frontend/UIButtonKeysE.h"

using namespace engine;

namespace PageKit {

// Assembles menu pages from scene objects and widgets, with shared looks and key navigation.
// AddPageObject returns the body, while the object that is hidden is its parent, so showing a page
// means activating the parent. The other builders hang widgets below whatever parent they get and
// return references to components the scene objects hold. Buttons get a UIButtonKeysE when made,
// and LinkRow and LinkColumn later fill in its neighbours, so link buttons after creating them.
SceneObject& AddPageObject(SceneObject& ui, const char* name) {
    SceneObject& page = ui.CreateChild(name);
    page.AddComponent<Panel>().Stretch();
    SceneObject& body = page.CreateChild("Main");
    body.AddComponent<Widget>().Stretch();
    page.SetActive(false);
    return body;
}

// With the pivot equal to the anchor, the position is an offset between matching corners: anchor
// {1, 0} and position {-10, 10} put the box 10 units in from the bottom right.
Sprite& Box(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    auto& s = parent.CreateChild(name).AddComponent<Sprite>();
    s.SetSprite("panel");
    s.SetType(SpriteType::Sliced);
    s.selfColor = color;
    s.SetAnchors(anchor, anchor);
    s.pivot = anchor;
    s.position = position;
    s.size = size;
    return s;
}

Label& Text(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    auto& l = parent.CreateChild(name).AddComponent<Label>();
    // A width of zero or less selects the filling layout, and then anchor, position and height are
    // ignored.
    if (size.x <= 0) {
        l.Stretch({16, 12}, {16, 12});
    } else {
        l.SetAnchors(anchor, anchor);
        l.pivot = anchor;
        l.position = position;
        l.size = size;
    }
    l.SetFontSize(fontSize);
    return l;
}

// Unlike Box, this leaves the pivot at its default, so the position does not refer to the anchor's
// corner. Callers may pass an empty lambda and subscribe to onClick afterwards, as AddHoldButton's
// relay shows that clicks can also be handled elsewhere.
Button& AddButton(SceneObject& parent, const char* name, const std::string& captionKey, Vec2 anchor, Vec2 position,
                  Vec2 size, std::function<void()> onClick) {
    SceneObject& o = parent.CreateChild(name);
    auto& face = o.AddComponent<Sprite>();
    face.SetSprite("button");
    face.SetType(SpriteType::Sliced);
    face.SetAnchors(anchor, anchor);
    face.position = position;
    face.size = size;
    auto& caption = o.CreateChild("Caption").AddComponent<Label>();
    caption.Stretch({6, 2}, {6, 2});
    caption.SetFontSize(22);
    caption.SetAlignment(TextAlign::Center);
    caption.SetVerticalAlignment(TextVerticalAlign::Middle);
    caption.SetWrap(false);
    caption.depth = 1;  // above the face even where another texture's widgets sort between them
    caption.sceneObject().AddComponent<LocalizedLabel>().SetKey(captionKey);
    auto& b = o.AddComponent<Button>();
    b.normal = kButtonColor;
    b.hover = kButtonHover;
    b.pressed = Color(0.8f, 0.5f, 0.12f, 1);
    b.clickSound = AudioClip::Load("Audio/click");
    b.onClick.Subscribe(std::move(onClick));
    o.AddComponent<UIButtonKeysE>();
    return b;
}

namespace {
// Press and release of a held control, and the key's click that has neither.
class PressRelay : public Behaviour {
public:
    std::function<void(bool)> onPress;
    std::function<void()> onKey;
    void Awake() override {
        AnswerMessage("OnPress", [this](const MessageArg& arg) {
            UiEvent* e = UiEvent::From(arg);
            if (!e) return;
            // The release leaves the flag set, so that the OnClick after it can tell a pointer
            // from a key. Pointer: press sets it, the click skips onKey and clears it. Return:
            // OnClick comes alone, the flag is false and onKey runs.
            if (e->state) pressed_ = true;
            if (onPress) onPress(e->state);
        });
        AnswerMessage("OnClick", [this](const MessageArg&) {
            if (!pressed_ && onKey) onKey();
            pressed_ = false;
        });
    }

private:
    bool pressed_ = false;
};

// Any `back` other than "left" means up, and any `ahead` other than "right" means down. Without
// `wrap` the outer links of the two end buttons are left untouched.
void Link(const std::vector<Button*>& items, bool wrap, const char* back, const char* ahead) {
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        auto* nav = items[i]->sceneObject().GetComponent<UIButtonKeysE>();
        if (!nav) continue;
        Ref<SceneObject>& prev = std::string(back) == "left" ? nav->selectOnLeft : nav->selectOnUp;
        Ref<SceneObject>& next = std::string(ahead) == "right" ? nav->selectOnRight : nav->selectOnDown;
        // Adding n before subtracting keeps the unsigned index from going below zero: with three
        // buttons, the first links back to (0 + 3 - 1) % 3 = 2. A single wrapped button links to
        // itself.
        if (i > 0 || wrap) prev.Reset(&items[(i + n - 1) % n]->sceneObject());
        if (i + 1 < n || wrap) next.Reset(&items[(i + 1) % n]->sceneObject());
    }
}
}  // namespace

Button& AddHoldButton(SceneObject& parent, const char* name, const std::string& captionKey, Vec2 anchor, Vec2 position,
                      Vec2 size, std::function<void(bool)> onPress, std::function<void()> onKey) {
    Button& b = AddButton(parent, name, captionKey, anchor, position, size, [] {});
    auto& relay = b.sceneObject().AddComponent<PressRelay>();
    // The relay's handlers read these members when a message arrives, so filling them after
    // AddComponent is early enough.
    relay.onPress = std::move(onPress);
    relay.onKey = std::move(onKey);
    return b;
}

Slider& AddSlider(SceneObject& parent, const char* name, Vec2 position, int steps, std::function<void()> onChange) {
    Sprite& track = Box(parent, name, {0, 1}, position, {420, 16}, Color(0.25f, 0.3f, 0.4f, 1));
    track.SetSprite("white");
    // Replaces the top left pivot set by Box, so the position marks the middle of the track's left
    // end.
    track.pivot = {0, 0.5f};
    Sprite& thumb = Box(track.sceneObject(), "Thumb", {0, 0.5f}, {0, 0}, {24, 36}, kButtonHover);
    thumb.SetSprite("button");
    auto& s = track.sceneObject().AddComponent<Slider>();
    s.thumb.Reset(&thumb);
    s.SetSteps(steps);
    // The new value is dropped, so the callback must read it from the slider. It must not be
    // empty, as calling an empty std::function throws.
    s.onChange.Subscribe([onChange](float) { onChange(); });
    track.sceneObject().AddComponent<UiKeyNavigation>();
    return s;
}

std::shared_ptr<Atlas> PageAtlas() {
    // A weak pointer shares the atlas while someone holds it and lets it go afterwards; the next
    // call then loads it again. The default atlas is cached the same way when the page atlas fails
    // to load.
    static std::weak_ptr<Atlas> cache;
    if (auto a = cache.lock()) return a;
    auto a = Atlas::Load("UI/pages");
    if (!a) a = Atlas::Default();
    cache = a;
    return a;
}

Sprite& Icon(SceneObject& parent, const char* name, const char* sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& s = parent.CreateChild(name).AddComponent<Sprite>();
    s.SetAtlas(PageAtlas());
    s.SetSprite(sprite);
    s.SetAnchors(anchor, anchor);
    s.position = position;
    s.size = size;
    return s;
}

void AddCrossFade(SceneObject& ui, MenuMaster& pages) {
    SceneObject& o = ui.CreateChild("CrossFade");
    auto& panel = o.AddComponent<Panel>();
    panel.Stretch();
    // A high depth puts the overlay in front of pages of lower depth. It starts transparent and
    // inactive, so it covers nothing until it is activated.
    panel.depth = 100;
    panel.alpha = 0;
    Sprite& black = Box(o, "Black", {0.5f, 0.5f}, {0, 0}, {0, 0}, Colors::black);
    black.SetSprite("white");
    black.Stretch();
    auto& fade = o.AddComponent<MenuCrossFade>();
    fade.ModeIn = false;
    fade.Target.Reset(&ui);
    pages.CrossFade.Reset(&fade);
    o.SetActive(false);
}

void LinkRow(const std::vector<Button*>& row, bool wrap) { Link(row, wrap, "left", "right"); }
void LinkColumn(const std::vector<Button*>& column, bool wrap) { Link(column, wrap, "up", "down"); }

}  // namespace PageKit
