// The model view of the vehicle pages: the player turns the camera round the model by dragging
// with the left button or one finger, zooms with the right button or a pinch, and a plain click
// or tap brings the view back to straight ahead; the camera eases after the finger. With
// AutoRotate on, the model only turns by itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class RotateAR1 : public engine::Behaviour {
public:
    static constexpr float kAutoTurnRate = 45;    // degrees per second
    static constexpr float kDragThreshold = 0.05f;  // screen fractions before a press is a drag
    static constexpr float kDistance = 20;        // m from the model

    // A rectangle in window pixels from the bottom left.
    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(engine::Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    };

    bool AutoRotate = true;
    engine::Ref<engine::SceneObject> AircraftCamera;
    PixelRect rectBoundingBox;
    bool dragging = false;
    int mousedown = -1;  // -1 none, 0 the left button pans, 1 the right button zooms
    int fingerId1 = -1, fingerId2 = -1;
    engine::Vec2 firstTouchPosition{0}, secondTouchPosition{0};
    float initialDistance = 0;
    engine::Vec2 TargetPan{0}, TargetPanDelta{0};
    float TargetZoom = 0, TargetZoomDelta = 0;
    float currentX = 0, currentY = 0, currentZoom = 0;

    void Start() override;
    void Update() override;
    // Back to the opening view: turned a little to the side and from above, no zoom.
    void Reset();

    // A window pixel as a fraction of the screen, each axis limited to -1..1.
    static engine::Vec2 Fraction(engine::Vec2 pixels);

private:
    // False when the frame's work ends with the input.
    bool MouseInput();
    void TouchInput();
    // A release: a drag keeps its pan and zoom, a click returns to straight ahead.
    void CommitPan();
    void PlaceCamera(float dt);
};
