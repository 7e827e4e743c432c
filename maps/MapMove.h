// The pan controller of a map rig: the Mercator and polar projections of the world image, the
// visible bounds, and the mouse and touch gestures that pan and zoom the map quad under a still camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class MapMove : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Map1;  // the quad that is panned
    // When set, screen points over a widget of the UI toolkit do not start gestures.
    bool WgtCheck = true;
    bool Polar = true;
    engine::Vec2 CurrentPosition{0};       // x longitude, y latitude at the view centre
    engine::Vec2 CurrentImagePosition{0};  // world-image pixel at the view centre
    engine::Vec2 CurrentBoundP1{0}, CurrentBoundP2{0};
    bool Frozen = false;
    engine::Vec2 MapCenterStart{0};  // x longitude, y latitude shown at the quad's own origin
    engine::Vec2 MapImageCenterStart{0};
    bool FixedHeight = true;
    float MapWidth = 360, MapHeight = 180;
    float MinCameraSize = 0.025f, MaxCameraSize = 1;
    engine::Ref<engine::Camera> Camera2;  // follows the map camera's size
    int MapSizePixelsX = 512, MapSizePixelsY = 512;
    int WorldWidthPixels = 16384, WorldHeightPixels = 10752;
    float XOffset = 0;  // fraction of the screen a side panel covers
    float maxCameraSize = 1;
    float WheelStep = 1.15f;  // size ratio of one wheel step, the desktop's stand-in for a pinch

    engine::Vec2 deltaPos{0};  // this frame's pan step, screen fractions
    engine::Vec2 lastPos{0};
    double lastTime = 0;  // real seconds
    bool dragging = false;
    int mousedown = -1;  // -1 none, 0 left (pan), 1 right (zoom)
    engine::Vec4 rectBoundingBox{0};  // x, y, width, height in screen pixels
    float lastDistance = 0;
    engine::Vec2 touchCenter{0};
    float totalDragDifference = 0;
    bool beganOccur = false, beganTwoOccur = false;

    // Desktops read the mouse; with fingers on the screen the touch path runs instead.
    static inline bool MouseMode = true;

    // Projection of the world image (pixels grow east and north).
    float CalculatePixelFromLongitude(float lon) const;
    // Clamped to the image: the Mercator formula leaves it beyond about 75.5 degrees.
    float CalculatePixelFromLatitude(float lat) const;
    float CalculateLongitudeFromPixel(float x) const;
    float CalculateLatitudeFromPixel(float y) const;
    // An angle folded into (-180, 180].
    static float ReformAngle(float angle);
    void SetMapCenterStart(float latitude, float longitude);

    bool IsInMap(float latitude, float longitude) const;
    bool IsInMap2(float latitude, float longitude) const;
    // The screen point lies on a control of the UI toolkit.
    bool checkWgt(float x, float y) const;

    virtual void RepositionDoubleMap() {}
    // Moves the map by an offset in units of the quad's scale, within the pan range.
    virtual void SetOffset(engine::Vec2 offset);
    virtual void UpdateBounds();

    engine::Camera* camera() const;
    // The drawn aspect of the map camera; 0 while its screen has no size.
    float ScreenAspect() const;
    // Screen pixels to the rig's local plane of the map (the frame Map1's position is in).
    engine::Vec3 ScreenToMapPlane(engine::Vec2 screen) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    void SizeChanged(float newSize);

private:
    void MouseGestures(engine::Vec2 mouse, engine::Vec2 fraction);
    void TouchGestures();
    void FrameOffset();
    bool InsideBox(engine::Vec2 p) const;
    engine::Vec2 ScreenSize() const;
};
