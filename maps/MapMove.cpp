// The map rig's projections, bounds and gestures.
#include "maps/MapMove.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {
// Moves a map quad under a still orthographic camera and works out which part of the world is in
// view. Each Update turns mouse or touch input into deltaPos, a step in screen fractions, and into
// a camera size; FrameOffset converts the step to quad units and passes it to SetOffset, which
// keeps the quad in range and refreshes the bounds. The bounds come from the Mercator functions,
// which translate between degrees and world-image pixels. Progress is announced by message name,
// so the strings must match the receiving methods.
constexpr float kDeg = 0.017453292f;
constexpr float kTiny = 9.9999994e-11f;  // squared length under which an offset counts as none
}  // namespace

// Linear: at a width of 16384, longitude -180 gives 0, 0 gives 8192 and 180 gives 16384.
float MapMove::CalculatePixelFromLongitude(float lon) const { return (lon + 180) / 360 * WorldWidthPixels; }

// Forward Mercator, where 0.15915494 is 1 / (2 pi). With the default image the equator lands on
// 5376, and 60 degrees north on 5376 + 2607.6 * 1.317, about 8810.
float MapMove::CalculatePixelFromLatitude(float lat) const {
    const float phi = Clamp(lat, -89.99f, 89.99f) * kDeg;  // at the poles the float cosine can turn negative
    const float hH = static_cast<float>(WorldHeightPixels / 2);
    const float y = WorldWidthPixels * 0.15915494f * std::log((1 + std::sin(phi)) / std::cos(phi)) + hH;
    // Near the poles the formula runs off the image (and to infinity at 90 degrees).
    if (!(y >= 0)) return 0;
    return std::min(y, static_cast<float>(WorldHeightPixels));
}

float MapMove::CalculateLongitudeFromPixel(float x) const { return x / WorldWidthPixels * 360 - 180; }

// The exact inverse of the unclamped forward formula: the hyperbolic tangent of the scaled height
// is the sine of the latitude. Pixel 8810 gives tanh(1.317) = 0.866, which is 60 degrees.
float MapMove::CalculateLatitudeFromPixel(float y) const {
    const double hH = WorldHeightPixels / 2;
    const double t = std::tanh((y - hH) / (WorldWidthPixels / 6.2831854820251465));
    return static_cast<float>(std::asin(t) * 180 / 3.1415927);
}

// Folds by whole turns: 190 becomes -170, -190 becomes 170, and both 180 and -180 come out as 180.
float MapMove::ReformAngle(float angle) {
    float a = Repeat(angle, 360);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

// Arguments come latitude first but are stored longitude first. Degrees and pixel must change
// together, and the view bounds follow only at the next UpdateBounds.
void MapMove::SetMapCenterStart(float latitude, float longitude) {
    MapCenterStart = {longitude, latitude};
    MapImageCenterStart = {CalculatePixelFromLongitude(longitude), CalculatePixelFromLatitude(latitude)};
}

// Tests against the visible bounds, south and west edges included, north and east edges not. A
// west bound greater than the east one means a wrapped view: from 170 to -170, both 175 and -175
// are inside and 0 is not. In polar mode, 16 degrees around the centre latitude pass at every
// longitude.
bool MapMove::IsInMap(float latitude, float longitude) const {
    if (Polar && std::abs(MapCenterStart.y - latitude) < 16) return true;
    if (latitude < CurrentBoundP1.y || latitude >= CurrentBoundP2.y) return false;
    if (CurrentBoundP2.x > CurrentBoundP1.x) return longitude >= CurrentBoundP1.x && longitude < CurrentBoundP2.x;
    // The view spans the date line.
    return (longitude >= CurrentBoundP1.x && longitude < 180) || (longitude >= -180 && longitude < CurrentBoundP2.x);
}

// Tests against the fixed block around MapCenterStart, whatever the current pan or zoom shows.
bool MapMove::IsInMap2(float latitude, float longitude) const {
    const float x0 = MapCenterStart.x - MapWidth / 2, y0 = MapCenterStart.y - MapHeight / 2;
    return longitude >= x0 && longitude < x0 + MapWidth && latitude >= y0 && latitude < y0 + MapHeight;
}

bool MapMove::checkWgt(float x, float y) const {
    if (!WgtCheck) return false;
    UiSystem* ui = sceneObject().scene().runtime().FindSystem<UiSystem>();
    return ui && ui->Pick({x, y}) != nullptr;
}

Camera* MapMove::camera() const { return sceneObject().GetComponent<Camera>(); }

Vec2 MapMove::ScreenSize() const { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

// Zero tells UpdateBounds that there is no usable screen.
float MapMove::ScreenAspect() const {
    if (Screen::width <= 0 || Screen::height <= 0) return 0;
    const Camera* cam = camera();
    return cam ? cam->aspect() : Screen::aspect();
}

// Goes by way of world space into the frame of the camera's parent. The result compares with
// Map1's local position only while both objects share that parent.
Vec3 MapMove::ScreenToMapPlane(Vec2 screen) const {
    const Camera* cam = camera();
    if (!cam) return Vec3(0);
    const Vec3 world = cam->ScreenToWorldPoint(Vec3(screen, 0));
    const Transform* rig = sceneObject().transform().parent();
    Vec3 local = rig ? rig->InverseTransformPoint(world) : world;
    local.z = 0;
    return local;
}

void MapMove::Awake() {
    const Vec2 screen = ScreenSize();
    maxCameraSize = MaxCameraSize;
    // Limits the zoom by width instead of height. At 1920 x 1080 with no side panel, 1 becomes
    // 0.5625, the size at which aspect times size is 1 and the horizontal pan range closes.
    if (!FixedHeight && screen.x > 0) maxCameraSize = MaxCameraSize * screen.y / ((1 - XOffset) * screen.x);
    MapImageCenterStart = {CalculatePixelFromLongitude(MapCenterStart.x), CalculatePixelFromLatitude(MapCenterStart.y)};
    rectBoundingBox = {0, 0, screen.x, screen.y};
}

// Forgets a press that was held when the component was disabled, and restarts the clock so that
// the idle time does not count as coasting time.
void MapMove::OnEnable() {
    mousedown = -1;
    dragging = false;
    lastTime = Time::realtimeSinceStartup();
    UpdateBounds();
}

void MapMove::UpdateBounds() {
    SceneObject* map = Map1.get();
    Camera* cam = camera();
    if (!map || !cam) return;
    const Vec3 P = map->transform().localPosition();
    const Vec3 S = map->transform().localScale();
    // Moving the quad right shows what lies further west, hence the minus: with 512 pixels per
    // quad and a scale of 1, a position of 0.25 puts the centre 128 pixels west.
    CurrentImagePosition = {CalculatePixelFromLongitude(MapCenterStart.x) - P.x * MapSizePixelsX / S.x,
                            CalculatePixelFromLatitude(MapCenterStart.y) - P.y * MapSizePixelsY / S.y};
    CurrentPosition = {CurrentImagePosition.x / WorldWidthPixels * 360 - 180, CalculateLatitudeFromPixel(CurrentImagePosition.y)};
    const float a = ScreenAspect();
    if (a > 0) {  // a screen of no size (headless, minimised) keeps the last bounds
        const float o = cam->orthographicSize;
        // Half the view in image pixels: a size of 0.2 and an aspect of 1.5 at 512 pixels and
        // scale 1 give 153.6 by 102.4.
        const float dx = MapSizePixelsX / S.x * o * a, dy = MapSizePixelsY / S.y * o;
        // Both longitudes are folded, so a view across the date line has its west bound above its
        // east bound, as IsInMap expects.
        CurrentBoundP1 = {ReformAngle((CurrentImagePosition.x - dx) / WorldWidthPixels * 360 - 180),
                          CalculateLatitudeFromPixel(CurrentImagePosition.y - dy)};
        CurrentBoundP2 = {ReformAngle((CurrentImagePosition.x + dx) / WorldWidthPixels * 360 - 180),
                          CalculateLatitudeFromPixel(CurrentImagePosition.y + dy)};
    }
    sceneObject().SendMessage("Map_Updated");
}

// Clamps even when the offset is zero, because a zoom in the same frame may have narrowed the
// range.
void MapMove::SetOffset(Vec2 offset) {
    SceneObject* map = Map1.get();
    Camera* cam = camera();
    if (!map || !cam) return;
    Transform& t = map->transform();
    const Vec3 S = t.localScale();
    const float o = cam->orthographicSize, a = ScreenAspect();
    if (glm::dot(offset, offset) >= kTiny) {
        const float ylim = (2 - o) / 2;
        offset.y = Clamp(offset.y, -ylim, ylim);
        t.SetLocalPosition(t.localPosition() + Vec3(offset.x * S.x, offset.y * S.y, 0));
    }
    Vec3 p = t.localPosition();
    // The range is half the map less half the view. With scale 2, aspect 1.5 and size 0.2 it is
    // 0.7 each way; an XOffset of 0.25 adds 0.15 on the right, a quarter of the 0.6 wide view.
    const float xlo = -(1 - a * o) / 2 * S.x, xhi = (1 - a * o) / 2 * S.x + XOffset * S.x * o * a;
    const float ylo = -(1 - o) / 2 * S.y, yhi = (1 - o) / 2 * S.y;
    // A view wider than the map has an empty range: it stays centred.
    p.x = xlo <= xhi ? Clamp(p.x, xlo, xhi) : (xlo + xhi) / 2;
    p.y = ylo <= yhi ? Clamp(p.y, ylo, yhi) : 0;
    p.z = 0;
    t.SetLocalPosition(p);
    UpdateBounds();
}

// Does not clamp; callers pass a size already within the limits.
void MapMove::SizeChanged(float newSize) {
    Camera* cam = camera();
    if (!cam) return;
    cam->orthographicSize = newSize;
    if (Camera* c2 = Camera2.get()) c2->orthographicSize = newSize;
    UpdateBounds();
}

bool MapMove::InsideBox(Vec2 p) const {
    return p.x >= rectBoundingBox.x && p.y >= rectBoundingBox.y && p.x < rectBoundingBox.x + rectBoundingBox.z &&
           p.y < rectBoundingBox.y + rectBoundingBox.w;
}

void MapMove::Update() {
    const Vec2 screen = ScreenSize();
    // The gesture code divides by the screen size.
    if (screen.x <= 0 || screen.y <= 0) return;
    bool fingers = false;
    for (const Touch& t : Input::touches()) fingers |= t.fingerId != Touch::kMouseFinger;
    if (MouseMode && !fingers) {
        const Vec2 mouse = Input::mousePosition();
        MouseGestures(mouse, mouse / screen);
    } else {
        TouchGestures();
    }
    FrameOffset();
}

// A gesture must start inside the box and off the widgets, but once mousedown is set it goes on
// wherever the pointer moves, until its button is up.
void MapMove::MouseGestures(Vec2 mouse, Vec2 fraction) {
    Camera* cam = camera();
    if (!cam) return;
    if (mousedown == -1) {
        if (Input::GetMouseButtonDown(0) && InsideBox(mouse) && !checkWgt(mouse.x, mouse.y)) {
            lastPos = fraction;
            mousedown = 0;
            sceneObject().SendMessage("MapTouchDown", mouse);
        } else if (Input::GetMouseButtonDown(1) && InsideBox(mouse) && !checkWgt(mouse.x, mouse.y)) {
            touchCenter = fraction - Vec2(0.5f);
            dragging = true;
            lastPos = fraction;
            mousedown = 1;
        } else if (const float steps = Input::mouseScrollDelta(); steps != 0 && InsideBox(mouse) && !checkWgt(mouse.x, mouse.y)) {
            // The wheel zooms about the pointer: the map point under it stays put.
            const Vec3 before = ScreenToMapPlane(mouse);
            const float size = Clamp(cam->orthographicSize / std::pow(WheelStep, steps), MinCameraSize, maxCameraSize);
            SizeChanged(size);
            const Vec3 after = ScreenToMapPlane(mouse);
            if (SceneObject* map = Map1.get()) {
                // The pointer's place on the plane changes with the size, so the map shifts by the
                // same amount. Dividing by the scale cancels SetOffset's multiplication.
                const Vec3 S = map->transform().localScale();
                SetOffset({(after.x - before.x) / S.x, (after.y - before.y) / S.y});
            }
            sceneObject().SendMessage("Map_EndMove");
        }
        return;
    }
    if (mousedown == 0 && !Input::GetMouseButton(0)) {
        mousedown = -1;
        // Sent after a drag too, so the receiver has to tell a tap from a drag.
        sceneObject().SendMessage("MapTouchUp", mouse);
        if (dragging) {
            dragging = false;
            if (glm::length(deltaPos) < 0.01f) {  // a faster release coasts
                sceneObject().SendMessage("Map_EndMove");
                deltaPos = Vec2(0);
            }
        }
        return;
    }
    if (mousedown == 1 && !Input::GetMouseButton(1)) {
        mousedown = -1;
        if (dragging) {
            dragging = false;
            // Without this the last zoom correction would coast on as a pan.
            deltaPos = Vec2(0);
        }
        sceneObject().SendMessage("Map_EndMove");
        return;
    }
    if (mousedown == 1) {
        const float old = cam->orthographicSize;
        // Moving right by a tenth of the screen lowers the size by 0.1, which zooms in.
        const float size = Clamp(old + (lastPos.x - fraction.x), MinCameraSize, maxCameraSize);
        // Keeps the pressed point in place. Going from size 0.4 to 0.3 carries a point at 0.25
        // from the centre to 0.333, so the map shifts by -0.0833.
        deltaPos = touchCenter * (size - old) / size;
        SizeChanged(size);
    } else {
        sceneObject().SendMessage("MapTouchMove", mouse);
        if (!Frozen) {
            deltaPos = fraction - lastPos;
            if (deltaPos != Vec2(0)) dragging = true;
        }
    }
    lastPos = fraction;
}

void MapMove::TouchGestures() {
    Camera* cam = camera();
    if (!cam) return;
    std::vector<Touch> list;
    for (const Touch& t : Input::touches())
        if (t.fingerId != Touch::kMouseFinger) list.push_back(t);
    const Vec2 screen = ScreenSize();
    // deltaPos is left as it is, so the last pan step can coast after the finger lifts.
    if (list.empty()) {
        totalDragDifference = 0;
        dragging = false;
        beganOccur = beganTwoOccur = false;
        return;
    }
    if (list.size() == 1) {
        beganTwoOccur = false;
        const Touch& t = list[0];
        const Vec2 f = t.position / screen;
        if (t.phase == TouchPhase::Began) {
            totalDragDifference = 0;
            deltaPos = Vec2(0);
            lastPos = f;
            if (!checkWgt(t.position.x, t.position.y)) {
                beganOccur = true;
                sceneObject().SendMessage("MapTouchDown", t.position);
            }
        } else if (t.phase == TouchPhase::Moved && beganOccur) {
            if (!checkWgt(t.position.x, t.position.y)) {
                sceneObject().SendMessage("MapTouchMove", t.position);
                if (!Frozen) {
                    dragging = true;
                    deltaPos = f - lastPos;
                    lastPos = f;
                    totalDragDifference += glm::length(deltaPos);
                }
            }
        } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && beganOccur) {
            beganOccur = false;
            // A tap is a press whose whole path, not just its end point, stays under 0.03 of the
            // screen.
            if (totalDragDifference < 0.03f && !checkWgt(t.position.x, t.position.y))
                sceneObject().SendMessage("MapTouchUp", t.position);
        }
        return;
    }
    // Above the tap limit, so that a finger left over from a pinch does not count as a tap when it
    // lifts.
    totalDragDifference = 1;
    const Touch& t0 = list[0];
    const Touch& t1 = list[1];
    const Vec2 f0 = t0.position / screen, f1 = t1.position / screen;
    if (t1.phase == TouchPhase::Began || t0.phase == TouchPhase::Began) {
        if (!checkWgt(t0.position.x, t0.position.y) && !checkWgt(t1.position.x, t1.position.y)) {
            lastDistance = glm::distance(f0, f1);
            beganTwoOccur = true;
        }
        return;
    }
    if (!beganTwoOccur) return;
    const bool ended = t0.phase == TouchPhase::Ended || t1.phase == TouchPhase::Ended ||
                       t0.phase == TouchPhase::Canceled || t1.phase == TouchPhase::Canceled;
    if (ended) {
        beganTwoOccur = false;
        sceneObject().SendMessage("Map_EndMove");
        deltaPos = Vec2(0);
        return;
    }
    if (t0.phase == TouchPhase::Moved || t1.phase == TouchPhase::Moved) {
        dragging = true;
        deltaPos = (t0.deltaPosition + t1.deltaPosition) / 2.0f / screen;
        const float d = glm::distance(f0, f1);
        touchCenter = (f0 + f1) / 2.0f - Vec2(0.5f);
        const float old = cam->orthographicSize;
        // The size follows the inverse of the finger distance: spreading from 0.2 to 0.25 takes
        // 0.4 to 0.32. A zero distance would divide by zero and keeps the size.
        const float size = lastDistance > 0 && d > 0 ? Clamp(old / (d / lastDistance), MinCameraSize, maxCameraSize) : old;
        deltaPos += touchCenter * (size - old) / size;
        SizeChanged(size);
        lastDistance = d;
    }
}

void MapMove::FrameOffset() {
    Camera* cam = camera();
    SceneObject* map = Map1.get();
    if (!cam || !map) return;
    const double now = Time::realtimeSinceStartup();
    const float o = cam->orthographicSize, a = ScreenAspect();
    const Vec3 S = map->transform().localScale();
    Vec2 offset(0);
    if (dragging) {
        sceneObject().SendMessage("Map_StartMove");
        // A view is 2 * size * aspect wide: a step of 0.1 at size 0.2, aspect 1.5 and scale 2
        // gives 0.03, which SetOffset scales to 0.06, a tenth of the 0.6 in view.
        offset = {deltaPos.x * a / S.x * 2 * o, deltaPos.y * 0.75f * o};
    } else if (glm::length(deltaPos) > 0.01f) {
        // Takes off the elapsed share of a second, so the step halves in about 0.7 seconds; a gap
        // of a second or more stops it.
        deltaPos -= deltaPos * Clamp01(static_cast<float>(now - lastTime));  // coasting decays
        offset = {deltaPos.x * a / S.x * 2 * o, deltaPos.y * o};
    } else if (glm::dot(deltaPos, deltaPos) >= kTiny) {
        sceneObject().SendMessage("Map_EndMove");
        // Zeroing the step makes the end message go out once per coast.
        deltaPos = Vec2(0);
    }
    SetOffset(offset);
    lastTime = now;
}
