// The wrapping world map.
#include "maps/MapMoveWorld.h"

#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "maps/MapDetail.h"
#include "maps/MapManager.h"

using namespace engine;

// Pans a world without side edges by keeping a second quad one width to the left or right of the
// first. A step moves Map1, limits it only north and south, brings far-off pins over and then
// places Map2 beside it; once Map2 has crossed the centre the two references swap. Without a step
// only the detail's moving flag and the bounds are refreshed.
void MapMoveWorld::SetOffset(Vec2 offset) {
    SceneObject* map = Map1.get();
    Camera* cam = camera();
    if (!map || !cam) return;
    MapDetail* detail = mapDetail.get();
    if (glm::dot(offset, offset) < 9.9999994e-11f) {
        if (detail) detail->isMapMoving(false);
        UpdateBounds();
        return;
    }
    if (detail) detail->isMapMoving(true);
    Prefs::SetFloat(kPrefX, offset.x);
    Prefs::SetFloat(kPrefY, offset.y);
    Transform& t = map->transform();
    const Vec3 S = t.localScale();
    const float o = cam->orthographicSize;
    const float ylim = (2 - o) / 2;
    offset.y = Clamp(offset.y, -ylim, ylim);
    t.SetLocalPosition(t.localPosition() + Vec3(offset.x * S.x, offset.y * S.y, 0));
    Vec3 p = t.localPosition();
    const float ylo = -(1 - o) / 2 * S.y, yhi = (1 - o) / 2 * S.y;
    p.y = ylo <= yhi ? Clamp(p.y, ylo, yhi) : 0;
    p.z = 0;
    t.SetLocalPosition(p);
    RepositionDoubleMap();
    if (SceneObject* other = Map2.get()) {
        const bool left = p.x >= 0;
        Vec3 q = p + Vec3(left ? -S.x : S.x, 0, 0);
        other->transform().SetLocalPosition(q);
        // At a width of 2, a p.x of 2.1 puts the other copy at 0.1: it has passed the centre and
        // becomes Map1.
        if ((left && q.x > 0) || (!left && q.x < 0)) {
            // The copies swap roles; the pins go with the one now called Map1, staying where they are.
            MapManager* manager = sceneObject().GetComponent<MapManager>();
            Transform* pins = manager && manager->PinsHolder ? &manager->PinsHolder->transform() : nullptr;
            if (pins) pins->SetParent(nullptr, true);
            std::swap(Map1, Map2);
            if (pins) pins->SetParent(&Map1->transform(), true);
        }
    }
    UpdateBounds();
}

// Works in world units, hence the lossy scale. On a screen 1000 pixels wide, pins beyond 1200 or
// below -200 move, by one width per call.
void MapMoveWorld::RepositionDoubleMap() {
    MapManager* manager = sceneObject().GetComponent<MapManager>();
    Camera* cam = camera();
    SceneObject* map = Map1.get();
    if (!manager || !manager->PinsHolder || !cam || !map) return;
    const float shift = map->transform().lossyScale().x;
    Transform& pins = manager->PinsHolder->transform();
    for (int i = 0; i < pins.childCount(); ++i) {
        Transform* child = pins.GetChild(i);
        const float sx = cam->WorldToScreenPoint(child->position()).x;
        if (sx > 1.2f * Screen::width) child->SetPosition(child->position() - Vec3(shift, 0, 0));
        else if (sx < -0.2f * Screen::width) child->SetPosition(child->position() + Vec3(shift, 0, 0));
    }
}
