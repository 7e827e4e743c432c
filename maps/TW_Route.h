// The active flight plan drawn as a line over a map, once on each of the three copies of the
// world around the view; redrawn when the route changes or a move ends at a new zoom.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class MapManager;
class TLineRender;

class TW_Route : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Map1;
    engine::Ref<MapManager> mapManager;
    engine::Ref<TLineRender> lineRendererMap1;
    int fromMapIndex = -1, toMapIndex = 1;
    float lastCameraSize = -1;
    int redraws = 0;  // how many times the line was built

    void DrawRoute();
    void RouteChanged() { DrawRoute(); }
    void Map_EndMove();
    // The route point (x longitude, y latitude) on map copy `lato`, in the ribbon's frame.
    engine::Vec3 getTransformedPoint(engine::Vec2 lonLat, int lato) const;

    void Start() override;
};
