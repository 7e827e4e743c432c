// Animated and immediate zooms of a map rig.
#include "maps/MapZoom.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapMoveWorld.h"

using namespace engine;

// Centres a map on a point by moving the map quad, and changes its scale through the orthographic
// size of one or two cameras. The animated forms switch MapMove off, send Map_StartMove and enable
// this component; Update then steps until the half second is used up, switches MapMove on again
// and sends Map_EndMove. Awake disables the component so that Update does not run before a zoom
// begins. The immediate forms do their work in one call and send no messages.
void MapZoom::Awake() {
    mapMove.Reset(sceneObject().GetComponent<MapMove>());
    SetEnabled(false);
}

Camera* MapZoom::camera() const { return sceneObject().GetComponent<Camera>(); }

// The quad moves against the point: the point's place on the map is negated, then shifted sideways
// in proportion to the view size. With XOffset 0.5, size 0.2 and aspect 2 the shift is 0.5 * 0.2 *
// 2 * 0.5 = 0.1. Without a manager or a MapMove the previous aim is returned unchanged.
Vec3 MapZoom::Aim(float latitude, float longitude, float size) const {
    MapManager* manager = sceneObject().GetComponent<MapManager>();
    if (!manager) manager = MapManager::ActiveMapManager.get();
    const MapMove* move = mapMove.get();
    if (!manager || !move) return coordinate;
    const Vec3 r = manager->CalculateRelativePosition(latitude, longitude);
    return {move->XOffset * size * move->ScreenAspect() * 0.5f - r.x, -r.y, 0};
}

void MapZoom::SetSize(float size) {
    if (Camera* cam = camera()) cam->orthographicSize = size;
    if (Camera* c2 = Camera2.get()) c2->orthographicSize = size;
}

void MapZoom::Zoom(float latitude, float longitude, float target) {
    MapMove* move = mapMove.get();
    Camera* cam = camera();
    if (!move || !cam) return;
    if (auto* world = dynamic_cast<MapMoveWorld*>(move); world && world->Map1) {
        // The nearer copy of the world map.
        const float x = world->Map1->transform().localPosition().x;
        // Longitude -120 becomes 240 here, the same meridian one turn further east; the other
        // branch mirrors this for 120, which becomes -240.
        if (longitude < -90 && x < 0) longitude += 360;
        else if (x > 0 && longitude > 90) longitude -= 360;
    }
    zoomTarget = target;
    move->SetEnabled(false);
    sceneObject().SendMessage("Map_StartMove");
    coordinate = Aim(latitude, longitude, cam->orthographicSize);
    Begin();
}

void MapZoom::Zoom(float latitude, float longitude) {
    if (Camera* cam = camera()) Zoom(latitude, longitude, cam->orthographicSize);
}

void MapZoom::ZoomAndReset(float latitude, float longitude) {
    Zoom(latitude, longitude);
    reset = true;
}

void MapZoom::Zoom(float target) {
    MapMove* move = mapMove.get();
    if (!move) return;
    zoomTarget = target;
    reset = false;
    move->SetEnabled(false);
    sceneObject().SendMessage("Map_StartMove");
    Begin();
}

void MapZoom::Begin() {
    timeLeft = kDuration;
    lastTime = Time::realtimeSinceStartup();
    SetEnabled(true);
}

void MapZoom::Update() {
    MapMove* move = mapMove.get();
    Camera* cam = camera();
    if (!move || !cam || !move->Map1) {
        SetEnabled(false);
        return;
    }
    const double now = Time::realtimeSinceStartup();
    timeLeft -= static_cast<float>(now - lastTime);
    lastTime = now;
    if (timeLeft < 0) {
        SetEnabled(false);
        SetSize(zoomTarget);
        // The last step lands on the target within the pan range.
        Transform& t = move->Map1->transform();
        const Vec3 S = t.localScale();
        const Vec3 rest = coordinate - t.localPosition();
        move->SetOffset({rest.x / S.x, rest.y / S.y});
        move->SetEnabled(true);
        move->UpdateBounds();
        sceneObject().SendMessage("Map_EndMove");
        if (reset) {
            reset = false;
            if (MapManager* manager = MapManager::ActiveMapManager.get()) manager->FirstMoved = false;
        }
        return;
    }
    // The eased share is taken of what is still left, for position and size alike, so the frames
    // compound. With 0.25 s left e is 0.5^4 = 0.0625, with 0.05 s left 0.9^4 = 0.656: a slow start
    // and a fast close.
    const float e = Clamp01(static_cast<float>(std::pow(1 - timeLeft / kDuration, 4)));
    Transform& t = move->Map1->transform();
    const Vec3 S = t.localScale();
    const Vec3 step = (coordinate - t.localPosition()) * e;
    move->SetOffset({step.x / S.x, step.y / S.y});
    SetSize(Lerp(cam->orthographicSize, zoomTarget, e));
    move->UpdateBounds();
}

void MapZoom::ZoomImmediate(float latitude, float longitude, float target) {
    MapMove* move = mapMove.get();
    // Awake fills mapMove, so a call that comes before it looks the component up directly.
    if (!move) move = sceneObject().GetComponent<MapMove>();
    if (!move || !move->Map1) return;
    SetSize(target);
    coordinate = Aim(latitude, longitude, target);
    Transform& t = move->Map1->transform();
    const Vec3 S = t.localScale();
    const Vec3 rest = coordinate - t.localPosition();
    move->SetOffset({rest.x / S.x, rest.y / S.y});
}

void MapZoom::ZoomImmediate(float latitude, float longitude) {
    if (Camera* cam = camera()) ZoomImmediate(latitude, longitude, cam->orthographicSize);
}

void MapZoom::ZoomImmediate(float target) {
    zoomTarget = target;
    SetSize(target);
    if (MapMove* move = mapMove.get()) move->UpdateBounds();
}
