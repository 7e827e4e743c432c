// The UI service of a runtime: draws every UI root into the overlay, turns the mouse, touches,
// wheel and navigation keys into notifications on the top-most widget, and keeps the selection.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Runtime.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class OverlayList;
class UiRoot;
class Widget;

class UiSystem : public RuntimeSystem {
public:
    // One finger on the screen (the mouse counts as finger kMouseFinger).
    struct Finger {
        Vec2 position{0}, pressPosition{0};
        Ref<SceneObject> pressed;    // what the press landed on
        Ref<SceneObject> dragOwner;  // what answered the drag start
        bool dragging = false;
    };

    // Reads the input facade at the start of each frame; tests that feed pointers by hand turn it off.
    bool readInput = true;
    float dragThreshold = 6;       // pixels a press moves before it becomes a drag
    float doubleClickTime = 0.35f;  // real seconds between the clicks of a double click

    void AddRoot(UiRoot* root);
    void RemoveRoot(UiRoot* root);
    void FrameStart() override;

    // Lays out every root for a window of the given size (by default the screen's).
    void Layout(int screenWidth, int screenHeight);
    void Layout();
    // Appends every root, lowest depth first.
    void Draw(OverlayList& list);
    // The top-most widget with a hit area under the point, over all roots (after a fresh layout).
    Widget* Pick(Vec2 pixels);

    // Pointers, in window pixels.
    void PointerDown(int finger, Vec2 pixels);
    void PointerMove(int finger, Vec2 pixels);
    // A cancelled touch ends its press and drag but never clicks.
    void PointerUp(int finger, Vec2 pixels, bool cancelled = false);
    void Hover(Vec2 pixels);
    void Scroll(Vec2 pixels, float steps);
    const std::map<int, Finger>& fingers() const { return fingers_; }

    // Navigation keys: "up", "down", "left", "right" move, "return" clicks, "escape" goes back;
    // the selected object hears "OnKey" first (with "tab" too) and can take the key.
    // The input facade's actions "UI Up", "UI Down", "UI Left", "UI Right", "UI Submit" and
    // "UI Cancel" (a controller's d-pad, A and B) do the same.
    void Key(std::string_view key);
    SceneObject* selected() const { return selected_.get(); }
    void Select(SceneObject* obj);
    // Selects the page's starting control (or else its first usable one in draw order).
    bool SelectFirst(SceneObject& page);
    // Escape with nothing answering "OnBack".
    Event<> back;

    // Delivers a notification to the target and up its ancestors until one answers without
    // forwarding; returns the object that took it, or null.
    SceneObject* Send(SceneObject* target, const std::string& name, UiEvent& e);

private:
    void ReadInput();
    void Navigate(std::string_view direction);
    double Now() const;

    Runtime* runtime_ = nullptr;
    int producer_ = 0;
    std::vector<Ref<UiRoot>> roots_;
    std::vector<UiRoot*> sorted_;
    std::map<int, Finger> fingers_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> lastClick_;
    double lastClickTime_ = -1e9;
};

}  // namespace engine
