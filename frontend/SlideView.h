// A free strip: dragged by touch (or the mouse under key navigation), it glides on with inertia
// after the release and eases back inside its two limits (0 and `RightLimit`).
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "frontend/SlideStrip.h"

class SlideView : public engine::Behaviour {
public:
    float RightLimit = -2048;  // the far end, in UI units
    engine::Ref<engine::SceneObject> PanelCamera;
    engine::Ref<engine::Widget> ScrollBar;
    bool Slided = false;
    bool dragging = false;
    int fingerId = -1;
    bool started = false;
    int page = 0;
    SlideStrip::PixelRect rectBoundingBox;
    float deltaX = 0;
    engine::Vec2 firstX{0};
    double lastTime = 0;
    engine::Vec3 PanelnitPos{0};
    float virtualWidth = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ClearDrag();
    // Drag input of one frame; false when the frame's work ends here.
    bool Input();
    void Follow(engine::Vec2 pixels, float threshold);
};
