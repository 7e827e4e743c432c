// Touch look of the external view: drags and pinches in the middle of the screen (mouse drags on
// a desktop: left pans, right zooms) become a pan and a zoom in -1..1, eased every frame and
// handed to the input hub, which turns them toward the camera of the current view.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class CameraTouch : public engine::Behaviour {
public:
    static constexpr float kDeadZone = 0.05f;  // screen fraction a finger moves before it drags
    static constexpr float kGain = 5;          // pan per screen fraction dragged
    static constexpr float kEase = 5;          // per second, toward the asked pan and zoom
    static constexpr float kRest = 1e-3f;      // a pan easing home this close counts as none

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // pixels
        bool Contains(engine::Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    };

    Rect rectBoundingBox;  // the middle 60 % of the screen both ways, follows the window's size
    bool dragging = false;
    int mousedown = -1;  // -1 none, 0 left (pan), 1 right (zoom)
    int fingerId1 = -1, fingerId2 = -1;
    engine::Vec2 firstTouchPosition{0}, secondTouchPosition{0};  // screen fractions
    float initialDistance = 0;
    engine::Vec2 TargetPan{0}, TargetPanDelta{0};
    float TargetZoom = 0, TargetZoomDelta = 0;
    // Mouse gestures (a desktop) or fingers; taken from the platform when the component is made.
    bool useMouse = false;

    // Pan and zoom asked back to rest, every gesture forgotten.
    virtual void Reset();

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // Reads this frame's gestures into the targets; false when the frame's work ends there (a
    // press outside the box, a release). Sets the edges below.
    bool Gestures();
    // Eases the hub's pan and zoom toward the targets and hands them back to it.
    virtual void Relax();
    // The box for the present screen size, recomputed when the window changes size.
    virtual void FitToScreen();

    bool dragStarted_ = false;  // this frame's gesture passed the dead zone
    bool tapped_ = false;       // this frame a press ended without a drag

private:
    bool Touches();
    bool Mouse();
    static engine::Vec2 Fraction(engine::Vec2 pixels);
    void DragTo(engine::Vec2 position, bool pan);
    int screenWidth_ = 0, screenHeight_ = 0;
};
