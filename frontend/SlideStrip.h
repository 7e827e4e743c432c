// What the two paged strips share: a drag across a screen band measured in screen fractions
// (by touch, or by the mouse under key navigation), a release that turns the page when the drag
// passed 0.2 of the screen, and the placement of the strip's objects in UI units. A strip's
// objects are widgets (their position) or plain objects (their local position).
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
class SceneObject;
class Widget;
}  // namespace engine

class SlideStrip : public engine::Behaviour {
public:
    // A rectangle in window pixels from the bottom left.
    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(engine::Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    };

    int pages = 1;
    float pagesize = 1;
    engine::Ref<engine::Button> Next, Prev;
    engine::Ref<engine::SceneObject> PanelCamera;
    engine::Ref<engine::Widget> ScrollBar;
    bool Slided = false;
    bool dragging = false;
    int fingerId = -1;
    bool started = false;
    int page = 0;
    PixelRect rectBoundingBox;
    float deltaX = 0;
    engine::Vec2 firstX{0};
    double lastTime = 0;
    engine::Vec3 PanelnitPos{0};
    float virtualWidth = 0;

    void Update() override;

    virtual void OnPageChanged() {}
    virtual void SetPage(float OffsetX, float OffsetY);
    void SetDraggingOff();
    void NextPage();
    void PrevPage();
    void ArrowKeyDown() {}
    void BoxKeyUp();
    void BackKeyUp(const std::string& key);

    // The x of an object of the strip in UI units, and setting it.
    static float XOf(const engine::SceneObject& o);
    static void SetXOf(engine::SceneObject& o, float x);
    // The width of the screen in UI units (768 units high).
    static float VirtualScreenWidth();

protected:
    // The part of a drag that counts as a slide; beyond it Slided turns on.
    virtual float SlideThreshold() const = 0;
    // A release past the ends: a menu stops at them, the vehicle strip wraps round.
    virtual bool WrapsOnRelease() const = 0;
    // Shifts the strip by all its pages, forward (1) or back (-1), so that a wrap keeps it
    // sliding the same way.
    virtual void Shift(int step);
    virtual void Place(float dt, float realDt) = 0;
    void ClearDrag();
    // Drag input of one frame; false when the frame's work ends here.
    bool Input();
    void Release();
    // The drag offset for a pointer, the larger of the horizontal and the vertical change.
    float DeltaFor(engine::Vec2 pixels) const;
    void Begin(engine::Vec2 pixels);
};
